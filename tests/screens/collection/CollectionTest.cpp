/*
 * Drives the avatar, powerup, chest, unlock and shop screens through taps and waits, then checks
 * the texts, controls and stored settings that result. The tests change the live game state, often
 * through the reference that owned() hands out, and then call save(), whose signal makes the open
 * screens redraw. Tests that show a popup by hand start from openNothing(), so that no popup of
 * the opened scene is left to be found in its place. Layout is checked too: the last test measures
 * where numbers break across lines in each game language.
 */
#include "core/Markup.h"
#include "core/Utf8.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/widgets/ResourceEffect.h"
#include "screens/collection/avatars/AvatarActions.h"
#include "screens/collection/avatars/TeamScreen.h"
#include "screens/collection/chests/ChestPopup.h"
#include "screens/collection/chests/ChestSlotDetailPopup.h"
#include "screens/collection/powerups/PowerupSelectionPopup.h"
#include "screens/collection/rewards/ShowReward.h"
#include "screens/collection/shop/OfferRules.h"
#include "screens/collection/shop/ResourceRequirePopup.h"
#include "screens/collection/unlock/UnlockPopup.h"
#include "tests/support/GameLanguages.h"
#include "tests/support/SceneTest.h"

namespace spotkick::view {
namespace {

using namespace model;

class Collection : public test::SceneTest {
protected:
    void openNothing() {
        open("ResourceRequireCards");
        BasePopup::removeAll();
    }
    static AvatarItemData& owned(int id) { return *UserInventoryState::getFromInventory<AvatarItemData>(id); }
    static void save() { DataProxy::instance().onGameStateSaved.emit(); }
    static bool reacts(std::string_view path) { return find(path)->get<Button>()->interactable(); }

    /// Taps on as soon as the bag takes a tap.
    void tapBag() {
        const AnimationState& bag = find("chestAnim")->get<SkeletonView>()->state;
        // Either idle animation means the bag has come to rest. A failed ASSERT leaves only this
        // helper, so the calling test would still go on to its next check.
        ASSERT_TRUE(stepUntil([&bag] { return bag.isPlaying("Bag_Idle_C") || bag.isPlaying("Bag_Idle_O"); }));
        tap("nextBtn");
        // Gives the thrown card or the summary time to arrive before the caller reads its texts.
        wait(1.5f);
    }
};

TEST_F(Collection, AvatarsAreListedByLevelThenReadinessThenTheWeakestFirst) {
    open("Team");
    // 2 and 5 share a level, as do 6, 4 and 9; 2 and 6 have the cards for the next. 7 and 10 are still locked.
    const std::vector order = avatarsInOrder();
    // Only the first nine entries are compared, so avatars further down the list may change
    // without touching this test.
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 9), (std::vector{1, 2, 5, 3, 6, 4, 9, 7, 10}));

    // At level 2 avatar 9 leaves the group it shared with 6 and 4, so its cell must now stand to
    // the left of 6. Comparing positions shows that the open screen has moved its cells, not just
    // that the sorting function gives a new order.
    owned(9).level = 2;
    save();
    EXPECT_LT(waitFor("item9").globalPosition().x, waitFor("item6").globalPosition().x);
}

TEST_F(Collection, AnUpgradeWithoutTheCardsSaysWhatItLacks) {
    open("Team");
    ASSERT_FALSE(owned(3).hasCardsForNextLevel());
    tap("item3/btns/upgradeBtn");
    // Worked out from the same level data the screen reads, so the expected text follows a change
    // in the card requirements.
    const int missing = owned(3).nextLevelData()->cardRequires - owned(3).cardAmount;
    EXPECT_EQ(textOf("descTxt"), std::to_string(missing) + " more cards needed");
}

TEST_F(Collection, WhatIsAtItsLastLevelIsCompleteAndOffersNoUpgrade) {
    const auto toLastLevel = [] {
        // The list holds plain GameItem pointers, so the level table is reached through owned(). A
        // level is an index into that table, which makes size - 1 the last one: with five entries
        // the level becomes 4.
        for (GameItem* item : UserInventoryState::getFromInventoryByType(GameItemType::Avatar))
            item->level = static_cast<int>(owned(item->id).levels.size()) - 1;
        for (auto& [type, powerup] : DataProxy::gameState().powerups)
            powerup.level = static_cast<int>(powerup.levels.size()) - 1;
        save();
    };
    const struct {
        const char *scene, *shown, *gone;
    } cases[] = {{"Team", "maxLevelTxt", "btns/upgradeBtn"},
                 {"AvatarDetail", "selectBtn", "levelUpgradeBtn"},
                 {"PowerupSelection", "LargeGoalPost/currLevelSecTxt", "nextLevelSecTxt"},
                 {"ShopDeals", "s_1_1/maxLevelTxt", "s_1_1/cardBar"}};
    for (const auto& [scene, shown, gone] : cases) {
        open(scene);
        // The levels change after the scene is open, so what is checked is the redraw on a save
        // and not the first drawing.
        toLastLevel();
        EXPECT_TRUE(isShown(shown)) << scene;
        EXPECT_FALSE(isShown(gone)) << scene;
    }
}

