/*
 * Checks that a transaction reads the last committed value, and that RecordCache keeps to its byte
 * budget. The transaction tests let one transaction stay open while another commits, or end one
 * without success, and then read through a new one. The cache tests use take, which removes what
 * it returns, so a document must be kept again to stay.
 */
#include "server/store/Transaction.h"
#include "server/store/RecordCache.h"

#include "core/TempFolder.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace spotkick::server {
namespace {

/// Transactions that overlap, as a call and the work that its changes start may.
class TransactionTest : public testing::Test {
protected:
    // Every test starts with a stored counter, so peek has a value to point to.
    TransactionTest() { write(1); }

    void write(int value) {
        Transaction writer(store);
        writer.edit<int>("counter") = value;
        writer.commit();
    }

    // Opens a transaction of its own, so the value cannot come from one the test still holds.
    int stored() {
        Transaction reader(store);
        return *reader.peek<int>("counter");
    }

    const TempFolder folder;
    // Built after the folder and destroyed before it, so the database is closed when its folder
    // goes.
    Store store{folder.path() + "/store.sqlite"};
};

TEST_F(TransactionTest, WhatIsReadIsWhatWasLastCommittedHoweverTheTransactionsBeforeEnded) {
    {
        Transaction early(store);
        EXPECT_EQ(*early.peek<int>("counter"), 1);
        write(2);
        // Nothing was edited here, so this commit must not bring back the 1 that was read before
        // write(2).
        early.commit();
    }
    EXPECT_EQ(stored(), 2);

    {
        Transaction early(store);
        early.peek<int>("counter");
        write(3);
    }
    EXPECT_EQ(stored(), 3);

    {
        Transaction dropped(store);
        // The edit ends with its transaction: without a commit, the 4 must not be seen by later
        // readers.
        dropped.edit<int>("counter") = 4;
    }
    EXPECT_EQ(stored(), 3);

    {
        Transaction refused(store);
        refused.edit<int>("counter") = 5;
        // Makes the commit fail, and is reset afterwards so that later commits work.
        store.failsAsIfFull() = true;
        EXPECT_THROW(refused.commit(), StoreFailure);
        store.failsAsIfFull() = false;
    }
    EXPECT_EQ(stored(), 3);

    Transaction asJson(store);
    // The same record is asked for as another type than the int used so far.
    EXPECT_EQ(*asJson.peek<Json>("counter"), 3);
}

TEST(RecordCache, KeepsWhatItsBudgetHoldsAndLetsTheLeastRecentGo) {
    RecordCache cache(100);
    const auto keep = [&](const std::string& path, std::size_t size) { cache.keep(path, {std::string(size, 'x'), 1}); };
    // Looking a document up also makes it the most recent, since it is taken and kept again.
    const auto has = [&](const std::string& path) {
        auto kept = cache.take(path);
        if (kept)
            cache.keep(path, std::move(*kept));
        return kept.has_value();
    };
    keep("a", 40);
    // Ten rounds handle 400 bytes in all, but a counts as 40 each time, or it would outgrow the
    // budget of 100.
    for (int round = 0; round < 10; ++round)
        EXPECT_TRUE(has("a"));
    keep("b", 40);
    EXPECT_TRUE(has("a"));
    // The third document would make 120 bytes. As a was just used, b goes.
    keep("c", 40);
    EXPECT_FALSE(has("b"));
    EXPECT_TRUE(has("a") && has("c"));
    // A text larger than the whole budget is not kept, and pushes nothing out for it: a and c
    // remain.
    keep("big", 101);
    EXPECT_FALSE(has("big"));
    EXPECT_EQ(cache.size(), 2);
}

// New players' first loads read all they have, and must not push out the small documents that every call reads.
TEST(RecordCache, LargeDocumentsMakeRoomForSmallOnesBeforeTakingMoreThanAQuarter) {
    constexpr std::size_t kSmall = 1024;
    constexpr std::size_t kLarge = RecordCache::kLargeTextBytes + 1024;
    RecordCache cache(8 * RecordCache::kLargeTextBytes);
    const auto keep = [&](const std::string& path, std::size_t size) { cache.keep(path, {std::string(size, 'x'), 1}); };
    // Counting empties the cache of what it finds, so the small documents are gone after the first
    // count.
    const auto count = [&](const std::string& prefix, int many) {
        int found = 0;
        for (int index = 0; index < many; ++index)
            found += cache.take(prefix + std::to_string(index)).has_value();
        return found;
    };
    for (int index = 0; index < 4; ++index)
        keep("small" + std::to_string(index), kSmall);
    for (int index = 0; index < 10; ++index)
        keep("large" + std::to_string(index), kLarge);
    EXPECT_EQ(cache.size(), 4 + 5) << "the large take what the small leave while there is room";
    EXPECT_EQ(count("small", 4), 4);

    for (int index = 0; index < 10; ++index)
        keep("large" + std::to_string(index), kLarge);
    // A quarter of the budget is 2 * kLargeTextBytes. Two large documents exceed it by 2048 bytes,
    // so the small ones push out all but large9, the latest.
    for (int index = 0; index < 40; ++index)
        keep("more" + std::to_string(index), kSmall);
    EXPECT_TRUE(cache.take("large9") && cache.take("more39"));
    EXPECT_EQ(count("large", 9), 0);
    // With more39, taken above, 27 small documents were kept: 27 * 1024 = 27,648 bytes beside the
    // large one.
    EXPECT_EQ(count("more", 39), 26);
}

// What is taken and given back leaves its room to the next document, under that document's own path.
TEST(RecordCache, ADocumentTakenIsGoneAndItsRoomGoesToTheNext) {
    RecordCache cache(100);
    for (int round = 0; round < 3; ++round) {
        const std::string path = "path" + std::to_string(round);
        cache.keep(path, {std::string(60, 'a' + round), round});
        const auto kept = cache.take(path);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->text, std::string(60, 'a' + round));
        EXPECT_EQ(std::any_cast<int>(kept->record), round);
        EXPECT_FALSE(cache.take(path));
        EXPECT_EQ(cache.size(), 0);
    }
    cache.keep("path0", {std::string(60, 'x'), 0});
    // 60 and 40 bytes fill the budget of 100 exactly, and both stay.
    cache.keep("other", {std::string(40, 'y'), 1});
    EXPECT_FALSE(cache.take("path1"));
    EXPECT_EQ(cache.take("path0")->text, std::string(60, 'x'));
    EXPECT_EQ(cache.take("other")->text, std::string(40, 'y'));
}

