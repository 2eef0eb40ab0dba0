/*
 * Turns a club news item into a coloured line with the logo of the person concerned. The item's
 * type picks the translation and the background, while names and scores are read from its JSON
 * parameters. Text and colour are worked out together, so a reused row gets both anew.
 */
#include "screens/social/club/ClubFeedListItem.h"

#include "foundation/model/RecordText.h"
#include "foundation/text/Casing.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/GameColors.h"

#include <charconv>

namespace spotkick::view {
namespace {

using model::ClubFeedItemType;

struct Line {
    std::string text;
    Color color;
};

/// In capitals, but for what fills it, such as a name, which is shown as its owner wrote it.
std::string upperLine(std::string_view key, const std::vector<std::string>& fillers) {
    // The translation is capitalised while it still holds numbered placeholders, which capitals do
    // not alter. A text "{0} joined" becomes "{0} JOINED", and with the name Ann it ends as "Ann
    // JOINED".
    std::vector<std::string> placeholders;
    for (size_t i = 0; i < fillers.size(); ++i)
        placeholders.push_back("{" + std::to_string(i) + "}");
    const std::string line = ToUpper(TranslateWith(key, placeholders));
    // If filling yields no value, the line is shown with its placeholders.
    return fillPlaceholders(line, fillers).value_or(line);
}

Line lineOf(const model::ClubFeedItem& item) {
    const auto value = [&item](std::string_view name) { return escapeMarkup(model::jsonTextMember(item.param, name)); };
    // The value is escaped before the colour tag is put around it, so markup in a name cannot mix
    // with the tag.
    const auto lit = [&value](std::string_view name) { return "<color=#FFC100>" + value(name) + "</color>"; };
    switch (item.type) {
    case ClubFeedItemType::MatchOver:
        return {upperLine("CLUB_FEED_MATCHOVER", {lit("name"), lit("score"), lit("rivalName"), lit("rivalScore")}),
                GameColors::White};
    case ClubFeedItemType::MemberJoin:
        return {upperLine("CLUB_FEED_MEMBER_JOINED", {value("name")}), GameColors::LightGreen};
    case ClubFeedItemType::MemberKick: return {upperLine("CLUB_FEED_MEMBER_KICKED", {value("name")}), GameColors::Red};
    case ClubFeedItemType::MemberLeave: return {upperLine("CLUB_FEED_MEMBER_LEAVE", {value("name")}), GameColors::Red};
    }
    // Rows are reused, so news of an unknown kind must not keep the line that was there before.
    return {value("name"), GameColors::White};
}

} // namespace

SPOTKICK_COMPONENT(ClubFeedListItem);

void ClubFeedListItem::show(const model::ClubFeedItem& item) {
    const std::string logoText = model::jsonTextMember(item.param, "logo");
    int logo = 0;
    // An empty or non-numeric text leaves the logo at 0, and "17" gives 17.
    std::from_chars(logoText.data(), logoText.data() + logoText.size(), logo);
    userLogo->show(logo);

    const Line line = lineOf(item);
    txt->setText(line.text);
    back->color = line.color;
}

} // namespace spotkick::view
