/*
 * Runs the server as a child process and reads its output through a pipe. start() learns the
 * process and the port from that output, and stop() signals the one and closes the other.
 */
#include "tests/support/ServerProcess.h"

#include "core/Files.h"

#include <fmt/core.h>

#include <csignal>
#include <stdexcept>

namespace spotkick::test {

ServerProcess::~ServerProcess() {
    if (output)
        stop(SIGKILL);
}

void ServerProcess::start() {
    // The death signal keeps a test that crashes from leaving its server behind.
    const std::string command = fmt::format("echo $$; exec setpriv --pdeathsig KILL '{}' --data '{}' --port {}",
                                            programPath("spotkick-server"), dataFolder(), boundPort);
    output = ::popen(command.c_str(), "re");
    // The shell prints its own pid and then becomes the server by exec, so signals reach the
    // server itself. The port read here replaces the 0 of a first start, and a restart passes it
    // back.
    if (output && std::fscanf(output, "%d listening on http://127.0.0.1:%d", &process, &boundPort) == 2)
        return;
    if (output)
        ::pclose(std::exchange(output, nullptr));
    throw std::runtime_error("the server did not start");
}

int ServerProcess::stop(int signal) {
    ::kill(process, signal);
    // pclose() waits for the process to end. Clearing `output` tells the destructor that nothing
    // is left to stop.
    return ::pclose(std::exchange(output, nullptr));
}

} // namespace spotkick::test
