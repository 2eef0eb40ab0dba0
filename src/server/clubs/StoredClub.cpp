/*
 * Keeps a club as several documents under its id, with an index entry that marks the club as
 * existing. The accessors open a document for editing in the call's transaction, so a change is
 * made by writing through the reference they return. Membership is recorded twice, in the club's
 * member list and in the player's own game state, and admitting, releasing and assigning a role
 * write both sides. Admitting and releasing also recount the totals in the club's info, which
 * decide whether a search offers the club.
 */
#include "server/clubs/StoredClub.h"

#include "foundation/text/Casing.h"
#include "server/auth/Crypto.h"
#include "server/functions/Call.h"

namespace spotkick::server {

using namespace model;

namespace {

constexpr std::size_t kMaxFeedItems = 30;

/// Holds an entry for each club, so that they can be listed without reading them.
const std::string kIndex = "clubIds/";

const std::string kClubs = "clubs/", kInfo = "/info";

/// Keyed, unlike the game's list, so that a listener can tell a new item from those it has.
using Feed = OrderedMap<std::string, ClubFeedItem>;

// The lower role value ranks first, and between equal roles the earlier join time, so the smallest
// entry is the one to succeed a captain: of two equals who joined at 100 and 200, the first.
bool ranksHigher(const ClubMembers::Entry& a, const ClubMembers::Entry& b) {
    return std::tie(a.second.role, a.second.joinTime) < std::tie(b.second.role, b.second.joinTime);
}

} // namespace

StoredClub::StoredClub(Call& call, std::string id) : running(&call), clubId(std::move(id)) {
    require(call.store().exists(kIndex + clubId), "no such club");
}

// A player whose clubId has no index entry gets the constructor's refusal, not an empty result.
std::optional<StoredClub> StoredClub::of(Account account) {
    const std::string& id = account.game().clubId;
    return id.empty() ? std::nullopt : std::optional(StoredClub(account.call(), id));
}

StoredClub StoredClub::create(Call& call) {
    const std::string id = randomId();
    // The index entry has to come first, since the constructor refuses an id without one.
    call.store().edit<bool>(kIndex + id) = true;
    StoredClub club(call, id);
    club.info() = {.id = id, .creationTime = call.now(), .memberLimit = kMemberLimit};
    club.stats() = {};
    club.season() = {};
    return club;
}

std::vector<std::string> StoredClub::allIds(Call& call) {
    std::vector<std::string> ids = call.store().list(kIndex);
    for (std::string& id : ids)
        id.erase(0, kIndex.size());
    return ids;
}

std::vector<std::string> StoredClub::find(Call& call, const std::string& sought, std::size_t limit) {
    std::vector<std::string> ids = call.store().find(sought, limit, call.random().next());
    // Cuts the id out of the info document's path: "clubs/abc/info" has 14 characters, less 6 in
    // front and 5 behind, which leaves "abc".
    for (std::string& path : ids)
        path = path.substr(kClubs.size(), path.size() - kClubs.size() - kInfo.size());
    return ids;
}

// Calls info() for its side effect, which is to register the document with the store's search.
void StoredClub::makeAllFindable(Call& call) {
    for (const std::string& id : allIds(call))
        if (!call.store().isFindable(kClubs + id + kInfo))
            StoredClub(call, id).info();
}

template <class Part>
Part& StoredClub::part(const char* name) {
    return call().store().edit<Part>(fmt::format("clubs/{}/{}", clubId, name));
}

ClubInfo& StoredClub::info() {
    // The line break keeps a search from matching across the end of the name and the start of the
    // tag. A club with 29 of 30 members is offered, one with 30 is not.
    call().store().keepFindable<ClubInfo>(kClubs + clubId + kInfo, [](const ClubInfo& info) {
        return Finding{.key = ToKey(info.name) + '\n' + ToKey(info.tag),
                       .offered = info.memberCount < info.memberLimit};
    });
    return part<ClubInfo>("info");
}

TeamStats& StoredClub::stats() {
    return part<TeamStats>("stats");
}

Season& StoredClub::season() {
    return part<Season>("clubSeason");
}

ClubMembers& StoredClub::members() {
    return part<ClubMembers>("members");
}

ClubMembers& StoredClub::joinRequests() {
    return part<ClubMembers>("joinRequests");
}

Club StoredClub::card() {
    return {.info = info(), .stats = stats(), .clubSeason = season()};
}

void StoredClub::admit(Account account, ClubMemberRole role) {
    // Replaces the whole entry, so the role and the card's other fields must be filled in after
    // it.
    members()[account.uid()] = {.joinTime = call().now(), .seasonRecord = {.userId = account.uid()}};
    assignRole(account, role);
    refreshMember(account);
    giveBadge(account);
    post(ClubFeedItemType::MemberJoin, account, Json::object());
}

void StoredClub::release(Account account, ClubFeedItemType why) {
    // Read before the role is reset below, or the club would be left without a successor.
    const bool wasCaptain = account.game().clubRole == ClubMemberRole::Captain;
    UserGameState& game = account.game();
    game.clubId.clear();
    game.clubRole = ClubMemberRole::Member;
    game.clubSeason = {};
    game.teamInfo.clubTag.clear();
    game.teamInfo.clubLogo = -1;

    members().erase(account.uid());
    // Returns before anything is posted, because a post would create a feed again for a club that
    // is gone.
    if (members().empty())
        return dissolve();
    countMembers();
    post(why, account, Json::object());
    if (wasCaptain) {
        // The leaver is already erased and the list is not empty, so there is an heir and it is
        // someone else.
        Account heir(call(), std::ranges::min_element(members(), ranksHigher)->first);
        assignRole(heir, ClubMemberRole::Captain);
    }
}

void StoredClub::assignRole(Account account, ClubMemberRole role) {
    members()[account.uid()].role = role;
    account.game().clubRole = role;
}

void StoredClub::refreshMember(Account account) {
    ClubMember& member = members()[account.uid()];
    // The old entry goes in as the base, so role, join time and season record survive the refresh.
    member = memberCardOf(account, member);
    info().lastActiveTime = call().now();
    countMembers();
}

void StoredClub::refreshBadges() {
    for (const auto& [uid, member] : members()) {
        Account account(call(), uid);
        giveBadge(account);
    }
}

void StoredClub::post(ClubFeedItemType type, Account member, Json details) {
    details["name"] = member.team().name;
    details["logo"] = member.team().userLogo;
    Feed& feed = part<Feed>("feeds");
    feed[randomId()] = {.type = type, .param = details.dump(), .time = call().now()};
    // Each post adds one item, so dropping one is enough to stay at 30.
    if (feed.size() > kMaxFeedItems)
        feed.erase(feed.keys().front());
}

void StoredClub::giveBadge(Account account) {
    UserGameState& game = account.game();
    game.clubId = clubId;
    game.clubSeason = season();
    game.teamInfo.clubTag = info().tag;
    game.teamInfo.clubLogo = info().logo;
}

void StoredClub::countMembers() {
    ClubInfo& totals = info();
    // Counted afresh from the list instead of adjusted by one member, so it also picks up fans
    // that changed since the last count.
    totals.fans = 0;
    for (const auto& [uid, member] : members())
        addTo(totals.fans, member.fans);
    totals.memberCount = static_cast<int>(members().size());
}

void StoredClub::dissolve() {
    Transaction& store = call().store();
    store.remove(kIndex + clubId);
    // The closing slash keeps out clubs whose id merely begins with this one.
    for (const std::string& path : store.list("clubs/" + clubId + '/'))
        store.remove(path);
}

// Overwrites what comes from the player's team and leaves the rest of the given card as it was.
ClubMember memberCardOf(Account account, ClubMember card) {
    const TeamInfoData& team = account.team();
    card.userId = account.uid();
    card.userdb = team.userdb;
    card.name = team.name;
    card.avatarId = team.avatarId;
    card.fans = team.fans;
    card.userLogo = team.userLogo;
    card.lastActiveTime = account.call().now();
    return card;
}

} // namespace spotkick::server
