#pragma once

#include "core/Json.h"
#include "platform/wire/ServerResponseCodes.h"

#include <nlohmann/json.hpp>

namespace spotkick::server {

using platform::ServerResponseCodes;

/// What a function answers: a JSON object. One with "error" is a refusal, and nothing that the call did is kept.
struct Reply {
    Json body = Json::object();
    /// Members already written as JSON text, which come before those of `body`: what is the same for every player,
    /// kept as text so as not to be built and written again for each.
    std::string members;

    bool isRefusal() const { return body.contains("error"); }

    /// The whole object as JSON text.
    std::string text() const {
        // Most replies have no members of their own, and need no writer.
        if (body.is_object() && body.empty())
            return '{' + members + '}';
        std::string text = body.dump();
        if (!members.empty())
            text.insert(1, body.empty() ? members : members + ',');
        return text;
    }

    /// Adds a value: `succeed().with("chest", toDocumentText(chest))`.
    Reply with(const std::string& key, Json value) && {
        body[key] = std::move(value);
        return std::move(*this);
    }
};

inline Reply succeed() {
    return {};
}

/// Refuses with a code that the game has an alert for.
inline Reply refuseWith(std::string_view code) {
    return Reply{}.with("error", code);
}

/// Refuses with the general code. The reason is for developers; the game does not show it.
inline Reply refuse(std::string_view reason) {
    return refuseWith(ServerResponseCodes::Failed).with("msg", reason);
}

/// Thrown to refuse a call from deep inside it.
struct Refusal {
    Reply reply;
};

/// Refuses the call unless the condition holds.
inline void require(bool condition, std::string_view reason) {
    if (!condition)
        throw Refusal{refuse(reason)};
}

} // namespace spotkick::server
