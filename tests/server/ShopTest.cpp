/*
 * Buys offers and opens reward chests as a player on a test server, then compares what the replies
 * show with the player's state. A test sets up balances through arrange, acts through buy or
 * player.call, and moves the clock with passTime where a limit or timer has to run out. A refusal
 * arrives as an "error" field in the reply. Purchases and timers carry over from one step to the
 * next within a test, so the order of the calls matters.
 */
#include "foundation/model/ChestContents.h"
#include "foundation/text/TimeFormat.h"
#include "tests/server/GameRulesTest.h"

namespace spotkick::test {

namespace {

using namespace model;
using server::Account;

class ServerShop : public GameRulesTest {
protected:
    // The slot goes out even when it is empty, and only the offers that act on one chest are given
    // a name here.
    Json buy(int id, const char* slot = "") {
        return player.call("buyshopoffer", {{"offerId", std::to_string(id)}, {"slot", slot}});
    }
    bool buys(int id, const char* slot = "") { return !buy(id, slot).contains("error"); }
    // The member pointer picks the resource, so one loop adds up golds or diamonds over all chests
    // of a reply.
    static int sumOf(const Json& reply, int Chest::*resource) {
        int sum = 0;
        for (const Chest& chest : fromJson<std::vector<Chest>>(textIn(reply, "chests")))
            sum += chest.*resource;
        return sum;
    }
};

TEST_F(ServerShop, EveryOfferOnTheShelvesCanBeBought) {
    arrange([](Account account) { account.grant({.golds = 100'000, .diamonds = 100'000}); });
    // Both lists are fetched before the first buy, so purchases made on the way do not change what
    // is looped over. Slots without the "s_" prefix pass without being bought.
    for (const Json& offers : {player.loaded["gameData"]["defaultOffers"], player.state("shopState/specialShopOffers")})
        for (const auto& [slot, offer] : fromJson<Offers>(offers))
            EXPECT_TRUE(!slot.starts_with("s_") || buys(offer->id)) << slot;
}

TEST_F(ServerShop, ABundleCostsItsPriceAndPaysWhatItsChestsShow) {
    // Exactly 400 diamonds makes the price visible: ending with only what the chests paid means
    // that 400 were taken.
    arrange([](Account account) { account.game().diamonds = 400; });
    const int golds = game().golds;
    const Json reply = buy(118);

    EXPECT_EQ(game().golds, golds + sumOf(reply, &Chest::golds));
    EXPECT_EQ(game().diamonds, sumOf(reply, &Chest::diamonds));
    // The amount owned must equal the amount in the first chest, which holds only for items of
    // which the player had no cards before.
    for (const GameItemCard& cards : fromJson<Chest>(textIn(reply, "chests").front()).gameItemCards)
        EXPECT_EQ(player.state(fmt::format("inventoryState/items/i{}/cardAmount", cards.itemId)), cards.amount);
}

TEST_F(ServerShop, EveryBundleGivesNoMoreAndNoLessThanItsListAllows) {
    constexpr int kBuysOfEach = 12;
    // The balance is large so that twelve rounds of every bundle do not end for lack of money.
    arrange([](Account account) { account.grant({.golds = 1'000'000, .diamonds = 1'000'000}); });
    for (const Json& offers : {player.loaded["gameData"]["defaultOffers"], player.state("shopState/specialShopOffers")})
        for (const auto& [slot, offer] : fromJson<Offers>(offers)) {
            const auto* bundle = offer.as<BaseBundleOffer>();
            if (!bundle)
                continue;
            // The range is worked out once from the offer's chest models; each purchase below must
            // fall inside it by itself, not on average.
            const ChestContents listed = ChestContents::of(bundle->chestModels);
            for (int buyNumber = 0; buyNumber < kBuysOfEach; ++buyNumber) {
                const Json reply = buy(bundle->id);
                // An offer with a limit refuses before the twelfth buy, which ends its rounds
                // without failing the test.
                if (reply.contains("error"))
                    break;
                int golds = 0, diamonds = 0, drinks = 0, uses = 0, cards = 0;
                for (const Chest& chest : fromJson<std::vector<Chest>>(textIn(reply, "chests"))) {
                    golds += chest.golds;
                    diamonds += chest.diamonds;
                    drinks += chest.energyDrinks;
                    for (const PowerupData& powerup : chest.powerups)
                        uses += powerup.amount;
                    for (const GameItemCard& card : chest.gameItemCards)
                        cards += card.amount;
                }
                // Powerups and cards are compared as total amounts over all chests, whatever kinds
                // they were. Both ends of a range are allowed.
                const std::pair<AmountRange, int> kinds[] = {{listed.golds, golds},
                                                             {listed.diamonds, diamonds},
                                                             {listed.energyDrinks, drinks},
                                                             {listed.powerups, uses},
                                                             {listed.cards, cards}};
                for (const auto& [range, got] : kinds) {
                    EXPECT_GE(got, range.least) << slot;
                    EXPECT_LE(got, range.most) << slot;
                }
            }
        }
}

TEST_F(ServerShop, APaidPackBringsItsBonusMovesTheSegmentAndCannotOverflow) {
    const int diamonds = game().diamonds;
    buy(122);
    // The pack pays 800 and a bonus of 160, so the balance grows by 960.
    EXPECT_EQ(game().diamonds, diamonds + 800 + 160);
    EXPECT_EQ(player.state("shopState/customerSegment"), static_cast<int>(CustomerSegment::Dolphin));

    // One diamond below 2,000,000,000 the pack may add just one, and the balance stays within a
    // 32-bit int.
    arrange([](Account account) { account.game().diamonds = 1'999'999'999; });
    buy(125);
    EXPECT_EQ(game().diamonds, 2'000'000'000);
}

TEST_F(ServerShop, LimitedOffersRunOutAndReturnInTheirTime) {
    constexpr int kFreeChest = 110;
    constexpr int kVideoChest = 115;
    EXPECT_TRUE(buys(kFreeChest));
    EXPECT_FALSE(buys(kFreeChest));
    // Videos 0, 1 and 2 are accepted and the fourth is refused.
    for (int video = 0; video < 4; ++video)
        EXPECT_EQ(buys(kVideoChest), video < 3);

    server.passTime(4 * kSecondsPerHour);
    EXPECT_TRUE(buys(kFreeChest));
    // Four hours bring back the free chest but not the video chest, which is sold again after
    // another day.
    EXPECT_FALSE(buys(kVideoChest));
    server.passTime(kSecondsPerDay);
    EXPECT_TRUE(buys(kVideoChest));
}

TEST_F(ServerShop, ExtraSlotsAreSoldOnce) {
    arrange([](Account account) { account.grant({.diamonds = 5000}); });
    for (const int id : {offerId::kThirdPowerupSlot, offerId::kExtraChestSlot}) {
        EXPECT_TRUE(buys(id));
        EXPECT_FALSE(buys(id));
    }
    EXPECT_TRUE(game().unlockedFeatures.ThirdPowerup);
    EXPECT_TRUE(season().chestState.extraSlot);
}

TEST_F(ServerShop, OneChestTimerRunsAtATimeAndItsChestPaysOnce) {
    playBot(1, 0);
    playBot(1, 0);
    // The last match's slot cannot be timed by its name, even while no other timer runs.
    EXPECT_TRUE(isRefused("startmatchrewardchest", {{"slot", "lastMatchSlot"}}));
    player.call("startmatchrewardchest", {{"slot", "s0"}});
    EXPECT_TRUE(isRefused("startmatchrewardchest", {{"slot", "s1"}}));

    // One second before the interval ends the claim is still refused, and the next second allows
    // it.
    server.passTime(season().chestState.slots["s0"].interval - 1);
    EXPECT_TRUE(isRefused("claimmatchrewardchest", {{"slot", "s0"}}));
    server.passTime(1);
    const int golds = game().golds;
    const auto chest = fromJson<Chest>(textIn(player.call("claimmatchrewardchest", {{"slot", "s0"}}), "chest"));
    EXPECT_EQ(game().golds, golds + chest.golds);
    EXPECT_TRUE(isRefused("claimmatchrewardchest", {{"slot", "s0"}}));
    // Claiming s0 frees the timer, so s1, refused above, can now start.
    EXPECT_EQ(player.errorOf("startmatchrewardchest", {{"slot", "s1"}}), "");
}

TEST_F(ServerShop, VideosShortenATimerAndDiamondsPayForTheRest) {
    playBot(1, 0);
    // This is 3301 seconds: 2700 for three videos of 900 each, and 601 left to be paid for.
    arrange([](Account account) { account.chests().slots["s0"].interval = 3 * 900 + 601; });
    // A chest whose timer has not started has nothing to shorten.
    EXPECT_FALSE(buys(offerId::kChestTimeForVideo, "s0"));
    player.call("startmatchrewardchest", {{"slot", "s0"}});
    for (int video = 0; video < 4; ++video)
        EXPECT_EQ(buys(offerId::kChestTimeForVideo, "s0"), video < 3);

    const int diamonds = game().diamonds;
    const Json reply = buy(offerId::kOpenChest, "s0");
    // The chest may itself hold diamonds, so they are added back before the price of 3 shows.
    EXPECT_EQ(game().diamonds, diamonds - 3 + sumOf(reply, &Chest::diamonds));
}

TEST_F(ServerShop, OnlyAChestThatFoundNoSlotCanBeBoughtAsTheLastMatchs) {
    // Three wins fill s0, s1 and s2, so each chest has found a slot and neither offer may open one
    // as the last match's.
    for (int win = 0; win < 3; ++win)
        playBot(1, 0);
    EXPECT_FALSE(buys(offerId::kOpenLastMatchChest));
    EXPECT_FALSE(buys(offerId::kOpenChest, "lastMatchSlot"));

    playBot(1, 0);
    // The fourth chest found every slot taken, which shows as an empty id.
    EXPECT_EQ(season().chestState.lastMatchSlot()->id, "");
    EXPECT_TRUE(buys(offerId::kOpenLastMatchChest));
    EXPECT_FALSE(buys(offerId::kOpenLastMatchChest));
    EXPECT_THAT(season().chestState.slots.keys(), testing::UnorderedElementsAre("s0", "s1", "s2"));
}

TEST_F(ServerShop, TheLastMatchsGoldIsDoubledOnce) {
    const int before = game().golds;
    playBot(2, 2);
    const int won = game().golds - before;
    EXPECT_TRUE(buys(offerId::kDoubleGolds));
    EXPECT_FALSE(buys(offerId::kDoubleGolds));
    // The second, refused purchase must add nothing: the total is twice the winnings, not three
    // times.
    EXPECT_EQ(game().golds, before + 2 * won);
}

} // namespace

} // namespace spotkick::test
