/*
 * Packs a mission step into a fixed row of digits and reads it back. Both directions must keep the
 * same field order and widths: 4 nonce, 5 mission, 2 event, 8 time, 4 nonce.
 */
#include "foundation/model/MissionStepToken.h"

#include <fmt/core.h>

#include <charconv>

namespace spotkick::model {

namespace {

constexpr std::size_t kLength = 23;
constexpr int kHalfNonce = 10'000;

int lastDigits(int number, int modulus) {
    // Adding the modulus keeps a negative number's result in range: -1 with modulus 100 gives 99.
    return (number % modulus + modulus) % modulus;
}

} // namespace

std::string MissionStepToken::encode() const {
    const int shortNonce = lastDigits(nonce, kModulus);
    // Nonce 12345678 is split into 1234 and 5678. The widths are minimums, so a mission id above
    // 99999 would lengthen the text and decode would refuse it.
    return fmt::format("{:04}{:05}{:02}{:08}{:04}", shortNonce / kHalfNonce, missionId, eventIndex,
                       lastDigits(time, kModulus), shortNonce % kHalfNonce);
}

std::optional<MissionStepToken> MissionStepToken::decode(std::string_view text) {
    if (text.size() != kLength || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Cuts the next field off the front. The check above guarantees enough digits, and eight of
    // them fit an int.
    const auto take = [&](std::size_t digits) {
        int number = 0;
        std::from_chars(text.data(), text.data() + digits, number);
        text.remove_prefix(digits);
        return number;
    };
    const int nonceHead = take(4);
    // Braced initialisers run left to right, so the takes follow the text's order.
    return MissionStepToken{
        .missionId = take(5), .eventIndex = take(2), .time = take(8), .nonce = nonceHead * kHalfNonce + take(4)};
}

} // namespace spotkick::model
