/*
 * Checks that a token is accepted only with the right signature, kind and age, also after it has
 * been verified before. The fixture's clock is a plain number that the tests move by hand, and
 * each check compares the uid returned by verify, or nullopt for a refusal.
 */
#include "server/auth/Tokens.h"

#include "core/TempFolder.h"

#include <gtest/gtest.h>

namespace spotkick::server {
namespace {

class TokensTest : public testing::Test {
protected:
    // Declared before tokens, which needs the folder and the clock when it is built.
    const TempFolder folder;
    int now = 1'000'000;
    Tokens tokens{folder.path() + "/token.key", [this] { return now; }};
};

// A token once found sound is remembered; what else makes a token good must still be checked at each use.
TEST_F(TokensTest, ASoundTokenOnceCheckedIsStillRefusedForAnythingElseThatIsWrong) {
    const std::string token = tokens.issue(kIdToken, "player1");
    ASSERT_EQ(tokens.verify(kIdToken, token), "player1");
    ASSERT_EQ(tokens.verify(kIdToken, token), "player1");

    const Tokens otherKey(folder.path() + "/other.key", [this] { return now; });
    // Keeps everything up to the last dot and replaces the rest by zeros of equal length, so only
    // the signature is wrong.
    const std::string claim = token.substr(0, token.rfind('.') + 1);
    const std::string forged = claim + std::string(token.size() - claim.size(), '0');
    EXPECT_EQ(tokens.verify(kIdToken, forged), std::nullopt);
    EXPECT_EQ(tokens.verify(kIdToken, token + "0"), std::nullopt);
    EXPECT_EQ(otherKey.verify(kIdToken, token), std::nullopt);
    EXPECT_EQ(tokens.verify(kCustomToken, token), std::nullopt);

    now += kIdToken.lifeSeconds - 1;
    EXPECT_EQ(tokens.verify(kIdToken, token), "player1");
    // The token is good for lifeSeconds - 1 and refused at lifeSeconds exactly.
    now += 1;
    EXPECT_EQ(tokens.verify(kIdToken, token), std::nullopt);
}

TEST_F(TokensTest, TokensStaySoundWhenMoreAreCheckedThanAreRemembered) {
    const std::string first = tokens.issue(kIdToken, "first");
    ASSERT_EQ(tokens.verify(kIdToken, first), "first");
    // With first, this makes one token more than are kept.
    for (std::size_t i = 0; i < Tokens::kMostSignedKept; ++i)
        ASSERT_EQ(tokens.verify(kIdToken, tokens.issue(kIdToken, std::to_string(i))), std::to_string(i));
    EXPECT_EQ(tokens.verify(kIdToken, first), "first");
    EXPECT_EQ(tokens.verify(kIdToken, first.substr(0, first.size() - 1) + "x"), std::nullopt);

    // One too long to be remembered is checked again at each use.
    const std::string uid(200, 'u');
    const std::string longToken = tokens.issue(kIdToken, uid);
    for (int use = 0; use < 2; ++use) {
        EXPECT_EQ(tokens.verify(kIdToken, longToken), uid);
        EXPECT_EQ(tokens.verify(kIdToken, longToken.substr(0, longToken.size() - 1) + "x"), std::nullopt);
    }
}

} // namespace
} // namespace spotkick::server
