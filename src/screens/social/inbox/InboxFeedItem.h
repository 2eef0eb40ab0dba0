#pragma once

#include "engine/controls/Button.h"
#include "foundation/model/InboxFeed.h"
#include "screens/social/inbox/InboxEntry.h"

namespace spotkick::view {

/// A news item in the inbox, with the beginning of its text.
class InboxFeedItem : public InboxEntry {
public:
    void show(const model::InboxFeed& feed, std::function<void()> onRead);

    /// The text without its markup, cut short when it is long.
    static std::string summaryOf(std::string_view detail);

private:
    Child<Button> readBtn{this, "readBtn"};
};

/// The picture under inbox/ for a news item that names none.
std::string builtInPictureOf(const model::InboxFeed& feed);

} // namespace spotkick::view
