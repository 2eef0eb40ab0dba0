#pragma once

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/ClubMember.h"

#include <functional>
#include <optional>

// What the club views share around their requests.
namespace spotkick::view {

bool isOwnClub(std::string_view clubId);

/// Whether the player has a feature. If not, an alert with the text of `lockedKey` names the level that brings it.
bool requireFeature(std::string_view feature, std::string_view lockedKey);

/// Shows a notice about a player or a club, and counts the event if there is one.
void confirm(std::string_view noticeKey, std::string_view name, std::optional<ClubEventType> event = {});
/// A request's completion that does the same after a success, even if the asking view has gone by then.
std::function<void(bool)> confirmWith(std::string noticeKey, std::string name, std::optional<ClubEventType> event = {});

/// Opens the profile of a member or an applicant over the club's card.
void openMemberProfile(const model::ClubMember& member);

/// Takes a player who has just founded or joined a club to its card, in place of the suggestions.
void enterClub(const std::string& clubId);

} // namespace spotkick::view
