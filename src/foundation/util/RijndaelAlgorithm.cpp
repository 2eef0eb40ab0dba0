/*
 * Encrypts text to Base64 and decrypts it back with OpenSSL. Both directions go through transform,
 * which looks up the hash and cipher by name, derives the key and runs the cipher; Encrypt encodes
 * its result, and Decrypt decodes before calling it. Failures come back as an empty optional.
 */
#include "foundation/util/RijndaelAlgorithm.h"

#include <openssl/evp.h>

#include <memory>

namespace spotkick::util::RijndaelAlgorithm {
namespace {

constexpr size_t kBlockBytes = 16;
// The values are passed to OpenSSL as its direction flag, 0 to decrypt and 1 to encrypt, so their
// order must stay.
enum class Direction { Decrypt, Encrypt };

unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string hashOf(const std::string& text, const EVP_MD* hash) {
    std::string digest(EVP_MD_get_size(hash), '\0');
    EVP_Digest(text.data(), text.size(), bytes(digest), nullptr, hash, nullptr);
    return digest;
}

/// PBKDF1, extended past one digest by putting a decimal counter before the last round's input.
std::string deriveKey(const Secret& secret, const EVP_MD* hash) {
    std::string base = hashOf(secret.passPhrase + secret.salt, hash);
    // The hash before the loop and the one after it count as rounds, so 5 iterations run this loop
    // three times. Any count up to 2 gives two rounds.
    for (int round = 2; round < secret.iterations; ++round)
        base = hashOf(base, hash);
    std::string key = hashOf(base, hash);
    // A 20-byte digest is 160 bits, so a 256-bit key takes one more and ends up 40 bytes long. The
    // cipher reads just the 32 it needs.
    for (int counter = 1; std::ssize(key) * 8 < secret.keyBits; ++counter)
        key += hashOf(std::to_string(counter) + base, hash);
    return key;
}

std::optional<std::string> transform(std::string input, Secret secret, Direction direction) {
    const EVP_MD* hash = EVP_get_digestbyname(secret.hashAlgorithm.c_str());
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(("aes-" + std::to_string(secret.keyBits) + "-cbc").c_str());
    // OpenSSL reads the vector through a bare pointer, so a shorter one would be read past its
    // end.
    if (!hash || !cipher || secret.initVector.size() != kBlockBytes)
        return std::nullopt;

    std::string key = deriveKey(secret, hash);
    // Padding adds up to one block: 16 bytes of text encrypt to 32.
    std::string output(input.size() + kBlockBytes, '\0');
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    int body = 0;
    int tail = 0;
    // When decrypting, the last call fails if the padding is malformed, as it usually is under a
    // wrong key.
    if (!EVP_CipherInit(context.get(), cipher, bytes(key), bytes(secret.initVector), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), bytes(output), &body, bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal(context.get(), bytes(output) + body, &tail))
        return std::nullopt;
    return output.substr(0, body + tail);
}

} // namespace

std::optional<std::string> Encrypt(const std::string& plainText, const Secret& secret) {
    auto encrypted = transform(plainText, secret, Direction::Encrypt);
    if (!encrypted)
        return std::nullopt;
    // Base64 takes 4 characters for each 3 bytes, and the encoder adds a terminating zero. Padded
    // output has at least 16 bytes, which need 25, so twice the size is enough; the resize then
    // cuts off the rest.
    std::string base64(encrypted->size() * 2, '\0');
    base64.resize(EVP_EncodeBlock(bytes(base64), bytes(*encrypted), static_cast<int>(encrypted->size())));
    return base64;
}

std::optional<std::string> Decrypt(const std::string& base64, const Secret& secret) {
    std::string encoded = base64;
    std::string encrypted(base64.size(), '\0');
    // The result is a multiple of 3: 24 characters give 18, which is cut below to the 16 bytes of
    // one block. Malformed Base64 gives a negative length.
    const int length = EVP_DecodeBlock(bytes(encrypted), bytes(encoded), static_cast<int>(encoded.size()));
    if (length < 0)
        return std::nullopt;
    // The decoder counts the padding characters as bytes.
    return transform(encrypted.substr(0, length - length % kBlockBytes), secret, Direction::Decrypt);
}

} // namespace spotkick::util::RijndaelAlgorithm
