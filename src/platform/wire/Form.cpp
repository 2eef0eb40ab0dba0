/*
 * Translates between lists of named fields and URL-encoded form bodies. Encoding escapes names and
 * values before joining them, and decoding splits at the separators before undoing escapes, so an
 * escaped "&" or "=" stays part of its text.
 */
#include "platform/wire/Form.h"

#include "core/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace spotkick::platform {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8 is checked after unescaping, since "%FF" is plain ASCII until it is decoded.
std::optional<std::string> decodeText(std::string_view text) {
    // Most fields are plain ASCII, with nothing to undo.
    if (text.find_first_of("%+") == std::string_view::npos && isAscii(text))
        return std::string(text);
    auto decoded = urlDecode(text);
    return decoded && (isAscii(*decoded) || isValidUtf8(*decoded)) ? decoded : std::nullopt;
}

} // namespace

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::optional<std::string> urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // The length test catches an escape cut off by the end, as in "%4". The pointer test
        // catches "%4G", where parsing stops at the G.
        if (digits.size() != 2 || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end())
            return std::nullopt;
        decoded += static_cast<char>(byte);
        // Skips the two digits; the loop's own step passes the "%".
        i += digits.size();
    }
    return decoded;
}

std::string encodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Even a field with an empty name and value adds "=", so the body is empty only before the
        // first field.
        if (!body.empty())
            body += '&';
        body += urlEncode(name) + '=' + urlEncode(value);
    }
    return body;
}

std::optional<Form> decodeForm(std::string_view body) {
    Form form;
    // Room for every field at once, rather than growing the list as they come.
    constexpr std::size_t kMostFieldsReserved = 16;
    // The cap keeps a body of nothing but "&" from reserving a pair for every byte.
    form.reserve(std::min<std::size_t>(std::ranges::count(body, '&') + 1, kMostFieldsReserved));
    while (!body.empty()) {
        const std::string_view field = body.substr(0, body.find('&'));
        // Drops the "&" as well, except after the last field, which has none.
        body.remove_prefix(std::min(field.size() + 1, body.size()));
        if (field.empty())
            continue;

        const std::size_t equals = field.find('=');
        auto name = decodeText(field.substr(0, equals));
        // A field without "=" is a name with an empty value. Only the first "=" splits, so "a=b=c"
        // gives "a" the value "b=c".
        auto value = decodeText(equals == std::string_view::npos ? "" : field.substr(equals + 1));
        if (!name || !value)
            return std::nullopt;
        form.emplace_back(std::move(*name), std::move(*value));
    }
    return form;
}

// The result points into `form`, so it lasts only while the form lives and its list is unchanged.
const std::string* findField(const Form& form, std::string_view name) {
    const auto field = std::ranges::find(form, name, &Form::value_type::first);
    return field == form.end() ? nullptr : &field->second;
}

} // namespace spotkick::platform
