/*
 * Reads the command line into the server's options and runs the server until it returns.
 * Exceptions on the way end as one line on the error stream and a failing exit code.
 */
#include "core/Log.h"
#include "server/Server.h"
#include "server/auth/Crypto.h"

#include <CLI/CLI.hpp>

using namespace spotkick;

namespace {

int serve(server::ServerOptions options) {
    options.seed = server::randomBelow(SIZE_MAX);
    server::Server server(options);
    // std::endl flushes, so a program reading the output through a pipe sees the address at once.
    server.run([&server] { std::cout << "listening on " << server.url() << std::endl; });
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) try {
    server::ServerOptions options;
    CLI::App app("Spotkick's server: sign-in, functions, live database, relay and hosted files.");
    app.add_option("--data", options.dataFolder, "Folder that holds all of the server's state")->required();
    app.add_option("--port", options.port, "TCP and UDP port; 0 takes any free one")
        ->check(CLI::Range(0, UINT16_MAX))
        ->capture_default_str();
    app.add_option("--host", options.host, "Address to listen on; 0.0.0.0 for a LAN")->capture_default_str();
    app.add_flag_callback(
        "--verbose", [] { log::setPrintedLevel(log::Level::Info); }, "Print more than warnings");
    // Returns from main by itself after `--help` or a bad argument.
    CLI11_PARSE(app, argc, argv);

    // Comes before serve, which constructs the server.
    server::allowManySockets();
    return serve(options);
} catch (const std::exception& fault) {
    std::cerr << "spotkick-server: " << fault.what() << '\n';
    return EXIT_FAILURE;
}
