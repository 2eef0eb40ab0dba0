#pragma once

#include "tests/support/Driver.h"
#include "tests/support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace spotkick::test {

/// A test that drives a stage, and fails on any logged error that it does not expect.
class DrivenTest : public testing::Test, public Driver {
protected:
    /// Checks that an error holding this text has been logged, and forgives all such.
    void expectError(std::string_view text) {
        const auto holds = [text](const std::string& line) { return line.find(text) != line.npos; };
        EXPECT_GT(std::erase_if(errors.lines, holds), 0u) << "no error holds: " << text;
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
