/*
 * Sends the local player's match commands to the rival and applies the rival's to the current
 * match. The Cmd functions narrow their numbers to the widths of the payload and go through
 * sendToRival, which checks the room and the match, encodes, and picks the delivery. In the other
 * direction ResolveCommand decodes an event, has isAcceptable judge it, and lets Dispatch call the
 * match. The two directions meet in the team cards, where an incoming card makes the host send its
 * own.
 */
#include "online/commands/NetworkCMDManager.h"

#include "core/Log.h"
#include "foundation/model/DataProxy.h"
#include "online/commands/Command.h"
#include "online/rooms/NetClientManager.h"

namespace spotkick::net::NetworkCMDManager {

using namespace command;
using model::MatchType;

namespace {

NetClientManager& netClient() {
    return NetClientManager::instance();
}

bool isInRoom() {
    return netClient().getClientState() == platform::RelayState::Joined;
}

// Being in the room is not enough: until the cards have been exchanged the match is not yet an
// online one. There may also be no current match at all.
bool availableToSend() {
    const RelayMatch* match = NetClientManager::currentMatch();
    return isInRoom() && match && match->matchType() == MatchType::Online;
}

void logCommand(std::string_view step, Command code) {
    if (code != Command::AddSpot)
        log::info("NetworkCMDManager {}: {}", step, enumName(code));
}

void sendToRival(const AnyCommand& command) {
    // The code decides the gate, the log line and the delivery. A command that fails the gate is
    // dropped without word to the caller.
    const Command code = codeOf(command);
    // It is the cards that make a match an online one, so they cannot wait for that.
    if (code == Command::SendTeamInfo ? !isInRoom() : !availableToSend())
        return;
    logCommand("sendToRival", code);
    netClient().raiseEvent({static_cast<std::uint8_t>(code), encodeCommand(command)}, deliveryOf(code));
}

std::int16_t int16(int value) {
    // Keeps the low 16 bits, so 40,000 would become -25,536.
    return static_cast<std::int16_t>(value);
}

std::uint8_t byte(int value) {
    // Keeps the low 8 bits: -1 becomes 255, the number for no next owner, and 256 becomes 0.
    return static_cast<std::uint8_t>(value);
}

/// An item that this game's catalogue lacks becomes its first of that type.
void makeKnown(int& itemId, model::GameItemType type) {
    const auto items = model::GameItem::GetGameItemsByType(type);
    // With no items of the type there is no first one to fall back on, and the id stays as it
    // came.
    if (!items.empty() && std::ranges::find(items, itemId, &model::GameItem::id) == items.end())
        itemId = items.front()->id;
}

/// Makes the call that each command stands for.
struct Dispatch {
    // Held by reference, so the caller has to rule out a null match first. The visit needs an
    // operator for each kind in AnyCommand; a new kind without one does not compile.
    RelayMatch& match;

