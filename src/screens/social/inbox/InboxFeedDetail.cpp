/*
 * Shows one news item in full and offers a button when the item carries a web address to visit.
 */
#include "screens/social/inbox/InboxFeedDetail.h"

#include "core/JsonRecord.h"
#include "core/Log.h"
#include "screens/social/inbox/InboxActions.h"
#include "screens/social/inbox/InboxFeedItem.h"

namespace spotkick::view {

using model::InboxFeedType;

SPOTKICK_COMPONENT(InboxFeedDetail);

void InboxFeedDetail::show(const model::InboxFeed& feed) {
    showTexts(feed.title, feed.detail, feed.sentTime);
    loadImage(feed.imgURLName, builtInPictureOf(feed));
    scroll->setOffset(0);

    const Json param = parseJson(feed.param);
    // The key is read only after contains has found it, and a value that is not a string counts as
    // no link.
    const bool leadsToPage = feed.type == InboxFeedType::Link && param.contains("url") && param["url"].is_string();
    actionBtn->setActive(leadsToPage);
    // The panel is used again for other items, whose handlers would otherwise add up.
    actionBtn->onClick.clear();
    if (leadsToPage)
        actionBtn->onClick.connect([url = param["url"].get<std::string>()] { visitPage(url); });
    if (feed.type != InboxFeedType::Link && feed.type != InboxFeedType::Plain)
        log::warning("unknow InboxFeed Type: {}", static_cast<int>(feed.type));
}

} // namespace spotkick::view
