#include "server/functions/Call.h"

#include <gtest/gtest.h>

namespace spotkick::server {
namespace {

// A name of printable ASCII is tidied without being decoded: it must come out as the general rule has it.
TEST(CallTest, ANameIsTidiedAndJudgedAsTheNameRuleHasItWhateverItsCharacters) {
    const std::string cases[] = {
        "Team1",
        "  Team1  ",
        " ",
        "",
        "abc",
        "  ab  ",
        "abcd",
        "A  B C",
        "~`!@#$%^&*()_+",
        "Team\t1",
        "\tTeam1",
        "Team1\x7f",
        "Ağaç FC",
        " Ağaç ",
        "\xe2\x80\x8bTeam1",
        "Team\xe2\x80\xae"
        "1",
        "🔥🔥🔥🔥",
        std::string(20, 'x'),
        std::string(21, 'x'),
        " " + std::string(20, 'x') + " ",
        std::string(19, 'x') + "ı",
        std::string(20, 'x') + "ı",
    };
    for (const NameRule rule : {kTeamNameRule, kClubTagRule, NameRule{0, 3}})
        for (const std::string& typed : cases) {
            const std::string tidied = tidyName(typed);
            const auto expected = isAllowedName(tidied, rule) ? std::optional(tidied) : std::nullopt;
            EXPECT_EQ(allowedName(typed, rule), expected) << '"' << typed << "\" " << rule.shortest;
        }
}

} // namespace
} // namespace spotkick::server
