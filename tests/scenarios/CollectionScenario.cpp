/*
 * Drives chests, avatars, powerups and the shop through the game's screens and checks that each
 * payment and reward is exact. Most tests take a snapshot of the account's amounts, act, and
 * compare the difference with the price, with the amounts on the reward cards or with both.
 * Snapshots, reward cards and expected gains share the same names as keys, which is what makes
 * them comparable. Double taps recur on purpose, to show that one decision never pays or claims
 * twice.
 */
#include <regex>
#include <sstream>

#include "foundation/config/UserSettings.h"
#include "foundation/text/Translate.h"
#include "match/rules/Match.h"
#include "match/rules/Player.h"
#include "match/rules/Team.h"
#include "online/rooms/NetClientManager.h"
#include "screens/collection/avatars/TeamScreen.h"
#include "screens/collection/chests/ChestPopup.h"
#include "screens/collection/shop/ShopCampaignPopup.h"
#include "screens/collection/shop/ShopPopup.h"
#include "server/rewards/ChestSlots.h"
#include "shell/ShopManager.h"
#include "tests/support/Scenario.h"

namespace spotkick::test {
namespace {

using namespace model;
using namespace view;
using server::Account;

/// Amounts by name: "gold", "diamonds", "drinks", "cards 5", "uses 2".
using Holdings = std::map<std::string, int>;

// The usual order is to start with known amounts, take holdings, act, and ask for the gains since
// then. Chest popups must be watched to the end first where their cards are part of the
// expectation.
class CollectionScenario : public Scenario {
protected:
    void startWith(int golds, int diamonds, int chests = 0) {
        startGame();
        editPlayer([=](Account account) {
            account.game().golds = golds;
            account.game().diamonds = diamonds;
            // Each chest gets a room name of its own, "room0", "room1" and so on, so that the
            // awards count as separate matches.
            for (int won = 0; won < chests; ++won)
                server::awardMatchChest(account, "room" + std::to_string(won));
        });
    }

    // Reads the saved account and not the screen, so a wrong label cannot hide a wrong booking.
    // The keys must match those given by nameOf.
    Holdings holdings() {
        return saved([](Account account) {
            const UserGameState& game = account.game();
            Holdings held{{"gold", game.golds}, {"diamonds", game.diamonds}, {"drinks", game.energyDrinks}};
            for (const auto& [id, item] : account.inventory().items)
                held["cards " + std::to_string(id)] = item.cardAmount;
            for (const auto& [type, powerup] : game.powerups)
                held["uses " + std::to_string(static_cast<int>(type))] = powerup.amount;
            return held;
        });
    }

    /// A double tap on a slot's price asks, and only a tap on the confirmation's own button spends the diamonds.
    void buysTheThirdPowerupSlot(const char* opener, const char* buyBtn) {
        startWith(0, 500);
        // Read before the purchase, so the expected cost follows the configured offer.
        const int price = shell::ShopManager::getOfferById(offerId::kThirdPowerupSlot)->require.diamonds;
        tap(opener);
        const Holdings before = holdings();
        // The second tap must neither confirm nor pay, so nothing may have changed when the
        // confirmation appears.
        doubleTap(buyBtn);
        EXPECT_EQ(gainsSince(before), Holdings{});
        waitFor(PopupType::ShopConfirm);
        // Two taps here must still charge the price once.
        doubleTap("diamBtn");
        EXPECT_EQ(gainsSince(before), (Holdings{{"diamonds", -price}}));
        EXPECT_EQ(BasePopup::getPopupByType(PopupType::ShopConfirm), nullptr);
        EXPECT_FALSE(isShown(buyBtn));
    }

    /// What has changed since then.
    Holdings gainsSince(const Holdings& before) {
        // Settles first, so that changes still under way are counted.
        settle();
        Holdings gains = holdings();
        // A name that is new since then counts from zero, and one that has gone comes out
        // negative. With 300 gold before and 0 now, the entry is gold -300. Entries of zero are
        // dropped, so an empty map means that nothing changed.
        for (const auto& [name, amount] : before)
            gains[name] -= amount;
        std::erase_if(gains, [](const auto& gain) { return gain.second == 0; });
        return gains;
    }

