// velmor08-score-writer: enters one row in one high-score table of the shared score folder, the
// only program that changes the tables there. Installed set-group-id games (mode 2755,
// root:games); the folder is root:games 0775, its tables and their spares root:games 0664, its
// lock file and its log root:games 0660, so no other user can change, plant, lock or read
// anything there that is not for them.
//
//   velmor08-score-writer MODE NAME MINUTES SECONDS
//
// MODE 0 to 3; NAME as a score file line holds it (UTF-8, at most 1024 bytes, no line break, no
// control character but the tab); MINUTES two to four digits; SECONDS two digits, 00 to 59; a
// time of 00:00 is refused (a row without a time reads as vacant, and no game takes no time).
// Under the folder's lock it reads the table, ranks the row in as the game does, writes the new
// table into the table's spare and swaps the two names in one step (both files stay the
// folder's). A damaged table's bytes (at most a table's worth) are first copied to the first free
// .bad name. Every row it enters is first added to the folder's log with the time and the user
// who ran it: anyone may run the writer, and the log is how a teacher finds who entered a row.
// Then, as a game that completed fills every table's empty times, the other tables are rewritten
// where they hold empty times or an older form.
//
// Exit status, which the game turns into what the player is told:
//   0 entered   1 the row earns no place now (its table keeps its rows)   2 arguments refused
//   3 another game held the lock for the whole wait   4 the disk (or quota) is full
//   5 a folder, link or other non-file stands at the table's name
//   6 the table is damaged and folders stand at every name its copy could take
//   7 the folder is not set up (folder, lock file, log, table or spare missing or not a plain file)
//   8 any other failure
#include "rankrules/rules.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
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

// Appends up to `most` bytes read from the descriptor at `at` to `bytes`, straight into its heap
// storage (the writer keeps no large buffer on the stack); false on a read error.
bool ReadFrom(int fd, off_t at, std::string& bytes, size_t most)
{
    const size_t start = bytes.size();
    bytes.resize(start + most);
    size_t got = 0;
    while (got < most) {
        const ssize_t read = ::pread(fd, bytes.data() + start + got, most - got, at + off_t(got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            bytes.resize(start + got);
            return false;
        }
        if (read == 0)
            break;
        got += size_t(read);
    }
    bytes.resize(start + got);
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

// Copies the damaged table's first bytes (as many as a table can hold, all that was read of it)
// to its copy name, by a new file renamed into place.
Status KeepDamaged(int dir, const std::string& table, const std::string& bytes)
{
    std::string name;
    if (const Status status = CopyName(dir, table, name); status != kEntered)
        return status;
    const std::string temporary = "." + table + ".bad.new";
    ::unlinkat(dir, temporary.c_str(), 0); // left by a writer that was killed
    const int fd = OpenIn(dir, temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0)
        return WriteFailure(errno);
    if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlinkat(dir, temporary.c_str(), 0);
        return WriteFailure(error);
    }
    if (::close(fd) != 0)
        return ::unlinkat(dir, temporary.c_str(), 0), WriteFailure(errno);
    return ::renameat(dir, temporary.c_str(), dir, name.c_str()) == 0 ? kEntered : kFailed;
}

// The log line of a row: when, who (the real user's id and login), the mode, the time, the name
// last, as it may hold tabs.
std::string LogLine(const rankrules::Entry& entry)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    char when[64] = "";
    if (::localtime_r(&now, &local))
        std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S%z", &local);
    const uid_t user = ::getuid();
    const passwd* account = ::getpwuid(user);
    const std::string login = account && account->pw_name ? account->pw_name : "";
    const auto& row = entry.row;
    return std::string(when) + "\t" + std::to_string(user) + "\t" + rankrules::OneLine(login) + "\t"
           + std::to_string(rankrules::ModeNumber(entry.mode)) + "\t" + row.minutes + row.seconds + "\t" + row.name + "\n";
}

