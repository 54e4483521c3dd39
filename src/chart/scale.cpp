#include "chart/scale.h"

#include "catalogue/tiles.h"
#include "chart/chart.h"
#include "platform/label.h"
#include "platform/units.h"

#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace chart {
namespace {

// The set whose tile of element `index` a picture is, if it is one of them.
catalogue::PictureStore* StoreShowing(Chart& chart, const QPixmap& picture, int index)
{
    for (catalogue::PictureStore* store : {&chart.frmHold, &chart.frmHold2})
        if (store->IsTile(picture, index))
            return store;
    return nullptr;
}

// Gives every cell, the holder and the carried tile that show a tile of a set the same tile from
// it again, after `change` changed what the sets give out.
template <typename Change>
void ShowTilesAgain(Chart& chart, Change change)
{
    std::array<catalogue::PictureStore*, catalogue::kElementCount> cells{};
    for (int i = 0; i < catalogue::kElementCount; ++i)
        cells[i] = StoreShowing(chart, chart.Image1[i]->picture(), i);
    PictureBox* holder = chart.imgHolder;
    catalogue::PictureStore* held = StoreShowing(chart, holder->picture(), chart.CurrentElement);
    const bool dragImageHeld = held && holder->dragImage().cacheKey() == holder->picture().cacheKey();

    change();

    for (int i = 0; i < catalogue::kElementCount; ++i)
        if (cells[i])
            chart.Image1[i]->setPicture(cells[i]->Picture(i));
    if (held) {
        holder->setPicture(held->Picture(chart.CurrentElement));
        if (dragImageHeld)
            holder->setDragImage(holder->picture());
    }
    chart.Carry->setTile(holder->dragImage());
}

// The sets in use: the chart shows their tiles.
std::vector<catalogue::PictureStore*> SetsInUse(Chart& chart)
{
    std::vector<catalogue::PictureStore*> used;
    for (catalogue::PictureStore* store : {&chart.frmHold, &chart.frmHold2})
        if (store->InUse())
            used.push_back(store);
    return used;
}

// Whether a resize to `scale` is drawn quickly first: the window is on screen with tiles, painting
// them at that scale costs more than a frame and they are not painted yet, and the new size is a
// step of a resize by the border: within a tenth of the scale laid out for the size before (a
// window maximised is drawn exactly at once). A border dragged far goes on being drawn quickly,
// each size a small step from the one before; it is drawn exactly once it settles.
bool DrawQuickly(Chart& chart, qreal scale)
{
    const QWindow* window = chart.Surface->window()->windowHandle();
    const std::vector<catalogue::PictureStore*> used = SetsInUse(chart);
    if (!window || !window->isExposed() || used.empty()
        || !catalogue::SymbolsFilledAt(scale, chart.Surface->devicePixelRatioF()))
        return false;
    const bool painted = std::all_of(used.begin(), used.end(), [scale](auto* store) { return store->IsWhole(scale); });
    return !painted && std::abs(chart.Surface->scale() / scale - 1) <= 0.1;
}

// The scale the zoom gives for the surface's size: the zoom, or the scale that fits where that is
// smaller, and never below the smallest.
qreal FittedScale(const Chart& chart)
{
    const qreal largest = chart.Zoom == kFitToWindow ? kLargestFit : chart.Zoom;
    return std::max(FitScale(chart.Surface->size(), largest), kSmallestScale);
}

// Gives the memory of the pictures let go of back to the system. A tile set is a hundred pictures
// of some tens of kilobytes each, below the size the C library maps on its own, so that the sets
// of scales no longer shown stay in the heap as free space, which the process keeps; the C library
// gives it back only when asked.
void GiveBackFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Ctrl+wheel zoom, a step for each notch.
class WheelZoom : public QObject {
public:
    WheelZoom(Chart& chart, QObject* parent) : QObject(parent), chart_(chart) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        turned_ += wheel->angleDelta().y();
        for (; turned_ >= QWheelEvent::DefaultDeltasPerStep; turned_ -= QWheelEvent::DefaultDeltasPerStep)
            ZoomBy(chart_, ZoomIn);
        for (; turned_ <= -QWheelEvent::DefaultDeltasPerStep; turned_ += QWheelEvent::DefaultDeltasPerStep)
            ZoomBy(chart_, ZoomOut);
        wheel->accept();
        return true;
    }

private:
    Chart& chart_;
    int turned_ = 0;
};

} // namespace

qreal FitScale(QSize surface, qreal largest)
{
    const qreal across = qreal(platform::PixelsToUnits(surface.width())) / kClientWidth;
    const qreal down = qreal(platform::PixelsToUnits(surface.height())) / kSurfaceHeight;
    return std::min({across, down, largest});
}

