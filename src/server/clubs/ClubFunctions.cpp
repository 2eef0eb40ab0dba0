/*
 * Answers the club requests: founding, editing, listing, joining, leaving and managing members. A
 * request to join a private club is kept twice, among the club's `joinRequests` and among the
 * applicant's applications, where the price paid is recorded; `closeApplication` removes both
 * together. A player who enters a club by any route first has the other waiting requests refunded.
 * Handlers refuse either by returning a reply or by throwing out of a helper.
 */
#include "server/clubs/ClubFunctions.h"

#include "foundation/text/Casing.h"
#include "server/clubs/StoredClub.h"
#include "server/functions/Call.h"
#include "server/seasons/Seasons.h"
#include "server/social/Inbox.h"

namespace spotkick::server {

using namespace model;
using enum ClubMemberRole;

namespace {

constexpr int kLastLogo = 29;
constexpr std::size_t kMaxClubsListed = 20;

/// What the player paid with each request that still waits, by club id.
using Applications = OrderedMap<std::string, RequirementData>;

// The reference leads into the call's store, not into the account passed by value, so changes made
// through it count.
Applications& applicationsOf(Account account) {
    return account.call().store().edit<Applications>("private/" + account.uid() + "/clubApplications");
}

/// Takes a request off both sides' books and returns what was paid with it.
RequirementData closeApplication(StoredClub& club, Account applicant) {
    // Erasing comes first and must find something, so a request that is already closed cannot be
    // refunded a second time.
    require(club.joinRequests().erase(applicant.uid()), "no such request");
    // The payment is copied out before the entry that holds it is erased.
    const RequirementData paid = applicationsOf(applicant)[club.id()];
    applicationsOf(applicant).erase(club.id());
    return paid;
}

void refundApplication(StoredClub& club, Account applicant) {
    const RequirementData paid = closeApplication(club, applicant);
    applicant.grant({.golds = paid.golds, .diamonds = paid.diamonds});
}

void refundAllApplications(Account applicant) {
    // The loop goes over `keys()` rather than the map itself, because each refund erases an entry
    // from that map.
    for (const std::string& clubId : applicationsOf(applicant).keys()) {
        StoredClub club(applicant.call(), clubId);
        refundApplication(club, applicant);
    }
}

/// The club of the field "clubId", in which the caller must have that role or a higher one.
StoredClub clubLedByCaller(Call& call, ClubMemberRole lowestRole) {
    const UserGameState& game = call.account().game();
    // A lower value means a higher role, so asking for `ViceCaptain` lets the captain through as
    // well. The club named in the request must also be the caller's own.
    require(game.clubId == call.id("clubId") && game.clubRole <= lowestRole, "the caller's role does not allow it");
    return {call, game.clubId};
}

Account otherMember(StoredClub& club) {
    Call& call = club.call();
    const std::string& uid = call.id("fid");
    // Leaving out the caller keeps captains from kicking themselves or changing their own role.
    require(uid != call.uid() && club.members().contains(uid), "no such other member");
    return {call, uid};
}

void readClubForm(const Call& call, ClubInfo& info) {
    info.name = call.name("name", kClubNameRule);
    info.slogan = call.name("slogan", kClubSloganRule);
    info.tag = call.name("tag", kClubTagRule);
    info.logo = call.integer("logo", 0, kLastLogo);
    info.isPrivate = call.flag("isPrivate");
}

void notify(Account account, StoredClub& club, const char* title, const char* desc) {
    auto message = noticeOf<ClubInboxMessage>();
    message.title = title;
    message.desc = desc;
    message.clubName = club.info().name;
    message.clubId = club.id();
    // Notices from the same club to a player share one id, made from the club's.
    deliver(account, "club-" + club.id(), message);
}

void admit(StoredClub& club, Account account, ClubMemberRole role) {
    // Every route into a club passes through here, so the limit on members is checked at the
    // moment of entry, even for a request that was accepted.
    if (club.isFull())
        throw Refusal{refuseWith(ServerResponseCodes::ClubMemberListFull)};
    club.admit(account, role);
}

// Puts a request on both books once it is paid for. All refusals come before the payment, so a
// player who is turned away for a duplicate, a full club or too many open requests on either side
// is not charged.
void apply(StoredClub& club, Account applicant, const RequirementData& paid) {
    if (club.joinRequests().contains(applicant.uid()))
        throw Refusal{refuseWith(ServerResponseCodes::ClubAlreadySentJoin)};
    if (club.isFull())
        throw Refusal{refuseWith(ServerResponseCodes::ClubMemberListFull)};
    if (club.joinRequests().size() >= kMaxApplicants || applicationsOf(applicant).size() >= kMaxApplications)
        throw Refusal{refuseWith(ServerResponseCodes::JoinClubListFull)};

    applicant.pay(paid);
    // The price is stored with the request, so a refund returns what was paid even if the
    // catalogue's price has changed since.
    applicationsOf(applicant)[club.id()] = paid;
    club.joinRequests()[applicant.uid()] = memberCardOf(applicant, {.role = MemberCandidate});
}

Reply listClubs(Call& call, const std::string& sought) {
    std::vector<std::string> ids = StoredClub::find(call, sought, kMaxClubsListed);
    // Only the order is shuffled; which clubs are listed was settled by the search.
    call.random().shuffle(ids);
    std::vector<Club> cards;
    for (const std::string& id : ids)
        cards.push_back(StoredClub(call, id).card());
    return succeed().with("clubs", toDocumentText(cards));
}

} // namespace

Reply createClub(Call& call) {
    Account account = call.account();
    if (!account.game().unlockedFeatures.ClubCreate || !account.game().clubId.empty())
        return refuse("the caller cannot found a club");

    StoredClub club = StoredClub::create(call);
    readClubForm(call, club.info());
    // Refunds come before the fee, so gold and diamonds tied up in waiting requests can help to
    // pay it.
    refundAllApplications(account);
    account.pay(account.catalogue().config.clubCreateRequires);
    admit(club, account, Captain);

    Club founded = club.card();
    founded.members = club.members();
    return succeed().with("club", toDocumentText(founded));
}

Reply updateClubInfo(Call& call) {
    StoredClub club = clubLedByCaller(call, Captain);
    // The form is read before the fee is taken, and the whole form is read each time, so an edit
    // has to send every field and not just those that change.
    readClubForm(call, club.info());
    call.account().pay(call.catalogue().config.clubEditRequires);
    club.refreshBadges();
    return succeed();
}

Reply getClubDetail(Call& call) {
    StoredClub club(call, call.id("clubId"));
    const SeasonClubRecord seasonRecord = seasonOfClub(call, club.id());
    Club detail = club.card();
    detail.seasonRecord = seasonRecord;
    detail.members = club.members();
    if (call.flag("joinsInclude")) {
        // Those who do not answer requests learn only whether their own is waiting.
        detail.joinRequests = club.joinRequests();
        // `detail` holds its own copy of the requests, so filtering it leaves those stored with
        // the club untouched.
        if (!detail.isCaptain(call.uid()) && !detail.isViceCaptain(call.uid()))
            detail.joinRequests.eraseIf([&call](const auto& entry) { return entry.first != call.uid(); });
    }
    return succeed().with("club", toDocumentText(detail));
}

Reply getClubsByName(Call& call) {
    const std::string sought = ToKey(call.text("clubName", 1, 2 * kClubNameRule.longest));
    return listClubs(call, sought);
}

Reply getClubSuggestions(Call& call) {
    // An empty search text is how suggestions share the listing with the search by name.
    return listClubs(call, "");
}

Reply joinClub(Call& call) {
    Account account = call.account();
    StoredClub club(call, call.id("clubId"));
    if (!account.game().unlockedFeatures.ClubJoin || !account.game().clubId.empty())
        return refuse("the caller cannot join a club");

    const RequirementData& price = account.catalogue().config.clubJoinRequires;
    // A private club takes the price now and leaves the player waiting, with any other requests
    // still open. An open club refunds those requests, takes the price and admits the player at
    // once.
    if (club.info().isPrivate) {
        apply(club, account, price);
    } else {
        refundAllApplications(account);
        account.pay(price);
        admit(club, account, MemberCandidate);
    }
    return succeed();
}

Reply joinClubCancel(Call& call) {
    StoredClub club(call, call.id("clubId"));
    // A caller without a waiting request is refused inside `closeApplication`, before anything is
    // granted.
    refundApplication(club, call.account());
    return succeed();
}

Reply joinClubAccept(Call& call) {
    StoredClub club = clubLedByCaller(call, ViceCaptain);
    Account applicant(call, call.id("fid"));
    // This request is closed without a refund, since its payment is the price of joining. It must
    // happen before the next line, which would otherwise pay it back along with the others.
    closeApplication(club, applicant);
    refundAllApplications(applicant);
    admit(club, applicant, MemberCandidate);
    notify(applicant, club, "MESSAGE_TITLE_CLUB_ACCEPTED", "MESSAGE_DESC_CLUB_ACCEPTED");
    return succeed();
}

Reply joinClubReject(Call& call) {
    StoredClub club = clubLedByCaller(call, ViceCaptain);
    Account applicant(call, call.id("fid"));
    // Unlike acceptance, rejection returns the payment, and the applicant's requests to other
    // clubs stay open.
    refundApplication(club, applicant);
    notify(applicant, club, "MESSAGE_TITLE_CLUB_REJECTED", "MESSAGE_DESC_CLUB_REJECTED");
    return succeed();
}

Reply leaveClub(Call& call) {
    auto club = StoredClub::of(call.account());
    if (!club)
        return refuse("the caller has no club");

    // When the last member goes, nobody is left to answer the waiting requests, so they are
    // refunded before the release.
    if (club->members().size() == 1) {
        for (const std::string& uid : club->joinRequests().keys()) {
            Account applicant(call, uid);
            refundApplication(*club, applicant);
        }
    }
    club->release(call.account(), ClubFeedItemType::MemberLeave);
    return succeed();
}

Reply kickFromClub(Call& call) {
    StoredClub club = clubLedByCaller(call, Captain);
    Account member = otherMember(club);
    club.release(member, ClubFeedItemType::MemberKick);
    notify(member, club, "MESSAGE_TITLE_CLUB_KICKED", "MESSAGE_DESC_CLUB_KICKED");
    return succeed();
}

Reply assignMemberRole(Call& call) {
    StoredClub club = clubLedByCaller(call, ViceCaptain);
    Account member = otherMember(club);
    // The range starts at `ViceCaptain`, so this request cannot make anyone captain.
    const auto role = static_cast<ClubMemberRole>(
        call.integer("memberRole", static_cast<int>(ViceCaptain), static_cast<int>(Member)));
    // A vice captain may only assign `Member`, and only to someone who ranks no higher than that,
    // so one vice captain cannot demote another. The captain is free of both limits.
    const bool isWithinAViceCaptainsRights = role == Member && member.game().clubRole >= Member;
    if (call.account().game().clubRole != Captain && !isWithinAViceCaptainsRights)
        return refuse("the caller's role does not allow it");

    club.assignRole(member, role);
    return succeed();
}

} // namespace spotkick::server
