#pragma once

#include "engine/scene/Child.h"
#include "engine/text/Text.h"
#include "foundation/model/Club.h"
#include "foundation/widgets/Photo.h"

namespace spotkick::view {

/// One line of a club's news: a match played, or somebody who came or went.
class ClubFeedListItem : public Component {
public:
    void show(const model::ClubFeedItem& item);

private:
    Child<Text> txt{this, "txt"};
    Child<UserLogo> userLogo{this, "userLogo"};
    Child<Image> back{this, "back"};
};

} // namespace spotkick::view
