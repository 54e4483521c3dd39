#pragma once
// The main window's load and unload, and its remembered placement and zoom.
#include <QRect>
#include <QtGlobal>

#include <utility>

#include <optional>

class frmMain;

namespace shell {

// Where the end of a run stands. While a completed game's congratulation or name box is open its
// record is pending, until a row is entered in a table; the unload runs once, however the run ends.
class RunEnd {
public:
    // The boxes of a completed game are open for as long as this lives; `enteredRows` is how many
    // rows the run had entered when they opened. Boxes opened from inside them are the inner ones.
    class Finishing {
    public:
        Finishing(RunEnd& end, qsizetype enteredRows) : end_(end), outer_(std::exchange(end.enteredBefore_, enteredRows)) {}
        ~Finishing() { end_.enteredBefore_ = outer_; }
        Finishing(const Finishing&) = delete;
        Finishing& operator=(const Finishing&) = delete;

    private:
        RunEnd& end_;
        const std::optional<qsizetype> outer_;
    };

    // A completed game's boxes are open and no row has been entered since they opened.
    bool recordPending(qsizetype enteredRows) const { return enteredBefore_ == enteredRows; }
    // True the first time only: the unload is to run now.
    bool startUnload() { return !std::exchange(unloaded_, true); }
    // The window is to close once nothing holds the event loop (CloseWhenFree).
    void askToClose() { closeAsked_ = true; }
    bool closeAsked() const { return closeAsked_; }

private:
    std::optional<qsizetype> enteredBefore_; // the rows entered when the boxes opened
    bool unloaded_ = false;
    bool closeAsked_ = false;
};

void MainLoad(frmMain& form);
void MainUnload(frmMain& form);
// The unload, run once whichever way of ending gets to it first.
void UnloadOnce(frmMain& form);

// Every way of putting the tile on a cell ends here. The tile is placed, counted and the clock
// switched off at once; a drop that completes the game has the window signal gameCompleted, whose
// queued connection runs FinishGame once the event is over, so that the dialogs never open inside
// the platform's drag loop.
void DropTileOn(frmMain& form, int cell);
// The end of a completed game: the congratulation box, then the high-score step for the mode the
// game was played in. Should the process end from inside either box, the record still goes in on
// the way out, as a signal would have it.
void FinishGame(frmMain& form);

// Closes the window, and so runs the unload, once no drag loop or dialog holds the event loop:
// closing from inside one would run the unload in the middle of the drop that opened it. It is
// always queued, so that what a drop has queued (the end of a game) runs first; a dialog that
// closes or a drag that ends tries again.
void CloseWhenFree(frmMain& form);
// A signal ends a drag and closes an open dialog as OK (a typed name is entered); the game then
// closes as through File, Exit.
void EndOnRequest(frmMain& form);
// The session manager asks for the data to be saved before it ends the session (or at a checkpoint).
void CommitData(frmMain& form);
// The platform ends the process with exit() when the display goes away (the X server ended with the
// session): the unload of `form` then runs from there, with the window still in memory.
void UnloadAtExit(frmMain& form);

// Keeps where the window is for the next start, unless it is minimised.
void SavePlacement(const frmMain& form);

// Keeps the zoom for the next start; and the stored zoom, 1 when it is absent or not one of the
// zoom's values.
void SaveZoom(const frmMain& form);
qreal StoredZoom();

// The stored placement in layout units, each value its default when absent or not a number and
// held within a range that no conversion can overflow; all four defaults for a size that is not
// positive. A rectangle that lies wholly outside every screen goes to the default position with
// its size, and the size is never larger than the available room of the screen it lands on.
QRect StoredPlacement();

} // namespace shell
