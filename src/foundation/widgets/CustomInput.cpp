/*
 * Checks typed text against the rule for its kind of field and, if the caller wishes, shows an
 * alert that gives the reason. Names and tags are tidied first and judged in that form, while the
 * other kinds are judged as typed. The text in the field itself is left as it was.
 */
#include "foundation/widgets/CustomInput.h"

#include "core/Utf8.h"
#include "foundation/text/NameRule.h"
#include "foundation/ui/AlertPopup.h"

namespace spotkick::view {
namespace {

/// Something, one "@", something, a dot, something; and no blank.
bool looksLikeEmail(std::string_view text) {
    const size_t at = text.find('@');
    if (at == 0 || at == text.npos || at != text.rfind('@') || text.find_first_of(" \t\r\n") != text.npos)
        return false;
    const size_t dot = text.find('.', at + 2);
    return dot != text.npos && dot + 1 < text.size();
}

int leastLength(CustomInputType type) {
    return type == CustomInputType::ShId ? 13 : type == CustomInputType::Tag ? 2 : 4;
}

bool isShownToOthers(CustomInputType type) {
    return type == CustomInputType::Name || type == CustomInputType::Tag;
}

} // namespace

SPOTKICK_COMPONENT(CustomInput);

bool CustomInput::isValid(CustomInputType type, Check check) const {
    const bool email = type == CustomInputType::Email;
    // As the server will keep it, so that what passes here is not refused there.
    const std::string kept = isShownToOthers(type) ? tidyName(text()) : text();
    // Typed text that tidies away to a blank name gets a message of its own. An empty field goes
    // on to the length check.
    if (isShownToOthers(type) && isBlankName(kept) && !text().empty()) {
        if (check.showAlert)
            showAlert(Translate("NAME_NOT_ALLOWED"));
        return false;
    }
    if (email ? looksLikeEmail(kept) : nameLength(kept) >= static_cast<std::size_t>(leastLength(type)))
        return true;
    const std::string_view usual = email ? "INVALID_EMAIL_ALERT" : "LETTER_COUNT_INVALID";
    if (check.showAlert)
        showAlert(Translate(check.customAlertDesc.empty() ? usual : check.customAlertDesc, leastLength(type)));
    return false;
}

} // namespace spotkick::view
