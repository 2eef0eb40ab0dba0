/*
 * Ties an e-mail address to a player in two calls. registerEmail stores only the digest of a fresh
 * code, shows the new address as unverified in the player's info and mails the link; loginByEmail
 * checks the code and settles that address. The address awaiting its code lives in `info.email`,
 * while the private mail record keeps the last verified one, so both must change in step. An index
 * from address to user id decides whether a redeemed code claims the address or hands the caller
 * over to its owner.
 */
#include "server/mail/EmailLink.h"

#include "server/accounts/Account.h"
#include "server/auth/Crypto.h"
#include "server/auth/SignIn.h"
#include "server/functions/Call.h"
#include "server/mail/Outbox.h"
#include "server/social/TextTable.h"

namespace spotkick::server {
namespace {

constexpr std::size_t kMaxFieldLength = 254;
constexpr auto kLinkStart = "spotkick://open?emailVerifyCode=";

/// A code works only for the player who asked for it, so a link sent to a stranger's address gains its sender nothing.
struct MailRecord {
    /// Finds the account until another address has been verified.
    std::string verifiedAddress;
    std::string codeDigest;
    int codeTime = 0;
    int mailCount = 0;
};
BOOST_DESCRIBE_STRUCT(MailRecord, (), (verifiedAddress, codeDigest, codeTime, mailCount))

MailRecord& mailRecordOf(Call& call) {
    return call.store().edit<MailRecord>("private/" + call.uid() + "/mail");
}

// With a life of 3600, a code made at 1000 still works at 4599 and has expired at 4600.
bool hasExpired(const MailRecord& record, int now) {
    return now - record.codeTime >= kMailCodeLifeSeconds;
}

/// Holds the user id of the address's account.
std::string addressPath(const std::string& address) {
    // Give it the address as readAddress returns it: other letter case gives another digest, and
    // so misses the entry.
    return "addresses/" + digest(address);
}

/// Some text, one "@", some text, a dot and some text, with no blank.
bool isAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == 0 || at == std::string_view::npos || at != text.rfind('@') || text.find(' ') != std::string_view::npos)
        return false;
    return text.find('.', at + 2) < text.size() - 1;
}

std::string readAddress(const Call& call) {
    std::string address = call.text("email", 1, kMaxFieldLength);
    require(isAddress(address), "not an e-mail address");
    std::ranges::transform(address, address.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return address;
}

void showVerifiedAddress(model::UserInfoState& info, const MailRecord& record) {
    info.email = record.verifiedAddress;
    info.emailVerified = !record.verifiedAddress.empty();
}

} // namespace

Reply registerEmail(Call& call) {
    const std::string address = readAddress(call);
    const auto texts = TextTable::of(&LocalizationData::name, call.text("langCode", 0, kMaxFieldLength));
    Account account = call.account();
    MailRecord& record = mailRecordOf(call);
    if (address == record.verifiedAddress) {
        // A pending code belongs to the address in `info.email`, which is replaced next, so the
        // code has to go with it.
        record.codeDigest.clear();
        showVerifiedAddress(account.info(), record);
        return succeed();
    }
    // The hour runs from the latest mail sent, not the first. Five mails bring the count to 5, and
    // a sixth within the hour makes 6 and is refused.
    record.mailCount = hasExpired(record, call.now()) ? 1 : record.mailCount + 1;
    if (record.mailCount > kMaxMails)
        return refuse("too many mails");

    const std::string code = randomSecret();
    record.codeDigest = digest(code);
    record.codeTime = call.now();
    // loginByEmail takes the address to verify from here. The record keeps the old verified
    // address, whose index entry stays until then.
    account.info().email = address;
    account.info().emailVerified = false;

    const std::string args[] = {account.team().name, kLinkStart + code};
    putInOutbox(call.backend(), {address, texts.text("VERIFY_MAIL_SUBJECT"), texts.text("VERIFY_MAIL_BODY", args)});
    return succeed();
}

Reply loginByEmail(Call& call) {
    Account account = call.account();
    model::UserInfoState& info = account.info();
    MailRecord& record = mailRecordOf(call);
    if (!secretsEqual(digest(call.id("code")), record.codeDigest) || hasExpired(record, call.now()))
        return refuse("bad or expired code");

    // Cleared before the two outcomes part, so both use up the code.
    record.codeDigest.clear();
    if (const auto* owner = call.store().peek<std::string>(addressPath(info.email))) {
        // The caller does not gain an address that has an owner, so its info goes back to what it
        // had verified. The index was read first, because this overwrites `info.email`.
        showVerifiedAddress(info, record);
        return handOverAccount(call, *owner);
    }

    // Must come before the record takes the new address, or the old entry could no longer be
    // found.
    call.store().remove(addressPath(record.verifiedAddress));
    call.store().edit<std::string>(addressPath(info.email)) = call.uid();
    record.verifiedAddress = info.email;
    showVerifiedAddress(info, record);
    // The flag is set as it is read, so verifying a second address pays nothing.
    if (!std::exchange(info.emailRewarded, true))
        account.grant(account.catalogue().config.emailVerifyReward);
    return succeed();
}

} // namespace spotkick::server
