#pragma once

#include "server/Clock.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    /// As many tokens as are remembered to be soundly signed, a few for each player who is playing.
    static constexpr std::size_t kMostSignedKept = 16'384;

private:
    /// Whether `signature` signs `claim`, `token` being both. A player sends the same token with each call for an
    /// hour, so the tokens found sound are remembered, whole, rather than signed again for every call.
    bool isSigned(std::string_view token, std::string_view claim, std::string_view signature) const;

    /// A token found sound, kept whole beside the hash of its text in the place of the table where a search for it
    /// starts or just after it, so that finding it reads one or two places rather than a bucket, a node and the text.
    /// A place of length 0 is open. A token too long for a place is signed again at each use.
    struct SignedToken {
        std::uint64_t hash = 0;
        std::uint8_t length = 0;
        std::array<char, 119> text{};
    };

    std::string key;
    Clock clock;
    mutable std::mutex signedLock;
    /// Never more than half full.
    mutable std::vector<SignedToken> signedTokens;
    mutable std::size_t signedCount = 0;
};

} // namespace spotkick::server
