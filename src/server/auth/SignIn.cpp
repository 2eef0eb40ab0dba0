#include "server/auth/SignIn.h"

#include "server/auth/Crypto.h"
#include "server/functions/Call.h"
#include "server/functions/FunctionTable.h"

namespace spotkick::server {
namespace {

constexpr std::size_t kMaxSecretLength = 256;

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

Reply signedIn(Call& call, const std::string& uid, const std::string& refreshToken) {
    call.store().edit<std::string>(refreshTokenPath(refreshToken)) = uid;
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
    const std::string& refreshToken = call.text("refreshToken", 1, kMaxSecretLength);
    const auto* uid = call.store().peek<std::string>(refreshTokenPath(refreshToken));
    return uid ? signedIn(call, *uid, refreshToken) : refuse("unknown refresh token");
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
