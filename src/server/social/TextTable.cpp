/*
 * Picks a language table and looks up texts in it, falling back to the first language and to the
 * key itself.
 */
#include "server/social/TextTable.h"

#include "core/JsonRecord.h"
#include "foundation/text/Placeholders.h"

namespace spotkick::server {
namespace {

Json readTables() {
    Json tables;
    for (const auto& [name, text] : readLangBundle())
        tables[name] = parseJson(text);
    return tables;
}

} // namespace

TextTable TextTable::of(std::string LocalizationData::*field, std::string_view value) {
    // Read once, on the first call, and kept until the program ends, since a TextTable holds only
    // a reference to its table.
    static const Json tables = readTables();
    const auto languages = gameLanguages();
    const auto language = std::ranges::find(languages, value, field);
    return TextTable(jsonMember(tables, (language == languages.end() ? languages.front() : *language).name));
}

std::string TextTable::text(const std::string& key, std::span<const std::string> args) const {
    const Json& entry = jsonMember(table, key);
    return entry.is_string() ? fillPlaceholders(entry.get<std::string>(), args).value_or(key) : key;
}

} // namespace spotkick::server