TEST_F(Collection, APowerupGoesToTheFirstFreeSlotThatIsUnlocked) {
    open("PowerupSelection");
    // The assignment replaces the whole set, leaving ThirdPowerup as the one feature named as
    // unlocked, and yields a reference to the live state. It must stay a reference: the unlock()
    // calls below would otherwise change a copy.
    UnlockedFeatures& features = DataProxy::gameState().unlockedFeatures = {.ThirdPowerup = true};
    for (const auto* name : {"ExtraTime", "SmallGoalPost", "LargeGoalPost"}) {
        features.unlock(name);
        PowerupData::GetPowerupByString(name)->amount = 2;
    }
    UserSettings::instance().savePowerups({"", "", ""});
    save();
    const auto stored = [] { return UserSettings::instance().store.text("selectedpowerups_v2"); };

    // The middle slot is locked, so the second powerup skips it and lands in the third. The third
    // tap then finds no free slot and changes nothing, which is why LargeGoalPost is absent from
    // the stored text.
    tap("ExtraTime/selectBtn");
    tap("SmallGoalPost/selectBtn");
    tap("LargeGoalPost/selectBtn");
    EXPECT_EQ(stored(), "ExtraTime,,SmallGoalPost");
    EXPECT_FALSE(reacts("ExtraTime/selectBtn"));

    wait(1);
    // Frees the first slot, which the next selection takes although the third was filled before
    // it.
    tap("SelectedPanel/selected_0/removeBtn");
    tap("LargeGoalPost/selectBtn");
    EXPECT_EQ(stored(), "LargeGoalPost,,SmallGoalPost");
    // Both usable slots are taken again here, so a full panel is not what disables a select
    // button; being selected already is.
    EXPECT_TRUE(reacts("ExtraTime/selectBtn"));
}

TEST_F(Collection, TheChestShowThrowsOneCardForEachKindAndGoesOnWithTheNextChest) {
    openNothing();
    // Both card entries are for item 2, so they are thrown as a single card worth 3 + 2 = 5.
    const Chest rich{.imgType = 1, .golds = 1000, .diamonds = 300, .gameItemCards = {{2, 3}, {2, 2}}};
    showChests({rich, Chest{.imgType = 2}}, 4);
    const auto skin = [] { return find("chestAnim")->get<SkeletonView>()->skin().name; };
    // The first bag's look comes from the 4 passed to showChests() and not from the chest's own
    // imgType of 1. The second chest further down uses its own, bag_2.
    EXPECT_EQ(skin(), "bag_4");

    const struct {
        const char *card, *amount, *toCome;
    } throws[] = {{"diamondPanel", "+300", "2"}, {"goldPanel", "+1000", "1"}, {"avatarPanel", "+5", "0"}};
    // Each tap throws one card and lowers the count still to come, from 2 down to 0. The order is
    // fixed: diamonds, golds, then avatar cards, whatever order the chest lists them in.
    for (const auto& [card, amount, toCome] : throws) {
        tapBag();
        EXPECT_EQ(textOf(card + std::string("/amountTxt")), amount);
        EXPECT_EQ(textOf("remainTxt"), toCome);
    }
    // With nothing left to throw, the fourth tap brings the summary, with one card for each of the
    // three kinds.
    tapBag();
    EXPECT_EQ(waitFor("sumPanel").getAll<RewardCard>().size(), 3u);

    // A quick double tap must still end on the second chest, without skipping it or closing the
    // show.
    doubleTap("nextBtn");
    wait(1);
    EXPECT_EQ(skin(), "bag_2");
    tapBag();
    EXPECT_TRUE(isShown("sumPanel")) << "an empty chest goes straight to its summary";
    tap("nextBtn");
    wait(1);
    EXPECT_TRUE(BasePopup::popups().empty());
}

