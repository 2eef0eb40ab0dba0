#pragma once

#include "core/Json.h"

#include <nlohmann/json.hpp>

namespace spotkick::server {

/// A record as the JSON text that is stored, streamed, and put into replies.
template <class T>
std::string toDocumentText(const T& record) {
    return Json(record).dump();
}

template <class T>
void fromDocumentText(const std::string& text, T& record) {
    Json::parse(text).get_to(record);
}

} // namespace spotkick::server
