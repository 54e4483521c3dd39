// velmor08-score-writer: enters one row in one high-score table of the shared score folder, the
// only program that changes the tables there. Installed set-group-id games (mode 2755,
// root:games); the folder is root:games 0775, its tables and their spares root:games 0664, its
// lock file root:games 0660, so no other user can change, plant or lock anything in it.
//
//   velmor08-score-writer MODE NAME MINUTES SECONDS
//
// MODE 0 to 3; NAME as a score file line holds it (UTF-8, at most 1024 bytes, no line break, no
// control character but the tab); MINUTES two to four digits; SECONDS two digits, 00 to 59.
// Under the folder's lock it reads the table, ranks the row in as the game does, writes the new
// table into the table's spare and swaps the two names in one step (both files stay the
// folder's). A damaged table's bytes are first copied to the first free .bad name.
//
// Exit status, which the game turns into what the player is told:
//   0 entered   1 the row earns no place now (nothing changed)   2 arguments refused
//   3 another game held the lock for the whole wait   4 the disk (or quota) is full
//   5 a folder, link or other non-file stands at the table's name
//   6 the table is damaged and folders stand at every name its copy could take
//   7 the folder is not set up (folder, lock file, table or spare missing or not a plain file)
//   8 any other failure
#include "rankrules/rules.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer build's leak check cannot stop a set-group-id process, which may not be traced.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

namespace {

enum Status { kEntered, kNoPlace, kRefused, kBusy, kDiskFull, kNotAFile, kCopyBlocked, kNotSetUp, kFailed };

constexpr auto kLockWait = std::chrono::milliseconds(3000);
constexpr auto kLockPoll = std::chrono::milliseconds(10);

Status WriteFailure(int error) { return error == ENOSPC || error == EDQUOT ? kDiskFull : kFailed; }

// Nothing inherited but what it needs: standard descriptors open (on /dev/null if they were
// closed), every other one closed, no environment, a umask that gives no one else write rights.
void StartClean()
{
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", O_RDWR) != fd)
            std::_Exit(kFailed);
    if (::close_range(3, ~0U, 0) != 0)
        for (int fd = 3, last = int(::sysconf(_SC_OPEN_MAX)); fd < last; ++fd)
            ::close(fd);
    ::clearenv();
    ::umask(022);
}

// Opens a plain file of the folder, never through a link; -1 with errno set otherwise (EISDIR
// stands for anything that is not a plain file).
int OpenIn(int dir, const std::string& name, int flags)
{
    const int fd = ::openat(dir, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

// Takes the folder's lock, waiting a while for another game; the descriptor is kept to the end.
Status Lock(int dir)
{
    const int fd = OpenIn(dir, std::string(rankrules::kLockFileName), O_RDONLY);
    if (fd < 0)
        return kNotSetUp;
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
            return errno == EWOULDBLOCK || errno == EINTR ? kBusy : kFailed;
        std::this_thread::sleep_for(kLockPoll);
    }
    return kEntered;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t wrote = ::write(fd, data, size);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        data += wrote;
        size -= size_t(wrote);
    }
    return true;
}

// The first `most` bytes from the descriptor's start; false on a read error.
bool ReadFrom(int fd, off_t at, std::string& bytes, size_t most)
{
    char buffer[65536];
    while (bytes.size() < most) {
        const ssize_t got = ::pread(fd, buffer, std::min(sizeof buffer, most - bytes.size()), at + off_t(bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.append(buffer, size_t(got));
    }
    return true;
}

// Where the damaged table's copy goes: the first of its .bad names that no file holds (a link
// there is replaced, never followed), else the last one when a file or link holds it.
Status CopyName(int dir, const std::string& table, std::string& name)
{
    for (int copy = 0; copy < rankrules::kDamagedCopies; ++copy) {
        name = rankrules::DamagedCopyName(table, copy);
        struct stat info {};
        if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? kEntered : kFailed;
        if (S_ISLNK(info.st_mode))
            return kEntered;
        if (copy == rankrules::kDamagedCopies - 1)
            return S_ISREG(info.st_mode) ? kEntered : kCopyBlocked;
    }
    return kCopyBlocked;
}

// Copies every byte of the damaged table to its copy name, by a new file renamed into place.
Status KeepDamaged(int dir, const std::string& table, int tableFd)
{
    std::string name;
    if (const Status status = CopyName(dir, table, name); status != kEntered)
        return status;
    const std::string temporary = "." + table + ".bad.new";
    ::unlinkat(dir, temporary.c_str(), 0); // left by a writer that was killed
    const int fd = OpenIn(dir, temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0)
        return WriteFailure(errno);
    bool written = true;
    std::string bytes;
    for (off_t at = 0; written; at += off_t(bytes.size())) {
        bytes.clear();
        written = ReadFrom(tableFd, at, bytes, 1 << 20) && WriteAll(fd, bytes.data(), bytes.size());
        if (bytes.empty())
            break;
    }
    const int error = errno;
    if (!written || ::fsync(fd) != 0 || ::close(fd) != 0)
        return ::unlinkat(dir, temporary.c_str(), 0), WriteFailure(written ? errno : error);
    return ::renameat(dir, temporary.c_str(), dir, name.c_str()) == 0 ? kEntered : kFailed;
}

// Writes the text into the table's spare and swaps the spare with the table.
Status Replace(int dir, const std::string& table, const std::string& text)
{
    const std::string spare = rankrules::SpareName(table);
    const int fd = OpenIn(dir, spare, O_WRONLY);
    if (fd < 0)
        return errno == EACCES || errno == ENOENT || errno == EISDIR || errno == ELOOP ? kNotSetUp : kFailed;
    if (::ftruncate(fd, 0) != 0 || !WriteAll(fd, text.data(), text.size()) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return WriteFailure(error);
    }
    if (::close(fd) != 0)
        return WriteFailure(errno);
    if (::renameat2(dir, spare.c_str(), dir, table.c_str(), RENAME_EXCHANGE) != 0)
        return kFailed;
    ::fsync(dir);
    return kEntered;
}

Status Enter(int dir, const rankrules::Entry& entry)
{
    const std::string table(rankrules::Mode(entry.mode).fileName);
    const int fd = OpenIn(dir, table, O_RDONLY);
    if (fd < 0)
        return errno == ENOENT || errno == EACCES ? kNotSetUp : errno == EISDIR || errno == ELOOP ? kNotAFile : kFailed;
    std::string bytes;
    if (!ReadFrom(fd, 0, bytes, rankrules::kMaxFileBytes))
        return kFailed;
    std::optional<rankrules::Table> onDisk = rankrules::TableFromBytes(bytes);
    if (!onDisk) {
        if (const Status status = KeepDamaged(dir, table, fd); status != kEntered)
            return status;
        onDisk = rankrules::NeverPlayed();
    }
    rankrules::FillEmptyTimes(*onDisk);
    const auto& row = entry.row;
    if (rankrules::FindPlace(*onDisk, rankrules::TimeValue(row.minutes, row.seconds)).rank == 0)
        return kNoPlace;
    return Replace(dir, table, rankrules::FileText(rankrules::MergeEntries(*onDisk, {row}, false)));
}

} // namespace

int main(int argc, char** argv)
{
    StartClean();
    const std::optional<rankrules::Entry> entry = rankrules::EntryFromArguments({argv + std::min(argc, 1), argv + argc});
    if (!entry)
        return kRefused;
    const int dir = ::open(VELMOR08_WRITER_FOLDER, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return kNotSetUp;
    if (const Status status = Lock(dir); status != kEntered)
        return status;
    return Enter(dir, *entry);
}
