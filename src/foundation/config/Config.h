#pragma once

#include "core/Describe.h"
#include "core/OrderedMap.h"
#include "core/Service.h"
#include "core/Vec2.h"

#include <string>

namespace spotkick {

namespace model {
struct ClientConfig;
}

BOOST_DEFINE_ENUM_CLASS(ServerEnum, dev, stage, prod)

/// The addresses of one back end.
struct Environment {
    std::string cloudFuncURL;
    /// Hosts the bundles and news pictures, the sign-in service and the relay.
    std::string hostURL;
    std::string clubDBURL;
    std::string dynamicLinkPrefix;
    std::string serviceAccountMail;
    std::string p12File;

    /// Everything at one spotkick-server, such as "http://192.168.1.20:5001".
    static Environment at(std::string origin);
};
BOOST_DESCRIBE_STRUCT(Environment, (),
                      (cloudFuncURL, hostURL, clubDBURL, dynamicLinkPrefix, serviceAccountMail, p12File))

/// The switches and addresses of a build. A `--config` file holds any of them as JSON, by name.
struct BuildSettings {
    std::string GameVersion = "1.0.0";
    int GameBuild = 1;
    ServerEnum currServer = ServerEnum::dev;
    bool useMockData = false;
    /// Sends the functions alone to port 5001 of `localNetworkIP`.
    bool useLocalServer = false;
    std::string localNetworkIP = "127.0.0.1";
    bool useUserIdLogin = false;
    bool useLocalAssetBundles = false;
    bool enableLogs = false;
    bool testMode = false;
    /// The bot steers the player's own team.
    bool userAIMode = false;
    bool noSlowConnDisconnectMode = false;
    bool adsEnabled = true;
    bool showTrafficStats = false;

    Environment dev = Environment::at("http://127.0.0.1:5001");
    Environment stage;
    Environment prod;

    std::string androidMarketURL = "https://spotkick.example/android";
    std::string iosMarketURL = "https://spotkick.example/ios";
    std::string supportMail = "support@spotkick.example";
    std::string privacyPolicyURL = "https://spotkick.example/privacy";
    /// The feedback form of each language, by the language's name.
    OrderedMap<std::string, std::string> feedbackLinks = {{"english", "https://spotkick.example/feedback/1"},
                                                          {"spanish", "https://spotkick.example/feedback/3"},
                                                          {"turkish", "https://spotkick.example/feedback/2"},
                                                          {"portuguese", "https://spotkick.example/feedback/3"}};

    std::string productAnalyticsKey;
    std::string attributionAppToken;
    /// The tracker's token for each conversion event; one that is left out goes by its own name.
    OrderedMap<std::string, std::string> attributionEventTokens;

    /// Takes what a file holds. False, with the reason logged, when it is not a JSON object of settings.
    [[nodiscard]] bool read(const std::string& file);
    /// The one that `currServer` names.
    const Environment& environment() const;
    /// Points the current environment at one server.
    void useServer(const std::string& origin);
};
BOOST_DESCRIBE_STRUCT(BuildSettings, (),
                      (GameVersion, GameBuild, currServer, useMockData, useLocalServer, localNetworkIP, useUserIdLogin,
                       useLocalAssetBundles, enableLogs, testMode, userAIMode, noSlowConnDisconnectMode, adsEnabled,
                       showTrafficStats, dev, stage, prod, androidMarketURL, iosMarketURL, supportMail,
                       privacyPolicyURL, feedbackLinks, productAnalyticsKey, attributionAppToken,
                       attributionEventTokens))

/// Which back end the game talks to, which switches are on, and the constants that all of the game shares.
class Config : public BuildSettings, public Service<Config> {
public:
    static constexpr const char* GameApi = "game_api_v1";
    static constexpr const char* PublicUserApi = "public_user_api_v1";
    static constexpr const char* GameServerApi = "game_server_api_v1";
    static constexpr int AISettingCount = 5;
    static constexpr int PowerupSlotCount = 3;
    static constexpr Vec2 gameSize{1920, 1080};
    static constexpr float spotSize = 32.5f;
    static constexpr float halfSpotSize = 16.25f;
    static constexpr float oneAndhalfSpotSize = 48.75f;
    static constexpr float twoOfThirdSpotSize = 21.6f;
    static constexpr float doubleSpotSize = 65;
    static constexpr float spotIndentMultiply = 0;
    static constexpr int spotColmCount = 50;
    static constexpr int spotRowCount = 30;
    /// Seconds that a match may spend in the background, in all.
    static constexpr float lostFocusDisconnectTime = 12;

    explicit Config(BuildSettings settings = {}) : BuildSettings(std::move(settings)) {}

    static std::string cloudFuncURL();
    static std::string hostURL() { return instance().environment().hostURL; }
    static std::string clubDBURL() { return instance().environment().clubDBURL; }
    static std::string dynamicLinkPrefix() { return instance().environment().dynamicLinkPrefix; }
    static std::string serviceAccountMail() { return instance().environment().serviceAccountMail; }
    static std::string p12File() { return instance().environment().p12File; }
    static std::string attributionEnv() { return instance().currServer == ServerEnum::prod ? "production" : "sandbox"; }

    /// These three mean something only once the game data has loaded.
    static std::string relayAppId();
    static const model::ClientConfig& clientConfig();
    static int MatchTime();
};

} // namespace spotkick
