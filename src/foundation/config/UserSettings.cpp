/*
 * Stores the player's preferences by key and applies the sound switches to the audio manager. Call
 * init first: it fills in the keys that are missing, which the getters then read. Power-up slots
 * and tutorial ids are kept as comma-separated text.
 */
#include "foundation/config/UserSettings.h"

#include "core/Log.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/Config.h"
#include "foundation/model/PowerupData.h"

#include <fmt/format.h>

namespace spotkick {
namespace {

// Shared by the default, the reader and the writer, which must agree on it.
constexpr const char* kPowerupsKey = "selectedpowerups_v2";

} // namespace

void UserSettings::init() {
    const std::pair<std::string, std::variant<int, std::string>> defaults[] = {
        {"music", 1},
        {"sound", 1},
        {"notification", 1},
        {"regionsummary", ""},
        {"syslang", ""},
        {"ailevel", 1},
        {"tutorialplayed", 0},
        {kPowerupsKey, "LargeGoalPost,,"},
        {"totalgametime", 0},
        {"nextratetime", kNotPlanned},
        {"ATTShown", 0},
        {"tutorialsequences", ""},
        {"nextaskfornotif", kNotPlanned},
        {"nextMailReminderTime", kNotPlanned},
    };
    for (const auto& [key, value] : defaults)
        if (!store.has(key))
            store.set(key, value);
    applySettings();
}

void UserSettings::saveSettings(Switches switches) {
    for (const auto& [key, value] :
         {std::pair("music", switches.music), {"sound", switches.sound}, {"notification", switches.notif}})
        if (value >= 0)
            store.set(key, value);
    applySettings();
}

void UserSettings::applySettings() const {
    audio::AudioManager& sounds = audio::AudioManager::instance();
    sounds.mutePlayLists(!musicOn());
    sounds.muteAudios(!soundOn());
}

std::vector<model::PowerupData*> UserSettings::powerups() const {
    // The added comma closes the last name, so the loop needs no special case for it.
    // "LargeGoalPost,," becomes "LargeGoalPost,,," and yields three pieces, the last two empty.
    const std::string names = store.text(kPowerupsKey) + ",";
    std::vector<model::PowerupData*> slots;
    for (size_t first = 0, comma = 0; (comma = names.find(',', first)) != names.npos; first = comma + 1) {
        // A power-up that is still locked waits in its slot, unseen and unused, until its level is claimed.
        model::PowerupData* powerup = model::PowerupData::GetPowerupByString(names.substr(first, comma - first));
        slots.push_back(powerup && powerup->isUnlocked() ? powerup : nullptr);
    }
    // Only ever lengthens: short text is padded with null slots, so callers can index every slot
    // up to PowerupSlotCount.
    slots.resize(std::max<size_t>(slots.size(), Config::PowerupSlotCount));
    return slots;
}

void UserSettings::savePowerups(const std::vector<std::string>& names) {
    // Too few names are refused and the stored choice stays. Empty slots must be passed as empty
    // strings, since position decides the slot.
    if (std::ssize(names) < Config::PowerupSlotCount)
        return log::error("UserSettings savePowerups, Powerups must be {0} count!", Config::PowerupSlotCount);
    store.set(kPowerupsKey, fmt::format("{}", fmt::join(names, ",")));
}

void UserSettings::addToTutorialSequences(const std::string& id) {
    log::info("addToTutorialSequences: {}", id);
    const std::string earlier = tutorialSequences();
    // The first id is stored without a leading comma; an id that is added twice is listed twice.
    store.set("tutorialsequences", earlier.empty() ? id : earlier + "," + id);
}

} // namespace spotkick
