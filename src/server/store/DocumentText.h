#pragma once

#include "core/JsonRecord.h"

namespace spotkick::server {

/// A record as the JSON text that is stored, streamed, and put into replies.
template <class T>
std::string toDocumentText(const T& record) {
    return dumpJson(toJson(record));
}

template <class T>
void fromDocumentText(const std::string& text, T& record) {
    readJson(Json::parse(text), record);
}

} // namespace spotkick::server
