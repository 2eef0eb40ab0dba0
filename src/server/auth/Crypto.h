#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace spotkick::server {

/// A number from 0 up to, but not including, `end` that nobody can predict.
std::size_t randomBelow(std::size_t end);

/// 20 letters and digits: the id of a player, a club, a room or a message.
std::string randomId();

/// 43 letters and digits, which is 256 bits: a key, a refresh token or a mail code.
std::string randomSecret();

/// SHA-256 in hexadecimal. Secrets are stored only in this form.
std::string digest(std::string_view secret);

/// HMAC-SHA-256 in hexadecimal.
std::string sign(std::string_view key, std::string_view message);

/// Takes the same time wherever the texts differ.
bool secretsEqual(std::string_view a, std::string_view b);

} // namespace spotkick::server
