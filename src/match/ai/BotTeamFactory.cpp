/*
 * Draws a random opponent card around the user's own standing, and finds the tuning for a bot's
 * level. The order in which a card is filled matters: the avatar's number of levels limits the
 * avatar level, and the card's level feeds its fans and club. The user's wins and season decide
 * which avatar rarities are in the draw.
 */
#include "match/ai/BotTeamFactory.h"

#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "foundation/model/DataProxy.h"

#include <fmt/format.h>

namespace spotkick::game::BotTeamFactory {
namespace {

using namespace model;

constexpr int kEpicSeasonLevel = 3;
constexpr int kLegendSeasonLevel = 5;
constexpr int kHistoryLength = 5;
constexpr int kOutcomeCount = 3;
constexpr int kMostFansPerLevel = 1000;
constexpr int kClubLogoCount = 25;
constexpr int kNoClubLogo = -1;

/// Never the user's own, unless there is no other.
const AvatarItemData& drawAvatar(Random& random) {
    const int seasonLevel = DataProxy::userState().seasonState.userSeason.level;
    std::vector rarities{RarityCategory::Common};
    if (!facesBeginner()) {
        rarities.push_back(RarityCategory::Rare);
        // Each season step adds to the pool: level 4 draws from Common, Rare and Epic, and level 5
        // adds Legend.
        if (seasonLevel >= kEpicSeasonLevel)
            rarities.push_back(RarityCategory::Epic);
        if (seasonLevel >= kLegendSeasonLevel)
            rarities.push_back(RarityCategory::Legend);
    }

    std::vector<const AvatarItemData*> avatars = AvatarItemData::getAvatarsByCategories(rarities);
    // The size check keeps the list from running empty when the user's avatar is the only one in
    // it.
    if (avatars.size() > 1)
        std::erase_if(avatars, [](const AvatarItemData* avatar) { return avatar->id == ownTeam().avatarId; });
    return *random.pick(avatars);
}

std::string drawHistory(Random& random) {
    std::array<int, kHistoryLength> outcomes;
    for (int& outcome : outcomes)
        outcome = random.range(0, kOutcomeCount);
    return fmt::format("{}", fmt::join(outcomes, ","));
}

void drawClub(TeamInfoData& card, Random& random) {
    // Set before the level check, so that a card below the club level leaves with no logo.
    card.clubLogo = kNoClubLogo;
    if (card.level < DataProxy::gameData().levelByFeature("ClubJoin"))
        return;
    const auto letter = [&random] { return static_cast<char>(random.range(int{'A'}, int{'Z'})); };
    card.clubTag = {letter(), letter()};
    card.clubLogo = random.range(0, kClubLogoCount);
}

} // namespace

bool facesBeginner() {
    return ownTeam().stats.wins <= kBeginnersWins;
}

TeamInfoData createTeamInfo() {
    Random& random = stage().random;
    const TeamInfoData& user = ownTeam();
    const auto stadiums = GameItem::GetGameItemsByType(GameItemType::Stad);
    const int levelCount = static_cast<int>(DataProxy::gameData().levels.size());

    TeamInfoData card;
    card.name = random.pick(DataProxy::botNames().all());
    card.stadId = random.pick(stadiums)->id;
    card.stats.matchHistory = drawHistory(random);
    const AvatarItemData& avatar = drawAvatar(random);
    card.avatarId = avatar.id;
    // For a user at level 10 the bounds are 8 and 15, and at level 1 they are 1 and 6, unless
    // levelCount is lower.
    card.level = random.range(std::max(user.level - 2, 1), std::min(user.level + 5, levelCount));
    // A draw of 0.5 at card level 4 gives 2000 fans.
    card.fans = static_cast<int>(random.value() * card.level * kMostFansPerLevel);
    const int lastAvatarLevel = static_cast<int>(avatar.levels.size()) - 1;
    card.avatarLevel = random.range(std::max(user.avatarLevel - 3, 1), std::min(lastAvatarLevel, user.avatarLevel + 1));
    drawClub(card, random);
    return card;
}

AISettings& getAISettings(int AIlevel) {
    auto& levels = DataProxy::aiSettings();
    // With records for 1 to 5, level 9 finds 5. If there are no records, the lookup below adds a
    // default one under AIlevel.
    const auto nearest = std::ranges::min_element(
        levels, {}, [=](const auto& entry) { return std::abs(static_cast<long long>(entry.first) - AIlevel); });
    return nearest == levels.end() ? levels[AIlevel] : nearest->second;
}

} // namespace spotkick::game::BotTeamFactory
