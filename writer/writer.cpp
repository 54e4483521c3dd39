// velmor08-score-writer: enters one row in one high-score table of the shared score folder, the
// only program that changes the tables there. Installed set-group-id games (mode 2755,
// root:games); the folder is root:games 0775, its tables and their spares root:games 0664, its
// lock file and its log root:games 0660, so no other user can change, plant, lock or read
// anything there that is not for them. The folder may be a class folder on a network share, named
// by the administrator's configuration (see Config below).
//
//   velmor08-score-writer MODE NAME MINUTES SECONDS
//   velmor08-score-writer --remove MODE RANK | --clear MODE | --log      (teachers only)
//
// MODE 0 to 3; NAME as a score file line holds it (UTF-8, at most 1024 bytes, no line break, no
// control character but the tab); MINUTES two to four digits; SECONDS two digits, 00 to 59; a
// time of 00:00 is refused (a row without a time reads as vacant, and no game takes no time).
// Under the folder's lock it reads the table, ranks the row in as the game does, writes the new
// table into the table's spare and makes the spare the table (both files stay the folder's). A
// damaged table's bytes (at most a table's worth) are first copied to the first free .bad name.
// Every row it enters is first added to the folder's log with the time and the user who ran it:
// anyone may run the writer, and the log is how a teacher finds who entered a row. Then, as a game
// that completed fills every table's empty times, the other tables are rewritten where they hold
// empty times or an older form. Root and the members of the configured Teachers group may also
// remove a row (the rows below move up), clear a table, and read the log.
//
// Exit status, which the game and the teacher's command turn into what the user is told:
//   0 done   1 the row earns no place now, or the rank to remove holds no row   2 arguments refused
//   3 another writer held the lock for the whole wait   4 the disk (or quota) is full
//   5 a folder, link or other non-file stands at the table's name
//   6 the table is damaged and folders stand at every name its copy could take
//   7 the folder is not set up (folder, lock file, log, table or spare missing or not a plain file)
//   8 any other failure   9 not allowed: only root and the Teachers group remove, clear and read the log
#include "rankrules/classconfig.h"
#include "rankrules/rules.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer build's leak check cannot stop a set-group-id process, which may not be traced.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

namespace {

enum Status { kEntered, kNoPlace, kRefused, kBusy, kDiskFull, kNotAFile, kCopyBlocked, kNotSetUp, kFailed, kNotAllowed };

// Longer than a lock's lease, so that a lock a stopped writer left is taken over within the wait.
constexpr auto kLockWait = std::chrono::milliseconds(7000);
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

// The folder's lock works where the folder is a network share (NFS, SMB, a FUSE mount), where a
// lock one machine takes is not seen by another: the lock file the install laid out is a token,
// taken by renaming it from ".lock" to ".lock.held.EXPIRY.BOOT.PID" (one rename wins) and given
// back by renaming it back. The name says until when (seconds since 1970) the holder may keep it
// and who holds it (the boot of its machine and its process id): a lock whose holder was stopped
// or killed on another machine is taken over once its time is out, and one whose holder has ended
// on this machine at once. Before it commits a table the writer checks that it still holds the
// token. The machines' clocks must agree to within a second or so, as a lab's do.
constexpr std::string_view kHeldPrefix = ".lock.held.";
constexpr int kPollsBeforeNoToken = 30;
constexpr int kLeaseSeconds = 5;

// This boot of this machine, as the kernel names it; the same for every process of the boot.
std::string BootId()
{
    std::string id;
    const int fd = ::open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ReadFrom(fd, 0, id, 64);
        ::close(fd);
    }
    std::string hex;
    for (const char c : id)
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))
            hex += c;
    return hex.empty() ? "unknown" : hex;
}