TEST_F(Collection, TheRewardPopupShowsWhatThereIsAndClosesAfterItsOutro) {
    openNothing();
    // A prize with a chest id but no contents must not open a popup at all.
    showPrize({.chestId = 3});
    EXPECT_TRUE(BasePopup::popups().empty());

    showPrize({.golds = 1000, .diamonds = 7});
    wait(1);
    EXPECT_EQ(textOf("goldPanel/amountTxt"), "+1000");
    EXPECT_FALSE(isShown("fanPanel"));
    doubleTap("okBtn");
    wait(0.2f);
    // The effect's count is not simply the amount: 1000 golds give 15 pieces, while 7 diamonds
    // give 7.
    EXPECT_EQ(find("goldEffect")->get<ResourceEffect>()->count, 15);
    EXPECT_EQ(find("diamondEffect")->get<ResourceEffect>()->count, 7);
    wait(1.5f);
    EXPECT_TRUE(BasePopup::popups().empty());
}

TEST_F(Collection, EveryUnlockEndsOnItsDetails) {
    openNothing();
    // The shows are collected as callables first, so powerups, features and stadiums go through
    // the same loop, each on a newly created popup.
    std::vector<std::function<void(UnlockPopup&)>> unlocks;
    for (const std::string_view name : UnlockedFeatures::names())
        unlocks.push_back([name](UnlockPopup& popup) {
            // The lookup gives no type for a name that isn't a powerup, and such a name is shown
            // as a plain feature.
            const auto type = PowerupData::GetPowerupTypeByString(name);
            type ? popup.showPowerup(*type) : popup.showFeature(std::string(name));
        });
    for (const GameItem* stadium : GameItem::GetGameItemsByType(GameItemType::Stad))
        unlocks.push_back([stadium](UnlockPopup& popup) { popup.showStad(*StadItemData::byId(stadium->id)); });

    for (const auto& unlock : unlocks) {
        unlock(UnlockPopup::create());
        waitFor("contentPanel", 5);
        tap("closeBtn");
    }
}

TEST_F(Collection, AShortfallProposesTheSmallestOfferThatCoversItOrOnlyTheShop) {
    openNothing();
    // The cases sit on the edges: a shortfall of 500 is covered exactly by the 500 offer, one more
    // needs the 2500 offer, and 40001 is beyond what is offered.
    const struct {
        int missing;
        const char* proposed;
    } cases[] = {{130, "500"}, {500, "500"}, {501, "2500"}, {40001, ""}};
    for (const auto& [missing, proposed] : cases) {
        BasePopup::removeAll();
        ResourceRequirePopup::create().show(Currency::Gold, missing);
        EXPECT_EQ(textOf("amountTxt"), proposed) << missing;
        // *proposed reads the first character, so a case that names an offer expects the buy
        // button and one that names none expects it hidden.
        EXPECT_EQ(isShown("buyWithDiamondBtn"), *proposed != 0) << missing;
    }
    tap("visitBtn");
    wait(1);
    EXPECT_TRUE(canTouch("Scroll View/Content/s_3_0"));
}

TEST_F(Collection, AMissingFixedOfferDisablesItsControl) {
    openNothing();
    // Drops the offers from kThirdPowerupSlot upwards by id. The chest's open and reduce-time
    // buttons and the buy button of the third slot then have no offer to stand on.
    DataProxy::gameData().defaultOffers.eraseIf(
        [](const auto& slot) { return slot.second->id >= offerId::kThirdPowerupSlot; });
    openChestSlot("s1");
    EXPECT_FALSE(reacts("openBtn"));
    EXPECT_FALSE(reacts("reduceTimeBtn"));
    openPopup(PopupType::PowerupSelection);
    EXPECT_FALSE(reacts("selected_2/buyBtn"));
    expectError("Offer not found");
}

TEST_F(Collection, RedrawsOfTheShopLeaveOneAlternationRunning) {
    open("Shop");
    // Each save redraws the shop. An alternation left running by an earlier redraw would be out of
    // step with the new one and add extra changes to the count below.
    for (int redraw = 0; redraw < 5; ++redraw) {
        wait(0.37f);
        save();
    }
    // Only the first entry spells out std::pair; the element type is deduced from it and the
    // braces that follow are converted to it.
    for (const auto& [badge, turns] : {std::pair{"s_0_0/resourcePanel/diamPanel", 4}, {"s_2_5/discountPanel", 3}}) {
        int changes = 0;
        for (int frame = 0; frame < 600; ++frame) {
            const bool before = isShown(badge);
            step();
            changes += int{isShown(badge) != before};
        }
        // The tolerance of one allows for the point of its cycle a badge has reached when counting
        // starts.
        EXPECT_NEAR(changes, turns, 1) << badge;
    }
}

