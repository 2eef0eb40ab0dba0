/*
 * Checks how players sign in and stay signed in: by stored profile, device, refresh token, mailed
 * code or an administrator's request. The three players of the fixture share one server, and tests
 * often let one of them try what belongs to another. Logging in by device, mail or user id yields
 * an authToken, which signInWith then trades for a session, after which two players can have the
 * same uid. Time moves only where a test needs a token, code or ban to run out, and settings are
 * changed while the server runs.
 */
#include "core/Files.h"
#include "foundation/text/TimeFormat.h"
#include "platform/auth/DeviceId.h"
#include "server/mail/EmailLink.h"
#include "tests/server/SocialFixture.h"

#include <filesystem>

namespace spotkick::test {
namespace {

using namespace platform;
namespace fs = std::filesystem;

class SignInTest : public SocialFixture {
protected:
    // Returns the parsed body whatever the status, so a test can look for either "authToken" or
    // "error" in it.
    Json loginByDevice(const std::string& device) {
        const std::string url = server.url() + "/functions/public_user_api_v1/loginbydevice";
        return parseJson(cem.fetch(HttpRequest::postForm(url, {{"devid", device}})).body);
    }

    // Waits for the callback, which writes into a local variable, and returns its text. An empty
    // string means that the sign-in worked.
    std::string signInWith(TestPlayer& player, const std::string& token) {
        std::optional<std::string> error;
        player.auth.signInWithCustomToken(token, [&](const std::string& text) { error = text; });
        server.waitUntil([&] { return error.has_value(); });
        return *error;
    }

    /// Asks for a mail and takes the code out of the outbox.
    std::string mailCode(TestPlayer& player, const std::string& address) {
        EXPECT_EQ(player.errorOf("registeremail", {{"email", address}, {"langCode", "turkish"}}), "");
        // Takes the first file in the outbox. Removing it below keeps the next call from reading
        // this mail again.
        const fs::path file = *fs::directory_iterator(server.dataFolder() + "/outbox");
        lastMail = readFile(file).value();
        fs::remove(file);
        // The code runs from the first '=' after "emailVerifyCode" to the end of that line.
        const std::size_t start = lastMail.find('=', lastMail.find("emailVerifyCode")) + 1;
        return lastMail.substr(start, lastMail.find('\n', start) - start);
    }

