#pragma once

#include <string>

namespace spotkick::view {

/// One page of advice, with its texts translated.
struct Tip {
    std::string title;
    std::string desc;
    std::string imgPath;
};

} // namespace spotkick::view
