/*
 * Checks when calls that share a commit are answered, and with what. count runs a call that writes
 * one counter, and its answer callback notes the outcome along with what a second SQLite
 * connection reads at that moment, so an answer given before its commit would show an empty or
 * older text. The tests then commit in place with commitBatch, or with commitBatchInBackground
 * followed by answerDurable, while the store is made to hold back its flushes or to fail.
 */
#include "server/Backend.h"
#include "server/functions/Call.h"

#include "core/TempFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <poll.h>

#include <thread>

namespace spotkick::server {
namespace {

/// Calls committed in one batch, each answered with what another connection to the store then finds of its change.
class BatchTest : public testing::Test {
protected:
    // The backend member is built before this body runs, so the store exists by the time the
    // second connection opens it.
    BatchTest() { sqlite3_open(backend.dataPath("store.sqlite").c_str(), &onlooker); }
    ~BatchTest() override { sqlite3_close(onlooker); }

    /// Sets a counter of its own and does what `then` says: nothing, refuse or fail.
    void count(
        const std::string& name, int value, const std::function<void()>& then = [] {}) {
        backend.runInBatch(
            "",
            [&](Call& call) {
                // Written before `then` runs, so that a refusal or a fault has a change to undo.
                call.store().edit<int>("counters/" + name) = value;
                then();
                return succeed();
            },
            {}, {},
            [this, name](std::optional<Reply> reply) {
                // Runs at a later time, when count has returned, so name is captured by copy; the
                // work above runs within count and may use references. No reply counts as a
                // failure.
                answers.emplace_back(name, reply && !reply->isRefusal(), seen(name));
            });
    }

    /// What a reader apart from the server finds: only what has been committed.
    std::string seen(const std::string& name) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(onlooker, "SELECT text FROM documents WHERE path = ?", -1, &query, nullptr);
        const std::string path = "counters/" + name;
        sqlite3_bind_text(query, 1, path.c_str(), -1, SQLITE_TRANSIENT);
        std::string text =
            sqlite3_step(query) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(query, 0)) : "";
        // Must come after the text is copied, since finalizing frees the column's memory.
        sqlite3_finalize(query);
        return text;
    }

    // Declared before backend, which needs its path and is destroyed before it.
    const TempFolder folder;
    Backend backend{folder.path(), [] { return 1'800'000'000; }, 1};
    sqlite3* onlooker = nullptr;
    std::vector<std::tuple<std::string, bool, std::string>> answers;
};

TEST_F(BatchTest, EachCallIsAnsweredOnceTheBatchIsCommittedAndAFaultUndoesOnlyItsOwn) {
    int published = 0;
    backend.onCommitted.connect(
        [&](const std::vector<Document>& changes) { published += static_cast<int>(changes.size()); });
    count("a", 1);
    count("b", 2, [] { throw Refusal{refuse("no")}; });
    // The fault leaves through count itself, so c gets no answer later.
    EXPECT_THROW(count("c", 3, [] { throw std::runtime_error("fault"); }), std::runtime_error);
    count("a", 4);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(seen("a"), "");

    backend.commitBatch();
    using Answer = std::tuple<std::string, bool, std::string>;
    // Both answers for a see 4, because the two writes reach the onlooker in the same commit.
    EXPECT_THAT(answers, testing::ElementsAre(Answer{"a", true, "4"}, Answer{"b", false, ""}, Answer{"a", true, "4"}));
    EXPECT_EQ(seen("c"), "");
    // The two writes of a count separately although they share a path; b and c publish nothing.
    EXPECT_EQ(published, 2);
}

TEST_F(BatchTest, CallsThatComeWhileABatchReachesTheDiskAreCommittedTogetherOnceItIsThere) {
    std::vector<std::string> published;
    backend.onCommitted.connect([&](const std::vector<Document>& changes) { published.push_back(changes[0].path); });
    backend.store().holdFlushes(true);
    count("a", 1);
    backend.commitBatchInBackground();
    count("b", 2);
    count("c", 3);
    backend.commitBatchInBackground();
    backend.answerDurable();
    EXPECT_TRUE(answers.empty());
    // The commit of a can be read already, but its answer waits for the flush. b and c are not
    // even committed, as the batch before them is still under way.
    EXPECT_EQ(seen("a"), "1");
    EXPECT_EQ(seen("b"), "");

    backend.store().holdFlushes(false);
    while (answers.size() < 3) {
        // Nothing else in this loop commits, so this call must also set off the batch of b and c
        // once a is answered.
        backend.answerDurable();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // b and c were committed once a was answered, and are answered only once they are durable in turn.
    using Answer = std::tuple<std::string, bool, std::string>;
    EXPECT_THAT(answers, testing::ElementsAre(Answer{"a", true, "1"}, Answer{"b", true, "2"}, Answer{"c", true, "3"}));
    EXPECT_THAT(published, testing::ElementsAre("counters/a", "counters/b", "counters/c"));
}

TEST_F(BatchTest, ABatchThatTheDiskCannotTakeIsRefusedAtOnceAndTheNextIsKept) {
    // The loop answers only when the store says that a batch has become durable.
    const auto answerAsTheLoopDoes = [&](std::size_t expected) {
        // Gives up after a second, so that a descriptor that does not signal a failed batch ends
        // in a failed expectation and not in a hang.
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
             answers.size() < expected && std::chrono::steady_clock::now() < end;) {
            pollfd durable{.fd = backend.durableDescriptor(), .events = POLLIN};
            if (::poll(&durable, 1, 10) > 0)
                backend.answerDurable();
        }
    };
    using Answer = std::tuple<std::string, bool, std::string>;
    count("a", 1);
    backend.commitBatch();
    backend.store().failsAsIfFull() = true;
    count("a", 2);
    count("b", 3);
    backend.commitBatchInBackground();
    answerAsTheLoopDoes(3);
    // The refused write of a leaves the 1 committed before it, and b has no document yet.
    EXPECT_THAT(answers, testing::ElementsAre(Answer{"a", true, "1"}, Answer{"a", false, "1"}, Answer{"b", false, ""}));

    backend.store().failsAsIfFull() = false;
    count("b", 4);
    backend.commitBatchInBackground();
    answerAsTheLoopDoes(4);
    EXPECT_THAT(answers, testing::ElementsAre(testing::_, testing::_, testing::_, Answer{"b", true, "4"}));
}

} // namespace
} // namespace spotkick::server
