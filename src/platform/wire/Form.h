#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace spotkick::platform {

/// The fields of a URL-encoded form, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes everything but letters, digits and "-._~".
std::string urlEncode(std::string_view text);

/// Undoes `urlEncode` and reads "+" as a blank. Nothing when an escape is broken.
std::optional<std::string> urlDecode(std::string_view text);

std::string encodeForm(const Form& form);

/// Nothing when an escape is broken or a name or value is not UTF-8.
std::optional<Form> decodeForm(std::string_view body);

/// The first field of that name, or null.
const std::string* findField(const Form& form, std::string_view name);

} // namespace spotkick::platform
