#include "tests/support/TestServer.h"

#include "core/Files.h"
#include "server/functions/Call.h"

namespace spotkick::test {

void TestServer::poll() {
    if (running)
        running->poll();
    ServerUnderTest::poll();
}

void TestServer::start() {
    running = std::make_unique<server::Server>(server::ServerOptions{.dataFolder = dataFolder(),
                                                                     .port = boundPort,
                                                                     .clock = [this] { return time; },
                                                                     .seed = 1,
                                                                     .httpLimits = limits});
    boundPort = running->port();
}

void TestServer::edit(const std::string& uid, const std::function<void(server::Call&)>& change) {
    const server::Reply reply = running->backend().run(uid, [&change](server::Call& call) {
        change(call);
        return server::succeed();
    });
    if (reply.isRefusal())
        throw std::runtime_error("the edit was refused: " + reply.body.dump());
}

void TestServer::changeSettings(const std::function<void(server::Settings&)>& change) {
    server::Backend& backend = running->backend();
    server::Settings settings = backend.settings();
    change(settings);
    if (!replaceFile(backend.dataPath("settings.json"), settings.toText()))
        throw std::runtime_error("cannot write the settings");
    backend.reloadSettings();
}

} // namespace spotkick::test
