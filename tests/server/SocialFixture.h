#pragma once

#include "tests/server/ServerFixture.h"

namespace spotkick::test {

/// A server with three new players.
class SocialFixture : public ServerFixture {
protected:
    /// The form that names another player, with further fields.
    static platform::Form about(const TestPlayer& other, platform::Form form = {}) {
        form.emplace_back("fid", other.uid());
        return form;
    }

    TestPlayer ana{server}, ben{server}, cem{server};
};

} // namespace spotkick::test
