/*
 * Turns relay requests and notices into bytes and back without code for any single message. The
 * descriptions below list each struct's fields, and Writer and Reader walk them recursively,
 * choosing an overload by type. The two must mirror each other, because the bytes carry no field
 * names or types. Decoding accepts a message only if it used up all its bytes without a fault.
 */
#include "platform/wire/RelayMessages.h"

#include "core/Utf8.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <concepts>

namespace spotkick::platform {

// The order of members here is their order on the wire. A member left out would not be sent, and
// would keep its default after decoding.
BOOST_DESCRIBE_STRUCT(RoomOptions, (), (maxPlayers, isVisible, lobby, properties))
BOOST_DESCRIBE_STRUCT(RoomInfo, (), (name, isVisible, isOpen, localPlayer, hostPlayer))
BOOST_DESCRIBE_STRUCT(RelayEvent, (), (code, sender, content))

namespace request {
// Messages without fields, such as Ping, need no description, since forEachField passes over empty
// types.
BOOST_DESCRIBE_STRUCT(Hello, (), (token, appId, appVersion))
BOOST_DESCRIBE_STRUCT(EnterRegion, (), (code))
BOOST_DESCRIBE_STRUCT(CreateRoom, (), (name, options, joinIfExists))
BOOST_DESCRIBE_STRUCT(JoinRoom, (), (name))
BOOST_DESCRIBE_STRUCT(JoinRandomRoom, (), (lobby, filter, maxPlayers, nameIfNone, optionsIfNone))
BOOST_DESCRIBE_STRUCT(LeaveRoom, (), (becomeInactive))
BOOST_DESCRIBE_STRUCT(SetRoomAccess, (), (isVisible, isOpen))
BOOST_DESCRIBE_STRUCT(SetPlayerProperties, (), (properties))
BOOST_DESCRIBE_STRUCT(FindFriends, (), (userIds))
BOOST_DESCRIBE_STRUCT(RaiseEvent, (), (code, content, forwardToBackEnd))
} // namespace request

namespace notice {
BOOST_DESCRIBE_STRUCT(Welcome, (), (serverTime))
BOOST_DESCRIBE_STRUCT(Regions, (), (codes))
BOOST_DESCRIBE_STRUCT(RoomEntered, (), (room))
BOOST_DESCRIBE_STRUCT(RoomRefused, (), (reason))
BOOST_DESCRIBE_STRUCT(RoomChanged, (), (room))
BOOST_DESCRIBE_STRUCT(FriendsOnline, (), (flags))
} // namespace notice

namespace {

using Count = std::uint16_t;
constexpr unsigned kBitsPerByte = 8;

// Record is const when writing, while the description belongs to the plain type, hence the
// remove_const.
template <class Record, class Visitor>
void forEachField(Record& record, const Visitor& visit) {
    if constexpr (!std::is_empty_v<Record>) {
        using Fields = boost::describe::describe_members<std::remove_const_t<Record>, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Fields>([&](auto field) { visit(record.*field.pointer); });
    }
}

class Writer {
public:
    Bytes bytes;

    template <class T>
    void write(const T& value) {
        if constexpr (std::integral<T>) {
            // Lowest byte first: the int 258 becomes 02 01 00 00, and -1 becomes four FF. The
            // 32-bit step limits this to integers of at most four bytes.
            for (unsigned i = 0; i < sizeof value; ++i)
                bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> i * kBitsPerByte));
        } else if constexpr (requires { value.size(); }) {
            // Texts, byte lists, vectors and maps all start with a 16-bit count of elements, which
            // would wrap above 65,535.
            write(static_cast<Count>(value.size()));
            for (const auto& element : value)
                write(element);
        } else {
            forEachField(value, [this](const auto& field) { write(field); });
        }
    }

    // Lets the element loop above write a map, each entry as its key and then its value.
    template <class Key, class Value>
    void write(const std::pair<Key, Value>& entry) {
        write(entry.first);
        write(entry.second);
    }

