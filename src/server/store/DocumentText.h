#pragma once

#include "core/JsonWriter.h"

namespace spotkick::model {
struct UserGameState;
}

namespace spotkick::server {

/// A record as the JSON text that is stored, streamed, and put into replies.
template <class T>
std::string toDocumentText(const T& record) {
    return jsonText(record);
}

/// Leaves out the power-ups' level tables. They are the catalogue's, and would be four fifths of the document that
/// nearly every call reads and writes. The game gets them with its game data and keeps them.
std::string toDocumentText(const model::UserGameState& state);

template <class T>
void fromDocumentText(const std::string& text, T& record) {
    readJson(Json::parse(text), record);
}

} // namespace spotkick::server
