#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spotkick::platform {

/// One server-sent event. The live database's data is a JSON object of relative path to new value; null removes.
struct StreamEvent {
    std::string name;
    std::string data;
};

/// Opens every stream, and replaces all that the reader knew.
constexpr std::string_view kSnapshotEvent = "snapshot";
/// All that one transaction changed.
constexpr std::string_view kChangeEvent = "change";

/// Sent on an idle stream, so that both ends can tell it from a dead one.
constexpr std::string_view kKeepAlive = ":\n\n";
constexpr int kKeepAliveSeconds = 15;

/// `data` must hold no line break.
std::string encodeEvent(std::string_view name, std::string_view data);

/// Cuts a stream of server-sent events into events, wherever the network happened to split it.
class EventStreamReader {
public:
    /// Returns the events that `bytes` completed.
    std::vector<StreamEvent> feed(std::string_view bytes);

private:
    std::string line;
    StreamEvent event;
};

} // namespace spotkick::platform
