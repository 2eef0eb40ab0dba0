#pragma once

#include <string>
#include <string_view>

namespace spotkick::test {

/// A loopback socket to a server's port, for saying what no real client would.
class RawSocket {
public:
    enum class Kind { Tcp, Udp };

    /// `from` is a loopback address of the client's, such as "127.0.0.2".
    RawSocket(Kind kind, int port, const char* from = nullptr);
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;
    ~RawSocket();

    void send(std::string_view bytes) const;

    /// What has arrived since the last call. Never waits.
    std::string receive() const;
    /// True once the other end has closed the connection. Never waits.
    bool isClosed() const;

    int descriptor() const { return socket; }

private:
    int socket;
};

} // namespace spotkick::test
