/*
 * Goes through a loaded catalogue and lists every rule that it breaks, each with the file and
 * entry at fault. The constructor runs all the checks; they record faults through expect and carry
 * on, so one load can report many mistakes together. Later code leans on the result:
 * Catalogue::load fills in references without testing its lookups, because the ids were looked up
 * here first. Pictures are checked last, and only where the art folder exists.
 */
#include "foundation/model/CatalogueCheck.h"

#include "core/Files.h"
#include "foundation/model/UnlockedFeatures.h"

#include <fmt/core.h>

#include <filesystem>

namespace spotkick::model {

namespace {

/// The match's length crosses the relay as one byte.
constexpr int kLongestMatch = 255;
constexpr int kTopSkill = 100;
constexpr std::size_t kDailySteps = 3;
constexpr std::size_t kDaysPerCalendarRow = 7;

// These offers are looked up by a fixed id, so checkShop insists that each id is in the shop with
// the matching type. A new constant in offerId needs a row here to be covered.
constexpr std::pair<int, OfferType> kFixedOffers[] = {
    {offerId::kEnergyForVideo, OfferType::Energy},         {offerId::kEnergy, OfferType::Energy},
    {offerId::kDoubleGolds, OfferType::Division},          {offerId::kThirdPowerupSlot, OfferType::PowerupSlot},
    {offerId::kOpenChest, OfferType::ChestOpen},           {offerId::kOpenLastMatchChest, OfferType::ChestLastMatch},
    {offerId::kExtraChestSlot, OfferType::ExtraChestSlot}, {offerId::kChestTimeForVideo, OfferType::ChestTimeAdBoost},
};

} // namespace

// Takes the catalogue by value because the forEach methods are not const and need an object that
// may be changed. The checks see it before references are filled in, so they must read ids such as
// chestModelIds, not the copied chestModels.
CatalogueCheck::CatalogueCheck(Catalogue checked) : catalogue(std::move(checked)) {
    checkConfig();
    for (const auto& [id, item] : catalogue.gameItems)
        if (const auto* avatar = item.as<AvatarItemData>())
            checkAvatar(*avatar);
    checkPowerups();
    for (const auto& [id, chest] : catalogue.chests)
        checkChest(chest);
    checkLevels();
    checkRewards();
    checkSeasons();
    checkShop();
    catalogue.forEachMission(
        [this](const Mission& mission, const std::string& place) { checkMission(mission, place); });
    checkDailyMissions();
    checkNewPlayer();
    // A server may be installed without the game's art.
    if (std::filesystem::exists(bakedPath("art")))
        checkPictures();
}

void CatalogueCheck::checkConfig() {
    const ClientConfig& config = catalogue.config;
    expect(config.matchTime > 0 && config.matchTime <= kLongestMatch, "config.json: matchTime",
           "must be from 1 to 255");
    expect(config.energyRequireTime > 0, "config.json: energyRequireTime", "must be above 0");
    expect(config.playerMinSpeed > 0 && config.playerMinSpeed <= config.playerMaxSpeed, "config.json: playerMinSpeed",
           "must be above 0 and at most playerMaxSpeed");
    expect(config.playerMinShootPower > 0 && config.playerMinShootPower <= config.playerMaxShootPower,
           "config.json: playerMinShootPower", "must be above 0 and at most playerMaxShootPower");
}

void CatalogueCheck::checkAvatar(const AvatarItemData& avatar) {
    const std::string place = fmt::format("avatars.json: avatar {}", avatar.id);
    expect(avatar.levels.size() >= 2, place, "needs a locked level and at least one more");
    // std::ssize keeps the comparison signed, so a negative unlockLevel passes instead of turning
    // into a huge number. With 30 levels the highest level allowed is 29.
    expect(avatar.unlockLevel < std::ssize(catalogue.levels), place, "unlocks beyond the last level");
    // Level 0 is the locked one, so its skills are not held to the limit, but level 1 must still
    // beat its overall skill.
    for (std::size_t i = 1; i < avatar.levels.size(); ++i) {
        const AvatarLevelData& level = avatar.levels[i];
        const bool fits = std::max({level.move, level.shoot, level.boostDuration, level.boostRefill}) <= kTopSkill;
        expect(fits && level.overallSkill() > avatar.levels[i - 1].overallSkill(), place,
               fmt::format("the skills of level {} must rise, to at most 100", i));
    }
}

void CatalogueCheck::checkPowerups() {
    // Walks the enum and not the list in the file, so a power-up that the file leaves out is
    // reported too. fillInReferences relies on every type being found.
    for (const PowerupType type : enumValues<PowerupType>()) {
        const PowerupData* powerup = catalogue.powerup(type);
        expect(powerup && powerup->levelData().time > 0, fmt::format("powerups.json: {}", enumName(type)),
               "needs a level with a time");
    }
}

void CatalogueCheck::checkChest(const ChestModel& chest) {
    using enum ChestEntityModelType;
    const std::string place = fmt::format("chests.json: chest {}", chest.id);
    for (const ChestModelEntity& entity : chest.entities) {
        expect(entity.minAmount > 0 && entity.minAmount <= entity.maxAmount, place,
               "amounts must be above 0 and in order");
        // Just these three types draw from a list of ids; for the others the amounts are all there
        // is to check.
        if (entity.type != ItemCard && entity.type != UnlockItem && entity.type != Powerup)
            continue;
        expect(!entity.ids.empty(), place, "needs ids to draw from");
        for (const int id : entity.ids) {
            // The meaning of an id depends on the entity: for Powerup it is the number of a
            // PowerupType, for the two card types it is an avatar's id.
            if (entity.type == Powerup)
                expect(enumFromNumber<PowerupType>(id).has_value(), place, fmt::format("no power-up {}", id));
            else
                expectItem<AvatarItemData>(id, place);
        }
    }
}

void CatalogueCheck::checkLevels() {
    const std::vector<LevelData>& levels = catalogue.levels;
    const auto features = UnlockedFeatures::names();
    // Testing for an empty list first keeps front() from being called on it.
    expect(!levels.empty() && levels.front().fans == 0, "levels.json: levels/0", "must take no fans");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string place = fmt::format("levels.json: levels/{}", i);
        const std::string& feature = levels[i].unlockedFeature;
        // The rise is strict: fans of 0, 50 and 50 give a fault at levels/2. The first level has
        // none before it to compare with.
        expect(i == 0 || levels[i].fans > levels[i - 1].fans, place, "fans must rise");
        expect(feature.empty() || std::ranges::count(features, feature) > 0, place, "no feature " + feature);
        // A negative id means that the level brings no stadium.
        if (levels[i].gameItemId >= 0)
            expectItem<StadItemData>(levels[i].gameItemId, place);
    }
}

