#include "tests/support/TwinProcess.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace spotkick::test {
namespace {

constexpr std::size_t kLongestAnswer = 16 * 1024;
constexpr int kFirstPrivateDescriptor = STDERR_FILENO + 1;

} // namespace

TwinProcess::TwinProcess(const std::function<void()>& frame) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0 || (process = ::fork()) < 0)
        throw std::runtime_error("cannot start a second process");
    if (process == 0) {
        // A copy of the server's sockets would keep its port taken after it has stopped.
        socket = ::dup2(ends[1], kFirstPrivateDescriptor);
        ::closefrom(socket + 1);
        serve(frame);
    }
    socket = ends[0];
    ::close(ends[1]);
}

TwinProcess::~TwinProcess() {
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
    ::close(socket);
}

void TwinProcess::step() {
    exchange({});
}

std::string TwinProcess::carryOut(const Order& order, const std::function<void()>& frame) {
    for (exchange(order); lastStatus == Status::Stepping;)
        frame();
    return lastText;
}

void TwinProcess::exchange(const Order& order) {
    ::send(socket, &order, sizeof order, MSG_NOSIGNAL);
    char answer[kLongestAnswer];
    const ssize_t length = TEMP_FAILURE_RETRY(::recv(socket, answer, sizeof answer, 0));
    if (length <= 0)
        throw std::runtime_error("the second process has crashed");
    lastStatus = static_cast<Status>(answer[0]);
    lastText.assign(answer + 1, answer + length);
    if (lastStatus == Status::Failed)
        throw std::runtime_error("in the second process: " + lastText);
}

void TwinProcess::serve(const std::function<void()>& frame) {
    for (self = this;;) {
        const Order order = nextOrder();
        isWorking = order.perform != nullptr;
        try {
            if (!isWorking)
                frame();
            answer(Status::Done, isWorking ? order.perform(order.captures) : "");
        } catch (const std::exception& fault) {
            answer(Status::Failed, fault.what());
        }
    }
}

void TwinProcess::awaitTurn() {
    if (!self->isWorking)
        return;
    self->answer(Status::Stepping);
    self->nextOrder();
}

TwinProcess::Order TwinProcess::nextOrder() const {
    Order order;
    // No destructor may run here: the folders and the server belong to the first process.
    if (TEMP_FAILURE_RETRY(::recv(socket, &order, sizeof order, 0)) <= 0)
        ::_exit(0);
    return order;
}

void TwinProcess::answer(Status status, const std::string& text) const {
    const std::string message = static_cast<char>(status) + text;
    ::send(socket, message.data(), message.size(), MSG_NOSIGNAL);
}

} // namespace spotkick::test