    void operator()(const AddSpot& it) const { match.onAddSpot(it.x, it.y); }
    void operator()(const Shoot& it) const { match.onShoot(it.spotIndices, it.shootPower, it.nextOwnerId); }
    void operator()(const ChangeMatchState& it) const { match.onChangeMatchState(it.state, it.remainingSeconds); }
    void operator()(const ChangeBallOwner& it) const { match.onChangeBallOwner(it.playerId); }
    void operator()(const Score& it) const { match.onScore(it.isScorerTeamA); }
    void operator()(const RematchRequest&) const { match.onRematchRequest(); }
    void operator()(const RematchReject&) const { match.onRematchReject(); }
    void operator()(const Talk& it) const { match.onTalk(it.wordId); }
    void operator()(const BallCaptureRequest& it) const { match.onBallCaptureRequest(it.spotIndex); }
    void operator()(const SlowConnection&) const { match.onSlowConnection(); }
    void operator()(const UsePowerup& it) const { match.onUsePowerup(it.type); }
    void operator()(const ActivateBoost& it) const { match.onActivateBoost(it.active); }
    void operator()(const UpdateBallTargetSpots& it) const {
        // The payload has the next owner first, but the match takes the updated spot first.
        match.onUpdateBallTarget(it.updatedSpotIndex, it.nextOwnerId, it.lastSpotIndex);
    }
    // Taken by value, because the card's ids may be replaced before the match sees them.
    void operator()(SendTeamInfo it) const {
        makeKnown(it.card.avatarId, model::GameItemType::Avatar);
        makeKnown(it.card.stadId, model::GameItemType::Stad);
        // The answer goes first: readying the match may send commands that the rival must be ready for.
        if (netClient().isServer())
            CmdSendTeamInfo();
        // A card that arrives again finds the type already set: the host still answers it, but the
        // match is not readied twice.
        if (match.matchType() == MatchType::NotSet)
            match.onTeamInfo(it.card);
    }
};

bool isAcceptable(Command code, int sender, const RelayMatch& match) {
    if (!netClient().isInRoomOfCurrentMatch())
        return false;
    // Tested ahead of the online check, since the type is still NotSet when the first card
    // arrives. Once the match is FakeOnline a card comes too late.
    if (code == Command::SendTeamInfo)
        return match.matchType() != MatchType::FakeOnline;
    // The match state and the score are taken from the room's host alone; other commands may come
    // from either side.
    const bool isHostsWord = code == Command::ChangeMatchState || code == Command::Score;
    return match.matchType() == MatchType::Online && (!isHostsWord || sender == netClient().relay().room()->hostPlayer);
}

} // namespace

void CmdAddTargetSpot(int x, int y) {
    sendToRival(AddSpot{int16(x), int16(y)});
}

void CmdShoot(const std::vector<int>& spotIndices, int shootPower, int nextOwnerId) {
    sendToRival(Shoot{int16(shootPower), byte(nextOwnerId), spotIndices});
}

void CmdSendTeamInfo() {
    sendToRival(SendTeamInfo{model::ownTeam()});
}

void CmdChangeMatchState(model::MatchStateEnum newState, float remainingSeconds) {
    // The fraction is dropped and the rest has to fit a byte: 89.7 is sent as 89, while 300 would
    // arrive as 44.
    sendToRival(ChangeMatchState{newState, byte(static_cast<int>(remainingSeconds))});
}

void CmdChangeBallOwner(int newOwnerId) {
    sendToRival(ChangeBallOwner{byte(newOwnerId)});
}

void CmdScore(bool isScorerTeamA) {
    sendToRival(Score{isScorerTeamA});
}

void CmdRematchRequest() {
    sendToRival(RematchRequest{});
}

void CmdRematchReject() {
    sendToRival(RematchReject{});
}

void CmdTalkBubble(int wordId) {
    sendToRival(Talk{byte(wordId)});
}

void CmdBallCaptureRequest(int spot) {
    sendToRival(BallCaptureRequest{int16(spot)});
}

void CmdSlowConnection() {
    sendToRival(SlowConnection{});
}

void CmdUsePowerup(model::PowerupType type) {
    sendToRival(UsePowerup{type});
}

void CmdActivateBoost(bool active) {
    sendToRival(ActivateBoost{active});
}

void CmdUpdateBallTarget(int updatedSpotIndex, int nextOwnerId, int lastSpotIndex) {
    // The arguments are reordered here to match the fields of the payload.
    sendToRival(UpdateBallTargetSpots{byte(nextOwnerId), int16(updatedSpotIndex), int16(lastSpotIndex)});
}

void SendMatchOverToRelay() {
    // This code has no kind in AnyCommand, so it skips sendToRival and carries no payload. A
    // device that received it would decode nothing and ignore it.
    if (availableToSend())
        netClient().raiseEvent(
            {.code = static_cast<std::uint8_t>(Command::MatchOverForRelay), .forwardToBackEnd = true},
            platform::Delivery::Reliable);
}

void ResolveCommand(const platform::RelayEvent& event) {
    RelayMatch* match = NetClientManager::currentMatch();
    const auto command = decodeCommand(event.code, event.content);
    // The order matters: the match and the command are dereferenced only after both are known to
    // exist.
    if (!match || !command || !isAcceptable(codeOf(*command), event.sender, *match))
        return;
    logCommand("fireEvent", codeOf(*command));
    std::visit(Dispatch{*match}, *command);
}

} // namespace spotkick::net::NetworkCMDManager
