// libFuzzer target: the score-file reader over arbitrary bytes. Reading never takes more than the
// 27 lines of a file, and any table it accepts is written as 27 lines that read back to the same
// table and are written again to the same bytes. The same bytes read as a list of rows kept for the
// shared folder give at most nine rows, each with a real time and not vacant, that read back the same.
// The same bytes as a table the score writer reads, with a row it takes entered, are written as a
// whole table that reads back to the same, as the game reads it.
#include "platform/textfile.h"
#include "rankrules/rules.h"
#include "scores/kept.h"
#include "scores/scorefile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

platform::LinesRead Lines(const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const platform::LinesRead read = platform::ReadLines(buffer, scores::kLinesPerFile, scores::kMaxLineBytes);
    Require(read.lines.size() <= scores::kLinesPerFile);
    for (const QByteArray& line : read.lines)
        Require(line.size() <= scores::kMaxLineBytes && !line.contains('\n'));
    return read;
}

std::optional<scores::Table> Read(const QByteArray& bytes) { return scores::TableFromLines(Lines(bytes)); }

platform::LinesRead KeptLines(const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return platform::ReadLines(buffer, scores::kMaxKeptLines, scores::kMaxLineBytes);
}

void CheckKept(const QByteArray& bytes)
{
    const QList<scores::KeptRow> rows = scores::KeptFromLines(KeptLines(bytes));
    Require(rows.size() <= scores::kRanks);
    for (const scores::KeptRow& kept : rows)
        Require(scores::TimeValue(kept.row) != scores::kNotATime && !scores::IsVacant(kept.row));
    Require(scores::KeptFromLines(KeptLines(platform::CrLfText(scores::LinesOfKept(rows)))) == rows);
}

// What the writer does with a file's first bytes: a whole table, or a new one in place of a
// damaged one, with the row entered, written so that the game reads back that table.
void CheckWriter(const QByteArray& bytes)
{
    const std::string_view view(bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), rankrules::kMaxFileBytes)));
    const std::optional<rankrules::Table> read = rankrules::TableFromBytes(view);
    Require(read.has_value() == Read(bytes).has_value()); // the writer reads no more than this
    const rankrules::Table table = read.value_or(rankrules::NeverPlayed());
    const rankrules::Table after = rankrules::MergeEntries(table, {{"Ann", "03", ":07"}}, true);
    const std::string text = rankrules::FileText(after);
    const std::optional<scores::Table> again = Read(QByteArray::fromStdString(text));
    Require(again.has_value() && *again == rankrules::TableFromBytes(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckKept(bytes);
    CheckWriter(bytes);
    const std::optional<scores::Table> table = Read(bytes);
    if (!table)
        return 0;
    const QByteArray written = platform::CrLfText(scores::LinesOfTable(*table));
    Require(written.count("\r\n") == scores::kLinesPerFile && written.count('\n') == scores::kLinesPerFile);
    const std::optional<scores::Table> again = Read(written);
    Require(again.has_value() && *again == *table);
    Require(platform::CrLfText(scores::LinesOfTable(*again)) == written);
    return 0;
}
