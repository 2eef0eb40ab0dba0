#pragma once

#include "foundation/model/Club.h"
#include "server/accounts/Account.h"

namespace spotkick::server {

using ClubMembers = OrderedMap<std::string, model::ClubMember>;

/// One club's documents within one call, and the keeping of its members' own records in step with them.
/// Like Account, it is a cheap handle.
class StoredClub {
public:
    static constexpr int kMemberLimit = 30;

    /// Refuses the call when there is no such club.
    StoredClub(Call& call, std::string id);

    /// Nothing when the player has no club.
    static std::optional<StoredClub> of(Account account);
    /// A new club with no members yet.
    static StoredClub create(Call& call);
    static std::vector<std::string> allIds(Call& call);
    /// Up to `limit` clubs whose name or tag, in capitals (`ToKey`), holds `sought`, or that have room when nothing is
    /// sought, from a place picked by chance.
    static std::vector<std::string> find(Call& call, const std::string& sought, std::size_t limit);
    /// Makes findable the clubs of a store that was kept before they could be found.
    static void makeAllFindable(Call& call);

    const std::string& id() const { return clubId; }
    Call& call() const { return *running; }
    model::ClubInfo& info();
    model::TeamStats& stats();
    model::Season& season();
    ClubMembers& members();
    ClubMembers& joinRequests();

    bool isFull() { return info().memberCount >= info().memberLimit; }

    /// The club as anyone may see it: no members, no requests, no feed.
    model::Club card();

    void admit(Account account, model::ClubMemberRole role);
    /// A captain is succeeded by the highest in rank who has been there longest. The last member takes the club along.
    void release(Account account, model::ClubFeedItemType why);
    void assignRole(Account account, model::ClubMemberRole role);

    /// Copies the member's name, logo and fans into the club.
    void refreshMember(Account account);
    /// Copies the club's tag, logo and season level into each member's own state.
    void refreshBadges();

    /// `details` is a JSON object; the member's name and logo are added to it.
    void post(model::ClubFeedItemType type, Account member, Json details);

private:
    template <class Part>
    Part& part(const char* name);
    void giveBadge(Account account);
    void countMembers();
    void dissolve();

    Call* running;
    std::string clubId;
};

/// The player as a club lists a member or an applicant.
model::ClubMember memberCardOf(Account account, model::ClubMember card = {});

} // namespace spotkick::server
