#include "platform/folderlock.h"

#include "platform/textfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {
constexpr std::chrono::milliseconds kPoll{10};

// Opens the folder's lock file, making it when it is missing: never through a link, and only a
// plain file. Any mode to open it will do for flock(). In a folder that is its owner's alone the
// lock is too, so no other user can take it (one made open by an earlier version is closed).
int OpenLockFile(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kLockFileName));
    constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const bool ownersOnly = IsPrivateFolder(folder);
    int fd = ::open(path.constData(), kFlags);
    if (fd < 0 && errno == ENOENT)
        fd = ::open(path.constData(), kFlags | O_CREAT | O_EXCL, ownersOnly ? 0600 : 0664);
    if (fd < 0 && errno == EEXIST) // made by another game just now
        fd = ::open(path.constData(), kFlags);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    if (ownersOnly && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        ::fchmod(fd, 0600);
    return fd;
}
} // namespace

FolderLock::FolderLock(const QString& folder, std::chrono::milliseconds wait, Kind kind)
{
    const int fd = OpenLockFile(folder);
    if (fd < 0)
        return;
    const int operation = kind == Kind::Exclusive ? LOCK_EX : LOCK_SH;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, operation | LOCK_NB) != 0) {
        const int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            status_ = error == EWOULDBLOCK || error == EINTR ? Status::Busy : Status::Unavailable;
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
    fd_ = fd;
    status_ = Status::Held;
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing the only descriptor releases the lock
}

} // namespace platform