    /// Skips through the shows of a purchase or a claim, and adds the amounts on their cards to `shown`.
    Holdings watchChests(Holdings shown = {}) {
        waitFor(PopupType::Chest);
        // Several chests may follow one another, and the loop goes on until no chest popup is
        // left.
        while (BasePopup::getPopupByType(PopupType::Chest)) {
            tap("skipBtn");
            wait(1);
            // Cards of a kind that nameOf does not know give an empty name and are passed over.
            // Amounts of the same name add up across chests.
            for (RewardCard* card : waitFor("sumPanel").getAll<RewardCard>())
                if (const std::string name = nameOf(*card); !name.empty())
                    shown[name] += std::stoi(card->node().find("amountTxt")->get<Text>()->text());
            tap("nextBtn");
            wait(1);
        }
        // Drops zeros as gainsSince does. Otherwise a price that a reward exactly cancels would
        // make the two maps differ.
        std::erase_if(shown, [](const auto& gain) { return gain.second == 0; });
        return shown;
    }

    // Gives a card the key that holdings uses for the same thing. Avatars and powerups carry their
    // id or type in the name, since each is counted apart.
    static std::string nameOf(RewardCard& card) {
        if (const auto* avatar = dynamic_cast<ResourceRewardAvatarPanel*>(&card))
            return "cards " + std::to_string(avatar->card.itemId);
        if (const auto* powerup = dynamic_cast<ResourceRewardPowerupPanel*>(&card))
            return "uses " + std::to_string(static_cast<int>(powerup->powerData.type));
        const auto* resource = dynamic_cast<ResourceRewardResourcePanel*>(&card);
        // The names are indexed by the resource type's number, so their order must follow that
        // enumeration. "fans" has no entry in holdings, so fans on a card would make a comparison
        // fail.
        return resource ? std::array{"diamonds", "gold", "fans", "drinks"}[static_cast<int>(resource->resourceType)]
                        : "";
    }

    /// Kicks off against a bot, and gives the player's side.
    const game::Team& takeThePitch() {
        // Open popups are cleared before the match begins. The returned team belongs to the
        // current match, so a value needed after the next start has to be copied out.
        BasePopup::removeAll();
        net::NetClientManager::instance().playTestMatch();
        waitUntil([] { return game::Match::getCurrMatch() && game::Match::getCurrMatch()->isPlaying(); });
        return game::Match::getCurrMatch()->getMyTeam();
    }

    void tapShopSlot(const std::string& slot) {
        // A slot may lie outside the visible part of the list, so it is scrolled to the centre
        // before the tap.
        waitFor("Scroll View").get<ScrollView>()->centreOn(waitFor(slot));
        tap(slot);
    }

    // Null when the slot holds no chest, which is how a test sees that one was used up.
    static const ChestSlot* slot(const char* key) {
        return DataProxy::userState().seasonState.chestState.slots.find(key);
    }

    /// The amounts of a bundle's list by name, from lines such as "Gold 550–800", "Energy drink up to 1", "Bag 4 X".
    static std::map<std::string, std::string> listedContents(const std::string& list) {
        // The name is matched as short as possible, so that "up to" falls to the amount: "Energy
        // drink up to 1" splits into "Energy drink" and "up to 1". Lines of any other shape are
        // skipped.
        static const std::regex entry(R"((.+?) ((up to )?[\d,]+(–[\d,]+)?( X)?))");
        std::map<std::string, std::string> listed;
        std::istringstream lines(list);
        std::smatch match;
        for (std::string line; std::getline(lines, line);)
            if (std::regex_match(line, match, entry))
                listed[match[1].str()] = match[2].str();
        return listed;
    }

