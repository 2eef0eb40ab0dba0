/*
 * Presents the result of a finished season and claims its reward from the server. Both public
 * methods lead to showCommon, which looks up the prize, fills in the figures and leaves the
 * wording, arrow and pose to showResult. The claim button sends its request with or without a
 * prize, and success closes the popup. The scenes first write a made-up record into the player's
 * state.
 */
#include "screens/social/season/SeasonRewardPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/model/DataProxy.h"
#include "online/ServerConnector.h"
#include "screens/collection/rewards/ShowReward.h"
#include "screens/social/season/Standings.h"
#include "shell/SeasonManager.h"

#include <fmt/core.h>

namespace spotkick::view {
namespace {

using namespace model;

/// Halves go to the even neighbour.
int winPercent(const SeasonMemberRecord& record) {
    if (record.win <= 0 || record.matchCount <= 0)
        return 0;
    // The cap holds the result at 100 should wins exceed matches. 21 of 27 is 77.8 and gives 78; 1
    // of 8 is 12.5 and gives 12.
    return static_cast<int>(std::nearbyint(std::min(100.0, 100.0 * record.win / record.matchCount)));
}

// Rank 0 gives 64 points and 21 wins; rank 9 gives 46 points and 17 wins, as 9 / 2 is cut to 4.
// Level 1 keeps the relegated club clear of the early close at level 0.
void endLastSeason(SeasonMemberRecord& record, int rank, SeasonResult result) {
    record.name = "Harbour Hawks";
    record.level = record.colm = 1;
    record.rank = rank;
    record.seasonResult = result;
    record.points = 64 - 2 * rank;
    record.matchCount = 27;
    record.win = 21 - rank / 2;
}

const Scene championScene{"SeasonReward", [] {
                              endLastSeason(DataProxy::userState().seasonState.lastUserSeasonRecord, 0,
                                            SeasonResult::Promote);
                              SeasonRewardPopup::showUserLastSeason();
                          }};
const Scene clubScene{"SeasonRewardClub", [] {
                          endLastSeason(DataProxy::userState().seasonState.lastClubSeasonRecord, 9,
                                        SeasonResult::Relegate);
                          SeasonRewardPopup::showClubLastSeason();
                      }};

} // namespace

SPOTKICK_COMPONENT(SeasonRewardPopup);

void SeasonRewardPopup::showUserLastSeason() {
    createPopup<SeasonRewardPopup>(PopupType::SeasonReward)
        .showCommon(DataProxy::userState().seasonState.lastUserSeasonRecord, SeasonType::Users);
}

void SeasonRewardPopup::showClubLastSeason() {
    createPopup<SeasonRewardPopup>(PopupType::SeasonReward)
        .showCommon(DataProxy::userState().seasonState.lastClubSeasonRecord, SeasonType::Clubs);
}

void SeasonRewardPopup::showCommon(const SeasonMemberRecord& record, SeasonType recordType) {
    type = recordType;
    isFullScreenPopup = true;
    show({.animate = true, .hideOtherPopupus = true});
    // Rank and level come from the record of the ended season, not from the season now running.
    // The prize is copied, so the claim handler can still read it later. Without a prize, a
    // relegation at level 0 closes the popup at once.
    if (const PrizeData* earned = shell::SeasonManager::getSeasonRankReward(record.rank, record.level, type))
        prize = *earned;
    else if (record.level == 0 && record.seasonResult == SeasonResult::Relegate)
        return remove();

    titleTxt->setText(TranslateUpper(type == SeasonType::Users ? "DAILY_SEASON_COMPLETE" : "CLUB_SEASON_COMPLETE"));
    // Ranks count from 0, so rank 9 is shown as #10; 1LL makes the sum wide enough for any int.
    rankTxt->setText(fmt::format("#{}/{}", record.rank + 1LL, DataProxy::gameData().seasonSettings(type).memberLimit));
    pointsTxt->setText(std::to_string(record.points));
    winRatioTxt->setText(fmt::format("% {}", winPercent(record)));
    clubFlag->setActive(type == SeasonType::Clubs);
    clubLogo->show(record.logo);
    rewardLight->setActive(prize.has_value());
    rewardPanel->show(prize ? &*prize : nullptr);
    claimBtn->translate(prize ? "CLAIM" : "CONTINUE");
    claimBtn->onClick.connect(*this, &SeasonRewardPopup::claimBtnHandler);
    showResult(record);
    audio::effects().levelShimmer.play();
}

void SeasonRewardPopup::showResult(const SeasonMemberRecord& record) {
    using enum PlayerAvatar::PlayerAnim;
    // Comes before the return, so the skin is loaded even when the season continues and nothing
    // else here is set.
    pose->loadSkin(ownTeam().avatarId);
    if (record.seasonResult == SeasonResult::Continues)
        return;
    const bool up = record.seasonResult == SeasonResult::Promote;
    const bool down = record.seasonResult == SeasonResult::Relegate;
    // Only a promotion from rank 0 is worded as champion. A relegated club gets
    // SEASON_CLUB_RELEGATION_SUBTITLE.
    const char* outcome = up ? (record.rank == 0 ? "CHAMPION" : "PROMOTE") : down ? "RELEGATION" : "STAYS";
    const std::string key = fmt::format("SEASON_{}_{}_SUBTITLE", type == SeasonType::Users ? "USER" : "CLUB", outcome);
    subTitleTxt->setText(TranslateUpper(key, escapeMarkup(record.name)));
    arrow->setPicture(arrowOf(record.seasonResult));
    pose->playAnim(up ? Win : down ? Lose : Draw, Playback::Loop);
    confetti->setActive(up);
}

void SeasonRewardPopup::claimBtnHandler() {
    // On failure the popup stays as it is. Without a prize the reward display gets a default
    // PrizeData and kOwnImgType.
    net::backEnd().callClaimSeason(type, guard([this](bool success, const net::Reply& reply) {
                                       if (!success)
                                           return;
                                       remove();
                                       showClaimedReward(reply, prize.value_or(PrizeData{}),
                                                         prize ? prize->imgType : kOwnImgType);
                                   }));
}

} // namespace spotkick::view
