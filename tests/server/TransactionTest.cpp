#include "server/store/Transaction.h"
#include "server/store/RecordCache.h"

#include "core/TempFolder.h"

#include <gmock/gmock.h>

namespace spotkick::server {
namespace {

/// Transactions that overlap, as a call and the work that its changes start may.
class TransactionTest : public testing::Test {
protected:
    TransactionTest() { write(1); }

    void write(int value) {
        Transaction writer(store);
        writer.edit<int>("counter") = value;
        writer.commit();
    }

    int stored() {
        Transaction reader(store);
        return *reader.peek<int>("counter");
    }

    const TempFolder folder;
    Store store{folder.path() + "/store.sqlite"};
};

TEST_F(TransactionTest, WhatIsReadIsWhatWasLastCommittedHoweverTheTransactionsBeforeEnded) {
    {
        Transaction early(store);
        EXPECT_EQ(*early.peek<int>("counter"), 1);
        write(2);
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
        dropped.edit<int>("counter") = 4;
    }
    EXPECT_EQ(stored(), 3);

    {
        Transaction refused(store);
        refused.edit<int>("counter") = 5;
        store.failsAsIfFull = true;
        EXPECT_THROW(refused.commit(), StoreFailure);
        store.failsAsIfFull = false;
    }
    EXPECT_EQ(stored(), 3);

    Transaction asJson(store);
    EXPECT_EQ(*asJson.peek<Json>("counter"), 3);
}

TEST(RecordCache, KeepsWhatItsBudgetHoldsAndLetsTheLeastRecentGo) {
    RecordCache cache(100);
    const auto keep = [&](const std::string& path, std::size_t size) { cache.keep(path, {std::string(size, 'x'), 1}); };
    const auto has = [&](const std::string& path) {
        auto kept = cache.take(path);
        if (kept)
            cache.keep(path, std::move(*kept));
        return kept.has_value();
    };
    keep("a", 40);
    for (int round = 0; round < 10; ++round)
        EXPECT_TRUE(has("a"));
    keep("b", 40);
    EXPECT_TRUE(has("a"));
    keep("c", 40);
    EXPECT_FALSE(has("b"));
    EXPECT_TRUE(has("a") && has("c"));
    keep("big", 101);
    EXPECT_FALSE(has("big"));
    EXPECT_EQ(cache.size(), 2);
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
    cache.keep("other", {std::string(40, 'y'), 1});
    EXPECT_FALSE(cache.take("path1"));
    EXPECT_EQ(cache.take("path0")->text, std::string(60, 'x'));
    EXPECT_EQ(cache.take("other")->text, std::string(40, 'y'));
}

} // namespace
} // namespace spotkick::server