    template <class... Kinds>
    void write(const std::variant<Kinds...>& value) {
        // The order of a variant's alternatives is thus part of the format: moving one changes
        // what existing bytes mean.
        write(static_cast<std::uint8_t>(value.index()));
        std::visit([this](const auto& kind) { write(kind); }, value);
    }
};

/// After the first fault it reads zeros and empty collections, so callers check once, at the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    // Bytes left over count as a fault too, so a message with a tail is refused.
    bool readEverything() const { return !failed && rest.empty(); }

    template <class T>
    T next() {
        T value{};
        read(value);
        return value;
    }

private:
    // Gives all `count` bytes or none, and once failed gives none from then on. A text's claimed
    // length is therefore checked before anything is copied.
    std::span<const std::uint8_t> take(std::size_t count) {
        failed = failed || count > rest.size();
        const auto taken = rest.first(failed ? 0 : count);
        rest = rest.subspan(taken.size());
        return taken;
    }

    template <class T>
    void read(T& value) {
        if constexpr (std::integral<T>) {
            std::uint32_t bits = 0;
            const auto bytes = take(sizeof value);
            // Runs zero times after a fault, which leaves the value 0.
            for (unsigned i = 0; i < bytes.size(); ++i)
                bits |= std::uint32_t{bytes[i]} << i * kBitsPerByte;
            value = static_cast<T>(bits);
        } else {
            forEachField(value, [this](auto& field) { read(field); });
        }
    }

    void read(Bytes& value) {
        const auto bytes = take(next<Count>());
        value.assign(bytes.begin(), bytes.end());
    }

    void read(std::string& text) {
        const auto bytes = take(next<Count>());
        text.assign(bytes.begin(), bytes.end());
        failed = failed || !isValidUtf8(text);
    }

    void read(std::vector<std::string>& texts) {
        // Stopping at the first fault keeps a false count of 65,535 from adding that many empty
        // texts.
        for (auto count = next<Count>(); count > 0 && !failed; --count)
            texts.push_back(next<std::string>());
    }

    template <class Value>
    void read(std::map<std::string, Value>& entries) {
        // The key is read before its value. If a key comes twice, the later value replaces the
        // earlier one.
        for (auto count = next<Count>(); count > 0 && !failed; --count)
            read(entries[next<std::string>()]);
    }

    template <class... Kinds>
    void read(std::variant<Kinds...>& value) {
        const auto kind = next<std::uint8_t>();
        // mp_with_index needs a number below the count of kinds, so an unknown kind must be caught
        // before it is called.
        failed = failed || kind >= sizeof...(Kinds);
        if (!failed)
            boost::mp11::mp_with_index<sizeof...(Kinds)>(kind,
                                                         [&](auto index) { read(value.template emplace<index>()); });
    }

    std::span<const std::uint8_t> rest;
    bool failed = false;
};

template <class Message>
Bytes encode(const Message& message) {
    Writer writer;
    writer.write(message);
    return std::move(writer.bytes);
}

template <class Message>
std::optional<Message> decode(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    auto message = reader.next<Message>();
    // Reader faults surface only here, so a partly filled message never leaves this function.
    if (bytes.size() > kMaxRelayMessageBytes || !reader.readEverything())
        return std::nullopt;
    return message;
}

} // namespace

// EnterRegion with the code "eu" becomes 03 02 00 65 75: its index, the length in two bytes, then
// the letters.
Bytes encodeRequest(const RelayRequest& request) {
    return encode(request);
}

Bytes encodeNotice(const RelayNotice& notice) {
    return encode(notice);
}

std::optional<RelayRequest> decodeRequest(std::span<const std::uint8_t> bytes) {
    return decode<RelayRequest>(bytes);
}

// Requests and notices number their kinds separately: the single byte 02 is a Ping as a request
// but a Pong as a notice. The caller must know which way the bytes travelled.
std::optional<RelayNotice> decodeNotice(std::span<const std::uint8_t> bytes) {
    return decode<RelayNotice>(bytes);
}

} // namespace spotkick::platform
