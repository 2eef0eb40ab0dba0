#include "server/store/Store.h"

#include "core/TempFolder.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace spotkick::server
