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

/// The tree of a stored text, as `Json::parse` gives it, in a quarter of the time for a document of offers: the
/// library adds each member to its object as it comes, and an object of ordered members, whose keys cannot be moved,
/// copies all that it holds, members within members, each time that it grows. Throws `std::runtime_error` when the
/// text is not JSON.
Json parseDocumentText(std::string_view text);

template <class T>
void fromDocumentText(const std::string& text, T& record) {
    readJson(parseDocumentText(text), record);
}

} // namespace spotkick::server
