/*
 * Writes server-sent events as text and reads them back from pieces of any size. The reader
 * carries the unfinished line and the half-filled event from one feed to the next, so each stream
 * needs a reader of its own.
 */
#include "platform/wire/EventStream.h"

#include <fmt/core.h>

#include <utility>

namespace spotkick::platform {
namespace {

constexpr std::string_view kNameField = "event: ";
constexpr std::string_view kDataField = "data: ";

} // namespace

std::string encodeEvent(std::string_view name, std::string_view data) {
    return fmt::format("{}{}\n{}{}\n\n", kNameField, name, kDataField, data);
}

std::vector<StreamEvent> EventStreamReader::feed(std::string_view bytes) {
    std::vector<StreamEvent> events;
    for (auto end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n')) {
        // After "event: cha", a next piece "nge\n" completes the line "event: change".
        line += bytes.substr(0, end);
        bytes.remove_prefix(end + 1);

        if (line.starts_with(kNameField))
            event.name = line.substr(kNameField.size());
        else if (line.starts_with(kDataField))
            event.data = line.substr(kDataField.size());
        else if (line.empty() && !event.name.empty())
            events.push_back(std::exchange(event, {}));
        line.clear();
    }
    line += bytes;
    return events;
}

} // namespace spotkick::platform