// The parts of a held token's name; false when the name is not one.
bool ParseHeld(const std::string& name, long long& expiry, std::string& boot, long long& pid)
{
    if (name.compare(0, kHeldPrefix.size(), kHeldPrefix) != 0)
        return false;
    const std::string rest = name.substr(kHeldPrefix.size());
    const size_t first = rest.find('.'), second = rest.find('.', first == std::string::npos ? first : first + 1);
    if (first == std::string::npos || second == std::string::npos || first == 0 || second - first < 2 || second + 1 >= rest.size())
        return false;
    const auto number = [](const std::string& digits, long long& value) {
        if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        value = std::stoll(digits);
        return true;
    };
    boot = rest.substr(first + 1, second - first - 1);
    return number(rest.substr(0, first), expiry) && number(rest.substr(second + 1), pid);
}

// Whether the holder named by a held token has lost it: its time is out, or it was a process of
// this boot that has ended.
bool Abandoned(const std::string& name, const std::string& boot)
{
    long long expiry = 0, pid = 0;
    std::string holderBoot;
    if (!ParseHeld(name, expiry, holderBoot, pid))
        return false;
    if (expiry < static_cast<long long>(std::time(nullptr)))
        return true;
    return holderBoot == boot && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Whether the name holds the folder's token: a plain file of the folder's owner (root where the
// install laid it out), so that nothing a player once planted in an open folder counts as a lock.
bool IsToken(int dir, const std::string& name)
{
    struct stat folder {}, info {};
    return ::fstat(dir, &folder) == 0 && ::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISREG(info.st_mode) && info.st_uid == folder.st_uid;
}

// The held tokens in the folder (normally none or one).
std::vector<std::string> HeldTokens(int dir)
{
    std::vector<std::string> names;
    const int copy = ::dup(dir);
    DIR* listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0)
            ::close(copy);
        return names;
    }
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing))
        if (std::string_view(entry->d_name).starts_with(kHeldPrefix) && names.size() < 64)
            names.emplace_back(entry->d_name);
    ::closedir(listing);
    std::erase_if(names, [dir](const std::string& name) { return !IsToken(dir, name); });
    return names;
}

