/*
 * Links the relay to the match on this screen. onOnlineMatchEvent() sorts the relay's events into
 * arrivals, departures and commands; the overrides of RelayMatch apply single messages to the
 * match, the lobby, the rival's team or the rematch. Messages can come late or not fit the current
 * state, so many overrides first check the state, the spot or the player that they need and
 * otherwise drop the message.
 */
#include "core/Log.h"
#include "foundation/config/Config.h"
#include "match/ai/BotTeamFactory.h"
#include "match/rules/Rematch.h"
#include "match/view/MatchScreen.h"
#include "online/commands/NetworkCMDManager.h"
#include "online/commands/RelayMatch.h"
#include "online/rooms/NetClientManager.h"

namespace spotkick::view {
namespace {

using model::MatchType;

/// Two of the relay's notices that, like a player's arrival, mean that the room has been entered.
constexpr std::uint8_t kJoinNotices[] = {225, 226, platform::kPlayerJoinedEvent};

/// Applies to the match on this screen what the relay and the rival's device tell.
class RivalCommands : public Component, public net::RelayMatch {
    void awake() override { netClient().relay().onEvent.connect(*this, &RivalCommands::onOnlineMatchEvent); }

    void onOnlineMatchEvent(const platform::RelayEvent& event) {
        const bool inRoom = netClient().isInRoomOfCurrentMatch();
        if (std::ranges::count(kJoinNotices, event.code) > 0) {
            // On an arrival only the guest sends its team from here, and only when the room is
            // that of the current match.
            if (inRoom && !match().isHost())
                rivalControl();
        } else if (event.code != platform::kPlayerLeftEvent) {
            // Whatever is neither an arrival nor a departure is taken as a command.
            net::NetworkCMDManager::ResolveCommand(event);
        } else if (!inRoom) {
            // A departure while this device is no longer in the room is its own, so the match is
            // not told that the rival has left.
            log::info("NetworkClient OnEvent LocalPlayer left from room");
        } else if (matchType() != MatchType::FakeOnline) {
            // A FakeOnline match is played against a bot, so a departure from the room does not
            // touch it.
            rematch().rivalLeft();
            match().onRivalLeave();
        }
    }

    static void rivalControl() {
        log::info("NetworkClient rivalControl - Rival Challenge -> Send Team Info");
        net::NetworkCMDManager::CmdSendTeamInfo();
    }

    MatchType matchType() const override { return match().matchType; }
    model::MatchStateEnum matchState() const override { return match().state; }
    bool isPractice() const override { return match().isPractice(); }

    // The flag has to be set before the match becomes ready, because MatchScreen::chooseStadium()
    // reads isTutorialMatch. The lobby must still be on the screen, as it is destroyed here
    // without a check.
    void startPractice(Practice kind) override {
        (kind == Practice::Tutorial ? match().isTutorialMatch : match().isTestMatch) = true;
        screen().lobbyPanel()->node().destroy();
        match().readyMatch(game::BotTeamFactory::createTeamInfo(), MatchType::FakeOnline);
        if (kind == Practice::Tutorial)
            loadLayout("view/match/Tutorial", *node().find("tutorialLayer"));
    }

    void onJoinRoom() override {
        // The lobby may have gone by the time this arrives, and lobbyPanel() is then null.
        if (LobbyPanel* lobby = screen().lobbyPanel())
            lobby->onJoinRoom();
    }

    void onTeamInfo(const model::TeamInfoData& card) override {
        if (LobbyPanel* lobby = screen().lobbyPanel())
            lobby->showRival(card, MatchType::Online);
    }

    void onAddSpot(int x, int y) override {
        rival().player().addTargetSpotFromRival({static_cast<float>(x), static_cast<float>(y)});
    }

    // Turns the indices into spots of this device's own pitch. A single index without a spot
    // leaves a null in the path and drops the whole shot, since a path with a gap could not be
    // followed.
    void onShoot(const std::vector<int>& spotIndices, int shootPower, int nextOwnerId) override {
        game::Spots path;
        for (const int index : spotIndices)
            path.push_back(spot(index));
        // A ball sent towards a goal keeps its speed, so one with none would never arrive.
        if (std::ranges::count(path, nullptr) == 0 && shootPower > 0)
            rival().player().shootFromRival(std::move(path), shootPower, nextOwnerId);
    }

    void onChangeMatchState(model::MatchStateEnum state, int hostRemainMatchTime) override {
        match().followHost(state, hostRemainMatchTime);
    }

    void onChangeBallOwner(int playerId) override {
        // An unknown id gives null. Outside play the message is dropped too, so one that arrives
        // after a goal does not hand the ball over.
        if (game::Player* player = match().getPlayerById(playerId); player && match().isPlaying())
            match().ball->changeOwner(player);
    }

    void onScore(bool scorerIsTeamA) override {
        // A goal reported after the end no longer changes the result.
        if (!match().isOver())
            match().score(scorerIsTeamA);
    }

    void onRematchRequest() override {
        // A rematch can be asked for only once this device, too, has reached the end of the match.
        if (match().isOver())
            rematch().rematchRequestReceived();
    }

    void onRematchReject() override { rematch().rematchRequestRejected(); }

    void onTalk(int wordId) override {
        // Accepts 0 to 14; the number becomes part of a picture's name in TalkBubble::talk().
        if (wordId >= 0 && wordId < TalkBubble::kWordCount)
            screen().rivalTalkBubble->talk(wordId);
    }

    void onBallCaptureRequest(int spotIndex) override {
        // The rival asks for the ball and the user's team deals with it, so the request goes to
        // getMyTeam() and not to rival().
        if (spot(spotIndex) && match().isPlaying())
            match().getMyTeam().onBallCaptureRequest(*spot(spotIndex));
    }

    void onSlowConnection() override { screen().connMonitor->showConnWarning(ConnectionMonitor::Side::Rival); }
    void onUsePowerup(model::PowerupType type) override { rival().usePowerup(type); }
    // After the end a message to switch on is turned into one to switch off, while switching off
    // always gets through, so no boost outlasts the match.
    void onActivateBoost(bool active) override { rival().player().activateBoost(active && !match().isOver()); }

    void onUpdateBallTarget(int updatedSpotIndex, int nextOwnerId, int lastSpotIndex) override {
        // A ball that has been taken meanwhile has no path left to cut.
        if (spot(updatedSpotIndex) && spot(lastSpotIndex) && !match().ball->owner())
            match().ball->updateBallTargetSpot(*spot(updatedSpotIndex), nextOwnerId, *spot(lastSpotIndex));
    }

    static net::NetClientManager& netClient() { return net::NetClientManager::instance(); }
    MatchScreen& screen() const { return MatchScreen::of(*this); }
    game::Match& match() const { return screen().match(); }
    // The Rematch is looked up on this component's own node, whereas the Match is the one on the
    // screen's node.
    game::Rematch& rematch() const { return *node().get<game::Rematch>(); }
    game::Team& rival() const { return match().getMyRival(); }
    game::PitchSpot* spot(int index) const { return match().pitch->findSpot(index); }
};

SPOTKICK_COMPONENT(RivalCommands);

} // namespace
} // namespace spotkick::view
