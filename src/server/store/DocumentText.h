#pragma once

#include "core/JsonWriter.h"

namespace spotkick::model {
struct UserGameState;
}

namespace spotkick::server {

/// A record as the JSON text that is stored, streamed, and put into replies, in place of what `text` held.
template <class T>
void writeDocumentText(std::string& text, const T& record) {
    text.clear();
    if (!appendJson(text, record))
        text = "null";
}

/// Leaves out the power-ups' level tables. They are the catalogue's, and would be four fifths of the document that
/// nearly every call reads and writes. The game gets them with its game data and keeps them.
void writeDocumentText(std::string& text, const model::UserGameState& state);

template <class T>
std::string toDocumentText(const T& record) {
    std::string text;
    writeDocumentText(text, record);
    return text;
}

template <class T>
void fromDocumentText(const std::string& text, T& record) {
    readJson(Json::parse(text), record);
}

} // namespace spotkick::server
