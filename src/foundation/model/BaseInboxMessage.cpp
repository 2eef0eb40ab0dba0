/*
 * Builds the title, description and button label of each kind of inbox message. Callers go through
 * the virtual methods of the base, and each kind supplies its translation keys and arguments.
 */
#include "foundation/model/BaseInboxMessage.h"

#include "core/JsonRecord.h"
#include "core/Markup.h"
#include "foundation/text/Translate.h"

namespace spotkick::model {

namespace {

// Shows up on screen if a kind lacks one of the three overrides.
constexpr const char* kNotSet = "NOT SET!!";

} // namespace

std::string BaseInboxMessage::titleStr() const {
    return kNotSet;
}

std::string BaseInboxMessage::descStr() const {
    return kNotSet;
}

std::string BaseInboxMessage::actionLabel() const {
    return kNotSet;
}

Json BaseInboxMessage::paramObj() const {
    // Parsed afresh on each call, so keep the result when reading several values.
    return parseJson(param);
}

std::string MatchChallengeInboxMessage::titleStr() const {
    // The texts are rich text, so markup characters in a sender's name must be escaped or they
    // would act as formatting.
    return Translate("MESSAGE_TITLE_MATCH_CHALLENGE", escapeMarkup(senderName));
}

std::string MatchChallengeInboxMessage::descStr() const {
    return Translate("MESSAGE_DESC_MATCH_CHALLENGE");
}

std::string MatchChallengeInboxMessage::actionLabel() const {
    return Translate("ACCEPT");
}

std::string FriendGiftInboxMessage::titleStr() const {
    return Translate("MESSAGE_TITLE_FRIEND_GIFT", escapeMarkup(senderName));
}

std::string FriendGiftInboxMessage::descStr() const {
    return Translate("MESSAGE_DESC_FRIEND_GIFT");
}

std::string FriendGiftInboxMessage::actionLabel() const {
    return Translate("GIFT_BACK");
}

std::string LinkInboxMessage::titleStr() const {
    return Translate("MESSAGE_TITLE_VISIT_LINK");
}

std::string LinkInboxMessage::descStr() const {
    return Translate("MESSAGE_DESC_VISIT_LINK");
}

std::string LinkInboxMessage::actionLabel() const {
    return Translate("VISIT");
}

std::string ModeratorInboxMessage::titleStr() const {
    // An empty title falls back to a stock key; otherwise the text may be a key or ready wording,
    // hence TranslateIfKey.
    return TranslateIfKey(title.empty() ? "MESSAGE_TITLE_MODERATOR" : title);
}

std::string ModeratorInboxMessage::descStr() const {
    return TranslateIfKey(desc.empty() ? "MESSAGE_DESC_MODERATOR" : desc);
}

std::string ModeratorInboxMessage::actionLabel() const {
    // Without an action the label is empty rather than a translated text.
    if (action == ModeratorAction::None)
        return {};
    return Translate(action == ModeratorAction::ClaimGift ? "CLAIM" : "SHOW");
}

std::string ClubInboxMessage::titleStr() const {
    return Translate(title);
}

std::string ClubInboxMessage::descStr() const {
    // The club's name is passed as an argument to the translated text, escaped for the same reason
    // as a sender's name.
    return Translate(desc, escapeMarkup(clubName));
}

std::string ClubInboxMessage::actionLabel() const {
    return Translate("VISIT");
}

} // namespace spotkick::model
