#pragma once

#include <string_view>

namespace spotkick::model {

/// Begins the id of a row that the back end has made up to fill a season board.
constexpr std::string_view kBotIdPrefix = "bot-";

} // namespace spotkick::model
