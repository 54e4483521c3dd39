/*
 * Supplies the shared ranking cases as QTest data and converts tables to and from
 * "name|minutes|seconds" texts. R parses one text into a Row, T turns a short list of texts into a
 * whole padded Table, and Texts turns a Table back into texts so a test can compare it with a
 * case's after column. Add declares the columns, so it has to run inside a test's _data function
 * before any row is added.
 */
#pragma once
// The ranking table of cases, run through the game's code (test_scores) and through the score
// writer (test_writer), and the small helpers that write tables as texts.
#include "scores/ranking.h"

#include <QStringList>
#include <QTest>

namespace rankingcases {

using scores::Row;
using scores::Table;

// Rows are written "name|minutes|seconds"; a table is padded with vacant rows that hold a time.
inline Row R(const QString& text)
{
    // A missing part becomes an empty string through value(), so "Name||" gives a row with empty
    // minutes and seconds: the never-timed vacant row.
    const QStringList parts = text.split(QLatin1Char('|'));
    return scores::RowOf(parts.value(0), parts.value(1), parts.value(2));
}
inline Table T(const QStringList& rows)
{
    Table table;
    // Every slot starts as the vacant 00:00 row, so T({}) is an all-vacant table and the given
    // rows overwrite only the first slots.
    table.fill(R(QStringLiteral("Name|00|:00")));
    for (int i = 0; i < rows.size(); ++i)
        table[i] = R(rows[i]);
    return table;
}
inline QStringList Texts(const Table& table)
{
    QStringList texts;
    for (const Row& row : table)
        texts << QString::fromStdString(row.name + '|' + row.minutes + '|' + row.seconds);
    return texts;
}
// Columns: table (rows "name|minutes|seconds"), minutes, seconds (the clock's texts), rank (0 for
// none), prompt, after (the table once "New" is entered at the rank).
inline void Add()
{
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("after"); // the table once "New" is entered at the rank

    // The two prompts differ only in the case of Name: the capital marks a vacant rank, the lower
    // case a rank that pushes a player down.
    const QString vacant = QStringLiteral("Enter your Name.");
    const QString taken = QStringLiteral("Enter your name.");
    QStringList full;
    // Builds P1 to P9 with times 01:00 to 09:00, since "0%1" puts a zero before the one-digit
    // rank.
    for (int r = 1; r <= 9; ++r)
        full << QStringLiteral("P%1|0%1|:00").arg(r);

    QTest::newRow("first game of an empty table")
        << QStringList{} << "03" << "07" << 1 << vacant << QStringList{"New|03|:07"};
    QTest::newRow("slower than rank 1, rank 2 vacant")
        << QStringList{"Ann|02|:00"} << "03" << "07" << 2 << vacant << QStringList{"Ann|02|:00", "New|03|:07"};
    QTest::newRow("equal to rank 1 takes its place")
        << QStringList{"Ann|03|:07"} << "03" << "07" << 1 << taken << QStringList{"New|03|:07", "Ann|03|:07"};
    QTest::newRow("faster than rank 1")
        << QStringList{"Ann|03|:07"} << "02" << "59" << 1 << taken << QStringList{"New|02|:59", "Ann|03|:07"};
    // A tie goes ahead of the row it equals: 3:10 takes rank 2 and B moves down to rank 3.
    QTest::newRow("3:10 against 2:00, 3:10, 4:00")
        << QStringList{"A|02|:00", "B|03|:10", "C|04|:00"} << "03" << "10" << 2 << taken
        << QStringList{"A|02|:00", "New|03|:10", "B|03|:10", "C|04|:00"};
    // 10:00 is slower than P9's 09:00, so there is no rank, no prompt, and the table stays as it
    // was.
    QTest::newRow("full table beaten by nobody") << full << "10" << "00" << 0 << QString() << full;
    // 09:00 ties P9 and takes rank 9, while mid(0, 8) keeps P1 to P8 above it.
    QTest::newRow("equal to rank 9 of a full table drops the old rank 9")
        << full << "09" << "00" << 9 << taken << full.mid(0, 8) + QStringList{"New|09|:00"};
    QTest::newRow("new best of a full table drops rank 9")
        << full << "00" << "30" << 1 << taken << QStringList{"New|00|:30"} + full.mid(0, 8);
    QTest::newRow("a row named Name with 00:00 is vacant")
        << QStringList{"Ann|01|:00", "Name|00|:00", "Bob|03|:00"} << "05" << "00" << 2 << vacant
        << QStringList{"Ann|01|:00", "New|05|:00", "Name|00|:00", "Bob|03|:00"};
    QTest::newRow("a row named Name that never held a time is vacant")
        << QStringList{"Ann|01|:00", "Name||", "Bob|03|:00"} << "05" << "00" << 2 << vacant
        << QStringList{"Ann|01|:00", "New|05|:00", "Name||", "Bob|03|:00"};
    // With a real time, Name is a player; 05:00 is the slowest, so it goes to the padded rank 4,
    // which is vacant.
    QTest::newRow("a player called Name keeps a faster time's rank")
        << QStringList{"Ann|01|:00", "Name|02|:00", "Bob|03|:00"} << "05" << "00" << 4 << vacant
        << QStringList{"Ann|01|:00", "Name|02|:00", "Bob|03|:00", "New|05|:00"};
    QTest::newRow("a player called Name gives way to a faster time")
        << QStringList{"Ann|01|:00", "Name|06|:06"} << "05" << "00" << 2 << taken
        << QStringList{"Ann|01|:00", "New|05|:00", "Name|06|:06"};
    QTest::newRow("the vacancy test is case-sensitive")
        << QStringList{"name|01|:00", " Name|02|:00"} << "05" << "00" << 3 << vacant
        << QStringList{"name|01|:00", " Name|02|:00", "New|05|:00"};
    QTest::newRow("an empty name from a cancelled box keeps its rank")
        << QStringList{"|01|:00"} << "05" << "00" << 2 << vacant << QStringList{"|01|:00", "New|05|:00"};
    QTest::newRow("1:05 ranks below 0:59 and above 1:10")
        << QStringList{"A|00|:59", "B|01|:10"} << "01" << "05" << 2 << taken
        << QStringList{"A|00|:59", "New|01|:05", "B|01|:10"};
    // Times compare as numbers; as text, "100" would sort before "99".
    QTest::newRow("100:00 ranks below 99:59")
        << QStringList{"A|99|:59", "B|100|:01"} << "100" << "00" << 2 << taken
        << QStringList{"A|99|:59", "New|100|:00", "B|100|:01"};
    QTest::newRow("328:00 ranks between 327:59 and 329:00")
        << QStringList{"A|327|:59", "B|329|:00"} << "328" << "00" << 2 << taken
        << QStringList{"A|327|:59", "New|328|:00", "B|329|:00"};
    // B's time cannot be read, so it ranks below even 546:07.
    QTest::newRow("a row with no well-formed time is slower than the largest clock time")
        << QStringList{"A|01|:00", "B|x1|:00", "C|02|:00"} << "546" << "07" << 2 << taken
        << QStringList{"A|01|:00", "New|546|:07", "B|x1|:00", "C|02|:00"};
    QTest::newRow("seconds without two digits are not a time")
        << QStringList{"A|01|:00", "B|01|:7"} << "01" << "30" << 2 << taken
        << QStringList{"A|01|:00", "New|01|:30", "B|01|:7"};
}


} // namespace rankingcases
