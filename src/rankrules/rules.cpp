#include "rankrules/rules.h"

#include <algorithm>

namespace rankrules {
namespace {

// Far beyond any clock, small enough that minutes * 100 + 99 cannot overflow.
constexpr std::int64_t kMostMinutes = 1'000'000'000'000'000;
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Windows-1252 bytes 0x80 to 0x9F; the five bytes it leaves undefined keep their Latin-1 meaning.
// Every other byte stands for the character of the same number.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

std::string FromWindows1252(std::string_view bytes)
{
    std::string text;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(text, byte >= 0x80 && byte <= 0x9F ? char32_t(kWindows1252High[byte - 0x80]) : char32_t(byte));
    }
    return text;
}

// The length of the UTF-8 sequence at `at`, and its character; 0 when there is none.
int DecodeAt(std::string_view bytes, size_t at, char32_t& c)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4                  ? 4
                                                                       : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (next & 0x3F);
    }
    constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

// Characters that would start a new line in the file or in a label, and the control characters
// but the tab, which no name needs.
bool BreaksLine(char32_t c)
{
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

} // namespace

std::string SpareName(std::string_view file) { return "." + std::string(file) + ".spare"; }

std::string DamagedCopyName(std::string_view file, int copy)
{
    std::string name = std::string(file) + ".bad";
    if (copy > 0)
        name += "." + std::to_string(copy);
    return name;
}

std::int64_t TimeValue(std::string_view minutes, std::string_view seconds)
{
    if (minutes.empty() || seconds.size() < 2)
        return kNotATime;
    std::int64_t value = 0;
    for (char c : minutes) {
        if (!IsDigit(c))
            return kNotATime;
        value = value * 10 + (c - '0');
        if (value > kMostMinutes)
            return kNotATime;
    }
    const char tens = seconds[seconds.size() - 2];
    const char ones = seconds[seconds.size() - 1];
    if (!IsDigit(tens) || !IsDigit(ones))
        return kNotATime;
    return value * 100 + (tens - '0') * 10 + (ones - '0');
}

bool IsVacantTime(std::string_view minutes, std::string_view seconds)
{
    return minutes.empty() || TimeValue(minutes, seconds) == 0;
}

bool IsVacant(const Row& row) { return row.name == kVacantName && IsVacantTime(row.minutes, row.seconds); }

void FillEmptyTimes(Table& table)
{
    for (Row& row : table) {
        if (row.minutes.empty()) {
            row.minutes = "00";
            row.seconds = ":00";
        }
    }
}

Place FindPlace(const Table& table, std::int64_t finishingTime)
{
    for (int rank = 1; rank <= kRanks; ++rank) {
        const Row& row = table[rank - 1];
        if (IsVacant(row))
            return {rank, true};
        // An equal older time gives up its rank to the new one.
        if (TimeValue(row.minutes, row.seconds) >= finishingTime)
            return {rank, false};
    }
    return {};
}

void InsertAt(Table& table, int rank, const Row& row)
{
    for (int i = kRanks; i > rank; --i)
        table[i - 1] = table[i - 2];
    table[rank - 1] = row;
}

Table MergeEntries(Table table, const std::vector<Row>& entries, bool fillTimes)
{
    if (fillTimes)
        FillEmptyTimes(table);
    for (const Row& entry : entries)
        if (const Place place = FindPlace(table, TimeValue(entry.minutes, entry.seconds)); place.rank != 0)
            InsertAt(table, place.rank, entry);
    return table;
}

Table NeverPlayed()
{
    Table table;
    table.fill({std::string(kVacantName), {}, {}});
    return table;
}

