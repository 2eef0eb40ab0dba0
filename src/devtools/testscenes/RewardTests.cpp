// Scenes that play the unlock celebration, the chest show and the reward popup on values of their own.

#include "core/Log.h"
#include "devtools/testscenes/TestScene.h"
#include "foundation/model/RecordText.h"
#include "screens/collection/rewards/ShowReward.h"
#include "screens/collection/unlock/UnlockPopup.h"

namespace spotkick::test {
namespace {

using namespace model;
using view::UnlockPopup;

constexpr size_t kOfEachKind = 3;

std::vector<const GameItem*> firstItemsOf(GameItemType type) {
    std::vector<const GameItem*> items = GameItem::GetGameItemsByType(type);
    // The minimum keeps resize from growing a shorter list, which would pad it with null pointers.
    items.resize(std::min(items.size(), kOfEachKind));
    return items;
}

/// Plays a few celebrations of each kind, one at each tap.
class UnlockPopupTest : public TestScene {
    void start() override {
        create();
        onTap("testBtn", [this] { next(); });
    }

    // Only queues the celebrations; each popup is created when its turn comes. The closures take
    // their values by copy because they run long after these loops have ended, and the item
    // pointers must still be valid by then.
    void create() {
        for (const PowerupType type : {PowerupType::ExtraTime, PowerupType::SmallGoalPost, PowerupType::LargeGoalPost})
            queue("PowerType", enumName(type), [type] { UnlockPopup::create().showPowerup(type); });
        for (const GameItem* item : firstItemsOf(GameItemType::Stad))
            queue("Stad", item->id, [item] { UnlockPopup::create().showStad(*StadItemData::byId(item->id)); });
        for (const char* feature : {"DailyReward", "SecondPowerup", "ClubCreate", "ClubJoin"})
            queue("Feature", feature, [feature] { UnlockPopup::create().showFeature(feature); });
        for (const GameItem* item : firstItemsOf(GameItemType::Avatar))
            queue("Avatar", item->id, [item] { UnlockPopup::create().showAvatar(*AvatarItemData::byId(item->id)); });
    }

    void queue(const char* kind, auto which, std::function<void()> celebrate) {
        // Copies everything, as the closure outlives this call. For kind that copies just the
        // pointer, which holds because the callers pass string literals.
        animTestActions.emplace_back([=] {
            log::info("TEST {}::: {}", kind, which);
            celebrate();
        });
    }

    void next() {
        if (iterator < animTestActions.size())
            animTestActions[iterator++]();
        else
            log::info("--- TEST END ---");
    }

    std::vector<std::function<void()>> animTestActions;
    size_t iterator = 0;
};

class ChestAnimTester : public TestScene {
    void configure(const Attributes& attributes) override { attributes.read("chestDataStr", chestDataStr); }
    void start() override {
        // The text from the layout is parsed anew at each tap, so every show starts from a fresh
        // chest.
        onTap("testBtn", [this] { view::showChests({fromJsonText<Chest>(chestDataStr)}); });
    }

    std::string chestDataStr;
};

// Shows the popup for amounts that the layout's attributes give; each tap passes the same prize.
class GenericTester : public TestScene {
    void configure(const Attributes& attributes) override {
        attributes.read("golds", prizeData.golds);
        attributes.read("diamonds", prizeData.diamonds);
        attributes.read("fans", prizeData.fans);
    }
    void start() override {
        onTap("testBtn", [this] { view::showPrize(prizeData); });
    }

    PrizeData prizeData;
};

SPOTKICK_COMPONENT(UnlockPopupTest);
SPOTKICK_COMPONENT(ChestAnimTester);
SPOTKICK_COMPONENT(GenericTester);

const Scene scenes[] = {testScene("UnlockPopupTest", 4), testScene("ChestAnimTester", 3), testScene("GenericTester")};

} // namespace
} // namespace spotkick::test
