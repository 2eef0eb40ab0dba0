/*
 * Fills a news row with a shortened text, a picture and a handler for its button.
 */
#include "screens/social/inbox/InboxFeedItem.h"

#include "core/Markup.h"
#include "core/Utf8.h"

namespace spotkick::view {

constexpr size_t kSummaryLength = 80;

SPOTKICK_COMPONENT(InboxFeedItem);

std::string builtInPictureOf(const model::InboxFeed& feed) {
    return feed.type == model::InboxFeedType::Link ? "FeedLink" : "FeedPlain";
}

std::string InboxFeedItem::summaryOf(std::string_view detail) {
    const std::u32string characters = decodeUtf8(plainText(detail));
    // Cuts by code point, so no UTF-8 sequence is split, and escapes afterwards, so no escape is
    // cut. 80 characters stay whole; 81 become 80 and three dots.
    return escapeMarkup(encodeUtf8(characters.substr(0, kSummaryLength))) +
           (characters.size() > kSummaryLength ? "..." : "");
}

void InboxFeedItem::show(const model::InboxFeed& feed, std::function<void()> onRead) {
    showTexts(feed.title, summaryOf(feed.detail), feed.sentTime);
    loadImage(feed.imgURLName, builtInPictureOf(feed));
    readBtn->onClick.clear();
    readBtn->onClick.connect(std::move(onRead));
}

} // namespace spotkick::view
