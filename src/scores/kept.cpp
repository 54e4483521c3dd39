/*
 * Reads and writes the side file of rows kept for the shared folder. KeptFromLines turns the
 * file's lines into rows, and LinesOfKept turns rows back into lines. ReadKeptFile and
 * WriteKeptFile join those two to the disk. CountIn and Arrived compare a kept row with the shared
 * table, to tell whether an earlier game already entered it there.
 */
#include "scores/kept.h"

#include "scores/scorefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace scores {
namespace {

// A row is kept only when its time parses and it is not a vacant row.
bool Keepable(const Row& row) { return TimeValue(row) != kNotATime && !IsVacant(row); }

// The texts of the lines as a score file's are read, or none when they are not text.
std::optional<QStringList> Texts(const platform::LinesRead& read)
{
    // A line cut short or a failed read rejects the whole file, not just the bad line.
    if (read.status != platform::LinesRead::Status::Read || read.lineTooLong)
        return std::nullopt;
    std::vector<std::string> lines;
    for (const QByteArray& line : read.lines)
        lines.push_back(line.toStdString());
    const std::optional<std::vector<std::string>> texts = rankrules::TextsOfLines(lines);
    if (!texts)
        return std::nullopt;
    QStringList values;
    for (const std::string& text : *texts)
        values << QString::fromStdString(text);
    return values;
}

// One to 32 ASCII letters or digits. The hex ids from NewKeptId are at most 16 characters long, so
// they pass.
bool IsId(const QString& id)
{
    return !id.isEmpty() && id.size() <= 32
           && std::all_of(id.begin(), id.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x80; });
}

} // namespace

// A random 64-bit number in base 16, so a value of 255 gives "ff".
QString NewKeptId() { return QString::number(QRandomGenerator::system()->generate64(), 16); }

QList<KeptRow> KeptFromLines(const platform::LinesRead& read)
{
    QList<KeptRow> rows;
    const std::optional<QStringList> values = Texts(read);
    if (!values)
        return rows;
    // A file whose first text is the header uses five-line records; any other file uses three-line
    // records.
    const bool current = !values->isEmpty() && values->first() == QLatin1String(kKeptHeader);
    const int size = current ? 5 : 3;
    // Rejected records do not count toward kRanks, and a trailing record that is not whole is
    // never read. With the header and 12 lines, records start at 1 and 6, then 11+5 exceeds 13.
    for (qsizetype i = current ? 1 : 0; i + size <= values->size() && rows.size() < kRanks; i += size) {
        KeptRow kept;
        const QStringList v = values->mid(i, size);
        if (current) {
            bool counted = false;
            // A "-" or any out-of-range count becomes -1, so a "-" written by LinesOfKept reads
            // back as -1.
            kept.heldBefore = v[1].toInt(&counted);
            if (!counted || kept.heldBefore < 0 || kept.heldBefore > kRanks)
                kept.heldBefore = -1;
            kept = {RowOf(v[2], v[3], v[4]), v[0], kept.heldBefore};
        } else { // as earlier versions listed it: in the shared table already, it was brought
            // The ids run old0, old1 and so on. A count of 0 makes Arrived true as soon as the
            // table holds one equal row.
            kept = {RowOf(v[0], v[1], v[2]), QStringLiteral("old%1").arg(i / 3), 0};
        }
        // When two records share an id, the first one wins.
        const bool known = std::any_of(rows.begin(), rows.end(), [&](const KeptRow& k) { return k.id == kept.id; });
        if (Keepable(kept.row) && IsId(kept.id) && !known)
            rows.append(kept);
    }
    return rows;
}

QList<QByteArray> LinesOfKept(const QList<KeptRow>& rows)
{
    QList<QByteArray> lines{kKeptHeader};
    for (const KeptRow& kept : rows.mid(0, kRanks)) {
        lines << kept.id.toUtf8()
              << (kept.heldBefore < 0 ? QByteArray("-") : QByteArray::number(kept.heldBefore));
        for (const std::string* value : {&kept.row.name, &kept.row.minutes, &kept.row.seconds})
            lines.append(QByteArray::fromStdString(rankrules::OneLine(*value)));
    }
    return lines;
}

QList<KeptRow> ReadKeptFile(const QString& path)
{
    return KeptFromLines(platform::ReadLines(path, kMaxKeptLines, kMaxLineBytes));
}

bool WriteKeptFile(const QString& path, const QList<KeptRow>& rows, const platform::testing::WriteFaults* faults)
{
    // A symbolic link counts as something there and is removed, even when it dangles.
    if (rows.isEmpty())
        return !QFileInfo(path).isSymLink() && !QFileInfo::exists(path) ? true : QFile::remove(path);
    return platform::ReplaceWithLines(path, LinesOfKept(rows), QString(), nullptr, faults);
}

int CountIn(const Table& table, const Row& row) { return int(std::count(table.begin(), table.end(), row)); }

bool Arrived(const KeptRow& kept, const Table& table)
{
    // A row that has not yet been tried (-1) never counts as arrived. With a count of 1, a table
    // that now holds 2 equal rows has it.
    return kept.heldBefore >= 0 && CountIn(table, kept.row) > kept.heldBefore;
}

} // namespace scores
