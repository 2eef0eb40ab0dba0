/*
 * Answers the calls that show a player's profile or report a player or a club. A profile is asked
 * for by user id or by short id; a short id is tidied and looked up in the store for the user id,
 * and both ways then meet in profileOf. Reports of both kinds end in fileReport, which keeps them
 * apart by the kind in the record's path.
 */
#include "server/social/Profiles.h"

#include "foundation/model/ReservedRecords.h"
#include "foundation/text/Casing.h"
#include "server/accounts/NewAccount.h"
#include "server/clubs/StoredClub.h"
#include "server/functions/Call.h"

namespace spotkick::server {
namespace {

constexpr std::size_t kMaxTypedIdLength = 256;
constexpr std::size_t kMaxReportLength = 200;

/// Players paste short ids with blanks around them, and type them in either case.
std::string tidyShortId(std::string typed) {
    std::erase(typed, ' ');
    return ToKey(typed);
}

Reply profileOf(Account account) {
    Reply reply = succeed().with("teamInfo", toDocumentText(account.team()));
    if (auto club = StoredClub::of(account))
        return std::move(reply).with("clubInfo", toDocumentText(club->info()));
    return reply;
}

/// A player's latest report on a subject replaces the one before.
Reply fileReport(Call& call, std::string_view kind, const std::string& reportedId) {
    call.store().edit<model::UserReport>(fmt::format("reports/{}/{}/{}", kind, reportedId, call.uid())) = {
        .report = call.text("report", 0, kMaxReportLength), .reporterId = call.uid(), .time = call.now()};
    return succeed();
}

} // namespace

Account accountOfShortId(Call& call) {
    // The length limit is given for the text as typed, so pasted blanks count towards it.
    const std::string shortId = tidyShortId(call.text("shId", 0, kMaxTypedIdLength));
    const auto* uid = call.store().peek<std::string>(shortIdPath(shortId));
    // Throwing ends the call here, so callers get an account without checking for a missing one.
    if (!uid)
        throw Refusal{refuseWith(ServerResponseCodes::NoUserWithShId)};
    return {call, *uid};
}

Reply userProfile(Call& call) {
    return profileOf({call, call.id("fid")});
}

Reply userProfileByShId(Call& call) {
    return profileOf(accountOfShortId(call));
}

Reply reportUser(Call& call) {
    return fileReport(call, "users", Account(call, call.id("reportedId")).uid());
}

Reply reportClub(Call& call) {
    return fileReport(call, "clubs", StoredClub(call, call.id("reportedId")).id());
}

} // namespace spotkick::server
