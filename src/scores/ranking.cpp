/*
 * Bridges Qt texts and the rules' UTF-8 types. Each function converts its arguments and hands the
 * work to the same-named rankrules function.
 */
#include "scores/ranking.h"

#include <QCoreApplication>

namespace scores {

std::string Utf8(const QString& text) { return text.toStdString(); }
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

Row RowOf(const QString& name, const QString& minutes, const QString& seconds)
{
    return {Utf8(name), Utf8(minutes), Utf8(seconds)};
}

Table MergeEntries(Table table, const QList<Row>& entries, bool fillTimes)
{
    // The QList is copied into the std::vector the rules take.
    return rankrules::MergeEntries(std::move(table), std::vector<Row>(entries.begin(), entries.end()), fillTimes);
}

qint64 TimeValue(const QString& minutes, const QString& seconds)
{
    return rankrules::TimeValue(Utf8(minutes), Utf8(seconds));
}

Place FindPlace(const Table& table, qint64 finishingTime)
{
    const rankrules::Place place = rankrules::FindPlace(table, finishingTime);
    // A time that earns no place gets rank 0 and an empty prompt.
    if (place.rank == 0)
        return {};
    // The prompt's wording depends on whether the place found is a vacant row.
    return {place.rank, place.vacant ? QCoreApplication::translate("Scores", "Enter your Name.")
                                     : QCoreApplication::translate("Scores", "Enter your name.")};
}

} // namespace scores
