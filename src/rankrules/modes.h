#pragma once
// The game modes, one row each: the Play menu item that starts it, what it plays, how the chart
// shows it and the score file it ranks into. Plain C++ without Qt, so that every layer and the
// score writer read the one table; another mode would be another row.
#include <array>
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
constexpr std::size_t ModeIndex(GameMode mode) { return static_cast<std::size_t>(mode); }
constexpr const ModeRow& Mode(GameMode mode) { return kGameModes[ModeIndex(mode)]; }

constexpr bool RowsInModeOrder()
{
    for (std::size_t k = 0; k < std::size(kGameModes); ++k)
        if (ModeIndex(kGameModes[k].mode) != k)
            return false;
    return true;
}
static_assert(RowsInModeOrder(), "each mode's row is its number");

// Every mode, in the table's order, for loops that need the mode only.
constexpr std::array<GameMode, kModes> ModesOfTable()
{
    std::array<GameMode, kModes> modes{};
    for (std::size_t k = 0; k < modes.size(); ++k)
        modes[k] = kGameModes[k].mode;
    return modes;
}
inline constexpr std::array<GameMode, kModes> kAllModes = ModesOfTable();

// One value per game mode (a score column, the rows a run entered in a table), indexed by the mode.
template <class T>
struct PerMode : std::array<T, kModes> {
    using std::array<T, kModes>::operator[];
    constexpr T& operator[](GameMode mode) { return (*this)[ModeIndex(mode)]; }
    constexpr const T& operator[](GameMode mode) const { return (*this)[ModeIndex(mode)]; }
};

} // namespace rankrules
