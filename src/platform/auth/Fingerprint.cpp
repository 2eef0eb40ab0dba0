/*
 * Hashes the secret with SHA-256 and prints the digest's first four bytes as two hex digits each.
 */
#include "platform/auth/Fingerprint.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace spotkick::platform {

std::string fingerprint(std::string_view secret) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, digest + 4, ""));
}

} // namespace spotkick::platform
