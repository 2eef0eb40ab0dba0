#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spotkick::model {

// Records as JSON text, for files that would rather not compile "core/JsonRecord.h". RecordText.cpp lists the types.

/// A record, or a list of records, read by field name. What cannot be read is logged and keeps its default.
template <class Record>
Record fromJsonText(std::string_view text);

template <class Record>
std::string toJsonText(const Record& record);

/// One member of a JSON object's text, such as a `param` field: a text as it is, a number in decimal, else empty.
std::string jsonTextMember(std::string_view objectText, std::string_view name);

} // namespace spotkick::model
