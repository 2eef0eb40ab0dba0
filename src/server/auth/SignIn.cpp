#include "server/auth/SignIn.h"

#include "core/JsonRecord.h"
#include "server/auth/Crypto.h"
#include "server/functions/Call.h"
#include "server/functions/FunctionTable.h"
#include "server/store/DocumentText.h"

namespace spotkick::server {
namespace {

constexpr std::size_t kMaxSecretLength = 256;
/// A refresh token that has not been used for this long signs nobody in.
constexpr int kRefreshTokenLife = 90 * 24 * 3600;
/// How often a refresh token may be used before one of its successors is: enough for replies that were lost.
constexpr int kMostSuccessors = 16;

/// Holds the time at which the user id was given out.
std::string identityPath(const std::string& uid) {
    return "identities/" + uid;
}

/// Holds a user id, as `devicePath` does.
std::string refreshTokenPath(const std::string& refreshToken) {
    return "refreshTokens/" + digest(refreshToken);
}

std::string devicePath(const Call& call) {
    return "devices/" + digest(call.text("devid", 1, kMaxSecretLength));
}

/// A refresh token's record. Each use gives a successor; once a successor is used, the token is forgotten. Until
/// then it goes on working, so that a reply that never arrived signs nobody out.
struct RefreshRecord {
    std::string uid;
    int lastUseTime = 0;
    /// The path of the token that this one succeeded, while that is still known.
    std::string predecessor;
    int successorCount = 0;
};
BOOST_DESCRIBE_STRUCT(RefreshRecord, (), (uid, lastUseTime, predecessor, successorCount))

Reply signedIn(Call& call, const std::string& uid, const std::string& refreshToken,
               const std::string& predecessor = "") {
    call.store().edit<RefreshRecord>(refreshTokenPath(refreshToken)) = {uid, call.now(), predecessor, 0};
    return succeed()
        .with("uid", uid)
        .with("idToken", call.backend().tokens().issue(kIdToken, uid))
        .with("refreshToken", refreshToken)
        .with("expiresIn", kIdToken.lifeSeconds);
}

} // namespace

Reply signInAnonymously(Call& call) {
    const std::string uid = randomId();
    call.store().edit<int>(identityPath(uid)) = call.now();
    return signedIn(call, uid, randomSecret());
}

Reply signInWithCustomToken(Call& call) {
    const auto uid = call.backend().tokens().verify(kCustomToken, call.text("token", 1, kMaxSecretLength));
    return uid ? signedIn(call, *uid, randomSecret()) : refuse("bad or expired token");
}

Reply refreshSignIn(Call& call) {
    const std::string path = refreshTokenPath(call.text("refreshToken", 1, kMaxSecretLength));
    const Json* stored = call.store().peek<Json>(path);
    if (!stored)
        return refuse("unknown refresh token");
    // A token of an older server holds the user id alone.
    RefreshRecord record{stored->is_string() ? stored->get<std::string>() : "", call.now()};
    if (stored->is_object())
        fromDocumentText(stored->dump(), record);
    if (record.uid.empty() || call.now() - record.lastUseTime > kRefreshTokenLife)
        return refuse("expired refresh token");
    requireNotBanned(call, record.uid);
    if (record.successorCount >= kMostSuccessors)
        return refuse("refresh token used up");

    if (!record.predecessor.empty())
        call.store().remove(record.predecessor);
    ++record.successorCount;
    record.lastUseTime = call.now();
    record.predecessor.clear();
    call.store().edit<Json>(path) = toJson(record);
    return signedIn(call, record.uid, randomSecret(), path);
}

Reply issueRelayToken(Call& call) {
    return succeed().with("token", call.backend().tokens().issue(kRelayToken, call.uid()));
}

Reply loginByDevice(Call& call) {
    const auto* uid = call.store().peek<std::string>(devicePath(call));
    return uid ? handOverAccount(call, *uid) : succeed();
}

Reply loginByUserId(Call& call) {
    const std::string& uid = call.id("customUserId");
    return call.store().exists(identityPath(uid)) ? handOverAccount(call, uid) : refuse("no such user");
}

void linkDevice(Call& call) {
    if (call.has("devid"))
        call.store().edit<std::string>(devicePath(call)) = call.uid();
}

Reply handOverAccount(Call& call, const std::string& uid) {
    requireNotBanned(call, uid);
    return succeed().with("authToken", call.backend().tokens().issue(kCustomToken, uid));
}

} // namespace spotkick::server
