#pragma once

#include "foundation/model/MatchState.h"
#include "foundation/model/PowerupData.h"
#include "foundation/model/TeamInfoData.h"
#include "platform/wire/RelayMessages.h"

namespace spotkick::net {

/// The relay event code of each command.
enum class Command : std::uint8_t {
    AddStartingSpot,
    AddSpot,
    ClearSpots,
    Shoot,
    Pass,
    SendTeamInfo = 6,
    ChangeMatchState,
    ChangeBallOwner,
    Score,
    RematchRequest,
    Talk,
    BallCaptureRequest,
    BallCaptureResponse,
    SlowConnection,
    UsePowerup,
    MatchOverForRelay,
    AckReliableEvent,
    ActivateBoost,
    UpdateBallTargetSpots,
    RematchReject
};
BOOST_DESCRIBE_ENUM(Command, AddStartingSpot, AddSpot, ClearSpots, Shoot, Pass, SendTeamInfo, ChangeMatchState,
                    ChangeBallOwner, Score, RematchRequest, Talk, BallCaptureRequest, BallCaptureResponse,
                    SlowConnection, UsePowerup, MatchOverForRelay, AckReliableEvent, ActivateBoost,
                    UpdateBallTargetSpots, RematchReject)

/// The commands that are sent. A payload is the fields in this order, little-endian, an enumeration as one byte.
namespace command {

struct AddSpot {
    static constexpr Command code = Command::AddSpot;
    std::int16_t x = 0;
    std::int16_t y = 0;
};
struct Shoot {
    static constexpr Command code = Command::Shoot;
    std::int16_t shootPower = 0;
    std::uint8_t nextOwnerId = 0;
    /// To the end of the payload.
    std::vector<int> spotIndices{};
};
/// The card's numbers take four bytes each, and each text follows its length in two.
struct SendTeamInfo {
    static constexpr Command code = Command::SendTeamInfo;
    model::TeamInfoData card;
};
struct ChangeMatchState {
    static constexpr Command code = Command::ChangeMatchState;
    model::MatchStateEnum state{};
    std::uint8_t remainingSeconds = 0;
};
struct ChangeBallOwner {
    static constexpr Command code = Command::ChangeBallOwner;
    std::uint8_t playerId = 0;
};
struct Score {
    static constexpr Command code = Command::Score;
    bool isScorerTeamA = false;
};
struct RematchRequest {
    static constexpr Command code = Command::RematchRequest;
};
struct Talk {
    static constexpr Command code = Command::Talk;
    std::uint8_t wordId = 0;
};
struct BallCaptureRequest {
    static constexpr Command code = Command::BallCaptureRequest;
    std::int16_t spotIndex = 0;
};
/// Goes out as the number -1 in four bytes, which nobody reads.
struct SlowConnection {
    static constexpr Command code = Command::SlowConnection;
};
struct UsePowerup {
    static constexpr Command code = Command::UsePowerup;
    model::PowerupType type{};
};
struct ActivateBoost {
    static constexpr Command code = Command::ActivateBoost;
    bool active = false;
};
struct UpdateBallTargetSpots {
    static constexpr Command code = Command::UpdateBallTargetSpots;
    std::uint8_t nextOwnerId = 0;
    std::int16_t updatedSpotIndex = 0;
    std::int16_t lastSpotIndex = 0;
};
struct RematchReject {
    static constexpr Command code = Command::RematchReject;
};

} // namespace command

using AnyCommand = std::variant<command::AddSpot, command::Shoot, command::SendTeamInfo, command::ChangeMatchState,
                                command::ChangeBallOwner, command::Score, command::RematchRequest, command::Talk,
                                command::BallCaptureRequest, command::SlowConnection, command::UsePowerup,
                                command::ActivateBoost, command::UpdateBallTargetSpots, command::RematchReject>;

Command codeOf(const AnyCommand& command);
/// What the next one makes up for may be lost; what changes the state or the outcome may not.
platform::Delivery deliveryOf(Command code);

platform::Bytes encodeCommand(const AnyCommand& command);
/// Nothing for a code that is never sent, a payload that ends inside a field, a number that names no state or
/// power-up, or a text that is not UTF-8. Bytes after the last field are ignored. It reads nothing but its arguments.
std::optional<AnyCommand> decodeCommand(std::uint8_t code, std::span<const std::uint8_t> payload);

} // namespace spotkick::net
