/*
 * Puts a thin SQLite file system over the system's own, so that writes to chosen databases can be
 * made to fail. A FullDisk enters its database's path and its flag's address in disks; open looks
 * a file up there and keeps that address in the File; write then reads the flag each time. The
 * other file methods pass straight through. A file is tied to its flag only as it opens, so a
 * FullDisk must be made before the database is opened, and must outlive the open files, which hold
 * a bare pointer to the flag.
 */
#include "server/store/FullDisk.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace spotkick::server {
namespace {

/// The databases whose files are opened through a `FullDisk`, by their paths.
std::mutex mutex;
std::vector<std::pair<std::string, const std::atomic<bool>*>> disks;

// SQLite gives no name for some temporary files; these, like the files of other databases, get
// null and are written as usual.
const std::atomic<bool>* diskOf(const char* file) {
    if (!file)
        return nullptr;
    const std::string_view name = file;
    const std::lock_guard lock(mutex);
    // The database itself, or its log or journal beside it.
    const auto found = std::ranges::find_if(disks, [&](const auto& disk) {
        // For /d/store.db this takes /d/store.db itself and /d/store.db-wal, but not /d/store.db2.
        return name.starts_with(disk.first) && (name.size() == disk.first.size() || name[disk.first.size()] == '-');
    });
    return found == disks.end() ? nullptr : found->second;
}

/// The file as the system's file system opened it follows this one in the same block.
struct File {
    // Must stay the first member: SQLite knows the block only as a sqlite3_file, and the method of
    // casts that pointer to a File.
    sqlite3_file base;
    const std::atomic<bool>* isFull;

    sqlite3_file* system() { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<std::byte*>(this) + kOffset); }
    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* systemOf(sqlite3_file* file) { return of(file).system(); }
    static const sqlite3_io_methods& methodsOf(sqlite3_file* file) { return *systemOf(file)->pMethods; }

    // The size of the two members above, rounded up to a multiple of 16 to keep the system's part
    // aligned. With pointers of 8 bytes: (8 + 8 + 15) / 16 * 16 = 16.
    static constexpr std::size_t kOffset = (sizeof(sqlite3_file) + sizeof(void*) + 15) / 16 * 16;
};

int write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    // Fails before the system sees the bytes, so nothing is written in part.
    if (const auto* isFull = File::of(file).isFull; isFull && isFull->load())
        return SQLITE_FULL;
    return File::methodsOf(file).xWrite(File::systemOf(file), bytes, count, offset);
}

int close(sqlite3_file* file) {
    return File::methodsOf(file).xClose(File::systemOf(file));
}

int read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
    return File::methodsOf(file).xRead(File::systemOf(file), bytes, count, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    return File::methodsOf(file).xTruncate(File::systemOf(file), size);
}

int sync(sqlite3_file* file, int flags) {
    return File::methodsOf(file).xSync(File::systemOf(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return File::methodsOf(file).xFileSize(File::systemOf(file), size);
}

int lock(sqlite3_file* file, int level) {
    return File::methodsOf(file).xLock(File::systemOf(file), level);
}

int unlock(sqlite3_file* file, int level) {
    return File::methodsOf(file).xUnlock(File::systemOf(file), level);
}

int checkReservedLock(sqlite3_file* file, int* isReserved) {
    return File::methodsOf(file).xCheckReservedLock(File::systemOf(file), isReserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    return File::methodsOf(file).xFileControl(File::systemOf(file), operation, argument);
}

int sectorSize(sqlite3_file* file) {
    return File::methodsOf(file).xSectorSize(File::systemOf(file));
}

int deviceCharacteristics(sqlite3_file* file) {
    return File::methodsOf(file).xDeviceCharacteristics(File::systemOf(file));
}

// In WAL mode the log's index is written through this memory and not through xWrite, so the flag
// has no effect on it.
int shmMap(sqlite3_file* file, int region, int size, int isWrite, void volatile** memory) {
    return File::methodsOf(file).xShmMap(File::systemOf(file), region, size, isWrite, memory);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return File::methodsOf(file).xShmLock(File::systemOf(file), offset, count, flags);
}

void shmBarrier(sqlite3_file* file) {
    File::methodsOf(file).xShmBarrier(File::systemOf(file));
}

int shmUnmap(sqlite3_file* file, int isDelete) {
    return File::methodsOf(file).xShmUnmap(File::systemOf(file), isDelete);
}

int fetch(sqlite3_file* file, sqlite3_int64 offset, int count, void** pages) {
    return File::methodsOf(file).xFetch(File::systemOf(file), offset, count, pages);
}

int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    return File::methodsOf(file).xUnfetch(File::systemOf(file), offset, pages);
}

constexpr sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = unlock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
    .xShmMap = shmMap,
    .xShmLock = shmLock,
    .xShmBarrier = shmBarrier,
    .xShmUnmap = shmUnmap,
    .xFetch = fetch,
    .xUnfetch = unfetch,
};

sqlite3_vfs* systemFileSystem(sqlite3_vfs* own) {
    return static_cast<sqlite3_vfs*>(own->pAppData);
}

int open(sqlite3_vfs* own, sqlite3_filename name, sqlite3_file* file, int flags, int* flagsOut) {
    auto* opened = new (file) File{.base = {.pMethods = nullptr}, .isFull = diskOf(name)};
    const int result = systemFileSystem(own)->xOpen(systemFileSystem(own), name, opened->system(), flags, flagsOut);
    // A file that did not open is not closed.
    if (opened->system()->pMethods)
        opened->base.pMethods = &kMethods;
    return result;
}

/// As SQLite opens a file: by its full path, with its links followed.
std::string fullPathOf(const std::string& file) {
    std::error_code error;
    // weakly_canonical also takes a database that does not exist yet, which canonical would
    // refuse.
    const std::filesystem::path path = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    return error ? file : path.string();
}

sqlite3_vfs makeFileSystem() {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // Starts as a copy, so what is not replaced below, such as deleting a file, stays the
    // system's.
    sqlite3_vfs own = *system;
    own.pNext = nullptr;
    own.zName = "spotkick-full-disk";
    own.pAppData = system;
    // SQLite allots this many bytes for each file: File's part and then the system's.
    own.szOsFile = static_cast<int>(File::kOffset) + system->szOsFile;
    own.xOpen = open;
    return own;
}

} // namespace

FullDisk::FullDisk(const std::string& database) : database(fullPathOf(database)) {
    const std::lock_guard lock(mutex);
    disks.emplace_back(this->database, &isFull);
}

FullDisk::~FullDisk() {
    const std::lock_guard lock(mutex);
    // Matched by the flag's address and not by path, so another FullDisk on the same database
    // keeps its entry.
    std::erase_if(disks, [this](const auto& disk) { return disk.second == &isFull; });
}

const char* FullDisk::fileSystem() {
    static sqlite3_vfs own = makeFileSystem();
    // Registered once, and with 0 so that it does not become the default for other databases.
    // SQLite keeps the pointer, which is why own is static.
    static const int registered = sqlite3_vfs_register(&own, 0);
    return registered == SQLITE_OK ? own.zName : nullptr;
}

} // namespace spotkick::server
