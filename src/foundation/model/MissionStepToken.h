#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spotkick::model {

/// One counted mission step as it travels to the back end: 23 digits, with the step between two halves of a nonce.
struct MissionStepToken {
    /// `time` and `nonce` travel as their last eight digits.
    static constexpr int kModulus = 100'000'000;

    int missionId = 0;
    int eventIndex = 0;
    int time = 0;  ///< The server clock.
    int nonce = 0; ///< Drawn anew for each token, so that the back end can tell a repeat.

    std::string encode() const;
    static std::optional<MissionStepToken> decode(std::string_view text);
};

} // namespace spotkick::model
