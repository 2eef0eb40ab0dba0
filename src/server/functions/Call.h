#pragma once

#include "foundation/text/NameRule.h"
#include "platform/wire/Form.h"
#include "server/Backend.h"
#include "server/accounts/Account.h"
#include "server/functions/Reply.h"
#include "server/store/Transaction.h"

namespace spotkick::server {

/// One call of a function: who calls, with which fields, at what time, and the transaction that it works in.
/// The field readers refuse the call when a field is missing, malformed or out of range.
class Call {
public:
    Call(Backend& backend, std::string uid, platform::Form form);

    /// Whom the token names; empty in a public function.
    const std::string& uid() const { return caller; }
    /// UNIX seconds, the same throughout the call.
    int now() const { return time; }
    Transaction& store() { return transaction; }
    Backend& backend() { return host; }
    const Settings& settings() const { return host.settings(); }
    Random& random() { return host.random(); }
    bool isAdministrator() const { return std::ranges::count(settings().administrators, caller) > 0; }
    const model::Catalogue& catalogue() const { return host.catalogue(); }

    /// The caller's account, with all that had fallen due done. Refuses the call before the first load of game data.
    Account account();
    /// Another player's account as it was left.
    Account accountOf(const std::string& uid) { return {*this, uid}; }

    bool has(std::string_view name) const;
    /// From `min` to `max`, both included.
    int integer(std::string_view name, int min, int max) const;
    /// "1" or "0".
    bool flag(std::string_view name) const;
    /// One line of text, without control characters. Lengths are in UTF-16 units, as the game counts them.
    const std::string& text(std::string_view name, std::size_t minLength, std::size_t maxLength) const;
    /// A text that others will see, tidied by the name rule. Refuses with `NameNotAllowed` when it breaks the rule.
    std::string name(std::string_view name, NameRule rule) const;
    /// Letters, digits, "-" and "_" only, and so safe as a piece of a path.
    const std::string& id(std::string_view name) const;

private:
    const std::string& field(std::string_view name) const;

    Backend& host;
    std::string caller;
    platform::Form form;
    int time;
    Transaction transaction;
};

/// The text as `tidyName` leaves it, or none when `isAllowedName` refuses that.
std::optional<std::string> allowedName(std::string_view typed, NameRule rule);

/// Whether `Call::id` would accept the text.
bool isId(std::string_view text);

} // namespace spotkick::server
