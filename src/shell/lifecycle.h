#pragma once
// The main window's load and unload, and its remembered placement and zoom.
#include <QRect>

class frmMain;

namespace shell {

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
// always queued, so that what a drop has queued (the end of a game) runs first.
void CloseWhenFree(frmMain& form, int delayMs = 0);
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