    // The whole text of the latest mail, kept for checks on its headers.
    std::string lastMail;
};

TEST_F(SignInTest, AProfileStaysSignedInAndRenewsItsExpiredToken) {
    // This request is made before the clock moves, so it carries the old token and is refused
    // later, while a new call renews the token first.
    const HttpRequest early = ana.request("inboxcheck");
    server.stop();
    server.passTime(server::kIdToken.lifeSeconds);
    server.start();

    EXPECT_EQ(ana.fetch(early).status, 401);
    EXPECT_EQ(ana.errorOf("inboxcheck"), "");
    EXPECT_EQ(AuthClient(ana.http, server.url(), ana.profile.path()).uid(), ana.uid());
    // A sign-in is stored under its server's address, so the same profile is signed out for
    // another one.
    EXPECT_FALSE(AuthClient(ana.http, "http://elsewhere", ana.profile.path()).isSignedIn());
    EXPECT_EQ(fs::status(ana.profile.path() + "/sign-in.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SignInTest, AServerThatHasForgottenThePlayerSignsTheProfileOut) {
    server.stop();
    // The folder is emptied while the server is stopped, so that it starts with no record of ana
    // while her profile still holds a sign-in.
    fs::remove_all(server.dataFolder());
    server.start();

    EXPECT_THROW(ana.call("inboxcheck"), std::runtime_error);
    EXPECT_FALSE(AuthClient(ana.http, server.url(), ana.profile.path()).isSignedIn());
}

TEST_F(SignInTest, ADeviceFindsItsAccountAgain) {
    const std::string device = deviceId(ana.profile.path());
    EXPECT_FALSE(loginByDevice("a new device").contains("authToken"));
    // An ID token is no substitute for the custom token that signing in asks for.
    EXPECT_NE(signInWith(ben, ana.idToken()), "");
    EXPECT_EQ(signInWith(ben, loginByDevice(device)["authToken"]), "");
    EXPECT_EQ(ben.uid(), ana.uid());
}

TEST_F(SignInTest, ARefreshTokenIsReplacedOnUseAndLapsesUnusedOrDuringABan) {
    // Reads the token from the profile's file, where it is filed by server address.
    const auto keptToken = [&](const TestPlayer& player) -> std::string {
        return parseJson(readFile(player.profile.path() + "/sign-in.json").value())[server.url()]["refreshToken"];
    };
    // Gives the status and the new token, which is empty when the reply has none. The request
    // bypasses the player's own client, so ben's profile keeps its first token.
    const auto refresh = [&](const std::string& token) {
        const HttpResponse response =
            cem.fetch(HttpRequest::postForm(server.url() + "/auth/refresh", {{"refreshToken", token}}));
        return std::pair(response.status, parseJson(response.body).value("refreshToken", std::string()));
    };

    // The profile keeps the token that it was given last.
    const std::string before = keptToken(ana);
    for (int hour = 0; hour < 2; ++hour) {
        server.passTime(server::kIdToken.lifeSeconds);
        EXPECT_EQ(ana.errorOf("inboxcheck"), "");
    }
    EXPECT_NE(keptToken(ana), before);

    const std::string first = keptToken(ben);
    const auto [status, second] = refresh(first);
    ASSERT_EQ(status, 200);
    EXPECT_NE(second, first);
    // Using first again still works, because second has not been used yet. Once second is traded
    // for third, first gets 401.
    const std::string again = refresh(first).second;
    EXPECT_NE(again, "") << "a reply that was lost signs nobody out";
    const std::string third = refresh(second).second;
    EXPECT_NE(third, "");
    EXPECT_EQ(refresh(first).first, 401) << "a successor has been used";
    EXPECT_NE(refresh(again).second, "") << "a second window's token goes on";

    server.changeSettings([&](server::Settings& settings) { settings.bans[ben.uid()] = {server.now(), 600, "x"}; });
    // Status 200 without a token is neither a renewal nor a refusal. The token is not used up by
    // it, since third works again when the 600 seconds are over.
    EXPECT_EQ(refresh(third), std::pair(200, std::string())) << "a ban is told and does not sign the player out";
    server.passTime(601);
    const std::string last = refresh(third).second;
    ASSERT_NE(last, "") << "the ban is over";
    // A token left unused for 400 days has lapsed, though nothing replaced it.
    server.passTime(400 * kSecondsPerDay);
    EXPECT_EQ(refresh(last).first, 401);
}

TEST_F(SignInTest, NoSecretIsStoredInTheClear) {
    const Json signIn = parseJson(readFile(ana.profile.path() + "/sign-in.json").value());
    // The mail code is requested here, before the store is read, so that its record is among those
    // searched.
    const std::string secrets[] = {deviceId(ana.profile.path()), signIn[server.url()]["refreshToken"],
                                   mailCode(ana, "a@b.cd")};
    // Paths are searched together with texts, since a secret used as a key would be just as
    // readable.
    for (const auto& [path, text] : server.server().backend().store().readAll(""))
        for (const std::string& secret : secrets)
            EXPECT_THAT(path + *text, testing::Not(testing::HasSubstr(secret)));
}

TEST_F(SignInTest, SettingsDecideWhoIsLetIn) {
    // Asking to enter as another user fails for ana until the settings below make her an
    // administrator.
    const Form asBen{{"customUserId", ben.uid()}};
    EXPECT_EQ(ana.errorOf("loginbyuserid", asBen), "failed");
    server.changeSettings([&](server::Settings& settings) {
        settings.administrators = {ana.uid()};
        settings.bans[cem.uid()] = {server.now(), 600, "cheating"};
        settings.maintenance = true;
    });

    // Ben is turned away by the maintenance, while ana, an administrator, can still make calls
    // further down.
    EXPECT_EQ(ben.errorOf("inboxcheck"), "failed");
    EXPECT_EQ(ben.call("loadgamedata", {{"skpmai", "1"}})["maintenanceMode"], true);
    // The banned player gets the length of the ban, and a login by device names the ban too.
    EXPECT_EQ(textIn(cem.call("loadgamedata"), "record")["totalTime"], 600);
    EXPECT_EQ(loginByDevice(deviceId(cem.profile.path()))["error"], "banned");
    EXPECT_EQ(signInWith(ana, ana.call("loginbyuserid", asBen)["authToken"]), "");
    EXPECT_EQ(ana.uid(), ben.uid());

    // The JSON is cut off in the middle of a value. Reloading reports failure and the settings in
    // force stay, so the maintenance goes on.
    ASSERT_TRUE(replaceFile(server.dataFolder() + "/settings.json", "{\"maintenance\": fal"));
    EXPECT_FALSE(server.server().backend().reloadSettings());
    server.passTime(600);
    EXPECT_EQ(cem.call("loadgamedata")["maintenanceMode"], true);
}

TEST_F(SignInTest, TheGameDataIsTheCataloguesWithTheTimeAndTheLeastVersionOfTheCall) {
    for (const char* version : {"0.0.0", "1.5.0"}) {
        server.changeSettings([&](server::Settings& settings) { settings.leastVersion = version; });
        // The clock moves between the two rounds, so a reply kept from the first would show an old
        // time in the second.
        server.passTime(61);
        const Json loaded = ana.call("loadgamedata");

        Json expected = catalogue().clientDocument(server.now());
        // The least version from the settings replaces the catalogue's value for both platforms,
        // and the reply repeats it at its top level.
        expected["config"]["forceUpdateAndroid"] = expected["config"]["forceUpdateIOS"] = version;
        EXPECT_EQ(loaded["config"], expected["config"]) << version;
        EXPECT_EQ(loaded["gameData"], expected["gameData"]) << version;
        EXPECT_EQ(loaded["forceUpdateAndroid"], version);
        EXPECT_TRUE(loaded["userState"].contains("gameState"));
    }
}

TEST_F(SignInTest, AMailCodeVerifiesOnceAndRewardsOnce) {
    const int diamonds = ana.state("gameState/diamonds");
    // Asking twice for the same address makes the first code worthless; only the second verifies.
    // The address is put into lower case.
    const std::string replaced = mailCode(ana, "Ana@Example.org");
    const std::string code = mailCode(ana, "Ana@Example.org");
    EXPECT_THAT(lastMail, testing::StartsWith("To: ana@example.org\nSubject: Spotkick için"));
    EXPECT_EQ(ana.state("infoState/emailVerified"), false);

    EXPECT_EQ(ana.errorOf("loginbyemail", {{"code", replaced}}), "failed");
    // A code is bound to the player who asked for it, and ben's failed try does not use it up.
    EXPECT_EQ(ben.errorOf("loginbyemail", {{"code", code}}), "failed");
    EXPECT_EQ(ana.call("loginbyemail", {{"code", code}}), Json::object());
    EXPECT_EQ(ana.errorOf("loginbyemail", {{"code", code}}), "failed");
    EXPECT_EQ(ana.state("infoState/emailVerified"), true);

    EXPECT_EQ(ana.errorOf("loginbyemail", {{"code", mailCode(ana, "second@example.org")}}), "");
    // Two addresses have been verified by now, but the reward was added once. Moving to the second
    // address released the first, which ben can then verify.
    EXPECT_EQ(ana.state("gameState/diamonds"), diamonds + catalogue().config.emailVerifyReward.diamonds);
    EXPECT_EQ(ben.call("loginbyemail", {{"code", mailCode(ben, "ana@example.org")}}), Json::object())
        << "it is free again";
}

TEST_F(SignInTest, AVerifiedAddressLeadsBackToItsAccount) {
    ana.call("loginbyemail", {{"code", mailCode(ana, "ana@example.org")}});
    const std::string late = mailCode(ben, "ana@example.org");
    // A code is refused as soon as its full life has passed, not a second later.
    server.passTime(server::kMailCodeLifeSeconds);
    EXPECT_EQ(ben.errorOf("loginbyemail", {{"code", late}}), "failed");

    std::string code;
    // All kMaxMails requests succeed although a mail was sent before the wait, so that one no
    // longer counts. The next request is refused, yet the last code still works.
    for (int mails = 0; mails < server::kMaxMails; ++mails)
        code = mailCode(ben, "ANA@example.org");
    EXPECT_EQ(ben.errorOf("registeremail", {{"email", "ana@example.org"}, {"langCode", "english"}}), "failed");

    const Json reply = ben.call("loginbyemail", {{"code", code}});
    // The address belongs to ana, so ben's account does not receive it. He gets a token for her
    // account instead.
    EXPECT_EQ(ben.state("infoState/email"), "");
    EXPECT_EQ(signInWith(ben, reply.at("authToken")), "");
    EXPECT_EQ(ben.uid(), ana.uid());
}

} // namespace
} // namespace spotkick::test