void CatalogueCheck::checkRewards() {
    catalogue.forEachPrize([this](const PrizeData& prize, const std::string& place) {
        // The smallest of the four is below 0 as soon as one of them is, so a single test covers
        // them all.
        expect(std::min({prize.golds, prize.diamonds, prize.fans, prize.energyDrinks}) >= 0, place,
               "a prize cannot take away");
        if (prize.hasChest())
            expectChest(prize.chestId, place);
    });
    const std::size_t days = catalogue.dailyRewards.size();
    // 14 days pass, 10 do not, and an empty calendar is refused as well, although 0 divides
    // evenly.
    expect(days > 0 && days % kDaysPerCalendarRow == 0, "rewards.json: dailyRewards", "must fill whole weeks");

    int giftsBefore = 0;
    for (const FriendGiftData& tier : catalogue.friendGiftRewards) {
        const std::string place = fmt::format("rewards.json: the tier of {} gifts", tier.requiresGiftAmount);
        // std::exchange stores this tier's amount for the next turn and hands back the previous
        // one. Tiers of 5, 10 and 10 fail at the third, where 10 > 10 is false, and the first tier
        // must ask for more than 0 gifts.
        expect(tier.requiresGiftAmount > std::exchange(giftsBefore, tier.requiresGiftAmount), place, "tiers must rise");
        expectChest(tier.chestId, place);
    }
}

void CatalogueCheck::checkSeasons() {
    for (const SeasonType type : enumValues<SeasonType>()) {
        const SeasonSettings& settings = catalogue.seasonSettings(type);
        const std::string place = fmt::format("seasons.json: the settings for {}", enumName(type));
        expect(settings.periodAt(0).has_value(), place, "needs an end date such as \"1:0\"");
        // The first two positions may be equal, but the last one that stays must lie below the
        // member limit. With a limit of 50, positions 10 and 40 pass, while 10 and 50 do not.
        expect(settings.membersLevelupPos <= settings.membersStayinPos &&
                   settings.membersStayinPos < settings.memberLimit,
               place, "positions must rise");
        // Every season type shares one list of level rewards, so each levelCount has to equal that
        // list's size.
        expect(settings.levelCount > 0 && settings.levelCount == std::ssize(catalogue.seasonRewardInfoByLevel), place,
               "levelCount must be the number of levels");
    }
    for (int level = 0; const SeasonRewardInfo& rewards : catalogue.seasonRewardInfoByLevel) {
        // Levels are numbered from 0 here, as in the places that forEachPrize gives for the same
        // file.
        const std::string place = fmt::format("seasons.json: level {}", level++);
        for (const int id : {rewards.commonChestId, rewards.rareChestId, rewards.epicChestId, rewards.legendChestId})
            expectChest(id, place);
        for (const auto* gap : {&rewards.rareMinMax, &rewards.epicMinMax, &rewards.legendMinMax})
            expect(gap->size() == 2 && gap->front() > 0 && gap->front() <= gap->back(), place,
                   "a MinMax is two rising numbers");
    }
}

