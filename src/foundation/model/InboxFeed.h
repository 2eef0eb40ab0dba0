#pragma once

#include "core/Describe.h"

#include <string>

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(InboxFeedType, Plain, Link)

/// A news item in the inbox.
struct InboxFeed {
    std::string title;
    std::string detail;
    std::string imgURLName;
    InboxFeedType type{};
    int sentTime = 0;
    std::string param; ///< JSON text; a link has its address under "url".
};
BOOST_DESCRIBE_STRUCT(InboxFeed, (), (title, detail, imgURLName, type, sentTime, param))

} // namespace spotkick::model
