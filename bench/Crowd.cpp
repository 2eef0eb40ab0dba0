#include "bench/Crowd.h"

#include "server/Server.h"
#include "tests/support/TestPlayer.h"

namespace spotkick::bench {

std::vector<CrowdMember> signUp(test::ServerProcess& server, int count) {
    server::allowManySockets();
    test::TestPlayer usher(server);
    const Json& team = usher.loaded["userState"]["gameState"]["teamInfo"];
    const std::string teamForm =
        fmt::format("avatarId={}&stadId={}&userLogo=0", team["avatarId"].dump(), team["stadId"].dump());

    const auto post = [&](const std::string& path, const std::string& token) {
        return usher.fetch({.url = server.url() + path, .body = "", .contentType = "text/plain", .bearerToken = token})
            .body;
    };
    std::vector<CrowdMember> crowd;
    for (int i = 0; i < count; ++i) {
        const Json signIn = parseJson(post("/auth/anonymous", ""));
        const std::string idToken = signIn.at("idToken");
        post("/functions/game_api_v1/loadgamedata", idToken);
        crowd.push_back({signIn.at("uid"), idToken, parseJson(post("/auth/relay", idToken)).at("token"), teamForm});
    }
    return crowd;
}

} // namespace spotkick::bench