void CatalogueCheck::checkOffer(const BaseOffer& offer, const std::string& place) {
    expect(std::min({offer.require.golds, offer.require.diamonds, offer.amount}) >= 0, place, "has a negative number");
    // Chest-opening offers count as priced even with an empty require, because their price is
    // worked out from the time left when it is asked for.
    const bool isPriced =
        offer.isPaid() || offer.require != RequirementData{} || dynamic_cast<const BaseChestOpenOffer*>(&offer);
    // Exactly one of the two must hold: a priced offer marked as free is a fault, and so is an
    // offer with neither a price nor the mark.
    expect(isPriced != offer.isFreeCost, place, "must have a price or be free");
    if (const auto* bundle = dynamic_cast<const BaseBundleOffer*>(&offer)) {
        expect(!bundle->chestModelIds.empty(), place, "needs chests");
        for (const int id : bundle->chestModelIds)
            expectChest(id, place);
    }
    // A negative avatarId marks a bundle that is not built around one avatar, so there is nothing
    // to look up.
    if (const auto* bundle = dynamic_cast<const AvatarBundleOffer*>(&offer); bundle && bundle->avatarId >= 0)
        expectItem<AvatarItemData>(bundle->avatarId, place);
    if (const auto* cards = dynamic_cast<const AvatarCardOffer*>(&offer))
        expectItem<AvatarItemData>(cards->avatarId, place);
}

void CatalogueCheck::checkShop() {
    OrderedMap<int, std::pair<std::string, OfferType>> seen;
    catalogue.forEachOffer([&](const BaseOffer& offer, const std::string& place) {
        checkOffer(offer, place);
        // Choices within one slot have the same place and may share an id; the same id under
        // another slot is a fault. The comparison must come before the entry is overwritten below.
        expect(!seen.contains(offer.id) || seen[offer.id].first == place, place, "shares its id with another slot");
        seen[offer.id] = {place, offer.type};
    });
    // This runs after the walk above, when every offer has been recorded. Testing contains first
    // keeps operator[] from adding an entry for an id that is absent.
    for (const auto& [id, type] : kFixedOffers)
        expect(seen.contains(id) && seen[id].second == type, fmt::format("shop.json: offer {}", id),
               fmt::format("must be there, of the type {}", enumName(type)));
    for (const auto& [slot, choices] : catalogue.specialOffers) {
        // An empty list passes this test, as all_of is true for no elements, but then fails the
        // next one, where any_of is false. Entries without an offer are caught here because
        // forEachOffer skips them.
        expect(std::ranges::all_of(choices, [](const auto& offer) { return offer && offer->time > 0; }),
               "shop.json: " + slot, "a special offer needs a time");
        expect(std::ranges::any_of(choices, [](const auto& offer) { return offer && offer->teamLevelMin == 0; }),
               "shop.json: " + slot, "needs an offer for a new player");
    }
    expect(catalogue.customerPaySegments.size() >= 2 && std::ranges::is_sorted(catalogue.customerPaySegments),
           "shop.json: customerPaySegments", "must rise");
    expectChest(catalogue.videoChestId, "shop.json: videoChestId");
}

void CatalogueCheck::checkMission(const Mission& mission, const std::string& place) {
    // The counter moves on at every step, whether or not the number matched. Steps numbered 0, 2
    // and 3 therefore give two faults, for 2 where 1 was expected and for 3 where 2 was.
    for (int expected = 0; const auto& [index, event] : mission.events)
        expect(index == expected++ && event.totalCount > 0, place, "steps must be numbered from 0 and have a count");
    // A daily mission must have a grand chest; other missions may leave it out with a negative id.
    if (mission.type == MissionType::DailyMission || mission.grandChestId >= 0)
        expectChest(mission.grandChestId, place);
}

