#pragma once

#include "server/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace spotkick::server {

/// What a token is good for. It is good for nothing else.
struct TokenKind {
    std::string_view name;
    int lifeSeconds;
    /// Each token of the kind differs from every other, so that a use can be told from another.
    bool isUnique = false;
};

/// Calls functions and opens live streams.
constexpr TokenKind kIdToken{"id", 3600};
/// Is exchanged for a sign-in to an existing account.
constexpr TokenKind kCustomToken{"custom", 300};
/// Travels unencrypted over UDP, so it admits to the relay alone, and not for long. It starts one session.
constexpr TokenKind kRelayToken{"relay", 60, true};

/// Issues and checks signed tokens of the form "<kind>.<uid>.<expiry>.<signature>", where a unique kind is followed
/// by "-<random id>".
class Tokens {
public:
    /// Makes the key at first start. Throws `std::runtime_error` when it cannot be kept.
    Tokens(const std::string& keyFile, Clock clock);

    std::string issue(const TokenKind& kind, std::string_view uid) const;

    /// The player that a token stands for; nothing when it is forged, expired or of another kind.
    std::optional<std::string> verify(const TokenKind& kind, std::string_view token) const;

private:
    std::string key;
    Clock clock;
};

} // namespace spotkick::server