// Adds the row's line to the folder's log. A log past its bound keeps its newer half, from the
// start of a line; a writer killed while it cuts leaves some lines twice, never a broken one.
Status Log(int dir, const rankrules::Entry& entry)
{
    const int fd = OpenIn(dir, std::string(rankrules::kEntryLogName), O_RDWR);
    if (fd < 0)
        return errno == ENOENT || errno == EACCES || errno == EISDIR || errno == ELOOP ? kNotSetUp : kFailed;
    struct stat info {};
    const std::string line = LogLine(entry);
    Status status = ::fstat(fd, &info) == 0 ? kEntered : kFailed;
    if (status == kEntered && ::pwrite(fd, line.data(), line.size(), info.st_size) != ssize_t(line.size()))
        status = WriteFailure(errno);
    const off_t size = info.st_size + off_t(line.size());
    if (status == kEntered && size > rankrules::kMaxLogBytes) {
        std::string newer;
        const off_t from = size - rankrules::kMaxLogBytes / 2;
        if (ReadFrom(fd, from, newer, size_t(size - from))) {
            const size_t lineStart = newer.find('\n');
            newer.erase(0, lineStart == std::string::npos ? newer.size() : lineStart + 1);
            // A cut that fails leaves the log longer, never broken: the next writer cuts it again.
            if (::pwrite(fd, newer.data(), newer.size(), 0) == ssize_t(newer.size()) && ::ftruncate(fd, off_t(newer.size())) != 0)
                status = kEntered;
        }
    }
    if (status == kEntered && ::fsync(fd) != 0)
        status = WriteFailure(errno);
    ::close(fd);
    return status;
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

// The table's bytes as they stand, read through a plain file of the folder; the status of a name
// that is not one.
Status ReadTable(int dir, const std::string& table, std::string& bytes)
{
    const int fd = OpenIn(dir, table, O_RDONLY);
    if (fd < 0)
        return errno == ENOENT || errno == EACCES ? kNotSetUp : errno == EISDIR || errno == ELOOP ? kNotAFile : kFailed;
    const bool read = ReadFrom(fd, 0, bytes, rankrules::kMaxFileBytes);
    ::close(fd);
    return read ? kEntered : kFailed;
}

Status Enter(int dir, const rankrules::Entry& entry)
{
    const std::string table(rankrules::Mode(entry.mode).fileName);
    std::string bytes;
    if (const Status status = ReadTable(dir, table, bytes); status != kEntered)
        return status;
    std::optional<rankrules::Table> onDisk = rankrules::TableFromBytes(bytes);
    if (!onDisk) {
        if (const Status status = KeepDamaged(dir, table, bytes); status != kEntered)
            return status;
        onDisk = rankrules::NeverPlayed();
    }
    rankrules::FillEmptyTimes(*onDisk);
    const auto& row = entry.row;
    const bool placed = rankrules::FindPlace(*onDisk, rankrules::TimeValue(row.minutes, row.seconds)).rank != 0;
    if (placed) {
        if (const Status status = Log(dir, entry); status != kEntered)
            return status;
    }
    const std::string text = rankrules::FileText(placed ? rankrules::MergeEntries(*onDisk, {row}, false) : *onDisk);
    if (text != bytes)
        if (const Status status = Replace(dir, table, text); status != kEntered)
            return status;
    return placed ? kEntered : kNoPlace;
}

// What a completed game's own writes do to every table: empty times filled, the file in today's
// form. Tables that are missing, damaged or not plain files are left as they are.
void FillOtherTables(int dir, rankrules::GameMode entered)
{
    for (const rankrules::GameMode mode : rankrules::kAllModes) {
        if (mode == entered)
            continue;
        const std::string table(rankrules::Mode(mode).fileName);
        std::string bytes;
        if (ReadTable(dir, table, bytes) != kEntered)
            continue;
        std::optional<rankrules::Table> onDisk = rankrules::TableFromBytes(bytes);
        if (!onDisk)
            continue;
        rankrules::FillEmptyTimes(*onDisk);
        if (const std::string text = rankrules::FileText(*onDisk); text != bytes)
            Replace(dir, table, text);
    }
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
    const Status status = Enter(dir, *entry);
    if (status == kEntered || status == kNoPlace)
        FillOtherTables(dir, entry->mode);
    return status;
}