qreal ZoomIn(qreal scale)
{
    for (qreal step : kZoomSteps)
        if (step > scale)
            return step;
    return kZoomSteps.back();
}

qreal ZoomOut(qreal scale)
{
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
        if (*step < scale)
            return *step;
    return kZoomSteps.front();
}

QString ZoomText(qreal zoom)
{
    return zoom == kFitToWindow ? QStringLiteral("fit") : QString::number(qRound(zoom * 100));
}

qreal ZoomFromText(const QString& text)
{
    const QString value = text.trimmed();
    if (value.compare(QStringLiteral("fit"), Qt::CaseInsensitive) == 0)
        return kFitToWindow;
    bool ok = false;
    const int percent = value.toInt(&ok);
    for (qreal step : kZoomSteps)
        if (ok && percent == qRound(step * 100))
            return step;
    return 1.0;
}

void SetZoom(Chart& chart, qreal zoom)
{
    chart.Zoom = zoom;
    FitToSurface(chart);
}

void ZoomBy(Chart& chart, qreal (*zoom)(qreal))
{
    const qreal from = chart.Zoom == kFitToWindow ? chart.Surface->scale() : chart.Zoom;
    const qreal next = zoom(from);
    if (zoom == ZoomIn && next < from)
        return; // fit to window already beyond the last step
    SetZoom(chart, next);
}

void ZoomOnWheel(Chart& chart, QObject* owner)
{
    auto* wheelZoom = new WheelZoom(chart, owner);
    chart.Surface->installEventFilter(wheelZoom);
    for (QWidget* control : chart.Surface->findChildren<QWidget*>())
        control->installEventFilter(wheelZoom);
}

void ApplyScale(Chart& chart, qreal scale) { chart.Scaler->Apply(scale); }

void FitToSurface(Chart& chart) { ApplyScale(chart, FittedScale(chart)); }

void FitToResizedSurface(Chart& chart) { chart.Scaler->Resized(); }

Scaling::Scaling(Chart& chart, QObject* parent) : QObject(parent), chart_(chart)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettledAfterMs);
    connect(&settle_, &QTimer::timeout, this, &Scaling::SizeSettled);
    paint_.setInterval(0);
    connect(&paint_, &QTimer::timeout, this, &Scaling::PaintStep);
    giveBack_.setSingleShot(true);
    giveBack_.setInterval(kGiveBackAfterMs);
    connect(&giveBack_, &QTimer::timeout, this, &GiveBackFreedMemory);
}

void Scaling::Enter(State state)
{
    if (state != State::Quick)
        settle_.stop();
    if (state != State::Settling)
        paint_.stop();
    if (state != State::Exact)
        giveBack_.stop(); // a resize goes on: the pages freed serve its next tiles
    if (state == state_)
        return;
    state_ = state;
    emit stateChanged(state);
}

void Scaling::Apply(qreal scale)
{
    scale = std::max(scale, kSmallestScale);
    Chart& c = chart_;
    const bool drawn = state_ == State::Exact && scale == c.Surface->scale() && scale == c.frmHold.scale();
    if (!drawn) {
        // What each cell and the holder show, by set, before the sets change: a picture stands
        // for its tile, and the same tile is put back at the new size.
        ShowTilesAgain(c, [&] {
            c.Surface->setScale(scale);
            c.frmHold.SetScale(scale);
            c.frmHold2.SetScale(scale);
        });
        giveBack_.start();
    }
    Enter(State::Exact);
}

void Scaling::Resized()
{
    const qreal scale = FittedScale(chart_);
    if (!DrawQuickly(chart_, scale)) {
        Apply(scale);
        return;
    }
    if (state_ != State::Exact && scale == chart_.Surface->scale())
        return; // laid out at this scale already; what Settling paints still holds
    chart_.Surface->setScale(scale, Surface::Layout::Quick);
    Enter(State::Quick);
    settle_.start();
}

void Scaling::SizeSettled()
{
    if (state_ != State::Quick)
        return;
    const qreal scale = chart_.Surface->scale();
    chart_.frmHold.Prepare(scale);
    chart_.frmHold2.Prepare(scale);
    labels_ = chart_.Surface->findChildren<platform::Label*>(Qt::FindDirectChildrenOnly);
    nextLabel_ = 0;
    Enter(State::Settling);
    paint_.start();
}

bool Scaling::PaintStep()
{
    if (state_ != State::Settling)
        return false;
    if (chart_.frmHold.PaintPrepared() || chart_.frmHold2.PaintPrepared())
        return true;
    const qreal scale = chart_.Surface->scale();
    if (nextLabel_ < labels_.size()) {
        labels_[nextLabel_++]->prepareCaption(scale);
        return true;
    }
    Apply(scale);
    return false;
}

} // namespace chart
