/*
 * Checks the wire formats by feeding them both sound and broken input: form bodies, event streams,
 * room filters and relay requests. Sound input must survive a round trip or give the listed
 * result, and broken input must be refused by an empty result. The relay test goes further and
 * damages encoded messages at random.
 */
#include "core/Random.h"
#include "platform/wire/EventStream.h"
#include "platform/wire/Form.h"
#include "platform/wire/RoomFilter.h"

#include <gtest/gtest.h>

namespace spotkick::platform {
namespace {

TEST(Form, CarriesAnyTextAndRefusesBrokenOnes) {
    const Form form{{"name", "a&b=c +%ş"}, {"empty", ""}};
    EXPECT_EQ(decodeForm(encodeForm(form)), form);
    // A plus reads as a space, the empty pair between the two ampersands is skipped, and a name
    // without an equals sign gets an empty value.
    EXPECT_EQ(decodeForm("a=x+y&&b"), (Form{{"a", "x y"}, {"b", ""}}));
    EXPECT_EQ(decodeForm("a=b&ş=ç"), (Form{{"a", "b"}, {"ş", "ç"}}));

    // Covers escapes that are cut short or not hexadecimal, then bytes that are not valid UTF-8,
    // both escaped and raw. %ED%A0%80 encodes a surrogate, which UTF-8 forbids.
    for (const char* broken : {"a=%", "a=%4", "a=%zz", "a=%-1", "a=%FF", "%C3=1", "a=%ED%A0%80", "a=\xff", "\xc3=1"})
        EXPECT_FALSE(decodeForm(broken)) << broken;
}

TEST(EventStream, IsReadTheSameWhereverItIsSplit) {
    const std::string bytes = encodeEvent("one", "{}") + std::string(kKeepAlive) + encodeEvent("two", "[2]");
    // Both ends are included, so one of the pieces is empty in the first and last rounds. The
    // keep-alive between the events must add nothing.
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
        EventStreamReader reader;
        std::string heard;
        for (const std::string& piece : {bytes.substr(0, split), bytes.substr(split)})
            for (const StreamEvent& event : reader.feed(piece))
                heard += event.name + event.data;
        EXPECT_EQ(heard, "one{}two[2]") << split;
    }
}

TEST(RoomFilter, ComparesListedProperties) {
    // The value holds quotes and reads like a further condition, so it matches only if quoting
    // keeps it a single string.
    const std::string sly = "x' AND C0 = '5";
    const RoomProperties room{{"C0", 5}, {"C1", "v1"}, {"C2", sly}};
    // An absent property satisfies no comparison, not even "C9 != 1".
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"C0 >= 5 AND C0 <= 5 AND C1 = 'v1' AND C2 != ''", true},
        {"C0>-1 AND C0<6", true},
        {"C0 >= 6", false},
        {"C0 != '5'", false},
        {"C9 != 1", false},
        {"C2 = " + RoomFilter::quote(sly), true},
        {"C2 != " + RoomFilter::quote(sly), false},
    };
    for (const auto& [condition, matches] : cases)
        EXPECT_EQ(RoomFilter::parse(condition).value().matches(room), matches) << condition;

    // The long number does not fit in 32 bits, and OR is not part of the grammar.
    for (const char* broken : {"C0", "C0 =", "= 1", "C0 = 'open", "C0 = 1 AND", "C0 = 1 OR C0 = 2", "C0 = 99999999999",
                               "C0 = 1; DROP TABLE documents"})
        EXPECT_FALSE(RoomFilter::parse(broken)) << broken;
}

TEST(RelayMessages, DamagedBytesAreRefusedOrReadAsAnotherSoundMessage) {
    const RelayRequest samples[] = {
        request::Hello{"token", "app", "1"},
        request::CreateRoom{"room", {.properties = {{"C0", -3}, {"C1", "ş"}}}},
        request::SetPlayerProperties{{{"fid", "me"}}},
        request::FindFriends{{"a", "b"}},
        request::RaiseEvent{3, {1, 2, 3}},
    };
    // A fixed seed makes each run damage the same bytes, so a failure can be repeated.
    Random random(7);
    for (const RelayRequest& sample : samples) {
        const Bytes sound = encodeRequest(sample);
        EXPECT_EQ(encodeRequest(decodeRequest(sound).value()), sound);
        // Each proper prefix, the empty one included, must be refused.
        for (std::size_t length = 0; length < sound.size(); ++length)
            EXPECT_FALSE(decodeRequest(std::span(sound).first(length)));

        for (int round = 0; round < 5000; ++round) {
            Bytes damaged = sound;
            // Half of the draws take the small bound of 16, which favours low byte values over the
            // full range.
            for (int hits = random.range(1, 4); hits > 0; --hits)
                random.pick(damaged) = static_cast<std::uint8_t>(random.range(0, random.chance(0.5f) ? 16 : 256));
            if (const auto read = decodeRequest(damaged)) {
                // Damaged bytes may still read as a message, but one that encodes to more bytes
                // than it came from would hold content that was never sent.
                ASSERT_LE(encodeRequest(*read).size(), damaged.size());
            }
        }
    }
}

} // namespace
} // namespace spotkick::platform
