#pragma once

namespace spotkick::server {

class Call;
struct Reply;

/// Answers with the configuration, the catalogue and the caller's state. The first call makes the account.
Reply loadGameData(Call& call);

} // namespace spotkick::server