void CatalogueCheck::checkDailyMissions() {
    const std::vector<Mission>& missions = catalogue.dailyMissions;
    // Without a mission whose levelMin is 0, a player at the lowest level would have none to be
    // given.
    expect(std::ranges::count(missions, 0, &Mission::levelMin) > 0, "missions.json: dailyMissions",
           "needs one for a new player");
    for (const Mission& mission : missions) {
        const std::string place = "missions.json: " + mission.title;
        // front() can be called here because the loop body runs only when there is at least one
        // mission. The shared id must not belong to a trophy either.
        expect(mission.id == missions.front().id && !catalogue.trophies.contains(mission.id), place,
               "daily missions share one id of their own");
        expect(mission.events.size() == kDailySteps && mission.lifeTime > 0, place, "needs three steps and a lifeTime");
        // Chests and power-ups are refused as a step's prize; the mission's chest is named by
        // grandChestId instead.
        for (const auto& [index, event] : mission.events)
            expect(!event.prize.hasChest() && !event.prize.powerup, place, "a step pays resources only");
    }
}

void CatalogueCheck::checkNewPlayer() {
    constexpr const char* kPlace = "new_player.json: newPlayer";
    expectItem<AvatarItemData>(catalogue.newPlayer.avatarId, kPlace);
    expectItem<StadItemData>(catalogue.newPlayer.stadId, kPlace);
    expectChest(catalogue.newPlayer.firstChestId, kPlace);
    expectChest(catalogue.newPlayer.welcomeChestId, kPlace);
}

void CatalogueCheck::checkPictures() {
    for (const auto& [id, item] : catalogue.gameItems) {
        // Every item that is not an avatar is taken for a stadium, so a third kind of item would
        // need its own branch here. Item 7 needs avatar/7/HEAD as an avatar, but stad/7,
        // stad/7_thum and stad/7_goal as a stadium.
        if (item->type == GameItemType::Avatar)
            for (const char* view : {"HEAD", "HEAD_SIDE"})
                expectPicture(fmt::format("avatar/{}/{}", id, view), fmt::format("avatars.json: avatar {}", id));
        else
            for (const char* view : {"", "_thum", "_goal"})
                expectPicture(fmt::format("stad/{}{}", id, view), fmt::format("stadiums.json: stadium {}", id));
    }
    for (const PowerupData& powerup : catalogue.powerups)
        expectPicture(fmt::format("powerup/{}", enumName(powerup.type)), "powerups.json");
    // The file is named after the chest's imgType and not its id, so several chests can share one
    // picture.
    for (const auto& [id, chest] : catalogue.chests)
        expectPicture(fmt::format("chest/{}", chest.imgType), fmt::format("chests.json: chest {}", id));

    const auto expectPile = [this](bool ofDiamonds, int imgType, const std::string& place) {
        expectPicture(fmt::format("{}/{}", ofDiamonds ? "diamond" : "gold", imgType), place);
    };
    catalogue.forEachPrize([&](const PrizeData& prize, const std::string& place) {
        // A prize with a chest is passed over, since it later takes the chest's own picture. When
        // a prize holds both gold and diamonds, the diamond pile is the one looked for.
        if (!prize.hasChest() && (prize.diamonds > 0 || prize.golds > 0))
            expectPile(prize.diamonds > 0, prize.imgType, place);
    });
    catalogue.forEachOffer([&](const BaseOffer& offer, const std::string& place) {
        if (offer.type == OfferType::Gold || offer.type == OfferType::Diamond)
            expectPile(offer.type == OfferType::Diamond, offer.imgType, place);
    });
}

// Records the fault and returns, so the caller goes on even when the test failed. Code after a
// call must not assume that the condition held and has to guard its own lookups.
void CatalogueCheck::expect(bool isSound, std::string_view place, std::string_view fault) {
    if (!isSound)
        found.push_back(fmt::format("{}: {}", place, fault));
}

void CatalogueCheck::expectPicture(const std::string& name, std::string_view place) {
    expect(std::filesystem::exists(bakedPath("art/" + name + ".png")), place, "no picture " + name);
}

// A negative id is looked up like any other, so callers for which it means no chest test for that
// first.
void CatalogueCheck::expectChest(int id, std::string_view place) {
    expect(catalogue.chests.contains(id), place, fmt::format("no chest {}", id));
}

template <class Kind>
void CatalogueCheck::expectItem(int id, std::string_view place) {
    // The kind also picks the noun in the message: stadium for StadItemData, avatar for anything
    // else.
    expect(catalogue.item<Kind>(id), place,
           fmt::format("no {} {}", std::is_same_v<Kind, StadItemData> ? "stadium" : "avatar", id));
}

} // namespace spotkick::model
