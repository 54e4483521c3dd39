/*
 * Reads the machine's class configuration. ReadClassConfigFile opens the path without following a
 * link or waiting on a FIFO, then uses the open error and fstat to decide whether the file may be
 * read. It reads at most one byte past kMaxConfigBytes and hands the text to ParseClassConfig.
 * ParseClassConfig walks the text line by line, tracks the current section, and passes each
 * trimmed KEY=VALUE pair in [Class] to Take. Take either sets a field or adds a problem prefixed
 * "FILE:LINE: ". A problem never stops the parse; a refused value leaves its field as it was.
 */
#include "rankrules/classconfig.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rankrules {
namespace {

constexpr std::size_t kMaxFolderBytes = 4095;
constexpr std::size_t kMaxGroupBytes = 255;

// Only space, tab and CR count as blanks; an all-blank text gives an empty view, and " a\r" gives
// "a".
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// ASCII-only case folding, so "TRUE" and "True" both match "true" whatever the locale.
bool SameLetters(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// A key given twice keeps its last usable value, since each accepted line simply overwrites the
// field.
void Take(ClassConfig& config, std::string_view key, std::string_view value, const std::string& where)
{
    const auto problem = [&](std::string_view text, std::string_view shown = {}) {
        config.problems.push_back(where + std::string(text) + std::string(shown));
    };
    if (key == "ScoreFolder") {
        // An empty ScoreFolder is not a problem: the built-in folder stays.
        if (value.empty())
            return;
        if (!value.starts_with('/'))
            problem("ScoreFolder is not an absolute path: ", value);
        else if (value.size() > kMaxFolderBytes)
            problem("ScoreFolder is longer than 4095 bytes");
        else
            config.scoreFolder = value;
    } else if (key == "AllGames") {
        // An empty AllGames is taken as false.
        if (SameLetters(value, "true"))
            config.allGames = true;
        else if (value.empty() || SameLetters(value, "false"))
            config.allGames = false;
        else
            problem("AllGames is neither true nor false: ", value);
    } else if (key == "Teachers") {
        if (value.size() > kMaxGroupBytes)
            problem("Teachers is longer than 255 bytes");
        else
            config.teachers = value;
    } else {
        problem("unknown key ", key);
    }
}

} // namespace

ClassConfig ParseClassConfig(std::string_view text, std::string_view where, bool cut)
{
    ClassConfig config;
    const std::string file(where);
    text = text.substr(0, kMaxConfigBytes);
    if (cut)
        config.problems.push_back(file + ": longer than 64 KiB; the rest is not read");
    const bool byteOrderMark = text.starts_with("\xEF\xBB\xBF");
    if (byteOrderMark)
        config.problems.push_back(file + ": starts with a byte order mark, so its first line is not read "
                                         "(save it as UTF-8 without one)");
    std::string_view section;
    int number = 0;
    // The loop runs while at <= size, so a last line without LF is still read. Text ending in LF
    // yields one extra empty line, which is skipped.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = Trimmed(text.substr(at, end - at));
        at = end + 1;
        // The line is counted before the byte order mark line is skipped, so the numbers in
        // problems match the lines an editor shows.
        if (++number == 1 && byteOrderMark)
            continue;
        // Any line opening with '[' changes the section. "[Class] x" is not "[Class]", so keys
        // after it are ignored.
        if (line.starts_with('[')) {
            section = line;
            continue;
        }
        if (section != "[Class]" || line.empty() || line.starts_with('#') || line.starts_with(';'))
            continue;
        const std::string here = file + ':' + std::to_string(number) + ": ";
        const std::size_t equals = line.find('=');
        // "=value" (empty key) and lines without '=' are reported; "Key=" is a key with an empty
        // value.
        if (equals == 0 || equals == std::string_view::npos) {
            config.problems.push_back(here + "not a KEY=VALUE line: " + std::string(line));
            continue;
        }
        Take(config, Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), here);
    }
    return config;
}

ClassConfig ReadClassConfigFile(const std::string& path, bool rootsOnly)
{
    ClassConfig config;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // errno is saved at once, before later calls can change it.
    const int openError = fd < 0 ? errno : 0;
    if (openError == ENOENT)
        return config;
    struct stat info {};
    const bool plain = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // Root-owned with no group or other write bits (mode & 022).
    const bool rootsAlone = plain && info.st_uid == 0 && (info.st_mode & 022) == 0;
    std::string problem;
    // ELOOP is not shown as an errno text; it falls through to the rootsOnly or not-a-plain-file
    // message.
    if (openError != 0 && openError != ELOOP) // ELOOP: a link at the name
        problem = std::string(": cannot be read: ") + std::strerror(openError);
    else if (rootsOnly && !rootsAlone)
        problem = ": not read, as it is not a plain file of root's that only root may write (the score writer would "
                  "not trust it)";
    else if (!plain)
        problem = ": cannot be read: not a plain file";
    if (!problem.empty()) {
        if (fd >= 0)
            ::close(fd);
        config.problems.push_back(path + problem);
        return config;
    }
    // One byte beyond the limit, so that got > kMaxConfigBytes shows the file goes on. A read
    // error ends the loop, and what came before it is still parsed.
    std::string text(kMaxConfigBytes + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    ::close(fd);
    text.resize(got);
    return ParseClassConfig(text, path, got > kMaxConfigBytes);
}

} // namespace rankrules
