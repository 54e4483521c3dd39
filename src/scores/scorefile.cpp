/*
 * Reads and writes the 27-line score tables. Raw lines from the platform layer are handed to the
 * rankrules parsing and formatting, and the results are converted to Qt types. Before a save, a
 * file already there that does not hold a whole table is moved aside under the first free
 * damaged-copy name.
 */
#include "scores/scorefile.h"

#include <QFile>
#include <QFileInfo>

namespace scores {
namespace {

// The flag for a line that was too long travels with the lines, so the rules can reject the file.
rankrules::Lines RulesLines(const platform::LinesRead& read)
{
    rankrules::Lines lines;
    lines.tooLong = read.lineTooLong;
    for (const QByteArray& line : read.lines)
        lines.lines.push_back(line.toStdString());
    return lines;
}

} // namespace

QString FileName(GameMode mode) { return QString::fromLatin1(rankrules::Mode(mode).fileName); }

QString PathIn(const QString& folder, GameMode mode) { return folder + QLatin1Char('/') + FileName(mode); }

QString OneLine(const QString& text) { return QString::fromStdString(rankrules::OneLine(text.toStdString())); }

std::optional<Table> TableFromLines(const platform::LinesRead& read)
{
    // A missing or unreadable file gives no table.
    if (read.status != platform::LinesRead::Status::Read)
        return std::nullopt;
    const std::optional<rankrules::Table> table = rankrules::TableFromLines(RulesLines(read));
    if (!table)
        return std::nullopt;
    return table;
}

QList<QByteArray> LinesOfTable(const Table& table)
{
    QList<QByteArray> lines;
    for (const std::string& line : rankrules::LinesOfTable(table))
        lines.append(QByteArray::fromStdString(line));
    return lines;
}

std::optional<Table> ReadScoreFile(const QString& path)
{
    // Lines past kLinesPerFile are never read.
    return TableFromLines(platform::ReadLines(path, kLinesPerFile, kMaxLineBytes));
}

bool FileHolds(const QString& path, const Table& table)
{
    const QByteArray bytes = platform::CrLfText(scores::LinesOfTable(table));
    // Reading one byte more than expected catches trailing bytes. With a 300-byte table, a longer
    // file yields 301 bytes and so differs.
    return platform::ReadBytes(path, bytes.size() + 1) == bytes;
}

QString DamagedCopyName(const QString& path)
{
    QString name;
    // Copy names are tried in order, and once all are taken the last name tried is returned.
    for (int copy = 0; copy < kDamagedCopies; ++copy) {
        name = QString::fromStdString(rankrules::DamagedCopyName(path.toStdString(), copy));
        const QFileInfo info(name);
        if (info.isSymLink() || !info.exists())
            return name;
    }
    return name;
}

bool WriteScoreFile(const QString& path, const Table& table, int* error, const platform::testing::WriteFaults* faults)
{
    const platform::LinesRead old = platform::ReadLines(path, kLinesPerFile, kMaxLineBytes);
    // Only a plain file is kept: a symbolic link there is simply replaced, its target untouched.
    const bool damaged = old.status == platform::LinesRead::Status::Unreadable
                         || (old.status == platform::LinesRead::Status::Read && !TableFromLines(old));
    // An empty copy name means nothing is moved aside.
    return platform::ReplaceWithLines(path, scores::LinesOfTable(table), damaged ? DamagedCopyName(path) : QString(), error,
                                      faults);
}

} // namespace scores
