/*
 * Runs the screen that starts a public match and keeps its standings fresh. show wires the panels,
 * requests the board and opens an unclaimed result of the last season. A new board is requested
 * when the player's match count no longer agrees with the board's, or when a shown season has
 * ended; isBoardAwaited lets only one request run at a time. Replies go to onSeasonBoardData,
 * which redraws both rank panels or sets a retry.
 */
#include "screens/social/season/SeasonScreen.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/AlertPopup.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "screens/social/season/SeasonRewardPopup.h"
#include "screens/social/season/Standings.h"

namespace spotkick::view {
namespace {

using model::DataProxy;

constexpr float kStartLockSeconds = 3;
constexpr float kBoardRetrySeconds = 5;

// Marks both last records as claimed, so that no reward popup covers the screen.
void openWithNothingToClaim() {
    model::UserSeasonState& seasons = DataProxy::userState().seasonState;
    seasons.lastUserSeasonRecord.isClaimed = seasons.lastClubSeasonRecord.isClaimed = true;
    openScreen(ScreenType::Season);
}

const Scene scene{"Season", openWithNothingToClaim};
const Scene newcomerScene{"SeasonWithoutClub", [] {
                              DataProxy::gameState().clubId.clear();
                              openWithNothingToClaim();
                          }};

/// By the server's clock, so that the next board is asked for when the server begins the next season.
bool hasASeasonEnded() {
    const int now = DataProxy::timeInSeconds();
    for (const model::SeasonType type : {model::SeasonType::Users, model::SeasonType::Clubs}) {
        const model::SeasonState& state = seasonOf(type).state_ClientOnly;
        // The club's season counts only for a player in a club, as its board is not shown
        // otherwise.
        const bool isShown = type == model::SeasonType::Users || !DataProxy::gameState().clubId.empty();
        // A startTime of 0 is passed over, so a season without a start never counts as ended. An
        // end equal to now already counts.
        if (isShown && state.startTime > 0 && state.status == model::SeasonStatus::Available &&
            DataProxy::gameData().seasonSettings(type).getEndTime(state.startMonthlyDate) <= now)
            return true;
    }
    return false;
}

} // namespace

SPOTKICK_COMPONENT(SeasonScreen);

void SeasonScreen::show() {
    BaseScreen::show();
    backBtn->onClick.connect([] { openScreen(ScreenType::Main); });
    startBtn->onClick.connect(*this, &SeasonScreen::startBtnHandler);
    audio::AudioManager::instance().playMenuMusic();

    energyBar->init();
    stadPanel->init();
    powerupPanel->init();
    clubRankPanel->init();
    userRankPanel->init();
    // Sent before updateVisual, so that a loadBoard from there finds the request under way and
    // does nothing.
    loadBoard();
    DataProxy::instance().onGameStateSaved.connect(*this, &SeasonScreen::updateVisual);
    updateVisual();
    lastSeasonRecordControl();
}

void SeasonScreen::updateVisual() {
    powerupPanel->updateVisual();
    stadPanel->updateVisual();
    clubRankPanel->updateVisual();
    userRankPanel->updateVisual();
    // A match that has ended since makes the board out of date.
    if (!isUserBoardCurrent())
        loadBoard();
}

void SeasonScreen::fixedUpdate() {
    // The standings, the season's number and its time left all come from the board of the season that has ended
    // until the next board is here.
    if (DataProxy::timeInSeconds() < nextEndCheck || !hasASeasonEnded())
        return;
    // If the reply still holds the ended season, the next request from here waits: one made at
    // 1000 allows another from 1005.
    nextEndCheck = DataProxy::timeInSeconds() + static_cast<int>(kBoardRetrySeconds);
    loadBoard();
}

void SeasonScreen::loadBoard() {
    // Sets the flag and tests its old value in one step; onSeasonBoardData must clear it, or no
    // further board is requested.
    if (std::exchange(isBoardAwaited, true))
        return;
    // Counted when the request leaves, so a match that ends before the reply makes the board out
    // of date rather than current.
    const int matchCount = model::ownTeam().stats.matchCount;
    net::backEnd().callGetSeasonBoard(
        guard([this, matchCount](bool success) { onSeasonBoardData(success, matchCount); }));
}

void SeasonScreen::onSeasonBoardData(bool success, int matchCount) {
    // Cleared first, since the loadBoard below would otherwise return at once.
    isBoardAwaited = false;
    if (!success) {
        after(kBoardRetrySeconds, [this] { loadBoard(); });
        return;
    }
    DataProxy::userState().seasonState.userSeason.boardMatchCount_ClientOnly = matchCount;
    userRankPanel->updateVisual();
    clubRankPanel->updateVisual();
    // A match may have ended while it was on its way.
    if (!isUserBoardCurrent())
        loadBoard();
}

void SeasonScreen::lastSeasonRecordControl() {
    const model::UserSeasonState& seasons = DataProxy::userState().seasonState;
    // At most one popup opens per call, the player's before the club's.
    if (seasons.lastUserSeasonRecord.isClaimable())
        SeasonRewardPopup::showUserLastSeason();
    else if (seasons.lastClubSeasonRecord.isClaimable())
        SeasonRewardPopup::showClubLastSeason();
}

void SeasonScreen::startBtnHandler() {
    if (!net::ServerConnector::isReachable()) {
        showAlert(Translate("CHECK_CONNECTION"));
    } else if (energyControl()) {
        AnalyticsManager::ButtonLog("play");
        audio::effects().ButtonClick.play();
        // Keeps a second tap from setting up another match during these three seconds.
        startBtn->disableForSecs(kStartLockSeconds);
        net::NetClientManager::instance().setupMatch(net::NetClientManager::MatchAccess::Public);
    }
}

bool energyControl() {
    const bool hasEnergy = model::UserGameState::getEnergyAmount() > 0;
    if (!hasEnergy)
        openPopup(PopupType::NoEnergy);
    return hasEnergy;
}

} // namespace spotkick::view
