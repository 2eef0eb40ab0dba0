/*
 * Talks to a port on loopback through a bare IPv4 socket. The constructor connects it, and the two
 * reading methods ask without blocking, so a test can call them between polls of the server.
 */
#include "tests/support/RawSocket.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace spotkick::test {

RawSocket::RawSocket(Kind kind, int port, const char* from)
    : socket(::socket(AF_INET, (kind == Kind::Tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0)) {
    // Binding before the connect fixes the source address that the server sees; port 0 lets the
    // system choose a free one.
    if (from) {
        sockaddr_in own{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        ::inet_pton(AF_INET, from, &own.sin_addr);
        ::bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own);
    }
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
}

RawSocket::~RawSocket() {
    ::close(socket);
}

void RawSocket::send(std::string_view bytes) const {
    ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string RawSocket::receive() const {
    std::string bytes;
    char piece[BUFSIZ];
    for (ssize_t count = 0; (count = ::recv(socket, piece, sizeof piece, MSG_DONTWAIT)) > 0;)
        bytes.append(piece, count);
    return bytes;
}

bool RawSocket::isClosed() const {
    char byte = 0;
    // MSG_PEEK leaves the byte for receive(). While unread bytes remain the answer is false; after
    // them, 0 means an orderly close, and an error such as a reset counts as closed too.
    const ssize_t count = ::recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

} // namespace spotkick::test