TEST_F(Collection, OffersAreWorkedOutAndWrittenAsTheShopShowsThem) {
    openNothing();
    // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
    EXPECT_EQ(percentOf(125, 10), 12);
    EXPECT_EQ(percentOf(135, 10), 14);

    DiamondBundleOffer bundle;
    bundle.price = 499;
    bundle.discount = 100;
    const ChestModel seven{.id = 7,
                           .entities = {{.type = ChestEntityModelType::Gold,
                                         .probability = ChestModelEntity::kCertain,
                                         .minAmount = 100,
                                         .maxAmount = 150}}};
    bundle.chestModels = {seven, {.id = 9}, seven};
    // Prices are held in hundredths, so 499 reads 4.99. The old price fits 499 raised by its 100
    // percent discount, 9.98, written without decimals as 10.
    EXPECT_EQ(priceLabel(bundle), "4.99 USD");
    EXPECT_EQ(oldPriceLabel(bundle, 0), "USD 10");
    EXPECT_FALSE(removesAdverts(bundle));
    const BundleContents contents(bundle);
    // The gold range counts chest seven twice: 2 x 100 to 2 x 150. Equal chests are merged into
    // one entry with a count, so three chests leave two entries.
    EXPECT_EQ(contents.golds, (AmountRange{200, 300}));
    ASSERT_EQ(contents.chests.size(), 2u);
    EXPECT_EQ(contents.chests[0].count, 2);

    // From a day upwards only whole days are told, so 26 hours read as 1 DAY; below that hours and
    // minutes are shown, and a time already past gives the closing text.
    EXPECT_EQ(chestCountdown(26 * 3600), "Next in \n 1 DAY");
    EXPECT_EQ(chestCountdown(50 * 3600), "Next in \n 2 DAYS");
    EXPECT_EQ(chestCountdown(3 * 3600 + 300), "Next in \n 03:05");
    EXPECT_EQ(chestCountdown(-4), "ENDS SOON");
}

/// Whether a number in the text starts or ends a line apart from the word beside it.
bool partsANumber(Text& text) {
    // Decoding to code points makes one index stand for one character, which the caret lookups
    // below rely on for text outside ASCII.
    const std::u32string plain = decodeUtf8(plainText(text.text()));
    // These helpers check the bound themselves, so the loop may ask about positions past the end,
    // such as last + 2.
    const auto isDigit = [&](size_t i) { return i < plain.size() && plain[i] >= U'0' && plain[i] <= U'9'; };
    const auto isBlank = [&](size_t i) { return i < plain.size() && (plain[i] == U' ' || plain[i] == U'\u00a0'); };
    const auto isWord = [&](size_t i) { return i < plain.size() && !isBlank(i) && !isDigit(i) && plain[i] != U'\n'; };
    const auto sameLine = [&](size_t a, size_t b) { return text.caretPosition(a).y == text.caretPosition(b).y; };
    for (size_t first = 0; first < plain.size(); ++first) {
        if (!isDigit(first) || (first > 0 && isDigit(first - 1)))
            continue;
        size_t last = first;
        // A point after a digit belongs to the number, so 4.99 is one run. last + 1 may equal the
        // size, where a string's operator[] yields a null character and ends the loop.
        while (isDigit(last + 1) || (plain[last + 1] == U'.' && isDigit(last)))
            ++last;
        const bool wordBefore = first >= 2 && isBlank(first - 1) && isWord(first - 2);
        const bool wordAfter = isBlank(last + 1) && isWord(last + 2);
        // One neighbouring word on the same line is enough. In "in 3 days" the 3 may leave "in"
        // behind if "days" stays with it, while in "Level 5" the 5 has only "Level" to stay with.
        if ((wordBefore || wordAfter) && !(wordBefore && sameLine(first - 2, first)) &&
            !(wordAfter && sameLine(last, last + 2)))
            return true;
    }
    return false;
}

TEST_F(Collection, ANumberStaysOnTheLineOfItsWordsInEveryLanguage) {
    for (const std::string_view scene : {"PowerupSelection", "Stad"}) {
        for (const LocalizationData& language : gameLanguages()) {
            open(scene, language.name);
            for (Text* text : stage().root().getAll<Text>()) {
                if (text->running()) {
                    EXPECT_FALSE(partsANumber(*text))
                        << plainText(text->text()) << " in " << scene << ", " << language.name;
                }
            }
        }
    }
}

} // namespace
} // namespace spotkick::view
