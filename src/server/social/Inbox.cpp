/*
 * Keeps the players' inboxes, answers the calls on them and words the news feed. Messages come in
 * through deliver, which stamps the time, makes room and counts the message as unread; they leave
 * through removeMessage, through expireMessages, or when a newer one needs the room. After each of
 * these the unread count is at most the number of messages. A gift's prize travels as JSON text
 * inside its message, from welcome to claimModeratorGift. The news is no part of the inbox:
 * inboxFeed reads it on each call.
 */
#include "server/social/Inbox.h"

#include "core/Files.h"
#include "core/JsonRecord.h"
#include "server/accounts/CatchUp.h"
#include "server/accounts/ChestReply.h"
#include "server/functions/Call.h"
#include "server/social/TextTable.h"

namespace spotkick::server {

using namespace model;

namespace {

constexpr std::size_t kMaxMessages = 50;
constexpr std::size_t kMaxLanguageLength = 32;

// With 3 unread and 2 messages left, the count falls to 2.
void capUnread(UserInboxState& inbox) {
    inbox.newMsgCount = std::min(inbox.newMsgCount, static_cast<int>(inbox.messages.size()));
}

/// Gifts are not disposable, so a flood of other messages cannot push one out.
void dropOldestDisposable(UserInboxState& inbox) {
    // Takes the first disposable message as the oldest, so it relies on messages lying in order of
    // arrival. When none is disposable nothing goes, and the inbox grows past the limit.
    const auto oldest =
        std::ranges::find_if(inbox.messages, [](const auto& entry) { return entry.second->isDisposable; });
    if (oldest != inbox.messages.end())
        inbox.messages.erase(std::string(oldest->first));
}

std::string readNews(const Backend& backend) {
    if (auto own = readFile(backend.dataPath("news.json")))
        return std::move(*own);
    return readFile(assetPath("news.json")).value_or("");
}

} // namespace

void deliver(Account account, const std::string& key, Polymorphic<BaseInboxMessage> message) {
    UserInboxState& inbox = account.inbox();
    // Taking out the old message first means that replacing one of 50 pushes out no other.
    inbox.messages.erase(key);
    if (inbox.messages.size() >= kMaxMessages)
        dropOldestDisposable(inbox);

    message->sentTime = account.call().now();
    inbox.messages[key] = std::move(message);
    ++inbox.newMsgCount;
    expireMessages(account);
}

void removeMessage(Account account, const std::string& key) {
    account.inbox().messages.erase(key);
    capUnread(account.inbox());
}

void expireMessages(Account account) {
    // A message sent at 1000 with a lifeTime of 60 goes at 1060, the same moment for which the
    // loop below schedules the catch-up. A lifeTime of 0 never runs out.
    account.inbox().messages.eraseIf([now = account.call().now()](const auto& entry) {
        const BaseInboxMessage& message = *entry.second;
        return message.lifeTime > 0 && now - message.sentTime >= message.lifeTime;
    });
    capUnread(account.inbox());
    for (const auto& [key, message] : account.inbox().messages)
        if (message->lifeTime > 0)
            scheduleCatchUp(account, message->sentTime + message->lifeTime);
}

void welcome(Account account) {
    ModeratorInboxMessage message;
    message.action = ModeratorAction::ClaimGift;
    message.title = "MESSAGE_TITLE_WELCOME";
    message.desc = "MESSAGE_DESC_WELCOME";
    message.param = toDocumentText(PrizeData{.chestId = account.catalogue().newPlayer.welcomeChestId});
    deliver(account, "welcome", message);
}

Reply inboxCheck(Call& call) {
    call.account().inbox().newMsgCount = 0;
    return succeed();
}

Reply removeInboxMessage(Call& call) {
    removeMessage(call.account(), call.id("key"));
    return succeed();
}

Reply claimModeratorGift(Call& call) {
    Account account = call.account();
    const std::string& key = call.id("key");
    const auto* gift = dynamic_cast<const ModeratorInboxMessage*>(account.inbox().getMessageById(key));
    if (!gift || gift->action != ModeratorAction::ClaimGift)
        return refuse("no such gift");

    // Read before the removal, since gift points into the message that is about to go.
    const auto prize = fromJson<PrizeData>(gift->paramObj());
    removeMessage(account, key);
    const auto chest = account.grant(prize);
    return chest ? replyWith(std::vector{*chest}) : succeed();
}

Reply inboxFeed(Call& call) {
    const auto texts = TextTable::of(&LocalizationData::systemLang, call.text("lang", 0, kMaxLanguageLength));
    auto news = fromJson<OrderedMap<std::string, InboxFeed>>(parseJson(readNews(call.backend())));
    for (auto& [key, item] : news) {
        item.title = texts.text(item.title);
        item.detail = texts.text(item.detail);
        // An item with no date is as old as the player's account.
        if (item.sentTime == 0)
            item.sentTime = call.account().info().firstLoginTime;
    }
    return succeed().with("feed", toDocumentText(news));
}

} // namespace spotkick::server
