#pragma once
// The game modes, one row each: the Play menu item that starts it, what it plays, how the chart
// shows it and the score file it ranks into. Plain C++ without Qt, so that every layer and the
// score writer read the one table; another mode would be another row.
#include <cstddef>
#include <iterator>
#include <string_view>

// The mark by which lupdate finds the captions, defined as Qt defines it where Qt is not included.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace rankrules {

// A mode's number, 0 to 3, is its row in the table, the index of its score column and the number
// the score writer takes on its command line.
enum class GameMode { All = 0, Common = 1, AllPlain = 2, CommonPlain = 3 };

struct ModeRow {
    GameMode mode;
    const char* caption;       // the Play menu item, translated in the context "frmMain"
    bool commonOnly;           // the 50 common elements; the other 59 count as placed
    bool plainTiles;           // tiles without the atomic number
    bool hideLegends;          // hide the 14 legend labels
    bool hideNumber;           // hide lblNumber and lblAtomicnum for the rest of the run
    bool clearFirst;           // clear the board before anything else
    std::string_view fileName; // the score table in each score folder
};

// Columns: mode, caption; commonOnly, plainTiles, hideLegends, hideNumber, clearFirst; fileName.
inline constexpr ModeRow kGameModes[] = {
    {GameMode::All, QT_TRANSLATE_NOOP("frmMain", "P&lay All"),
     false, false, false, false, false, "br549.txt"},
    {GameMode::Common, QT_TRANSLATE_NOOP("frmMain", "Play &Common Elements"),
     true, false, true, true, false, "br548.txt"},
    {GameMode::AllPlain, QT_TRANSLATE_NOOP("frmMain", "Play &All w/o Atomic Number"),
     false, true, true, false, true, "br547.txt"},
    {GameMode::CommonPlain, QT_TRANSLATE_NOOP("frmMain", "Play C&ommon w/o Atomic Number"),
     true, true, true, false, false, "br546.txt"},
};

constexpr int kModes = int(std::size(kGameModes));

constexpr int ModeNumber(GameMode mode) { return static_cast<int>(mode); }
constexpr const ModeRow& Mode(int number) { return kGameModes[std::size_t(number)]; }
constexpr const ModeRow& Mode(GameMode mode) { return Mode(ModeNumber(mode)); }

constexpr bool RowsInModeOrder()
{
    for (int k = 0; k < kModes; ++k)
        if (ModeNumber(kGameModes[std::size_t(k)].mode) != k)
            return false;
    return true;
}
static_assert(RowsInModeOrder(), "each mode's row is its number");

} // namespace rankrules