    /// The least and the most that an amount of the list allows.
    static std::pair<int, int> rangeOf(std::string amount) {
        // Thousands separators go first, as stoi would stop at the comma and read "1,200" as 1.
        std::erase(amount, ',');
        // "up to 1" gives 0 and 1, the prefix being six characters long.
        if (amount.starts_with("up to "))
            return {0, std::stoi(amount.substr(6))};
        const std::size_t dash = amount.find("–");
        // Without a dash both ends are the same. Reading stops at the first character that is no
        // digit, so "4 X" gives 4 and 4.
        if (dash == std::string::npos)
            return {std::stoi(amount), std::stoi(amount)};
        // The dash takes several bytes in UTF-8, so its own length is skipped and not a single
        // character. "550–800" gives 550 and 800.
        return {std::stoi(amount.substr(0, dash)), std::stoi(amount.substr(dash + std::string_view("–").size()))};
    }

    /// Every gain of a bundle's bags is within what its list says, and nothing unlisted came.
    static void expectListedHold(const std::map<std::string, std::string>& listed, Holdings gains) {
        int cards = 0;
        int uses = 0;
        // The list names one total for all cards and one for all powerups, so the separate entries
        // are summed: 3 of "cards 2" and 4 of "cards 5" count as 7.
        for (const auto& [name, amount] : gains) {
            cards += name.starts_with("cards ") ? amount : 0;
            uses += name.starts_with("uses ") ? amount : 0;
        }
        const std::pair<const char*, int> received[] = {{"Gold", gains["gold"]},
                                                        {"Diamonds", gains["diamonds"]},
                                                        {"Energy drink", gains["drinks"]},
                                                        {"Power-ups", uses},
                                                        {"Player cards", cards}};
        for (const auto& [name, amount] : received) {
            const auto found = listed.find(name);
            // A kind that the list does not mention must have come to exactly zero.
            const auto [least, most] = found == listed.end() ? std::pair{0, 0} : rangeOf(found->second);
            EXPECT_GE(amount, least) << name;
            EXPECT_LE(amount, most) << name;
        }
    }
};

TEST_F(CollectionScenario, AWonChestOpensAfterItsTimerAndPaysWhatItShowsOnce) {
    startWith(0, 0, 2);
    tap("buttons/chestSlotsPanel/s0");
    tap("slotAvailablePanel/startBtn");
    settle();
    EXPECT_TRUE(isShown("s0/speedUpPanel"));

    // One chest at a time may run its timer, so starting the second must end in an alert.
    tap("buttons/chestSlotsPanel/s1");
    tap("slotAvailablePanel/startBtn");
    EXPECT_EQ(textOf("descTxt"), Translate("ANOTHER_CHEST_SLOT_STARTED_ALERT"));
    BasePopup::removeAll();

    // Moves time on by exactly the chest's own interval, the earliest moment at which it is due.
    passTime(slot("s0")->interval);
    const Holdings before = holdings();
    // The double tap must claim once. A second payment would make the gains larger than the cards
    // show.
    doubleTap("s0/claimBtn");
    const Holdings shown = watchChests();
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(gainsSince(before), shown);
    EXPECT_TRUE(isShown("s0/emptySlotTxt"));
    EXPECT_TRUE(BasePopup::popups().empty());
}

TEST_F(CollectionScenario, AChestOpensEarlyForThePriceOnItsButton) {
    startWith(0, 500, 1);
    const Holdings before = holdings();
    tap("buttons/chestSlotsPanel/s0");
    // Taken from the button itself, so the test holds the game to the price it displays.
    const int price = std::stoi(textOf("openBtn/diamTxt"));
    doubleTap("slotAvailablePanel/openBtn");
    // The price goes in as a negative amount, so diamonds from the chest are set against it. At a
    // price of 20 with 5 diamonds inside, both sides come to -15.
    const Holdings shown = watchChests({{"diamonds", -price}});
    EXPECT_EQ(gainsSince(before), shown);
    EXPECT_EQ(slot("s0"), nullptr);
}

TEST_F(CollectionScenario, FullSlotsWarnUntilTheFourthIsBought) {
    // Three chests fill the slots that are free of charge, and the 200 diamonds cover the fourth
    // slot's price of 150.
    startWith(0, 200, 3);
    tap("playBtn");
    EXPECT_EQ(textOf("descTxt"), Translate("NO_CHEST_SLOT_TO_PLAY"));
    tap("closeBtn");

    const Holdings before = holdings();
    doubleTap("s3/buyBtn");
    waitFor(PopupType::ShopConfirm);
    EXPECT_EQ(gainsSince(before), Holdings{});
    doubleTap("diamBtn");
    EXPECT_EQ(gainsSince(before), (Holdings{{"diamonds", -150}}));
    EXPECT_TRUE(isShown("s3/emptySlotTxt"));
    EXPECT_EQ(BasePopup::getPopupByType(PopupType::ShopConfirm), nullptr);
    tap("playBtn");
    waitFor(ScreenType::Season);
}

TEST_F(CollectionScenario, ADoubleTapDoesOneThingAndABuyIsAlwaysConfirmedByATapOfItsOwn) {
    startWith(1000, 500);
    tap("buttons/shopBtn");
    wait(1);
    for (const char* slot : {"s_3_1", "s_1_6"}) {
        const Holdings before = holdings();
        waitFor("Scroll View").get<ScrollView>()->centreOn(waitFor(slot));
        doubleTap(slot);
        waitFor(PopupType::ShopConfirm);
        EXPECT_EQ(gainsSince(before), Holdings{}) << slot;
        doubleTap("diamBtn");
        settle();
        EXPECT_EQ(BasePopup::getPopupByType(PopupType::ShopConfirm), nullptr) << slot;
        // Here at() throws if the diamonds did not change at all, so a purchase that never
        // happened cannot pass.
        EXPECT_EQ(gainsSince(before).at("diamonds"), -shell::ShopManager::getOfferBySlotId(slot)->require.diamonds);
        // The rewards are not compared in this test, so the chest popups are simply removed before
        // the next slot.
        while (BasePopup::getPopupByType(PopupType::Chest))
            BasePopup::getPopupByType(PopupType::Chest)->remove();
    }
    BasePopup::removeAll();

    editPlayer([](Account account) { account.addCards(2, 18); });
    const int chosen = ownTeam().avatarId;
    tap("buttons/teamBtn");
    wait(1);
    tap("item2/btns/unlockBtn");
    waitFor("contentPanel");
    // The second tap falls after the popup has begun to close. It must not reach the team screen
    // below and select another avatar.
    doubleTap("closeBtn");
    settle();
    EXPECT_EQ(ownTeam().avatarId, chosen);
    EXPECT_TRUE(BasePopup::popups().empty());
}

TEST_F(CollectionScenario, TheCampaignPopupOffersOnlyAPackThatCanStillBeBought) {
    // Minutes of play past the campaign's time and short of the rating prompt's.
    UserSettings(profile.path()).saveTotalGameTime(26);
    startGame();
    waitFor(PopupType::ShopCampaign);

    // Marks each campaign bundle as bought. The cast is used just to look at the offer, and the
    // change is made through the offer itself.
    editPlayer([](Account account) {
        for (auto& [slot, offer] : account.shop().specialShopOffers)
            if (const auto* bundle = dynamic_cast<const BaseBundleOffer*>(offer.get()); bundle && bundle->isCampaign)
                offer->isPurchased = true;
    });
    startGame();
    // The absence of a popup cannot be waited for, so the popup is given time in which it could
    // have appeared.
    wait(2);
    EXPECT_EQ(BasePopup::getPopupByType(PopupType::ShopCampaign), nullptr);
}

TEST_F(CollectionScenario, AnAvatarIsUnlockedUpgradedSelectedAndThenFasterInAMatch) {
    startWith(1000, 0);
    // The speed is copied now, because the team belongs to a match that the next start leaves
    // behind.
    const int startingSpeed = takeThePitch().player().baseSpeed;
    startGame();
    // The 18 cards and the 1000 gold have to cover both the unlock and the upgrade.
    editPlayer([](Account account) { account.addCards(2, 18); });
    tap("buttons/teamBtn");
    for (const char* step : {"item2/btns/unlockBtn", "item2/btns/upgradeBtn"}) {
        wait(1);
        tap(step);
        waitFor("contentPanel");
        EXPECT_EQ(textOf("contentPanel/titleTxt"), "MILA");
        tap("closeBtn");
        settle();
    }
    wait(1);
    tap("item2/btns/selectBtn");
    settle();
    EXPECT_EQ(ownTeam().avatarId, 2);
    // Unlocking and then upgrading once brings the avatar to level 2, and the team must take over
    // the level along with the avatar.
    EXPECT_EQ(ownTeam().avatarLevel, 2);

    wait(4);
    EXPECT_EQ(textOf("item2/btns/selectBtn"), "SELECTED");
    EXPECT_FALSE(find("item2/btns/selectBtn")->get<Button>()->interactable());
    tap("backBtn");
    waitFor(ScreenType::Main);
    EXPECT_GT(takeThePitch().player().baseSpeed, startingSpeed);
}

TEST_F(CollectionScenario, PowerupsAreUpgradedFillABoughtSlotAndGoIntoTheMatch) {
    // The 300 gold pay for the upgrade and the 300 diamonds for the slot, so both are spent to
    // nothing.
    startWith(300, 300);
    editPlayer([](Account account) {
        account.game().unlockedFeatures.ExtraTime = true;
        account.game().unlockedFeatures.LargeGoalPost = true;
        account.game().powerups[PowerupType::ExtraTime].amount = 2;
    });
    // The first place is taken and the other two are empty. The powerup selected after the
    // purchase is then looked for at index 2, the place that was bought.
    UserSettings::instance().savePowerups({"LargeGoalPost", "", ""});
    tap("buttons/powerupBtn");
    const Holdings before = holdings();
    tap("ExtraTime/upgradeBtn");
    EXPECT_EQ(textOf("upgradePanel/timeTxt"), "8 > 9s");
    tap("closeBtn");
    tap("selected_2/buyBtn");
    tap("diamBtn");
    EXPECT_EQ(gainsSince(before), (Holdings{{"gold", -300}, {"diamonds", -300}}));

    tap("ExtraTime/selectBtn");
    const PowerupData* third = UserSettings::instance().powerups()[2];
    ASSERT_NE(third, nullptr);
    // Nine seconds is the upgraded time shown as "8 > 9s", so the selection carries the new level
    // and not the old one.
    EXPECT_EQ(third->levelData().time, 9);

    takeThePitch();
    // An item may be without a powerup, so the pointer is tested before its type is read.
    const auto isOffered = [](const PowerupItem* item) {
        return item->running() && item->powerupData && item->powerupData->type == PowerupType::ExtraTime;
    };
    EXPECT_TRUE(std::ranges::any_of(BaseScreen::currentScreen()->node().getAll<PowerupItem>(), isOffered));
}

TEST_F(CollectionScenario, TheThirdPowerupSlotIsBoughtOnlyByItsConfirmationOnThePowerupsScreen) {
    buysTheThirdPowerupSlot("buttons/powerupBtn", "selected_2/buyBtn");
}

TEST_F(CollectionScenario, TheThirdPowerupSlotIsBoughtOnlyByItsConfirmationOnTheSeasonScreen) {
    buysTheThirdPowerupSlot("playBtn", "powerupPanel/selectedPower_2/buyBtn");
}

TEST_F(CollectionScenario, OneOfferOfEachKindIsBoughtAtItsPrice) {
    startWith(5000, 2000);
    tap("buttons/shopBtn");
    wait(1);
    // A null button marks an offer that is obtained by the first tap, without confirmation. The
    // flag tells whether the goods arrive through chest popups that have to be watched.
    const struct {
        const char *slot, *confirmBtn;
        bool hasChests;
    } purchases[] = {{"s_0_0", "priceBtn", true}, {"s_0_2", "diamBtn", true},  {"s_1_0", nullptr, true},
                     {"s_1_1", "goldBtn", false}, {"s_1_3", "goldBtn", false}, {"s_1_6", "diamBtn", true},
                     {"s_2_0", nullptr, false},   {"s_3_0", "diamBtn", false}};
    for (const auto& [slot, confirmBtn, hasChests] : purchases) {
        const BaseOffer& offer = *shell::ShopManager::getOfferBySlotId(slot);
        // Starts from the cost as negative amounts and adds the goods below, so price and goods
        // are checked in one comparison.
        Holdings expected{{"gold", -offer.require.golds}, {"diamonds", -offer.require.diamonds}};
        if (const auto* cards = dynamic_cast<const AvatarCardOffer*>(&offer))
            expected["cards " + std::to_string(cards->avatarId)] += offer.amount;
        else if (const auto* uses = dynamic_cast<const PowerupOffer*>(&offer))
            expected["uses " + std::to_string(static_cast<int>(uses->powerType))] += offer.amount;
        else
            expected[offer.type == OfferType::Gold ? "gold" : "diamonds"] += offer.amount;
        // Free offers leave costs of zero, which gainsSince never reports.
        std::erase_if(expected, [](const auto& gain) { return gain.second == 0; });

        const Holdings before = holdings();
        tapShopSlot(slot);
        if (confirmBtn)
            doubleTap(confirmBtn);
        // Continues from the expectation so far, so the amounts on the cards are added to the cost
        // already entered.
        if (hasChests)
            expected = watchChests(expected);
        EXPECT_EQ(gainsSince(before), expected) << slot;
        wait(4);
    }
    EXPECT_TRUE(isShown("s_1_0/claimPanel"));
    EXPECT_FALSE(find("s_1_1")->get<Button>()->interactable());
}

TEST_F(CollectionScenario, WhatABundleListsIsTrueOfEveryBagItGives) {
    startWith(0, 1000);
    // The campaign popup shows the same offer as the shop's slot s_0_0, and its two amounts are
    // kept as text for comparison with the shop.
    showCampaign(*shell::ShopManager::getOfferBySlotId("s_0_0"));
    const Node& campaign = waitFor(PopupType::ShopCampaign).node();
    const std::string campaignGold = campaign.find("goldTxt")->get<Text>()->text();
    const std::string campaignDiamonds = campaign.find("diamTxt")->get<Text>()->text();
    BasePopup::removeAll();
    tap("buttons/shopBtn");
    wait(1);

    // The second bundle is bought four times, since its contents may differ from one purchase to
    // the next within the listed ranges.
    const struct {
        const char *slot, *confirmBtn;
        int buys;
    } bundles[] = {{"s_0_0", "priceBtn", 1}, {"s_1_7", "diamBtn", 4}};
    for (const auto& [slot, confirmBtn, buys] : bundles)
        for (int buy = 0; buy < buys; ++buy) {
            const BaseOffer& offer = *shell::ShopManager::getOfferBySlotId(slot);
            // Searched below the shop's own list, so that a text of the same name in a popup is
            // not taken for the card's.
            const Node* cardGold = waitFor("Scroll View").find(std::string(slot) + "/goldTxt");
            const Node* cardDiamonds = waitFor("Scroll View").find(std::string(slot) + "/diamTxt");
            tapShopSlot(slot);
            const std::string list = textOf("descTxt");
            // Adds the bundle's list to the message of any failure in this round.
            SCOPED_TRACE(list);
            const std::map listed = listedContents(list);
            if (offer.isPaid()) {
                EXPECT_EQ(listed.at("Gold"), campaignGold);
                EXPECT_EQ(listed.at("Diamonds"), campaignDiamonds);
                EXPECT_EQ(cardGold->get<Text>()->text(), campaignGold);
                EXPECT_EQ(cardDiamonds->get<Text>()->text(), campaignDiamonds);
            }

            const Holdings before = holdings();
            doubleTap(confirmBtn);
            // Called to get through the popups; the amounts on the cards are not used, because the
            // account is what the list is held against.
            watchChests();
            Holdings gains = gainsSince(before);
            // The price is added back so that just the received diamonds remain. Paying 100 and
            // finding 30 leaves -70, which becomes 30 again.
            gains["diamonds"] += offer.require.diamonds;
            expectListedHold(listed, gains);
            wait(4);
        }
}

TEST_F(CollectionScenario, ShortOfGoldAndThenOfDiamondsThePlayerIsLedToEachRemedy) {
    startWith(0, 0);
    // Ten cards are enough to unlock avatar 2, so gold is the one thing missing.
    editPlayer([](Account account) { account.addCards(2, 10); });
    const Holdings before = holdings();
    tap("buttons/teamBtn");
    wait(1);
    tap("item2/btns/unlockBtn");
    // Without diamonds this button can buy no gold. It must change nothing and lead on to the
    // purchase of diamonds.
    tap("buyWithDiamondBtn");
    EXPECT_EQ(gainsSince(before), Holdings{});

    tap("buyWithCurrencyBtn");
    EXPECT_EQ(gainsSince(before), (Holdings{{"diamonds", 80}}));
    tap("item2/btns/unlockBtn");
    tap("buyWithDiamondBtn");
    // Of the 80 diamonds 30 went on 500 gold, so 50 remain.
    EXPECT_EQ(gainsSince(before), (Holdings{{"diamonds", 50}, {"gold", 500}}));
    tap("item2/btns/unlockBtn");
    waitFor(PopupType::Unlock);
}

TEST_F(CollectionScenario, EveryShortfallSaysWhatIsLackingAndHowMuch) {
    startWith(50, 0);
    // Both avatars start with 2 cards of the 10 they need, hence the 8 in the texts below.
    editPlayer([](Account account) {
        account.addCards(5, 2);
        account.addCards(2, 2);
    });
    tap("buttons/teamBtn");
    wait(1);
    EXPECT_EQ(textOf("item5/stateInfoTxt"), "Unlocks at level\u00a03\n8 more cards needed");

    // The texts are built by the translation and then compared with plain English, so the cases
    // below rest on wording that has itself been checked.
    const std::string needCards = Translate("NEED_CARDS", 8);
    const std::string needGold = Translate("NOT_ENOUGH_RESOURCES", 50, Translate("SHORTFALL_GOLD"));
    EXPECT_EQ(needCards, "8 more cards needed");
    EXPECT_EQ(needGold, "50 more gold needed");
    // The changes build up on one account, so the order of the cases matters. Where cards and gold
    // are both short, the cards are named first: avatar 1 begins 8 cards and 50 gold short, and
    // gold is mentioned once the 8 cards are there. Setting the amount to 7 then tests the
    // singular "card".
    const struct {
        Change change;
        const char* button;
        std::string says;
    } cases[] = {
        {[](Account) {}, "item1/btns/upgradeBtn", needCards},
        {[](Account account) { account.addCards(1, 8); }, "item1/btns/upgradeBtn", needGold},
        {[](Account account) { account.item(1).cardAmount = 7; }, "item1/btns/upgradeBtn", "1 more card needed"},
        {[](Account) {}, "item5/btns/unlockBtn", "Reach level\u00a03 and collect 8 more cards to unlock this player."},
        {[](Account) {}, "item2/btns/unlockBtn", needCards},
        {[](Account account) { account.addCards(2, 8); }, "item2/btns/unlockBtn", needGold},
    };
    for (const auto& [change, button, says] : cases) {
        editPlayer(change);
        wait(1);
        tap(button);
        EXPECT_EQ(textOf("descTxt"), says) << button;
        BasePopup::removeAll();
    }
}

TEST_F(CollectionScenario, AClaimThatFailsLosesNothingAndCanBeMadeAgain) {
    startWith(0, 0, 1);
    // An opening time one second in the past makes the chest ready without moving the clock.
    editPlayer([this](Account account) { account.chests().slots["s0"].openTime = server.now() - 1; });
    const Holdings before = holdings();
    // The server is gone when the claim is made, so the claim must end in an alert.
    server.stop();
    tap("s0/claimBtn");
    waitFor(PopupType::Alert);
    server.start();
    BasePopup::removeAll();

    tap("s0/claimBtn");
    const Holdings shown = watchChests();
    // Measured from before the failed attempt, so this also shows that the failure neither paid
    // out nor used up the chest.
    EXPECT_EQ(gainsSince(before), shown);
}

} // namespace
} // namespace spotkick::test
