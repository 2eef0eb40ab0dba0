/*
 * Keeps a table of the features that have a celebration and plays the row whose name is asked for.
 * knows tells whether a name has a row, and init depends on that. The row decides the texts, the
 * skin, the animation and whether there is a flash with sound.
 */
#include "screens/collection/unlock/UnlockPopupFeaturePanel.h"

#include <algorithm>

#include "foundation/audio/AudioEffects.h"
#include "foundation/text/Translate.h"
#include "screens/collection/unlock/UnlockPopup.h"

namespace spotkick::view {

namespace {

struct Feature {
    std::string_view name;
    // The stem of both texts: "CLUBCREATE" is the title's key and "CLUBCREATE_FEATURE_DESC" the
    // description's.
    std::string key;
    const char* skin;
    const char* animation;
    /// A feature with a fanfare also flashes, and its animation loops.
    audio::Audio audio::AudioEffects::*fanfare = nullptr;
};

// Rows without the last column keep its null default, so they neither flash nor play a sound here,
// and their animation runs once.
const Feature kFeatures[] = {{"ClubCreate", "CLUBCREATE", "CreateClub", "CreateClub", &audio::AudioEffects::UnlockClub},
                             {"ClubJoin", "CLUBJOIN", "JoinClub", "JoinClub", &audio::AudioEffects::UnlockTeam},
                             {"DailyReward", "DAILYREWARD", "DailyReward", "Dailyreward"},
                             {"SecondPowerup", "SECONDPOWERUP", "PowSlot", "PowerupUpgrade"},
                             {"ThirdPowerup", "THIRDPOWERUP", "PowSlot", "PowerupUpgrade"}};

} // namespace

SPOTKICK_COMPONENT(UnlockPopupFeaturePanel);

bool UnlockPopupFeaturePanel::knows(std::string_view feature) {
    return std::ranges::count(kFeatures, feature, &Feature::name) > 0;
}

void UnlockPopupFeaturePanel::init(SkeletonView& celebration, std::string_view feature) {
    // The result is used without a check, so the name must be in the table.
    const Feature& shown = *std::ranges::find(kFeatures, feature, &Feature::name);
    if (shown.fanfare) {
        // The flash image belongs to the popup, so the panel has to sit somewhere below it in the
        // scene.
        node().getInParents<UnlockPopup>()->showFlashEffect();
        (audio::effects().*shown.fanfare).play();
    }
    titleTxt->setText(TranslateUpper(shown.key));
    descTxt->setText(TranslateUpper(shown.key + "_FEATURE_DESC"));
    celebrate(celebration, shown.skin, shown.animation, shown.fanfare ? Playback::Loop : Playback::Once);
}

} // namespace spotkick::view
