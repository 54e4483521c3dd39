#pragma once
// The ranking rules are rankrules/rules.h, which the score writer uses too; the scores layer holds
// its rows in the rules' types (UTF-8 texts) and converts only where a text meets Qt: the score
// columns' labels, the clock, the name box, the kept-rows files and the writer's arguments.
#include "rankrules/rules.h"

#include <QList>
#include <QString>

namespace scores {

using rankrules::GameMode;
using rankrules::kNotATime;
using rankrules::kRanks;
using rankrules::PerMode;
using rankrules::Row;
using rankrules::Table;

using rankrules::FillEmptyTimes;
using rankrules::InsertAt;
using rankrules::IsVacant;

// The rules' merge over the lists of rows a run keeps.
Table MergeEntries(Table table, const QList<Row>& entries, bool fillTimes);

// A row from the texts a label, the clock or the name box hold, and the texts of a row.
Row RowOf(const QString& name, const QString& minutes, const QString& seconds);
QString Text(const std::string& utf8);
std::string Utf8(const QString& text);

// The time value of the clock's texts ("03", "07") or a row's ("03", ":07").
qint64 TimeValue(const QString& minutes, const QString& seconds);
inline qint64 TimeValue(const Row& row) { return rankrules::TimeValue(row.minutes, row.seconds); }

// Where a finishing time goes, with the name box's prompt for it.
struct Place {
    int rank = 0; // 1 to 9; 0 when the time earns no place
    QString prompt;
};
Place FindPlace(const Table& table, qint64 finishingTime);

} // namespace scores
