#pragma once

#include <atomic>
#include <string>

namespace spotkick::server {

/// Opens a database's files as the system does, but has each write to them fail as on a full disk while `isFull` is
/// set, wherever SQLite makes it: in a commit, when its cache lets go of a page, or when the log is copied into the
/// file. It lets the tests see what a full disk does to the store, rather than a failure made up in front of SQLite.
class FullDisk {
public:
    /// From now until it goes, the files of `database` (its log and journal too) are opened through it.
    explicit FullDisk(const std::string& database);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    /// The name of the SQLite file system to open the database with.
    static const char* fileSystem();

    /// Read on whichever thread writes, such as the one that copies the log.
    std::atomic<bool> isFull = false;

private:
    std::string database;
};

} // namespace spotkick::server
