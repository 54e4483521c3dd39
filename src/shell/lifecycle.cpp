#include "shell/lifecycle.h"

#include "chart/scale.h"
#include "game/game.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/dragdrop.h"
#include "platform/settings.h"
#include "platform/units.h"
#include "scores/highscores.h"
#include "shell/frmMain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace shell {
namespace {

const QString kSection = QStringLiteral("Settings");

struct PlacementKey {
    const char* key;
    int defaultUnits;
};
// The zoom, as ZoomText writes it; a key of its own, so that the placement keys keep their meaning.
const QString kZoomKey = QStringLiteral("Zoom");

constexpr PlacementKey kPlacement[4] = {{"MainLeft", 1000}, {"MainTop", 1000}, {"MainWidth", 6500}, {"MainHeight", 6500}};

// Stored values are read into this range, in units: anything larger is no place on any screen, and
// within it no conversion or rectangle arithmetic can overflow. It is the largest window size Qt
// allows, so every value the unload can have saved reads as itself.
constexpr qint64 kUnitsBound = qint64(QWIDGETSIZE_MAX) * platform::kUnitsPerPixel;

int ReadUnits(const PlacementKey& entry)
{
    const QString text = platform::GetSetting(platform::kAppTitle, kSection, QString::fromLatin1(entry.key),
                                              QString::number(entry.defaultUnits)).trimmed();
    bool ok = false;
    qint64 value = text.toLongLong(&ok);
    // A whole number too long for 64 bits is as far out as the bound on its side.
    if (!ok && QRegularExpression(QStringLiteral("^[+-]?[0-9]+$")).match(text).hasMatch()) {
        ok = true;
        value = text.startsWith(QLatin1Char('-')) ? -kUnitsBound : kUnitsBound;
    }
    return ok ? int(std::clamp(value, -kUnitsBound, kUnitsBound)) : entry.defaultUnits;
}

QRect ToPixels(const QRect& units)
{
    return platform::UnitsRect(units.x(), units.y(), units.width(), units.height());
}

// The screen a window placed there lands on: the one that holds its top-left corner, else the one
// that holds most of it; none when it lies wholly outside every screen.
const QScreen* ScreenOf(const QRect& pixels)
{
    const QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().contains(pixels.topLeft()))
            return screen;
        const QRect shared = screen->geometry().intersected(pixels);
        const qint64 area = qint64(shared.width()) * shared.height();
        if (!shared.isEmpty() && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// The window's frame as the window system last reported it: the platform window's own geometry
// and frame margins, which are read again with every change of the window's geometry (the widget's
// copy of them can lag behind a change of state); the widget's geometry before the window exists.
QRect OuterGeometry(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle && handle->handle() ? handle->frameGeometry() : window.frameGeometry();
}

// The stored size is the window's outer size, frame included, but the frame is known only once the
// window manager has framed the window, and its width in the normal state only once the window is
// in that state. Until then the window takes the stored size as its own size; the first time it
// shows that size in the normal state with a frame, it takes the stored size less the frame, and
// this watch ends once the frame has the stored size.
//
// The window opens maximised. A window manager that restores it tells the new state before it
// tells the new geometry: until that geometry has come, the window still reports the maximised
// size and place, and at first perhaps the maximised frame (no borders), so the check runs only
// once the events of one change are all in, and waits while the window still has the size it had
// maximised. A resize sent with that old place would move the window there; one measured with
// the old frame would make it larger by the difference: both are avoided by waiting, and a frame
// that still comes out wrong is measured again after the resize (a few times at most).
//
// A window given another size before it is first shown, or by anyone else once it is in the
// normal state, keeps it. Without a window manager (no frame) the two sizes are the same.
class OuterSize : public QObject {
public:
    OuterSize(frmMain& form, QSize outer) : QObject(&form), form_(form), outer_(outer), asked_(outer)
    {
        form.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (!shown_) {
                shown_ = true;
                if (form_.size() != outer_) { // given another size before it was shown
                    end();
                    return false;
                }
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            break;
        default:
            return false;
        }
        if (form_.windowState() & Qt::WindowMaximized)
            maximised_ = form_.size();
        if (!checkQueued_) {
            checkQueued_ = true;
            QTimer::singleShot(0, this, [this] { check(); });
        }
        return false;
    }

private:
    static constexpr int kMaxResizes = 3;

    void check()
    {
        checkQueued_ = false;
        if (!form_.isVisible() || form_.windowState() != Qt::WindowNoState)
            return;
        if (form_.size() != asked_) {
            // Still the maximised size: the normal geometry is yet to come.
            if (form_.size() == maximised_)
                return;
            return end(); // sized by someone else
        }
        const QSize framed = OuterGeometry(form_).size();
        const QSize frame = framed - form_.size();
        if (frame.isNull())
            return; // not framed (yet)
        if (framed == outer_ || resizes_ == kMaxResizes)
            return end();
        ++resizes_;
        asked_ = outer_ - frame;
        form_.resize(asked_);
    }

    void end()
    {
        form_.removeEventFilter(this);
        deleteLater();
    }

    frmMain& form_;
    const QSize outer_;
    QSize asked_;     // the size the window was last given here
    QSize maximised_; // the size it last had maximised
    bool shown_ = false;
    bool checkQueued_ = false;
    int resizes_ = 0;
};

// The end of a completed game: the congratulation box, then the high-score step for the mode the
// game was played in.
void CompleteGame(frmMain& f)
{
    chart::Chart& c = *f.chart;
    if (game::Congratulate(c, f.Dialogs)) {
        scores::EnterHighScore(c, f.ScoreRun, game::ActiveMode(c), f.Dialogs);
        if (f.ScoreWatch)
            f.ScoreWatch->markSeen(); // this game's own save is no news to it
    }
}

// The rows a run has entered, in all four tables.
qsizetype EnteredRows(const frmMain& form)
{
    qsizetype rows = 0;
    for (const auto& entered : form.ScoreRun.entered)
        rows += entered.size();
    return rows;
}

// While a completed game's boxes are running and no row has been added, its record is still to be
// entered.
bool RecordPending(const frmMain& form) { return form.Ending.recordPending(EnteredRows(form)); }

// The window whose unload runs when the process ends without closing it. A global: std::atexit
// takes a plain function, which can reach nothing else.
QPointer<frmMain> g_mainWindow;

void UnloadMainWindowAtExit()
{
    if (!g_mainWindow)
        return;
    // The process ends from inside the congratulation or the name box (the display went away):
    // the record goes in as at a signal, the open box taken as OK.
    if (RecordPending(*g_mainWindow)) {
        g_mainWindow->Dialogs.End();
        CompleteGame(*g_mainWindow);
    }
    UnloadOnce(*g_mainWindow);
}

} // namespace

void DropTileOn(frmMain& form, int cell)
{
    if (game::PlaceOnCell(*form.chart, cell))
        emit form.gameCompleted();
}

void FinishGame(frmMain& form)
{
    const RunEnd::Finishing finishing(form.Ending, EnteredRows(form));
    CompleteGame(form);
}

void UnloadOnce(frmMain& form)
{
    if (form.Ending.startUnload())
        MainUnload(form);
}

void CloseWhenFree(frmMain& form)
{
    form.Ending.askToClose();
    QTimer::singleShot(0, &form, [f = &form] {
        if (f->Dialogs.Open() || f->chart->imgHolder->inDragLoop())
            return; // the wiring calls again when the dialog closes or the drag ends
        f->close();
        QCoreApplication::quit(); // also when the window was never shown
    });
}

void EndOnRequest(frmMain& form)
{
    form.Dialogs.End();
    platform::CancelDrag();
    CloseWhenFree(form);
}

void CommitData(frmMain& form)
{
    scores::SaveAllTables(*form.chart, form.ScoreRun);
    form.ScoreWatch->markSeen();
    SavePlacement(form);
    SaveZoom(form);
}

void UnloadAtExit(frmMain& form)
{
    // Set after the load, so that what the load set up is still there when exit() gets to it.
    static const bool atExitSet = std::atexit(UnloadMainWindowAtExit) == 0;
    Q_UNUSED(atExitSet);
    g_mainWindow = &form;
}

void SavePlacement(const frmMain& form)
{
    if (form.windowState() & Qt::WindowMinimized)
        return;
    // The position and the size of the frame: what the window system reports for the window.
    const QRect outer = OuterGeometry(form);
    const int values[4] = {outer.x(), outer.y(), outer.width(), outer.height()};
    for (int i = 0; i < 4; ++i)
        platform::SaveSetting(platform::kAppTitle, kSection, QString::fromLatin1(kPlacement[i].key),
                              QString::number(platform::PixelsToUnits(values[i])));
}

void SaveZoom(const frmMain& form)
{
    platform::SaveSetting(platform::kAppTitle, kSection, kZoomKey, chart::ZoomText(form.chart->Zoom));
}

qreal StoredZoom()
{
    return chart::ZoomFromText(platform::GetSetting(platform::kAppTitle, kSection, kZoomKey, QStringLiteral("100")));
}

QRect StoredPlacement()
{
    QRect units(ReadUnits(kPlacement[0]), ReadUnits(kPlacement[1]), ReadUnits(kPlacement[2]), ReadUnits(kPlacement[3]));
    if (units.width() <= 0 || units.height() <= 0)
        return QRect(kPlacement[0].defaultUnits, kPlacement[1].defaultUnits, kPlacement[2].defaultUnits,
                     kPlacement[3].defaultUnits);
    if (QGuiApplication::screens().isEmpty())
        return units; // nothing to test against
    // A window placed on a monitor since removed could never be reached: it goes back to the default
    // position, keeping its size.
    const QScreen* screen = ScreenOf(ToPixels(units));
    if (!screen) {
        units.moveTopLeft(QPoint(kPlacement[0].defaultUnits, kPlacement[1].defaultUnits));
        screen = ScreenOf(ToPixels(units));
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Never larger than the room the screen offers: a window of a size saved by some other means
    // would take memory by the gigabyte, and its size would be saved again at the exit.
    const QSize room = screen->availableGeometry().size();
    units.setWidth(std::min(units.width(), platform::PixelsToUnits(room.width())));
    units.setHeight(std::min(units.height(), platform::PixelsToUnits(room.height())));
    return units;
}

void MainLoad(frmMain& form)
{
    // The score load deals itself with folders and tables it cannot read, and throws nothing.
    scores::LoadAllTables(*form.chart, form.ScoreRun);
    if (form.ScoreWatch)
        form.ScoreWatch->markSeen(); // what the load read, or wrote, is no news

    // Position is the frame's corner, size the frame's size; the unload saves the same two. A size
    // stored by an older version is the window's own size: read as the outer size, it makes the
    // window smaller by the frame, no more.
    const QRect placement = ToPixels(StoredPlacement());
    form.move(placement.topLeft());
    form.resize(placement.size());
    new OuterSize(form, placement.size());

    chart::Chart& c = *form.chart;
    c.Zoom = StoredZoom(); // drawn at it when the surface is shown
    const qreal ratio = form.devicePixelRatioF();
    c.frmHold.Open(ratio);
    c.frmHold2.Open(ratio);
    for (int i = 0; i < catalogue::kElementCount; ++i)
        c.Image1[i]->setPicture(c.frmHold.Picture(i));
    c.imgHolder->setShown(false);
    for (chart::Label* label : {c.lblName, c.lblAtomicMass, c.lblMelting, c.lblBoiling})
        label->setCaption(QString());
}

void MainUnload(frmMain& form)
{
    chart::Chart& c = *form.chart;
    scores::SaveAllTables(c, form.ScoreRun);
    c.Timer1->setEnabled(false);
    c.frmHold2.Close();
    c.frmHold.Close();
    SavePlacement(form);
    SaveZoom(form);
}

} // namespace shell
