#include "scores/ranking.h"

#include <QCoreApplication>

namespace scores {
namespace {
std::string Utf8(const QString& text) { return text.toStdString(); }
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
} // namespace

rankrules::Row ToRules(const Row& row) { return {Utf8(row.name), Utf8(row.minutes), Utf8(row.seconds)}; }
Row FromRules(const rankrules::Row& row) { return {Text(row.name), Text(row.minutes), Text(row.seconds)}; }

rankrules::Table ToRules(const Table& table)
{
    rankrules::Table rules;
    for (int r = 0; r < kRanks; ++r)
        rules[r] = ToRules(table[r]);
    return rules;
}

Table FromRules(const rankrules::Table& rules)
{
    Table table;
    for (int r = 0; r < kRanks; ++r)
        table[r] = FromRules(rules[r]);
    return table;
}

qint64 TimeValue(const QString& minutes, const QString& seconds)
{
    return rankrules::TimeValue(Utf8(minutes), Utf8(seconds));
}

void FillEmptyTimes(Table& table)
{
    for (Row& row : table) {
        if (row.minutes.isEmpty()) {
            row.minutes = QStringLiteral("00");
            row.seconds = QStringLiteral(":00");
        }
    }
}

bool IsVacant(const Row& row) { return rankrules::IsVacant(ToRules(row)); }

Place FindPlace(const Table& table, qint64 finishingTime)
{
    const rankrules::Place place = rankrules::FindPlace(ToRules(table), finishingTime);
    if (place.rank == 0)
        return {};
    return {place.rank, place.vacant ? QCoreApplication::translate("Scores", "Enter your Name.")
                                     : QCoreApplication::translate("Scores", "Enter your name.")};
}

void InsertAt(Table& table, int rank, const Row& row)
{
    for (int i = kRanks; i > rank; --i)
        table[i - 1] = table[i - 2];
    table[rank - 1] = row;
}

Table MergeEntries(Table table, const QList<Row>& entries, bool fillTimes)
{
    std::vector<rankrules::Row> rows;
    for (const Row& entry : entries)
        rows.push_back(ToRules(entry));
    return FromRules(rankrules::MergeEntries(ToRules(table), rows, fillTimes));
}

} // namespace scores
