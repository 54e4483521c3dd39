// The table of reactions: which event of which control runs which operation, what one subsystem's
// result starts in another, and every way the program ends. The operations live with their owners
// (game, explore, chart, scores, and the window's ends in shell/lifecycle).
//
// Event filters, where an owner must see events meant for other objects; each is installed and
// removed by its owner, and only these are:
// - the repeated frame (platform/app.cpp): on the application, where Qt 6.4.2 on X11 paints a
//   shrunk window's frame twice; set once by PrepareApplication;
// - the carried tile (platform/carry.cpp): on the application while a tile rides on the pointer,
//   so that the next click anywhere ends the carry;
// - the keyboard's mark (platform/focusmark.cpp): on the marked cell, and on the application
//   while a mark lasts until the next click;
// - the status bar's clock (platform/statusbar.cpp): on its window, to sleep while it is minimised;
// - the wheel zoom (chart/scale.cpp, chart::ZoomOnWheel below): on the surface and every control;
// - the elided names (scores/longnames.cpp, scores::ElideLongNames below): on the name labels, to
//   show a cut name whole in a tooltip;
// - the outer size (shell/lifecycle.cpp, at the load): on the window until its frame is known.
#include "shell/wiring.h"

#include "chart/scale.h"
#include "explore/explore.h"
#include "game/game.h"
#include "platform/endrequest.h"
#include "rankrules/modes.h"
#include "scores/highscores.h"
#include "scores/longnames.h"
#include "shell/frmMain.h"
#include "shell/help.h"
#include "shell/lifecycle.h"

#include <QAction>
#include <QGuiApplication>
#include <QSessionManager>
#include <QShortcut>
#include <QTimer>

#include <utility>

using catalogue::Group;
using chart::Chart;
using chart::Label;
using chart::PictureBox;

