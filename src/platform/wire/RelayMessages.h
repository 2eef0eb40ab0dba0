#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace spotkick::platform {

using Bytes = std::vector<std::uint8_t>;

using RoomProperty = std::variant<int, std::string>;
/// What the lobby lists of a room, for filters to read.
using RoomProperties = std::map<std::string, RoomProperty>;
using PlayerProperties = std::map<std::string, std::string>;

/// How a new room is set up. A player who leaves may keep the seat; a room closes when its last player has gone.
struct RoomOptions {
    int maxPlayers = 2;
    /// Whether random joins can find it.
    bool isVisible = true;
    std::string lobby = "default";
    RoomProperties properties{};
};

/// A room as one of its players sees it. Players are numbered from 1 in the order in which they joined.
struct RoomInfo {
    std::string name;
    bool isVisible = true;
    bool isOpen = true;
    int localPlayer = 0;
    int hostPlayer = 0;
};

/// Event codes from here up belong to the relay; players cannot raise them.
constexpr std::uint8_t kFirstRelayEvent = 200;
constexpr std::uint8_t kPlayerLeftEvent = 254;
/// Reaches everyone in the room, the newcomer included.
constexpr std::uint8_t kPlayerJoinedEvent = 255;

struct RelayEvent {
    std::uint8_t code = 0;
    int sender = 0;
    Bytes content{};
};

enum class Delivery { Reliable, Unreliable };

/// Why the relay hung up.
enum class RelayRefusal : std::uint32_t { BadToken = 1, BrokeProtocol, Full, TimedOut, Stopping };

/// What a client sends. A message is its index in the variant as one byte, then its fields, little-endian.
namespace request {

struct Hello {
    std::string token;
    std::string appId;
    std::string appVersion;
};
struct ListRegions {};
struct Ping {};
struct EnterRegion {
    std::string code;
};
struct CreateRoom {
    std::string name;
    RoomOptions options;
    bool joinIfExists = false;
};
struct JoinRoom {
    std::string name;
};
struct JoinRandomRoom {
    std::string lobby;
    std::string filter;
    int maxPlayers = 2;
    /// When no room matches, the relay creates this one in the same step, so that two players who search at once
    /// cannot both miss each other. With no name it creates nothing.
    std::string nameIfNone{};
    RoomOptions optionsIfNone{};
};
struct LeaveRoom {
    bool becomeInactive = false;
};
struct SetRoomAccess {
    bool isVisible = true;
    bool isOpen = true;
};
struct SetPlayerProperties {
    PlayerProperties properties;
};
struct FindFriends {
    std::vector<std::string> userIds;
};
struct RaiseEvent {
    std::uint8_t code = 0;
    Bytes content{};
    bool forwardToBackEnd = false;
};

} // namespace request

/// What the relay sends, in the same form.
namespace notice {

struct Welcome {
    std::uint32_t serverTime = 0;
};
struct Regions {
    std::vector<std::string> codes;
};
struct Pong {};
struct RegionEntered {};
struct RoomEntered {
    RoomInfo room;
};
struct RoomRefused {
    std::string reason;
};
struct RoomChanged {
    RoomInfo room;
};
struct RoomLeft {};
struct FriendsOnline {
    /// 1 or 0 for each id that was asked for.
    Bytes flags;
};

} // namespace notice

using RelayRequest =
    std::variant<request::Hello, request::ListRegions, request::Ping, request::EnterRegion, request::CreateRoom,
                 request::JoinRoom, request::JoinRandomRoom, request::LeaveRoom, request::SetRoomAccess,
                 request::SetPlayerProperties, request::FindFriends, request::RaiseEvent>;
using RelayNotice =
    std::variant<notice::Welcome, notice::Regions, notice::Pong, notice::RegionEntered, notice::RoomEntered,
                 notice::RoomRefused, notice::RoomChanged, notice::RoomLeft, notice::FriendsOnline, RelayEvent>;

constexpr std::size_t kMaxRelayMessageBytes = 16 * 1024;

Bytes encodeRequest(const RelayRequest& request);
Bytes encodeNotice(const RelayNotice& notice);

/// Nothing unless the bytes are exactly one well-formed message whose texts are UTF-8.
std::optional<RelayRequest> decodeRequest(std::span<const std::uint8_t> bytes);
std::optional<RelayNotice> decodeNotice(std::span<const std::uint8_t> bytes);

} // namespace spotkick::platform
