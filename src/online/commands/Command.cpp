/*
 * Turns commands into relay payloads and back by walking their described fields, so both
 * directions follow one list. Encoding visits the command at hand with a PayloadWriter. Decoding
 * finds the kind whose code matches and fills it through a PayloadReader, which records trouble in
 * a flag and reads on, so the result is judged once at the end. The two devices have to agree on
 * the field lists.
 */
#include "online/commands/Command.h"

#include "core/Utf8.h"

#include <boost/describe/members.hpp>

namespace spotkick::net {

namespace command {
// The order in each list is the order of the bytes, and a field left out is neither sent nor read.
// The indices of Shoot must stay last, because reading them uses up the payload.
BOOST_DESCRIBE_STRUCT(AddSpot, (), (x, y))
BOOST_DESCRIBE_STRUCT(Shoot, (), (shootPower, nextOwnerId, spotIndices))
BOOST_DESCRIBE_STRUCT(SendTeamInfo, (), (card))
BOOST_DESCRIBE_STRUCT(ChangeMatchState, (), (state, remainingSeconds))
BOOST_DESCRIBE_STRUCT(ChangeBallOwner, (), (playerId))
BOOST_DESCRIBE_STRUCT(Score, (), (isScorerTeamA))
BOOST_DESCRIBE_STRUCT(RematchRequest, (), ())
BOOST_DESCRIBE_STRUCT(Talk, (), (wordId))
BOOST_DESCRIBE_STRUCT(BallCaptureRequest, (), (spotIndex))
BOOST_DESCRIBE_STRUCT(SlowConnection, (), ())
BOOST_DESCRIBE_STRUCT(UsePowerup, (), (type))
BOOST_DESCRIBE_STRUCT(ActivateBoost, (), (active))
BOOST_DESCRIBE_STRUCT(UpdateBallTargetSpots, (), (nextOwnerId, updatedSpotIndex, lastSpotIndex))
BOOST_DESCRIBE_STRUCT(RematchReject, (), ())
} // namespace command

namespace {

// The description belongs to the plain type, so const is stripped before the lookup. An empty list
// makes no visits, which leaves an empty payload.
template <class Record>
void forEachMember(Record& record, auto visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<Record>, mod_public>>(
        [&](auto member) { visit(record.*member.pointer); });
}

struct PayloadWriter {
    platform::Bytes bytes;

    template <class T>
    void write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            // One byte, whatever the enumeration's underlying type.
            write(static_cast<std::uint8_t>(value));
        } else if constexpr (std::is_integral_v<T>) {
            // Lowest byte first: 258 in two bytes goes out as 2, 1.
            for (std::size_t i = 0; i < sizeof value; ++i)
                bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
        } else {
            forEachMember(value, [this](const auto& member) { write(member); });
        }
    }
    void write(const std::string& text) {
        // The length wraps at 65,536 and the wrapped number also bounds the copy, so the two
        // agree: 70,000 bytes go out as 4,464.
        const auto length = static_cast<std::uint16_t>(text.size());
        write(length);
        bytes.insert(bytes.end(), text.begin(), text.begin() + length);
    }
    void write(const std::vector<int>& spotIndices) {
        for (const int index : spotIndices)
            write(static_cast<std::int16_t>(index));
    }
    // It has no fields, so the template would write nothing for it.
    void write(const command::SlowConnection&) { write(std::int32_t{-1}); }
};

struct PayloadReader {
    std::span<const std::uint8_t> rest;
    // Once false it stays false, as nothing sets it back.
    bool isSound = true;

    /// Empty, and everything after it too, when there are not that many.
    std::span<const std::uint8_t> take(std::size_t count) {
        if (count > rest.size()) {
            isSound = false;
            // Emptying the rest makes later fields fail too and ends the loop over spot indices.
            return rest = {};
        }
        return std::exchange(rest, rest.subspan(count)).first(count);
    }

    template <class T>
    T next() {
        T value{};
        read(value);
        return value;
    }

    template <class T>
    void read(T& value) {
        if constexpr (std::is_enum_v<T>) {
            const auto known = enumFromNumber<T>(next<std::uint8_t>());
            isSound &= known.has_value();
            value = known.value_or(T{});
        } else if constexpr (std::is_integral_v<T>) {
            std::uint32_t bits = 0;
            for (int shift = 0; const std::uint32_t byte : take(sizeof value))
                bits |= byte << std::exchange(shift, shift + 8);
            // The cast brings the sign back: bytes 255, 255 make 65,535, which is -1 in an int16.
            value = static_cast<T>(bits);
        } else {
            forEachMember(value, [this](auto& member) { read(member); });
        }
    }
    void read(std::string& text) {
        const auto bytes = take(next<std::uint16_t>());
        text.assign(bytes.begin(), bytes.end());
        isSound &= isValidUtf8(text);
    }
    void read(std::vector<int>& spotIndices) {
        // An odd byte at the end fails in take, which empties the rest, so the loop stops and the
        // command is rejected.
        while (!rest.empty())
            spotIndices.push_back(next<std::int16_t>());
    }
};

} // namespace

Command codeOf(const AnyCommand& command) {
    return std::visit([](const auto& kind) { return kind.code; }, command);
}

platform::Delivery deliveryOf(Command code) {
    const bool mayBeLost =
        code == Command::AddSpot || code == Command::BallCaptureRequest || code == Command::SlowConnection;
    return mayBeLost ? platform::Delivery::Unreliable : platform::Delivery::Reliable;
}

platform::Bytes encodeCommand(const AnyCommand& command) {
    PayloadWriter writer;
    std::visit([&writer](const auto& kind) { writer.write(kind); }, command);
    return writer.bytes;
}

std::optional<AnyCommand> decodeCommand(std::uint8_t code, std::span<const std::uint8_t> payload) {
    std::optional<AnyCommand> decoded;
    // Passes a default-made value of each kind. The codes differ, so at most one kind matches.
    boost::mp11::mp_for_each<AnyCommand>([&]<class Kind>(Kind kind) {
        if (static_cast<Command>(code) != Kind::code)
            return;
        PayloadReader reader{payload};
        reader.read(kind);
        if (reader.isSound)
            decoded = std::move(kind);
    });
    return decoded;
}

} // namespace spotkick::net
