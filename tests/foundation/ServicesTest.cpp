/*
 * Checks settings, cache, audio, event reports, configuration, geometry and encryption. The
 * Services tests run in an opened scene with a profile folder on disk, and opening the scene again
 * stands for a restart. Reports are checked through the files they leave, which takeEvents() reads
 * and removes. The remaining tests need no scene and call their functions directly.
 */
#include "core/Files.h"
#include "core/JsonRecord.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/ClientCache.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/util/MathUtil.h"
#include "foundation/util/RijndaelAlgorithm.h"
#include "tests/support/SceneTest.h"

#include <filesystem>
#include <sstream>

namespace spotkick::test {
namespace {

using testing::ElementsAre;

class Services : public SceneTest {
protected:
    void SetUp() override { open("Wait"); }

    std::string reportFile(const std::string& name) { return profile.path() + "/reports/" + name + ".jsonl"; }
    /// The events written since the last look.
    std::vector<std::string> takeEvents(const std::string& service) {
        // A service that has written nothing has no file, which counts as no events.
        std::istringstream lines(readFile(reportFile(service)).value_or(""));
        std::vector<std::string> names;
        for (std::string line; std::getline(lines, line);)
            if (const Json entry = parseJson(line); entry["kind"] == "event")
                names.push_back(entry["name"]);
        // Removing the file is what limits the next call to newer events.
        std::filesystem::remove(reportFile(service));
        return names;
    }
};

TEST_F(Services, SettingsSurviveARestartAndADamagedFileIsSetAside) {
    UserSettings::instance().saveSettings({.sound = 0});
    UserSettings::instance().saveAI(4);
    open("Wait");
    EXPECT_EQ(UserSettings::instance().aiLevel(), 4);
    EXPECT_TRUE(audio::effects().Whistle.source.isMuted());
    // Only sound was set to 0, so the music must not be muted along with it.
    EXPECT_FALSE(audio::AudioManager::instance().musicList.currAudio().source.isMuted());

    const std::string file = profile.path() + "/preferences.json";
    // The text breaks off in the middle of a key. The level 4 in front of the break is not
    // rescued: the setting returns to 1, and the file is kept under another name.
    ASSERT_TRUE(replaceFile(file, "{\"ailevel\": 4, \"mus"));
    open("Wait");
    EXPECT_EQ(UserSettings::instance().aiLevel(), 1);
    EXPECT_TRUE(readFile(file + ".damaged"));
}

TEST_F(Services, APowerupSlotThatNamesNothingOwnedIsEmpty) {
    auto& owned = model::DataProxy::gameState().powerups;
    owned.clear();
    // Looking the type up after clear() creates the only owned powerup, and its address is what
    // the slot must return.
    const model::PowerupData* fire = &owned[model::PowerupType::FireShoot];

    UserSettings::instance().savePowerups({"Nonsense", "FireShoot", "ExtraTime"});
    // A list of the wrong length is refused with an error, and the three slots saved before it
    // stay.
    UserSettings::instance().savePowerups({"ExtraTime"});

    expectError("Powerups must be 3 count!");
    // ExtraTime is empty because it is not owned, not because of its name, so the owned one keeps
    // the middle slot.
    EXPECT_THAT(UserSettings::instance().powerups(), ElementsAre(nullptr, fire, nullptr));
}

TEST_F(Services, ACachedReplyExpiresOnTheServerClock) {
    model::DataProxy::clock().synchronise(1000);
    ClientCache::set("clubs", Json::object(), 60);
    model::DataProxy::clock().synchronise(1059);
    EXPECT_TRUE(ClientCache::has("clubs"));
    // The entry lasts until just before 1000 + 60: at 1059 it is there, and at 1060 it is gone.
    model::DataProxy::clock().synchronise(1060);
    EXPECT_FALSE(ClientCache::has("clubs"));
}

TEST_F(Services, AnEffectFadesOutOnTimeAndMusicRestartedDuringItsFadeOutPlaysOn) {
    audio::Audio& boost = audio::effects().BoostUsed;
    // The fade starts at 0.2 seconds and ends at 0.4. The checks at 0.3 and 0.45 fall inside it
    // and after it.
    boost.fadeOutStartTime = boost.fadeOutSeconds = 0.2f;
    boost.play();
    wait(0.3f);
    EXPECT_TRUE(boost.isPlaying() && boost.source.volume() < 1);
    wait(0.15f);
    EXPECT_FALSE(boost.isPlaying());

    audio::AudioPlayList& music = audio::AudioManager::instance().musicList;
    music.play();
    music.stop();
    music.play();
    // Long enough for a fade left over from stop() to show itself by lowering the volume or ending
    // the music.
    wait(3);
    EXPECT_TRUE(music.currAudio().isPlaying());
    EXPECT_EQ(music.currAudio().source.volume(), music.currAudio().initialVolume);
}

TEST_F(Services, EachEventReachesItsOwnServicesAndTheDeviceIdNone) {
    AnalyticsManager& analytics = AnalyticsManager::instance();
    analytics.init("secret-device-id");
    EXPECT_THAT(*readFile(reportFile("app-analytics")), testing::Not(testing::HasSubstr("secret-device-id")));
    // Drops the events that init() wrote, so that the lists below start empty.
    takeEvents("app-analytics");
    // Supplies the match kind from outside. Rematch is what adds rematch_complete to the plain
    // match event.
    analytics.relayFacts = [] {
        return AnalyticsManager::RelayFacts{.matchKind = AnalyticsManager::MatchKind::Rematch};
    };

    AnalyticsManager::ScreenLog("Season");
    AnalyticsManager::ButtonLog("play");
    AnalyticsManager::ButtonLog("buy", ButtonOn::Popup);
    AnalyticsManager::OnlineMatchEnds({1, 3}, /*completed=*/true, 40);
    AnalyticsManager::LevelUp(2);

    // A button is named after the current screen, as in Season_play, but one on a popup keeps its
    // bare name. The level-up adds nothing to the three lists.
    EXPECT_THAT(takeEvents("app-analytics"),
                ElementsAre("Season", "Season_play", "buy", "match_complete", "rematch_complete"));
    EXPECT_THAT(takeEvents("product-analytics"), ElementsAre("match_complete", "rematch_complete"));
    EXPECT_THAT(takeEvents("attribution"), ElementsAre("match_complete"));
}

TEST_F(Services, ReportsStayBoundedInSize) {
    const platform::ReportFile file(reportFile("flood"));
    for (int line = 0; line < 3000; ++line)
        file.append("event", std::string(1000, 'x'));
    for (const char* ending : {"", ".old"})
        EXPECT_LT(readFile(reportFile("flood") + ending).value_or("").size(), platform::ReportFile::kMostBytes + 2000);
}

TEST(ConfigFile, ChoosesAnEnvironmentAndTheLocalServerChangesOnlyTheFunctions) {
    const TempFolder folder;
    const std::string file = folder.path() + "/config.json";
    ASSERT_TRUE(replaceFile(file, R"({"currServer": 2, "useLocalServer": true, "localNetworkIP": "10.0.0.2",
                                      "prod": {"hostURL": "https://host.example"}})"));
    Config config;
    ASSERT_TRUE(config.read(file));
    // The local server replaces only the address for functions. The host still comes from the
    // "prod" block that server 2 selects.
    EXPECT_EQ(Config::cloudFuncURL(), "http://10.0.0.2:5001/functions");
    EXPECT_EQ(Config::hostURL(), "https://host.example");
    EXPECT_EQ(Config::attributionEnv(), "production");

    ASSERT_TRUE(replaceFile(file, "[1"));
    EXPECT_FALSE(config.read(file));
}

TEST(MathUtil, ASegmentTouchesACircleAtAnEndOrBetweenItsEndsOnly) {
    using namespace util::MathUtil;
    // The circle has radius 5. A centre 3 before the start touches, and so does one at exactly 5
    // from the middle. The centre at 106 lies on the extended line but 6 from the end, so it
    // doesn't.
    const std::pair<Vec2, bool> centres[] = {{{-3, 0}, true}, {{50, 5}, true}, {{50, 5.1f}, false}, {{106, 0}, false}};
    for (const auto& [centre, touches] : centres)
        EXPECT_EQ(lineCircle({0, 0}, {100, 0}, centre, 5), touches) << centre.x << ", " << centre.y;
    // Both ends are the same point here, so there is no direction to project onto.
    EXPECT_FALSE(lineCircle({}, {}, {9, 9}, 1));

    // Both functions see the same downward direction, but this one gives signed degrees and
    // GetAngle() counts from 0 up to 360.
    EXPECT_FLOAT_EQ(AngleBetweenVector2({}, {0, -1}), -90);
    EXPECT_FLOAT_EQ(GetAngle({}, {0, -1}), 270);
    // Each line is a point followed by a direction: y = 1 and x = 3 meet at (3, 1).
    EXPECT_EQ(LineLineIntersection({0, 1}, {2, 0}, {3, 0}, {0, 1}), (Vec2{3, 1}));
}

TEST(Cipher, ReadsBackWhatItWroteAndNothingElse) {
    using namespace util::RijndaelAlgorithm;
    Secret secret{"phrase", "salt", "SHA1", 3, "0123456789abcdef", 256};
    // The last text is exactly 16 bytes, one full cipher block, where padding is easily handled
    // wrongly. The second has letters of more than one byte.
    for (const std::string text : {"", "gol çok güzel", "exactly sixteen!"})
        EXPECT_EQ(Decrypt(Encrypt(text, secret).value(), secret), text);

    const std::string sealed = Encrypt("a message", secret).value();
    EXPECT_FALSE(Decrypt("not base64", secret));
    secret.salt = "pepper";
    // A wrong key may by chance still yield some bytes, so the test asks only that they are not
    // the message.
    EXPECT_NE(Decrypt(sealed, secret), "a message");
    // 100 bits is no key length of this cipher, and Encrypt() answers with an empty result.
    secret.keyBits = 100;
    EXPECT_FALSE(Encrypt("a message", secret));
}

} // namespace
} // namespace spotkick::test