bool IsUtf8(std::string_view bytes)
{
    char32_t c = 0;
    for (size_t at = 0; at < bytes.size();) {
        const int length = DecodeAt(bytes, at, c);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string OneLine(std::string_view utf8)
{
    std::string line;
    char32_t c = 0;
    for (size_t at = 0; at < utf8.size();) {
        int length = DecodeAt(utf8, at, c);
        if (length == 0) { // not UTF-8: the byte stands for itself, as a replacement character
            length = 1;
            c = 0xFFFD;
        }
        if (c == u'\r' && utf8.substr(at, 2) == "\r\n")
            ++length;
        if (c == 0xFEFF && line.empty()) { // a byte order mark in front is never part of a name
            at += length;
            continue;
        }
        std::string piece;
        AppendUtf8(piece, BreaksLine(c) ? char32_t(u' ') : c);
        if (line.size() + piece.size() > size_t(kMaxLineBytes))
            break;
        line += piece;
        at += length;
    }
    return line;
}

Lines SplitLines(std::string_view bytes, int maxLines, int maxLineBytes)
{
    Lines result;
    size_t at = 0;
    while (int(result.lines.size()) < maxLines && at < bytes.size()) {
        const size_t end = bytes.find('\n', at);
        std::string_view line = bytes.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() > size_t(maxLineBytes)) {
            result.tooLong = true;
            return result;
        }
        result.lines.emplace_back(line);
        at = end == std::string_view::npos ? bytes.size() : end + 1;
    }
    return result;
}

std::optional<std::vector<std::string>> TextsOfLines(std::vector<std::string> lines)
{
    // Left by some editors at the start of the file, or of a line pasted in; never part of a name.
    // Taken from every line, so that no value read begins with one: written again as the first
    // line of a file it would be read as the file's mark and lost.
    for (std::string& line : lines)
        while (line.starts_with(kBom))
            line.erase(0, kBom.size());
    bool utf8 = true;
    for (const std::string& line : lines) {
        if (line.find('\0') != std::string::npos) // not a text file
            return std::nullopt;
        utf8 = utf8 && IsUtf8(line);
    }
    // One line that is not UTF-8 makes the whole file single-byte text.
    for (std::string& line : lines)
        line = OneLine(utf8 ? line : FromWindows1252(line));
    return lines;
}

std::optional<Table> TableFromLines(const Lines& read)
{
    if (read.tooLong || read.lines.size() != size_t(kLinesPerFile))
        return std::nullopt;
    const std::optional<std::vector<std::string>> values = TextsOfLines(read.lines);
    if (!values)
        return std::nullopt;
    Table table;
    for (int r = 0; r < kRanks; ++r)
        table[r] = {(*values)[3 * r], (*values)[3 * r + 1], (*values)[3 * r + 2]};
    return table;
}

std::optional<Table> TableFromBytes(std::string_view bytes)
{
    return TableFromLines(SplitLines(bytes, kLinesPerFile, kMaxLineBytes));
}

std::vector<std::string> LinesOfTable(const Table& table)
{
    std::vector<std::string> lines;
    for (const Row& row : table)
        for (const std::string* value : {&row.name, &row.minutes, &row.seconds})
            lines.push_back(OneLine(*value));
    return lines;
}

std::string FileText(const Table& table)
{
    std::string text;
    for (const std::string& line : LinesOfTable(table))
        text += line + "\r\n";
    return text;
}

bool IsValidName(std::string_view name)
{
    return name.size() <= size_t(kMaxNameBytes) && IsUtf8(name) && OneLine(name) == name;
}

bool IsValidMinutes(std::string_view minutes)
{
    return minutes.size() >= 2 && minutes.size() <= 4 && std::all_of(minutes.begin(), minutes.end(), IsDigit);
}

bool IsValidSeconds(std::string_view seconds)
{
    return seconds.size() == 2 && IsDigit(seconds[0]) && IsDigit(seconds[1]) && seconds[0] < '6';
}

std::optional<Entry> EntryFromArguments(const std::vector<std::string_view>& arguments)
{
    if (arguments.size() != 4)
        return std::nullopt;
    const std::string_view mode = arguments[0];
    if (mode.size() != 1 || mode[0] < '0' || mode[0] >= char('0' + kModes))
        return std::nullopt;
    if (!IsValidName(arguments[1]) || !IsValidMinutes(arguments[2]) || !IsValidSeconds(arguments[3]))
        return std::nullopt;
    if (IsVacantTime(arguments[2], arguments[3])) // a row that would read as vacant wipes a rank
        return std::nullopt;
    return Entry{GameMode(mode[0] - '0'), {std::string(arguments[1]), std::string(arguments[2]), ":" + std::string(arguments[3])}};
}

} // namespace rankrules
