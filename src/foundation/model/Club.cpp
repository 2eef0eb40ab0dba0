/*
 * Answers role questions from the member map and builds the rich text of a player's name.
 */
#include "foundation/model/Club.h"

#include "core/Markup.h"

#include <fmt/core.h>

namespace spotkick::model {

bool Club::hasRole(std::string_view userId, ClubMemberRole role) const {
    // A user who is not in `members` has no role at all, even with a join request pending.
    const ClubMember* member = members.find(userId);
    return member && member->role == role;
}

std::string Club::NameWithClubTag(std::string_view name, std::string_view clubTag) {
    if (clubTag.empty())
        return escapeMarkup(name);
    return fmt::format("[{}] <color=#FFC100>{}</color>", escapeMarkup(clubTag), escapeMarkup(name));
}

} // namespace spotkick::model
