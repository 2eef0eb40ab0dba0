/*
 * Runs the game and the layer check as child processes, and judges them by exit code and printed
 * text. Each run overwrites `output` with what the command wrote, so a test must look at it before
 * the next run. The fixture's temporary folder holds that output and serves as the game's profile.
 */
#include "core/Files.h"
#include "core/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace spotkick::test {
namespace {

using testing::HasSubstr;

class Commands : public testing::Test {
protected:
    /// Runs a shell line with no display, and gives its exit code.
    int run(const std::string& line) {
        const std::string file = folder.path() + "/output";
        // Without these variables the tests behave alike on a desktop and on a machine with no
        // screen.
        const std::string headless = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ";
        const int status = std::system((headless + line + " >" + file + " 2>&1").c_str());
        output = readFile(file).value_or("");
        // `std::system` gives a wait status, not the exit code: on Linux an exit with 1 arrives as
        // 256.
        return WEXITSTATUS(status);
    }
    int runGame(const std::string& options) {
        return run(programPath("spotkick") + " --profile " + folder.path() + " " + options);
    }

    TempFolder folder;
    std::string output;
};

TEST_F(Commands, TheGameExplainsWhatItCannotDo) {
    const std::pair<const char*, const char*> refusals[] = {
        {"--colour red", "Usage"},
        {"--scene Nowhere", "no scene is named Nowhere"},
        {"--size 12", "Usage"},
        {"--scene Wait", "there is no display"},
        {"--scene Wait --screenshot /nowhere/wait.png", "cannot be written"},
    };
    for (const auto& [options, explanation] : refusals) {
        EXPECT_NE(runGame(options), 0) << options;
        EXPECT_THAT(output, HasSubstr(explanation));
    }
}

TEST_F(Commands, AListedSceneIsDrawnWithoutADisplay) {
    EXPECT_EQ(runGame("--list-scenes"), 0);
    // The line breaks on both sides demand a line of its own, so a longer name that contains this
    // one does not pass.
    EXPECT_THAT(output, HasSubstr("\nControls\n"));

    const std::string shot = folder.path() + "/shot.png";
    EXPECT_EQ(runGame("--scene Controls --size 400x300 --language turkish --screenshot " + shot), 0) << output;
    // A missing file is read as an empty text, and so fails here too.
    EXPECT_THAT(readFile(shot).value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(Commands, TheLayerCheckFailsOnAnIncludeOfALaterLayer) {
    // The flag tells whether the include is allowed. The path through `core/..` must be refused
    // although it begins with an allowed folder.
    const std::tuple<const char*, const char*, bool> includes[] = {
        {"engine", "core/Log.h", true},
        {"engine", "match/rules/Ball.h", false},
        {"engine", "core/../match/rules/Ball.h", false},
        {"foundation/model", "engine/scene/Node.h", false},
        {"server", "platform/http/HttpClient.h", false},
    };
    for (const auto& [layer, header, allowed] : includes) {
        // A new folder for each case keeps a refused file from failing the next one.
        const TempFolder sources;
        ASSERT_TRUE(replaceFile(sources.path() + "/" + layer + "/A.cpp", std::string("#include \"") + header + "\"\n"));
        EXPECT_EQ(run(assetPath("../tools/check-layers ") + sources.path()) == 0, allowed) << header << " in " << layer;
    }
}

} // namespace
} // namespace spotkick::test
