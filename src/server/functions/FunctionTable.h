#pragma once

#include <span>
#include <string>
#include <string_view>

namespace spotkick::server {

class Call;
struct Reply;

/// Who may call a function.
enum class Access {
    /// Anyone, with no token. These are the functions of the public group.
    Public,
    /// A signed-in player who is not banned, even during maintenance, which the function reports itself.
    StartUp,
    /// A signed-in player who is not banned; during maintenance, administrators alone.
    Player,
    Administrator,
};

/// One of the game's back-end functions.
struct Function {
    std::string_view name;
    Reply (*run)(Call&);
    Access access = Access::Player;
};

std::span<const Function> allFunctions();

/// Null when the group has no function of that name.
const Function* findFunction(std::string_view group, std::string_view name);

/// Runs the function if the caller may.
Reply invoke(const Function& function, Call& call);

/// Refuses the call, with the record that the game shows, when the player is banned.
void requireNotBanned(const Call& call, const std::string& uid);

} // namespace spotkick::server
