#pragma once

#include "core/Json.h"
#include "foundation/text/LocalizationData.h"

#include <span>

namespace spotkick::server {

/// One of the game's language tables, for the texts that the server words itself: news and mail.
class TextTable {
public:
    /// The table of the language whose `field` has that value, or else the English one.
    static TextTable of(std::string LocalizationData::*field, std::string_view value);

    /// A key that the table lacks is taken for a ready text.
    std::string text(const std::string& key, std::span<const std::string> args = {}) const;

private:
    explicit TextTable(const Json& table) : table(table) {}

    const Json& table;
};

} // namespace spotkick::server
