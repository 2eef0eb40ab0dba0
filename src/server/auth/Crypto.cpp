/*
 * Provides the random texts, hashes and signatures that sign-in and tokens are built on, with
 * OpenSSL doing the work. Ids and secrets are drawn one character at a time through `randomBelow`,
 * while `digest` and `sign` both return their hash as 64 hexadecimal digits. A failing OpenSSL
 * call throws through `check`.
 */
#include "server/auth/Crypto.h"

#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace spotkick::server {
namespace {

using Hash = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Without this, a failed call would leave the zeros its output was initialised with, and they
// would pass for a real result.
void check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("OpenSSL failed");
}

std::string hexadecimal(const Hash& hash) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The high half of the byte comes first: 175 gives 175 / 16 = 10 and 175 % 16 = 15, hence
    // "af".
    for (const unsigned char byte : hash)
        text += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    return text;
}

std::string randomText(std::size_t length) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text(length, ' ');
    for (char& c : text)
        c = kAlphabet[randomBelow(kAlphabet.size())];
    return text;
}

} // namespace

std::size_t randomBelow(std::size_t end) {
    std::uint64_t bits = 0;
    check(RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) == 1);
    // `end` must not be 0. Reducing 64 bits favours the low numbers by a negligible amount for an
    // `end` as small as the alphabet's 62.
    return bits % end;
}

std::string randomId() {
    return randomText(20);
}

std::string randomSecret() {
    return randomText(43);
}

std::string digest(std::string_view secret) {
    Hash hash{};
    check(SHA256(bytesOf(secret), secret.size(), hash.data()) != nullptr);
    return hexadecimal(hash);
}

std::string sign(std::string_view key, std::string_view message) {
    Hash hash{};
    check(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytesOf(message), message.size(), hash.data(),
               nullptr) != nullptr);
    return hexadecimal(hash);
}

bool secretsEqual(std::string_view a, std::string_view b) {
    // Texts of different length are told apart at once, so the length is not hidden;
    // `CRYPTO_memcmp` reads every byte wherever the first difference lies.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace spotkick::server