// Takes the folder's lock, waiting a while for another writer; `held` is then the token's name.
Status Lock(int dir, std::string& held)
{
    const std::string boot = BootId();
    const std::string free(rankrules::kLockFileName);
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    // A listing taken while another writer renames the token may miss it: the token counts as
    // missing only once no poll has seen it for a while.
    int missing = 0;
    for (;;) {
        held = std::string(kHeldPrefix) + std::to_string(static_cast<long long>(std::time(nullptr)) + kLeaseSeconds) + "." + boot
               + "." + std::to_string(::getpid());
        if (::renameat(dir, free.c_str(), dir, held.c_str()) == 0)
            break;
        if (errno != ENOENT)
            return errno == EACCES || errno == EPERM ? kNotSetUp : kFailed;
        const std::vector<std::string> tokens = HeldTokens(dir);
        bool taken = false;
        for (const std::string& token : tokens)
            if (Abandoned(token, boot) && ::renameat(dir, token.c_str(), dir, held.c_str()) == 0) {
                taken = true;
                break;
            }
        if (taken)
            break;
        struct stat info {};
        const bool none = tokens.empty() && ::fstatat(dir, free.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
        missing = none ? missing + 1 : 0;
        if (missing >= kPollsBeforeNoToken)
            return kNotSetUp;
        if (std::chrono::steady_clock::now() >= deadline)
            return kBusy;
        std::this_thread::sleep_for(kLockPoll);
    }
    // The token is the install's plain file; anything else is no lock.
    if (!IsToken(dir, held)) {
        ::renameat(dir, held.c_str(), dir, free.c_str());
        return kNotSetUp;
    }
    return kEntered;
}

// Whether this writer still holds the token: checked right before a table is committed.
bool StillHeld(int dir, const std::string& held)
{
    struct stat info {};
    return ::fstatat(dir, held.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

void Unlock(int dir, const std::string& held)
{
    ::renameat(dir, held.c_str(), dir, std::string(rankrules::kLockFileName).c_str());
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

// The name a table's old file has for a moment while the spare takes the table's name.
std::string OldName(const std::string& table) { return "." + table + ".old"; }

bool Exists(int dir, const std::string& name)
{
    struct stat info {};
    return ::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

// Finishes what a writer stopped in the middle of Replace left: the table and its spare each with
// their name again, the old name gone.
void Recover(int dir, const std::string& table)
{
    const std::string old = OldName(table), spare = rankrules::SpareName(table);
    if (!Exists(dir, old))
        return;
    if (!Exists(dir, table))
        ::renameat(dir, old.c_str(), dir, table.c_str()); // the old table, whole, comes back
    else if (!Exists(dir, spare))
        ::renameat(dir, old.c_str(), dir, spare.c_str()); // the new table is in; the old one is the spare
    else
        ::unlinkat(dir, old.c_str(), 0); // a second name of the table or the spare
}

// Writes the text into the table's spare and makes the spare the table and the table the spare,
// both files staying the folder's. Without an exchange of two names in one step (network shares
// have none): the table gets a second name, the spare is renamed over the table's name (one step:
// the name always holds a whole table), and the old table takes the spare's name. Where the file
// system has no hard links, the table is renamed aside instead, and for a moment the name is missing.
Status Replace(int dir, const std::string& table, const std::string& text, const std::string& held)
{
    const std::string spare = rankrules::SpareName(table), old = OldName(table);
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
    if (!StillHeld(dir, held))
        return kBusy; // taken over: this writer was held up past its time
    if (::linkat(dir, table.c_str(), dir, old.c_str(), 0) != 0
        && ((errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) || ::renameat(dir, table.c_str(), dir, old.c_str()) != 0))
        return kFailed;
    if (::renameat(dir, spare.c_str(), dir, table.c_str()) != 0) {
        Recover(dir, table);
        return kFailed;
    }
    ::renameat(dir, old.c_str(), dir, spare.c_str());
    ::fsync(dir);
    return kEntered;
}

// The table's bytes as they stand, read through a plain file of the folder; the status of a name
// that is not one.
Status ReadTable(int dir, const std::string& table, std::string& bytes)
{
    Recover(dir, table);
    const int fd = OpenIn(dir, table, O_RDONLY);
    if (fd < 0)
        return errno == ENOENT || errno == EACCES ? kNotSetUp : errno == EISDIR || errno == ELOOP ? kNotAFile : kFailed;
    const bool read = ReadFrom(fd, 0, bytes, rankrules::kMaxFileBytes);
    ::close(fd);
    return read ? kEntered : kFailed;
}

Status Enter(int dir, const rankrules::Entry& entry, const std::string& held)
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
        if (const Status status = Replace(dir, table, text, held); status != kEntered)
            return status;
    return placed ? kEntered : kNoPlace;
}

// What a completed game's own writes do to every table: empty times filled, the file in today's
// form. Tables that are missing, damaged or not plain files are left as they are.
void FillOtherTables(int dir, rankrules::GameMode entered, const std::string& held)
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
            Replace(dir, table, text, held);
    }
}

// ---- the teacher's work: remove a row, clear a table, read the log ----

// The administrator's settings of the class folder, read only from a plain file of root's that no
// one else may write; the writer never takes a folder from the player (environment or arguments).
struct Config {
    std::string folder = VELMOR08_WRITER_FOLDER;
    std::string teachers; // the group whose members may remove rows and clear tables
};

Config ReadConfig()
{
    const rankrules::ClassConfig read = rankrules::ReadClassConfigFile(VELMOR08_WRITER_CONFIG, true);
    Config config;
    if (!read.scoreFolder.empty())
        config.folder = read.scoreFolder;
    config.teachers = read.teachers;
    return config;
}

// Root, or a member of the Teachers group (by the real group or a supplementary one).
bool IsTeacher(const Config& config)
{
    if (::getuid() == 0)
        return true;
    const group* teachers = config.teachers.empty() ? nullptr : ::getgrnam(config.teachers.c_str());
    if (!teachers)
        return false;
    if (::getgid() == teachers->gr_gid)
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(size_t(std::max(count, 0)));
    if (count > 0 && ::getgroups(count, groups.data()) == count)
        for (const gid_t id : groups)
            if (id == teachers->gr_gid)
                return true;
    return false;
}

enum class Work { Enter, Remove, Clear, Log };

// --remove MODE RANK, --clear MODE, --log: exactly so, nothing more.
std::optional<Work> TeacherWork(const std::vector<std::string_view>& arguments, rankrules::GameMode& mode, int& rank)
{
    const auto modeOf = [&mode](std::string_view text) {
        if (text.size() != 1 || text[0] < '0' || text[0] >= char('0' + rankrules::kModes))
            return false;
        mode = rankrules::GameMode(text[0] - '0');
        return true;
    };
    if (arguments.size() == 3 && arguments[0] == "--remove" && modeOf(arguments[1]) && arguments[2].size() == 1
        && arguments[2][0] >= '1' && arguments[2][0] <= char('0' + rankrules::kRanks)) {
        rank = arguments[2][0] - '0';
        return Work::Remove;
    }
    if (arguments.size() == 2 && arguments[0] == "--clear" && modeOf(arguments[1]))
        return Work::Clear;
    if (arguments.size() == 1 && arguments[0] == "--log")
        return Work::Log;
    return std::nullopt;
}

// Takes the row at the rank out of the mode's table; the rows below move up and a vacant row
// comes in at the bottom. Status 1 when the rank holds no row.
Status Remove(int dir, rankrules::GameMode mode, int rank, const std::string& held)
{
    const std::string table(rankrules::Mode(mode).fileName);
    std::string bytes;
    if (const Status status = ReadTable(dir, table, bytes); status != kEntered)
        return status;
    std::optional<rankrules::Table> onDisk = rankrules::TableFromBytes(bytes);
    if (!onDisk)
        return kFailed;
    if (rankrules::IsVacant((*onDisk)[size_t(rank - 1)]))
        return kNoPlace;
    for (int at = rank; at < rankrules::kRanks; ++at)
        (*onDisk)[size_t(at - 1)] = (*onDisk)[size_t(at)];
    onDisk->back() = {std::string(rankrules::kVacantName), "00", ":00"};
    return Replace(dir, table, rankrules::FileText(*onDisk), held);
}

// Makes the mode's table the table of a first run.
Status Clear(int dir, rankrules::GameMode mode, const std::string& held)
{
    const std::string table(rankrules::Mode(mode).fileName);
    std::string bytes;
    if (const Status status = ReadTable(dir, table, bytes); status != kEntered && status != kFailed)
        return status;
    return Replace(dir, table, rankrules::FileText(rankrules::NeverPlayed()), held);
}

// Writes the log to standard output.
Status PrintLog(int dir)
{
    const int fd = OpenIn(dir, std::string(rankrules::kEntryLogName), O_RDONLY);
    if (fd < 0)
        return kNotSetUp;
    std::string bytes;
    const bool read = ReadFrom(fd, 0, bytes, size_t(2 * rankrules::kMaxLogBytes));
    ::close(fd);
    return read && WriteAll(1, bytes.data(), bytes.size()) ? kEntered : kFailed;
}

} // namespace

int main(int argc, char** argv)
{
    StartClean();
    const Config config = ReadConfig();
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    rankrules::GameMode mode = rankrules::GameMode::All;
    int rank = 0;
    std::optional<rankrules::Entry> entry;
    Work work = Work::Enter;
    if (!arguments.empty() && arguments[0].starts_with("--")) {
        const std::optional<Work> asked = TeacherWork(arguments, mode, rank);
        if (!asked)
            return kRefused;
        if (!IsTeacher(config))
            return kNotAllowed;
        work = *asked;
    } else if (!(entry = rankrules::EntryFromArguments(arguments))) {
        return kRefused;
    }
    const int dir = ::open(config.folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return kNotSetUp;
    if (work == Work::Log)
        return PrintLog(dir);
    std::string held;
    if (const Status status = Lock(dir, held); status != kEntered)
        return status;
    Status status = kFailed;
    switch (work) {
    case Work::Enter:
        status = Enter(dir, *entry, held);
        if (status == kEntered || status == kNoPlace)
            FillOtherTables(dir, entry->mode, held);
        break;
    case Work::Remove:
        status = Remove(dir, mode, rank, held);
        break;
    case Work::Clear:
        status = Clear(dir, mode, held);
        break;
    case Work::Log:
        break;
    }
    Unlock(dir, held);
    return status;
}
