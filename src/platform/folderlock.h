#pragma once
// An advisory lock that every process writing files in one folder takes first: flock() on the
// folder's lock file, kLockFileName in it. Where the package set the folder up, that file is only
// the games group's to open, so no other user can hold the lock; elsewhere the first game to lock
// the folder makes it. The system releases the lock when its holder ends in any way: a killed
// holder leaves no stale lock.
#include <QString>

#include <chrono>

namespace platform {

// The name of the lock file in a locked folder; the score writer takes the same file.
inline constexpr char kLockFileName[] = ".lock";

class FolderLock {
public:
    // Writers take the lock exclusively; readers share it, so that no reader sees a file between
    // the two renames of a repair.
    enum class Kind { Exclusive, Shared };
    enum class Status {
        Held,        // this process holds the lock
        Busy,        // another process held it for the whole wait
        Unavailable, // the lock file cannot be opened or made (no folder, no right, not a plain file)
    };

    // Waits at most `wait` for the lock, polling; never longer, so a stuck holder cannot hang us.
    FolderLock(const QString& folder, std::chrono::milliseconds wait, Kind kind = Kind::Exclusive);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Status status() const { return status_; }
    bool held() const { return status_ == Status::Held; }

private:
    int fd_ = -1;
    Status status_ = Status::Unavailable;
};

} // namespace platform
