#pragma once

namespace spotkick::server {

class Call;
struct Reply;

constexpr int kMailCodeLifeSeconds = 3600;
/// For each player, within the life of a code.
constexpr int kMaxMails = 5;

/// Mails a link with a code to the address. An earlier code of the caller's stops working.
Reply registerEmail(Call& call);

/// Redeems the caller's code: the address becomes the caller's, or leads to the account that already has it.
Reply loginByEmail(Call& call);

} // namespace spotkick::server