namespace shell {
namespace {

// The zoom keys of the window, in no menu.
struct ZoomKey {
    QKeyCombination key;
    qreal (*zoom)(qreal scale);
};
const ZoomKey kZoomKeys[] = {
    {Qt::CTRL | Qt::Key_Plus, chart::ZoomIn},
    {Qt::CTRL | Qt::Key_Equal, chart::ZoomIn},
    {Qt::CTRL | Qt::Key_Minus, chart::ZoomOut},
    {Qt::CTRL | Qt::Key_0, [](qreal) { return 1.0; }},
    {Qt::CTRL | Qt::Key_9, [](qreal) { return chart::kFitToWindow; }},
};

// Window: unload on close, however it is closed; the end of a completed game once the drop that
// completed it is over; the chart drawn to fit the client area; pointer and drags over the bare
// window.
void WireWindow(frmMain* f, Chart* p)
{
    QObject::connect(f, &frmMain::closing, f, [f] { UnloadOnce(*f); });
    QObject::connect(f, &frmMain::gameCompleted, f, [f] { FinishGame(*f); }, Qt::QueuedConnection);
    QObject::connect(p->Surface, &chart::Surface::resized, f, [p] { chart::FitToResizedSurface(*p); });
    QObject::connect(f->mnuFileExit, &QAction::triggered, f, [f] { f->close(); });
    QObject::connect(p->Surface, &chart::Surface::mouseMoved, f, [p] { explore::EmptyPanel(*p); });
    QObject::connect(p->Surface, &chart::Surface::dragPassed, f, [p] { game::DragOverBareWindow(*p); });
    QObject::connect(p->Surface, &chart::Surface::dropped, f, [p] { game::DropOnBareWindow(*p); });
}

// Placing: pointing and dragging over a cell show the element, a drop is handled inside the drop
// event. Without dragging: a click on the holder lifts the tile onto the pointer until the next
// click; the keys of the chart place it with the keyboard's mark, which shows its element as
// pointing does. A press on the holder hands the placing over to the pointer.
void WirePlacing(frmMain* f, Chart* p)
{
    for (int i = 0; i < catalogue::kElementCount; ++i) {
        PictureBox* cell = p->Image1[i];
        cell->setDropTarget(true);
        QObject::connect(cell, &PictureBox::mouseMoved, f, [p, i] { explore::ShowElement(*p, i); });
        QObject::connect(cell, &PictureBox::dragPassed, f, [p, i] { explore::ShowElement(*p, i); });
        QObject::connect(cell, &PictureBox::dropped, f, [f, i] { DropTileOn(*f, i); });
    }
    QObject::connect(p->imgHolder, &PictureBox::dragEnded, f, [p](bool landed) { game::DragEnded(*p, landed); });
    QObject::connect(p->imgHolder, &PictureBox::pressed, f, [p] { game::EndKeyboardPlacement(*p); });
    QObject::connect(p->imgHolder, &PictureBox::clicked, f, [p] { game::LiftOntoPointer(*p); });
    QObject::connect(p->Carry, &platform::PointerCarry::clickedOn, f, [f, p](QWidget* target) {
        if (const int cell = game::EndCarry(*p, target); cell >= 0)
            DropTileOn(*f, cell);
    });
    QObject::connect(p->Carry, &platform::PointerCarry::cancelled, f, [p] { game::CancelCarry(*p); });
    p->Surface->onKey = [f, p](chart::Key key) {
        const game::KeyResult result = game::KeyOnChart(*p, key);
        if (result.dropOn >= 0)
            DropTileOn(*f, result.dropOn);
        if (result.markMoved)
            explore::ShowElement(*p, game::MarkedCell(*p));
        return result.used;
    };
}

// Zoom: the keys of the window; the wheel over the chart and every control on it; the dialogs at
// the chart's scale. Help: F1, in no menu; a window beside the game that leaves it running. The score tables: what other games write
// to the folders shows in the columns. The legend's click and the clock's tick.
void WireZoomHelpScoresClock(frmMain* f, Chart* p)
{
    for (const ZoomKey& entry : kZoomKeys) {
        auto* shortcut = new QShortcut(QKeySequence(entry.key), f);
        QObject::connect(shortcut, &QShortcut::activated, f, [p, zoom = entry.zoom] { chart::ZoomBy(*p, zoom); });
    }
    chart::ZoomOnWheel(*p, f);
    // The dialogs are drawn at the chart's scale, also when it changes while one is open.
    f->Dialogs.SetScale([p] { return p->Surface->scale(); });
    QObject::connect(p->Surface, &chart::Surface::scaled, f, [f] { f->Dialogs.ScaleChanged(); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), f);
    QObject::connect(help, &QShortcut::activated, f, [f] { ShowHelp(*f); });
    f->ScoreWatch = new scores::TableWatch(f->ScoreRun.places, f);
    QObject::connect(f->ScoreWatch, &scores::TableWatch::tableChanged, f,
                     [f](rankrules::GameMode mode) { scores::ShowTableOnDisk(*f->chart, f->ScoreRun, mode); });
    QObject::connect(p->lblAlkaline, &Label::clicked, f, [p] { explore::ClickAlkalineLabel(*p); });
    QObject::connect(p->Timer1, &QTimer::timeout, f, [p] { game::Tick(*p); });
}

// The Play menu starts a game in its mode; the View menu reveals a group, or all.
void WireMenus(frmMain* f, Chart* p)
{
    for (const rankrules::GameMode mode : rankrules::kAllModes)
        QObject::connect(f->PlayMenuItem(mode), &QAction::triggered, f, [p, mode] { game::StartGame(*p, mode); });
    for (int g = 0; g < catalogue::kGroupCount; ++g) {
        const Group group = Group(g);
        QObject::connect(f->GroupMenuItem(group), &QAction::triggered, f,
                         [p, group] { explore::RevealGroup(*p, group); });
    }
    QObject::connect(f->mnuAll, &QAction::triggered, f, [p] { explore::RevealAll(*p); });
}

} // namespace

void WireEvents(frmMain& form)
{
    Chart& c = *form.chart;
    WireWindow(&form, &c);
    WirePlacing(&form, &c);
    explore::DescribeControls(c);
    scores::ElideLongNames(c);
    WireZoomHelpScoresClock(&form, &c); // after every control is made: the wheel watches them all
    WireMenus(&form, &c);
}

void WireProgramEnd(frmMain& form)
{
    frmMain* f = &form;
    // A signal that asks the process to end closes the game as through File, Exit.
    platform::OnEndRequest(f, [f] { EndOnRequest(*f); });
    // A close asked for while a dialog or a drag held the event loop goes on once it lets go.
    const auto closeIfAsked = [f] {
        if (f->Ending.closeAsked())
            CloseWhenFree(*f);
    };
    QObject::connect(&f->Dialogs, &platform::Dialogs::closed, f, closeIfAsked);
    QObject::connect(f->chart->imgHolder, &PictureBox::dragEnded, f, closeIfAsked);
    // The session manager asks for the data to be saved before it ends the session (or at a
    // checkpoint); at the end it tells the application to quit, and the platform closes the window.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, f, [f](QSessionManager&) { CommitData(*f); });
    // The display going away ends the process with exit(): the unload then runs from there. Set
    // after the load; an end asked for during the start runs from the event loop.
    UnloadAtExit(form);
}

} // namespace shell
