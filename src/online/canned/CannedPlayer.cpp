#include "online/canned/CannedPlayer.h"

#include "foundation/text/TimeFormat.h"
#include "online/canned/CannedPeople.h"

#include <fmt/core.h>

namespace spotkick::net::canned {

using namespace model;

namespace {

constexpr int kMidnight = kNow - kNow % kSecondsPerDay + kSecondsPerDay;

/// Level 0 is still locked.
constexpr struct {
    int id, level, cards;
} kAvatars[] = {{1, 4, 12}, {2, 3, 90}, {3, 2, 5}, {4, 1, 3}, {5, 3, 8}, {6, 1, 30}, {7, 0, 20}, {9, 1, 1}, {10, 0, 1}};

constexpr struct {
    int chestId, hours;
    /// Of the timer, in percent; negative while it has not been started.
    int done;
} kChests[] = {{11, 3, 100}, {12, 8, 70}, {10, 1, -1}};

void own(UserState& player, int itemId, int level, int cards = 0) {
    if (const auto* listed = catalogue().gameItems.find(itemId)) {
        GameItem& item = *(player.inventoryState.items[itemId] = *listed);
        item.level = level;
        item.cardAmount = cards;
    }
}

void addProgress(UserState& player) {
    const ClientConfig& config = catalogue().config;
    UserGameState& game = player.gameState;
    game = {.dailyRewardLastRewardDay = 8,
            .dailyRewardCurrDay = 9,
            .golds = 4850,
            .diamonds = 135,
            .energyDrinks = 3,
            .energyFillStartTime = kNow - config.energyRequireTime * config.energyLimit * 3 / 4,
            .teamInfo = team(kSelf),
            .clubSeason = {.level = kSeasonLevel},
            .clubId = club(kOwnClub).info.id,
            .clubRole = ClubMemberRole::Captain};

    // The reward of the present level still waits.
    for (int level = 0; level <= game.teamInfo.level; ++level) {
        game.unlockedFeatures.unlock(catalogue().levels[level].unlockedFeature);
        own(player, catalogue().levels[level].gameItemId, 1);
        if (level < game.teamInfo.level)
            game.completedLevelIds[UserGameState::levelKey(level)] = true;
    }
    for (const auto& [id, level, cards] : kAvatars)
        own(player, id, level, cards);
    for (PowerupData powerup : catalogue().powerups) {
        if (game.unlockedFeatures.has(powerup.type)) {
            powerup.level = static_cast<int>(powerup.type) % 3;
            powerup.amount = 4 + 2 * static_cast<int>(powerup.type);
        }
        game.powerups[powerup.type] = powerup;
    }
}

/// The steps before `current` are rewarded; that one is done, or half done.
Mission partDone(Mission mission, int current, bool isCurrentDone) {
    for (auto& [index, step] : mission.events) {
        step.isFinished = index < current;
        if (index < current || (index == current && isCurrentDone))
            step.count = step.totalCount;
        else if (index == current || mission.type == MissionType::DailyMission)
            step.count = step.totalCount / 2;
    }
    return mission;
}

void addMissions(UserMissionState& state) {
    Mission daily = partDone(catalogue().dailyMissions.back(), 1, /*isCurrentDone=*/true);
    daily.endTime = kMidnight;
    state.missions[daily.id] = daily;
    for (const auto& [id, trophy] : catalogue().trophies)
        state.missions[id] = partDone(trophy, id % 2, id % 3 == 0);
}

void addOffers(UserShopState& shop) {
    for (const auto& [slot, choices] : catalogue().specialOffers) {
        BaseOffer& offer = *(shop.specialShopOffers[slot] = choices.front());
        offer.endTime = kNow + offer.time * 3 / 5;
    }
}

void addFriends(UserFriendsState& state) {
    for (const int person : kFriends)
        state.friends[team(person).userId] = friendOf(person);
    for (const int person : kInviters)
        state.invites[team(person).userId] = friendOf(person);
    state.giftSentIds[team(kFriends[1]).userId] = true;
    state.giftReceivedCount = 7;
    state.giftSentStartTime = state.lastUpdateTime = kNow - kSecondsPerHour;
    state.giftRewardStartTime = kNow - 2 * kSecondsPerDay;
}

template <class Row>
Row lastSeasonOf(const std::vector<Row>& board, const std::string& id) {
    Row row = *std::ranges::find(board, id, &Row::id);
    row.level = kSeasonLevel - 1;
    row.seasonResult = SeasonResult::Promote;
    // Claimed, or the reward would open over every scene of the season screen.
    row.isClaimed = true;
    return row;
}

void addSeason(UserSeasonState& season) {
    season.userSeason.level = kSeasonLevel;
    season.lastUserSeasonRecord = lastSeasonOf(userBoard(), team(kSelf).userId);
    season.lastClubSeasonRecord = lastSeasonOf(clubBoard(), club(kOwnClub).info.id);

    ChestState& chests = season.chestState = {.rareCount = 2, .epicCount = 11, .legendCount = 47};
    for (int number = 0; const auto& [chestId, hours, done] : kChests) {
        const std::string key = ChestState::slotKey(number++);
        const int interval = hours * kSecondsPerHour;
        chests.slots[key] = {.id = key,
                             .obtainTime = kNow - kSecondsPerDay,
                             .openTime = done < 0 ? 0 : kNow + interval * (100 - done) / 100,
                             .interval = interval,
                             .model = chestModel(chestId)};
    }
    chests.slots[ChestState::kLastMatchKey] = chests.slots.values().back();
}

} // namespace

UserState midGamePlayer() {
    UserState player;
    addProgress(player);
    addMissions(player.missionState);
    addOffers(player.shopState);
    addFriends(player.friendsState);
    addSeason(player.seasonState);
    player.infoState = {.shId = "7KQ2M9XW4HB3T", .firstLoginTime = kNow - 45 * kSecondsPerDay, .lastLoginTime = kNow};
    return player;
}

UserInboxState inbox() {
    UserInboxState state{.newMsgCount = 3};
    int sentTime = kNow - 2 * kSecondsPerDay;
    const auto deliver = [&](const char* key, auto message) {
        message.key = key;
        message.sentTime = sentTime += 9 * kSecondsPerHour;
        state.messages[key] = std::move(message);
    };

    ModeratorInboxMessage welcome;
    welcome.action = ModeratorAction::ClaimGift;
    welcome.title = "MESSAGE_TITLE_WELCOME";
    welcome.desc = "MESSAGE_DESC_WELCOME";
    welcome.param = fmt::format(R"({{"chestId":{}}})", catalogue().newPlayer.welcomeChestId);
    deliver("welcome", welcome);

    ClubInboxMessage accepted;
    accepted.isDisposable = true;
    accepted.title = "MESSAGE_TITLE_CLUB_ACCEPTED";
    accepted.desc = "MESSAGE_DESC_CLUB_ACCEPTED";
    accepted.clubId = club(kOwnClub).info.id;
    accepted.clubName = club(kOwnClub).info.name;
    deliver("club", accepted);

    LinkInboxMessage link;
    link.isDisposable = true;
    link.url = "https://spotkick.example/news";
    deliver("link", link);

    const Friend giver = friendOf(kFriends[2]);
    FriendGiftInboxMessage gift;
    gift.senderName = giver.name;
    gift.senderId = giver.userId;
    gift.senderUserdb = giver.userdb;
    deliver("gift", gift);

    const Friend rival = friendOf(kFriends[0]);
    MatchChallengeInboxMessage challenge;
    challenge.isDisposable = true;
    challenge.senderName = rival.name;
    challenge.senderId = rival.userId;
    challenge.room = "rn" + rival.userId;
    deliver("challenge", challenge);
    return state;
}

} // namespace spotkick::net::canned
