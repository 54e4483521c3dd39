#pragma once
// The ranking rules and the score-file text, as plain functions over UTF-8 texts: no Qt, so that
// the game and the score writer (a small program of its own) rank and read the same way.
#include "rankrules/modes.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rankrules {

constexpr int kRanks = 9;
constexpr int kLinesPerFile = kRanks * 3;
// The longest line read or written; longer values are cut to it at a character boundary.
constexpr int kMaxLineBytes = 1024;
// The longest name the score files hold, in bytes of UTF-8: a name is one line.
constexpr int kMaxNameBytes = kMaxLineBytes;
// The most a score file is read: 27 of the longest lines with their CR LF, and one byte more.
constexpr int kMaxFileBytes = kLinesPerFile * (kMaxLineBytes + 2) + 1;

// The file in a score folder whose flock() is the folder's lock, and the spare file of each table
// ("." + table + ".spare") that the score writer writes the next table into and swaps with it.
constexpr std::string_view kLockFileName = ".lock";
std::string SpareName(std::string_view file);

// The score writer's log of the rows it entered, in its folder: one line a row, readable by the
// games group only, so that a teacher can find who entered a row. It is cut to its newer half
// once it passes kMaxLogBytes.
constexpr std::string_view kEntryLogName = "entries.log";
constexpr int kMaxLogBytes = 256 * 1024;

// How many moved-aside copies of a damaged file are kept beside it: name + ".bad", then ".bad.1"
// and on up to ".bad.9". Once all are taken, the last one holds the newest damaged file, so the
// first ones stay and a loop of damage cannot pile up copies without end.
constexpr int kDamagedCopies = 10;
// The name of copy `copy` (0 to kDamagedCopies - 1) of a damaged file.
std::string DamagedCopyName(std::string_view file, int copy);

// One row: the name, the minutes text and the seconds text (":07"), all UTF-8.
struct Row {
    std::string name;
    std::string minutes;
    std::string seconds;
    friend bool operator==(const Row&, const Row&) = default;
};
// Rank 1 (fastest) is element 0.
using Table = std::array<Row, kRanks>;

constexpr std::string_view kVacantName = "Name";

// The time value of texts that are not a time: slower than every real time.
constexpr std::int64_t kNotATime = std::numeric_limits<std::int64_t>::max();

// The number written by the minutes text followed by the last two characters of the seconds text:
// minutes * 100 + seconds. Works for a row (":07") and for the clock texts ("07") alike. Texts
// that are not digits, or minutes beyond any clock, give kNotATime.
std::int64_t TimeValue(std::string_view minutes, std::string_view seconds);

// The time of a vacant rank: no time, or 00:00. No game is completed in no time.
bool IsVacantTime(std::string_view minutes, std::string_view seconds);

// A vacant rank: named "Name" with a vacant time, as the files write vacant rows. A player who
// entered the name "Name" has a real time there, and that row is a record like any other.
bool IsVacant(const Row& row);

// Every row whose minutes text is empty gets "00" and ":00"; other rows keep their texts.
void FillEmptyTimes(Table& table);

// Where a finishing time goes: the first rank that is vacant or whose time is equal or slower.
struct Place {
    int rank = 0;        // 1 to 9; 0 when the time earns no place
    bool vacant = false; // the rank was vacant ("Enter your Name.") rather than slower
};
Place FindPlace(const Table& table, std::int64_t finishingTime);

// Moves the rows from `rank` on down by one (the last one drops out) and puts `row` at `rank`.
void InsertAt(Table& table, int rank, const Row& row);

// A table with rows ranked into it one after the other by the rules of a name entry; rows it
// holds are lost only by falling below rank 9. With fillTimes (a game was completed) its empty
// times are filled first, as the name entry fills them.
Table MergeEntries(Table table, const std::vector<Row>& entries, bool fillTimes);

// The table of a first run: every row "Name" with no time.
Table NeverPlayed();

// Whether the bytes are UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsUtf8(std::string_view bytes);

// A UTF-8 text as one line can hold it: each line break, NUL and control character but the tab
// becomes a space (CR LF one space), byte order marks in front are left out, bytes that are not
// UTF-8 become U+FFFD, and the text is cut at a character boundary to at most kMaxLineBytes bytes.
std::string OneLine(std::string_view utf8);

// Lines of bytes, as a file's first bytes hold them: a line ends at LF, with or without a CR
// before it; the last one may lack its end. At most maxLines are taken; a line longer than
// maxLineBytes ends the split with `tooLong`, and it is not in `lines`.
struct Lines {
    std::vector<std::string> lines;
    bool tooLong = false;
};
Lines SplitLines(std::string_view bytes, int maxLines, int maxLineBytes);

// The texts of lines read from a score file, each made one line, or nothing when they are not
// text (a NUL byte). Byte order marks at the start of a line are left out; lines that are not
// all UTF-8 are read as Windows-1252, the single-byte text older files hold.
std::optional<std::vector<std::string>> TextsOfLines(std::vector<std::string> lines);

// The table held by lines read from a score file, when they hold a whole one: 27 lines, none too
// long, no NUL byte. Text after the 27th line is not looked at.
std::optional<Table> TableFromLines(const Lines& read);
// The same from the first bytes of a file (at least kMaxFileBytes of them when there are so many).
std::optional<Table> TableFromBytes(std::string_view bytes);

// The 27 lines of a table as they are written, and the file's bytes: each line followed by CR LF.
std::vector<std::string> LinesOfTable(const Table& table);
std::string FileText(const Table& table);

// What the score writer accepts, the bounds the game keeps to as well: a name as a score file
// line holds it (UTF-8, at most kMaxNameBytes, as OneLine leaves it); minutes of two to four digits; seconds of two digits below 60.
bool IsValidName(std::string_view name);
bool IsValidMinutes(std::string_view minutes);
bool IsValidSeconds(std::string_view seconds);

// One row for one table, as the score writer takes it: MODE NAME MINUTES SECONDS, nothing more;
// MODE a single digit 0 to 3. Nothing when any argument is missing, extra or out of bounds, or
// when the row would count as vacant (no time: no game is completed in no time).
struct Entry {
    GameMode mode = GameMode::All;
    Row row; // seconds with their colon, as a table holds them
};
std::optional<Entry> EntryFromArguments(const std::vector<std::string_view>& arguments);

} // namespace rankrules
