/*
 * Binds the command-line options to the fields of CommandLine or to locals, and merges the locals
 * into the game's settings once the parse has succeeded. The settings file is read first and the
 * server and the switches are applied after it, so the command line has the last word. An empty
 * result lets the program go on; a number is the exit code to stop with.
 */
#include "app/CommandLine.h"

#include "engine/scene/Scene.h"
#include "foundation/text/LocalizationData.h"

#include <CLI/CLI.hpp>

namespace spotkick::app {
namespace {

// Bounds for each side of the window, both inclusive: 200x8192 passes and 199x720 is refused.
constexpr int kSmallestWindow = 200;
constexpr int kLargestWindow = 8192;

std::vector<std::string> languageNames() {
    std::vector<std::string> names;
    for (const LocalizationData& language : gameLanguages())
        names.push_back(language.name);
    return names;
}

std::string checkSceneName(const std::string& name) {
    return Scene::named(name) ? "" : "no scene is named " + name + "; see --list-scenes";
}

} // namespace

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    CLI::App parser("Spotkick: one-against-one arcade football.", "spotkick");
    parser.failure_message(CLI::FailureMessage::help);

    // Starts from the present size, so without --size both sides stay as they were. With 1024x768
    // the delimiter gives two numbers, which replace 1280 and 720 after the parse.
    std::vector<int> size{width, height};
    parser.add_option("--profile", game.profile, "Folder for this player's settings and sign-in")->type_name("DIR");
    parser.add_option("--size", size, "Window size, such as 1280x720")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(kSmallestWindow, kLargestWindow))
        ->option_text("WxH");
    parser.add_option("--language", game.language, "Language for this run")
        ->transform(CLI::IsMember(languageNames(), CLI::ignore_case));
    parser.add_option("--open-link", game.link, "Act on an invitation, challenge or e-mail link")->type_name("URL");
    std::string server;
    std::string configFile;
    bool testMode = false;
    bool autoplay = false;
    parser.add_option("--server", server, "Play on this server, such as http://192.168.1.20:5001")->type_name("URL");
    parser.add_option("--config", configFile, "JSON file of environments and switches")->check(CLI::ExistingFile);
    parser.add_flag("--test-mode", testMode, "Offer the console and the bot editor");
    parser.add_flag("--autoplay", autoplay, "Let the bot steer the player");
    parser.add_flag("--list-scenes", listScenes, "Print the name of every scene");
    auto* sceneOption = parser.add_option("--scene", scene, "Open one screen, popup or test scene, with no server")
                            ->check(checkSceneName)
                            ->option_text("NAME");
    auto* shotOption = parser.add_option("--screenshot", screenshot, "Draw the scene into a PNG file and exit")
                           ->needs(sceneOption)
                           ->option_text("FILE");
    // Needs --screenshot, which itself needs --scene, so a delay alone is an error.
    parser.add_option("--settle", settleSeconds, "Take the screenshot this long after the scene opens")
        ->needs(shotOption)
        ->check(CLI::Range(0.0f, 600.0f))
        ->option_text("SECONDS");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as an exception, and exit gives 0 for it, so a result of
        // 0 still means stop.
        return parser.exit(error);
    }
    if (!configFile.empty() && !game.settings.read(configFile))
        return EXIT_FAILURE;
    if (!server.empty())
        game.settings.useServer(server);
    // A switch can turn a mode on but not off: one that the file has set stays on when the switch
    // is left out.
    game.settings.testMode |= testMode;
    game.settings.userAIMode |= autoplay;
    width = size[0];
    height = size[1];
    return std::nullopt;
}

} // namespace spotkick::app
