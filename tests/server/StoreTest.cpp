#include "server/store/Store.h"

#include "core/TempFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

namespace spotkick::server {
namespace {

TEST(Store, KeepsItsLogShortAndItsCommitsThroughAReopening) {
    const TempFolder folder;
    const std::string file = folder.path() + "/store.sqlite";
    constexpr int kCommits = 3000;
    {
        Store store(file);
        std::uintmax_t longestLog = 0;
        for (int commit = 0; commit < kCommits; ++commit) {
            store.commit({{"users/" + std::to_string(commit % 500), std::string(300, 'a' + commit % 26)},
                          {"count", std::to_string(commit)}});
            longestLog = std::max(longestLog, std::filesystem::file_size(file + "-wal"));
        }
        // Each commit adds two pages or more: a log that never started again would hold them all.
        EXPECT_LT(longestLog, kCommits / 2 * 4096);
    }
    Store reopened(file);
    EXPECT_EQ(reopened.read("count"), std::to_string(kCommits - 1));
    EXPECT_EQ(reopened.readAll("users/").size(), 500);
    EXPECT_EQ(reopened.read("users/499"), std::string(300, 'a' + (kCommits - 1) % 26));
}

TEST(Store, WritesEachDocumentInItsOwnRowWhateverCommitsWereTakenBackBefore) {
    const TempFolder folder;
    const std::string file = folder.path() + "/store.sqlite";
    Store store(file);
    // A change that the store refuses halfway, as a full disk would: what the commit wrote before it is taken back.
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other,
                 "CREATE TRIGGER refused BEFORE INSERT ON documents WHEN new.path = 'refused'"
                 " BEGIN SELECT RAISE(ABORT, 'refused'); END",
                 nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store.commit({{"kept", "0"}});
    EXPECT_THROW(store.commit({{"new", "1"}, {"refused", "1"}}), StoreFailure);
    // The row that "new" had for a moment goes to the next document made, and "new" must not be written there.
    store.commit({{"next", "2"}});
    store.commit({{"new", "3"}});
    store.commit({{"kept", "4"}, {"new", "5"}});
    const std::vector<Document> all = store.readAll("");
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].path, "kept");
    EXPECT_EQ(all[0].text, "4");
    EXPECT_EQ(all[1].path, "new");
    EXPECT_EQ(all[1].text, "5");
    EXPECT_EQ(all[2].path, "next");
    EXPECT_EQ(all[2].text, "2");
}

} // namespace
} // namespace spotkick::server
