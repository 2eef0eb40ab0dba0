#include "server/auth/Tokens.h"

#include "core/Files.h"
#include "server/auth/Crypto.h"

#include <fmt/core.h>

#include <stdexcept>

namespace spotkick::server {
namespace {

/// Cuts off what follows the last dot and returns it.
std::string_view takeLast(std::string_view& token) {
    const std::size_t dot = token.rfind('.');
    const std::string_view last = token.substr(dot + 1);
    token = token.substr(0, dot);
    return last;
}

} // namespace

Tokens::Tokens(const std::string& keyFile, Clock clock) : key(readFile(keyFile).value_or("")), clock(std::move(clock)) {
    if (!key.empty())
        return;
    key = randomSecret();
    if (!replaceFile(keyFile, key, FileAccess::OwnerOnly))
        throw std::runtime_error("cannot write " + keyFile);
}

std::string Tokens::issue(const TokenKind& kind, std::string_view uid) const {
    const std::string name = kind.isUnique ? fmt::format("{}-{}", kind.name, randomId()) : std::string(kind.name);
    const std::string claim = fmt::format("{}.{}.{}", name, uid, clock() + kind.lifeSeconds);
    return claim + '.' + sign(key, claim);
}

std::optional<std::string> Tokens::verify(const TokenKind& kind, std::string_view token) const {
    const std::string_view whole = token;
    const std::string_view signature = takeLast(token);
    if (!isSigned(whole, token, signature))
        return std::nullopt;

    const int expiry = std::stoi(std::string(takeLast(token)));
    const std::string_view uid = takeLast(token);
    if (kind.isUnique && token.starts_with(kind.name) && token.substr(kind.name.size()).starts_with('-'))
        token = kind.name;
    if (token != kind.name || clock() >= expiry)
        return std::nullopt;
    return std::string(uid);
}

bool Tokens::isSigned(std::string_view token, std::string_view claim, std::string_view signature) const {
    const std::scoped_lock lock(signedLock);
    if (signedTokens.contains(token))
        return true;
    if (!secretsEqual(signature, sign(key, claim)))
        return false;
    // The tokens of those who have stopped playing go with the rest, and the others are signed once again.
    if (signedTokens.size() >= kMostSignedKept)
        signedTokens.clear();
    signedTokens.emplace(token);
    return true;
}

} // namespace spotkick::server
