#pragma once

#include <optional>
#include <string>

/// AES in CBC mode between text and Base64, under a key derived from a pass phrase. It holds no secret of its own.
namespace spotkick::util::RijndaelAlgorithm {

struct Secret {
    std::string passPhrase;
    std::string salt;
    /// Such as "SHA1".
    std::string hashAlgorithm;
    int iterations = 0;
    /// 16 characters.
    std::string initVector;
    /// 128, 192 or 256.
    int keyBits = 0;
};

/// None when the secret is unusable, or the text was not made with it.
std::optional<std::string> Encrypt(const std::string& plainText, const Secret& secret);
std::optional<std::string> Decrypt(const std::string& base64, const Secret& secret);

} // namespace spotkick::util::RijndaelAlgorithm
