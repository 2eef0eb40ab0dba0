/*
 * Pins the byte form of the commands two players exchange, in both directions. One test compares
 * encodeCommand with fixed bytes, and the others feed decodeCommand cut, invalid and random
 * payloads. Commands are compared through their encodings, so a round trip counts as equal when
 * the bytes are equal.
 */
#include "online/commands/Command.h"
#include "core/Random.h"
#include "foundation/model/RecordText.h"
#include "online/canned/CannedPeople.h"

#include <gtest/gtest.h>

namespace spotkick::net {
namespace {

using namespace command;
using platform::Bytes;

TEST(Command, PayloadsAreExactAndReadBackTheSame) {
    using enum platform::Delivery;
    // Numbers wider than a byte go low byte first: 300 is 0x012C and becomes 2C 01, and -2 becomes
    // FE FF. Shoot carries no count for its indices; they fill the rest of the payload, two bytes
    // each. Rows that name no delivery expect Reliable.
    const struct {
        AnyCommand command;
        std::uint8_t code;
        Bytes payload;
        platform::Delivery delivery = Reliable;
    } cases[] = {
        {AddSpot{300, -2}, 1, {0x2C, 0x01, 0xFE, 0xFF}, Unreliable},
        {Shoot{1900, 255, {}}, 3, {0x6C, 0x07, 0xFF}},
        {Shoot{1, 2, {3, 1499}}, 3, {1, 0, 2, 3, 0, 0xDB, 0x05}},
        {ChangeMatchState{model::MatchStateEnum::GOAL, 59}, 7, {5, 59}},
        {ChangeBallOwner{1}, 8, {1}},
        {Score{true}, 9, {1}},
        {RematchRequest{}, 10, {}},
        {Talk{6}, 11, {6}},
        {BallCaptureRequest{258}, 12, {2, 1}, Unreliable},
        {SlowConnection{}, 14, {0xFF, 0xFF, 0xFF, 0xFF}, Unreliable},
        {UsePowerup{model::PowerupType::FreezePlayer}, 15, {5}},
        {ActivateBoost{false}, 18, {0}},
        {UpdateBallTargetSpots{1, 258, 3}, 19, {1, 2, 1, 3, 0}},
        {RematchReject{}, 20, {}},
    };
    for (const auto& [command, code, payload, delivery] : cases) {
        SCOPED_TRACE(int{code});
        EXPECT_EQ(codeOf(command), Command{code});
        EXPECT_EQ(deliveryOf(Command{code}), delivery);
        EXPECT_EQ(encodeCommand(command), payload);
        EXPECT_EQ(encodeCommand(decodeCommand(code, payload).value()), payload);
    }
}

TEST(Command, ATeamCardArrivesWholeOrNotAtAll) {
    const model::TeamInfoData card = canned::team(2);
    Bytes payload = encodeCommand(SendTeamInfo{card});
    // Every proper prefix, the empty one included, must be refused, while the extra byte added
    // below is ignored.
    for (std::size_t size = 0; size < payload.size(); ++size)
        EXPECT_FALSE(decodeCommand(6, std::span(payload).first(size))) << size;
    payload.push_back(0xAB);
    EXPECT_EQ(model::toJsonText(std::get<SendTeamInfo>(decodeCommand(6, payload).value()).card),
              model::toJsonText(card));
}

TEST(Command, WhatCannotBeMeantIsIgnored) {
    // In {3, {1, 0, 2, 3}} the last byte is half an index, so the whole shot is refused.
    const std::pair<std::uint8_t, Bytes> cases[] = {{0, {}},           {5, {1}},    {16, {}},    {21, {1}},
                                                    {1, {1, 2, 3}},    {3, {1, 0}}, {7, {7, 0}}, {15, {8}},
                                                    {3, {1, 0, 2, 3}}, {9, {}}};
    for (const auto& [code, payload] : cases)
        EXPECT_FALSE(decodeCommand(code, payload)) << int{code};
    EXPECT_TRUE(std::get<Score>(decodeCommand(9, Bytes{0x40}).value()).isScorerTeamA);
    EXPECT_TRUE(decodeCommand(14, {}));
}

TEST(Command, WhateverIsReadFromNoiseCanBeSentAndReadAgain) {
    Random random(1);
    for (int round = 0; round < 100'000; ++round) {
        Bytes noise(random.range(0, 90));
        for (std::uint8_t& byte : noise)
            byte = static_cast<std::uint8_t>(random.chance(0.7f) ? 0 : random.next());
        const auto code = static_cast<std::uint8_t>(random.range(0, 24));
        if (const auto command = decodeCommand(code, noise)) {
            const Bytes sent = encodeCommand(*command);
            // The noise itself cannot be the yardstick: a Score read from 0x40 is sent as 1.
            ASSERT_EQ(encodeCommand(decodeCommand(code, sent).value()), sent);
        }
    }
}

} // namespace
} // namespace spotkick::net
