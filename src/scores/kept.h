#pragma once
// The rows a user's games keep for the shared folder while it is out of reach, listed in a side
// file beside the per-user table (br548.txt.pending for br548.txt). Each row carries an id, so
// that two equal records stay two, and, once a game has begun to bring it, how many rows equal to
// it the shared table held then: a table that now holds more has it, and it is not entered twice.
//
// The file: the line kKeptHeader, then five lines a row: id, that count ("-" before the first
// try), name, minutes text, seconds text. A file without the header lists rows of three lines
// (name, minutes, seconds), as earlier versions wrote it; one of those rows that the shared table
// already holds was brought there before.
#include "platform/textfile.h"
#include "scores/ranking.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace scores {

struct KeptRow {
    Row row;
    QString id;
    int heldBefore = -1; // rows equal to it in the shared table when a game began to bring it
    friend bool operator==(const KeptRow&, const KeptRow&) = default;
};

inline constexpr char kKeptHeader[] = "velmor08 kept rows";
// The most lines a side file is read: the header and kRanks rows.
constexpr int kMaxKeptLines = 1 + kRanks * 5;

// A new id, unlike every other.
QString NewKeptId();

// The rows of a side file's lines: at most kRanks, each with a real time and not vacant; lines
// that are not text give none, and whatever else stands there is passed over.
QList<KeptRow> KeptFromLines(const platform::LinesRead& read);
QList<QByteArray> LinesOfKept(const QList<KeptRow>& rows);

QList<KeptRow> ReadKeptFile(const QString& path);
// Replaces the file with the rows, or removes it when there are none.
bool WriteKeptFile(const QString& path, const QList<KeptRow>& rows, const platform::testing::WriteFaults* faults = nullptr);

// Whether the shared table, holding `table`, has the kept row (it was brought there before).
bool Arrived(const KeptRow& kept, const Table& table);
// How many rows of the table equal the row.
int CountIn(const Table& table, const Row& row);

} // namespace scores
