/*
 * Issues and verifies signed tokens with a key kept in a file. `issue` joins kind, uid and expiry
 * into a claim and appends its signature; `verify` takes the parts off again from the right,
 * checking the signature before it reads anything else. Signatures found good are remembered in a
 * hash table guarded by `signedLock`, while kind and expiry are checked at every use.
 */
#include "server/auth/Tokens.h"

#include "core/Files.h"
#include "server/auth/Crypto.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>

namespace spotkick::server {
namespace {

/// Cuts off what follows the last dot and returns it.
std::string_view takeLast(std::string_view& token) {
    // Without a dot, `npos + 1` wraps to 0, so the whole text is returned and `token` stays as it
    // was.
    const std::size_t dot = token.rfind('.');
    const std::string_view last = token.substr(dot + 1);
    token = token.substr(0, dot);
    return last;
}

} // namespace

Tokens::Tokens(const std::string& keyFile, Clock clock)
    : key(readFile(keyFile).value_or("")), clock(std::move(clock)), signedTokens(2 * kMostSignedKept) {
    if (!key.empty())
        return;
    // Tokens signed with an earlier key no longer verify once a new one is made, which is why
    // failing to store it stops the start.
    key = randomSecret();
    if (!replaceFile(keyFile, key, FileAccess::OwnerOnly))
        throw std::runtime_error("cannot write " + keyFile);
}

std::string Tokens::issue(const TokenKind& kind, std::string_view uid) const {
    const std::string name = kind.isUnique ? fmt::format("{}-{}", kind.name, randomId()) : std::string(kind.name);
    // At time 1000 an ID token for "abc" has the claim "id.abc.4600".
    const std::string claim = fmt::format("{}.{}.{}", name, uid, clock() + kind.lifeSeconds);
    return claim + '.' + sign(key, claim);
}

std::optional<std::string> Tokens::verify(const TokenKind& kind, std::string_view token) const {
    const std::string_view whole = token;
    const std::string_view signature = takeLast(token);
    if (!isSigned(whole, token, signature))
        return std::nullopt;

    // `std::stoi` throws on text that is not a number, so it must follow the signature check: a
    // signed claim came from `issue` and ends in one.
    const int expiry = std::stoi(std::string(takeLast(token)));
    const std::string_view uid = takeLast(token);
    // A name such as "relay-" with its random id is reduced to "relay" before the comparison.
    if (kind.isUnique && token.starts_with(kind.name) && token.substr(kind.name.size()).starts_with('-'))
        token = kind.name;
    if (token != kind.name || clock() >= expiry)
        return std::nullopt;
    return std::string(uid);
}

static_assert(std::has_single_bit(Tokens::kMostSignedKept), "the table's places are found by masking the hash");

bool Tokens::isSigned(std::string_view token, std::string_view claim, std::string_view signature) const {
    const std::uint64_t hash = std::hash<std::string_view>{}(token);
    const std::size_t mask = signedTokens.size() - 1;
    // Length 0 marks an open place, so an empty token cannot be kept, nor can one longer than the
    // 119 characters of `text`.
    const bool isKept = !token.empty() && token.size() <= std::tuple_size_v<decltype(SignedToken::text)>;
    const std::scoped_lock lock(signedLock);
    std::size_t place = hash & mask;
    // The search walks on from the hash's own place and wraps at the end. It stops because a table
    // at most half full has an open place.
    for (; isKept && signedTokens[place].length != 0; place = (place + 1) & mask)
        if (const SignedToken& known = signedTokens[place];
            known.hash == hash && std::string_view(known.text.data(), known.length) == token)
            return true;
    if (!secretsEqual(signature, sign(key, claim)))
        return false;
    if (!isKept)
        return true;
    // The tokens of those who have stopped playing go with the rest, and the others are signed once again.
    if (signedCount >= kMostSignedKept) {
        std::ranges::fill(signedTokens, SignedToken{});
        signedCount = 0;
        // The table is now empty, so the token goes where a search for it starts.
        place = hash & mask;
    }
    // Otherwise `place` is the open one at which the search ended, so the next search reaches the
    // token without a gap.
    SignedToken& kept = signedTokens[place];
    kept.hash = hash;
    kept.length = static_cast<std::uint8_t>(token.size());
    std::ranges::copy(token, kept.text.begin());
    ++signedCount;
    return true;
}

} // namespace spotkick::server
