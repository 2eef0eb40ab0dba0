#pragma once

#include <cstddef>

namespace spotkick::server {

class Call;
struct Reply;

/// How many may wait at one club, and at how many clubs one player may wait.
constexpr std::size_t kMaxApplicants = 20;
constexpr std::size_t kMaxApplications = 5;

Reply createClub(Call& call);
Reply updateClubInfo(Call& call);
Reply getClubDetail(Call& call);
Reply getClubsByName(Call& call);
Reply getClubSuggestions(Call& call);

/// Joins a public club, or asks to join a private one. The price of a request that comes to nothing is paid back.
Reply joinClub(Call& call);
Reply joinClubCancel(Call& call);
Reply joinClubAccept(Call& call);
Reply joinClubReject(Call& call);
Reply leaveClub(Call& call);
Reply kickFromClub(Call& call);
Reply assignMemberRole(Call& call);

} // namespace spotkick::server
