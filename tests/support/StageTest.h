#pragma once

#include "tests/support/Driver.h"
#include "tests/support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace spotkick::test {

/// A test that drives a stage, and fails on any logged error that it does not expect.
class DrivenTest : public testing::Test, public Driver {
protected:
    /// Checks that an error holding this text has been logged, and forgives all such.
    void expectError(std::string_view text) { EXPECT_GT(allowError(text), 0u) << "no error holds: " << text; }

    /// Forgives the errors logged so far that hold this text, and says how many there were.
    size_t allowError(std::string_view text) {
        return std::erase_if(errors.lines, [text](const std::string& line) { return line.find(text) != line.npos; });
    }

    ~DrivenTest() override { EXPECT_THAT(errors.lines, testing::IsEmpty()); }

private:
    LoggedErrors errors;
};

/// A bare stage with none of the game on it.
class StageTest : public DrivenTest {
protected:
    Node& root() { return bare.root(); }

private:
    Stage bare{1};
};

} // namespace spotkick::test
