// The score columns and the name entry; the folders are scores/folders.cpp.
#include "scores/highscores.h"

#include "chart/chart.h"
#include "platform/dialogs.h"
#include "scores/ranking.h"
#include "scores/scorefile.h"

#include <QCoreApplication>

namespace scores {
namespace {

// A vacant row shows its name in the player's language and is kept as "Name" in every language, so
// that a table reads and writes the same whatever language the game speaks. Only a vacant row
// (no time, or 00:00) is shown so: a player's name is shown and kept as it was typed.

Table ReadColumn(const Chart& chart, GameMode mode)
{
    Table table;
    for (int rank = 1; rank <= kRanks; ++rank) {
        Row& row = table[rank - 1];
        const QString name = chart.NameLabel(rank, mode)->caption();
        const QString minutes = chart.MinLabel(rank, mode)->caption();
        const QString seconds = chart.SecLabel(rank, mode)->caption();
        row = RowOf(chart::ShowsVacantRow(name, minutes, seconds) ? QString::fromUtf8(rankrules::kVacantName) : name,
                    minutes, seconds);
    }
    return table;
}

void WriteColumn(Chart& chart, GameMode mode, const Table& table)
{
    for (int rank = 1; rank <= kRanks; ++rank) {
        const Row& row = table[rank - 1];
        chart.NameLabel(rank, mode)->setCaption(IsVacant(row) ? chart::VacantCaption() : Text(row.name));
        chart.MinLabel(rank, mode)->setCaption(Text(row.minutes));
        chart.SecLabel(rank, mode)->setCaption(Text(row.seconds));
    }
}

Columns ReadColumns(const Chart& chart)
{
    Columns columns;
    for (const GameMode mode : rankrules::kAllModes)
        columns[mode] = ReadColumn(chart, mode);
    return columns;
}

// The columns show the tables; only those that changed are written.
void ShowColumns(Chart& chart, const Columns& before, const Columns& after)
{
    for (const GameMode mode : rankrules::kAllModes)
        if (after[mode] != before[mode])
            WriteColumn(chart, mode, after[mode]);
}

} // namespace

void LoadAllTables(Chart& chart, RunScores& run)
{
    const Columns before = ReadColumns(chart);
    Columns columns = before;
    LoadTables(columns, run);
    ShowColumns(chart, before, columns);
}

void SaveAllTables(Chart& chart, RunScores& run)
{
    const Columns before = ReadColumns(chart);
    Columns columns = before;
    SaveTables(columns, run);
    ShowColumns(chart, before, columns);
}

void ShowTableOnDisk(Chart& chart, RunScores& run, GameMode mode)
{
    const Table column = ReadColumn(chart, mode);
    const Table current = CurrentTable(column, run, mode);
    if (current != column)
        WriteColumn(chart, mode, current);
}

void EnterHighScore(Chart& chart, RunScores& run, std::optional<GameMode> active, platform::Dialogs& dialogs)
{
    run.timesFilled = true;
    for (const GameMode k : rankrules::kAllModes) {
        Table table = ReadColumn(chart, k);
        FillEmptyTimes(table);
        WriteColumn(chart, k, table);
    }

    if (!active)
        return;
    const GameMode mode = *active;
    // Another game may have entered rows since this one loaded: rank against the file as it is.
    const Columns before = ReadColumns(chart);
    Columns columns = before;
    columns[mode] = CurrentTable(columns[mode], run, mode);
    ShowColumns(chart, before, columns);
    const QString minutes = chart.lblMin->caption();
    const QString seconds = chart.lblSec->caption();
    const Place place = FindPlace(columns[mode], TimeValue(minutes, seconds));
    if (place.rank == 0)
        return;

    // A name is kept to one line of its file, so it can never shift the lines after it, and to what
    // that line can hold, so it always reads back.
    const QString name =
        OneLine(dialogs.InputBox(place.prompt, QCoreApplication::translate("Scores", "High Score"), kMaxNameBytes));
    const Columns shown = ReadColumns(chart);
    const QString lost = EnterRow(columns, run, mode, RowOf(name, minutes, QLatin1Char(':') + seconds));
    ShowColumns(chart, shown, columns);
    if (!lost.isEmpty())
        dialogs.MsgBox(lost);
}

} // namespace scores
