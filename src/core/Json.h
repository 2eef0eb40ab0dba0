#pragma once

#include <nlohmann/json_fwd.hpp>

namespace spotkick {

/// JSON whose objects keep their keys in the order of insertion. Source files include <nlohmann/json.hpp> to use it.
using Json = nlohmann::ordered_json;

} // namespace spotkick