// Thousands of paths come and go as in a busy hour: each one kept is found with its own text until it is taken,
// forgotten or pushed out as the least recent, and one that has gone is found no more.
TEST(RecordCache, FindsEveryPathKeptAmongManyThatComeAndGo) {
    // Without a limit about half of the 3,000 paths would be kept, some 1,500 texts of 20.5 bytes
    // on average or 30,750 bytes, so this budget does push documents out.
    constexpr std::size_t kBudget = 20'000;
    RecordCache cache(kBudget);
    // This map and the order below are a simple model of the cache, compared with it after each
    // step.
    std::map<std::string, std::string> expected;
    std::vector<std::string> order; // the least recently kept first
    // The fixed seed gives the same steps in every run, so the step number in a failure can be
    // found again.
    std::mt19937 random(7);
    const auto drop = [&](const std::string& path) {
        expected.erase(path);
        std::erase(order, path);
    };
    for (int step = 0; step < 20'000; ++step) {
        const std::string path = "users/" + std::to_string(random() % 3'000) + "/gameState";
        const std::string text(1 + random() % 40, static_cast<char>('a' + step % 26));
        switch (random() % 4) {
        case 0:
        case 1: {
            cache.keep(path, {text, step});
            // The old entry goes first, so that a path kept again moves to the end and its former
            // text is not counted.
            drop(path);
            expected[path] = text;
            order.push_back(path);
            std::size_t bytes = 0;
            for (const auto& [kept, keptText] : expected)
                bytes += keptText.size();
            // The body still needs the front path, which is why it leaves the order only after the
            // body has run.
            for (; bytes > kBudget; order.erase(order.begin())) {
                bytes -= expected[order.front()].size();
                expected.erase(order.front());
            }
            break;
        }
        case 2: {
            const auto kept = cache.take(path);
            ASSERT_EQ(kept.has_value(), expected.contains(path)) << path << " at " << step;
            if (kept) {
                EXPECT_EQ(kept->text, expected[path]);
            }
            drop(path);
            break;
        }
        default: cache.forget(path); drop(path);
        }
        ASSERT_EQ(cache.size(), expected.size()) << "at " << step;
    }
    for (const auto& [path, text] : std::map(expected)) {
        const auto kept = cache.take(path);
        ASSERT_TRUE(kept) << path;
        EXPECT_EQ(kept->text, text);
    }
    EXPECT_EQ(cache.size(), 0);
}

} // namespace
} // namespace spotkick::server
