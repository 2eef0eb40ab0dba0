/*
 * Checks signals whose handlers change or destroy them in the middle of an emit, and promise
 * chains that wait, settle once and pass a rejection on.
 */
#include "core/Signal.h"
#include "core/Promise.h"

#include <gtest/gtest.h>

namespace spotkick {

TEST(Signal, SkipsHandlersWhoseOwnerWentOrLeftDuringTheSameEmit) {
    Signal<char> signal;
    auto doomed = std::make_unique<Owner>();
    Owner leaver;
    std::string heard;
    signal.connect([&](char c) {
        heard += c;
        doomed.reset();
        signal.disconnect(leaver);
        // A handler added during an emit waits for the next one. The first emit gives "a"; the
        // second gives "b" and then "+" from the handler added in the first, while the one added
        // in the second stays silent.
        signal.connect([&](char) { heard += '+'; });
    });
    signal.connect(*doomed, [&](char) { heard += "doomed"; });
    signal.connect(leaver, [&](char) { heard += "leaver"; });

    signal.emit('a');
    signal.emit('b');

    EXPECT_EQ(heard, "ab+");
}

TEST(Signal, MayBeDestroyedByItsOwnHandler) {
    auto signal = std::make_unique<Signal<>>();
    signal->connect([&] { signal.reset(); });
    signal->connect([] { FAIL() << "ran after the signal had gone"; });
    signal->emit();
}

TEST(Promise, AChainWaitsForEachStepAndStopsAtTheFirstRejection) {
    Promise<int> first;
    Promise<> second;
    std::string story;
    first
        .then([&](int value) {
            story += std::to_string(value);
            return second;
        })
        .then([&] { story += " skipped"; })
        .otherwise([&](const std::string& reason) { story += reason; });

    first.resolve(7);
    // A promise settles once, so the 8 is ignored. The chain now waits for the promise that the
    // first step returned.
    first.resolve(8);
    EXPECT_EQ(story, "7");

    second.reject(" failed");
    second.resolve();
    EXPECT_EQ(story, "7 failed");
}

} // namespace spotkick
