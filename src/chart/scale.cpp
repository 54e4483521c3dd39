#include "chart/scale.h"

#include "catalogue/tiles.h"
#include "chart/chart.h"
#include "platform/label.h"
#include "platform/units.h"

#include <QTimer>
#include <QVariant>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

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

// The timer of this name on the surface; made on first asking, with `fired` for its timeouts.
template <typename Fired>
QTimer* SurfaceTimer(Chart& chart, const QString& name, int interval, Fired fired)
{
    auto* timer = chart.Surface->findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(chart.Surface);
        timer->setObjectName(name);
        timer->setInterval(interval);
        timer->setSingleShot(interval > 0);
        QObject::connect(timer, &QTimer::timeout, chart.Surface, [c = &chart, timer, fired] { fired(*c, *timer); });
    }
    return timer;
}

// While the window is being resized, the chart is drawn exactly only once no new size has come
// for this long: an exact frame in between would take the time of the next size.
constexpr int kSettledAfterMs = 100;

bool TimerRunning(Chart& chart, const QString& name)
{
    const auto* timer = chart.Surface->findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
    return timer && timer->isActive();
}

bool Resizing(Chart& chart) { return TimerRunning(chart, QStringLiteral("settle")); }
bool PaintingAhead(Chart& chart) { return TimerRunning(chart, QStringLiteral("paintAhead")); }

// Paints ahead, a tile or a label's caption at each turn of the event loop with nothing else to
// do, for the scales likely next: first the tiles, then the labels; then draws the chart exactly
// where it was drawn quickly and the window is no longer being resized. The timer is a child of
// the surface; the scales and how far the labels have got are its properties.
void PaintAheadSoon(Chart& chart, const std::vector<qreal>& scales)
{
    QTimer* timer = SurfaceTimer(chart, QStringLiteral("paintAhead"), 0, [](Chart& c, QTimer& timer) {
        if (c.frmHold.PaintAhead() || c.frmHold2.PaintAhead())
            return;
        const QList<qreal> ahead = timer.property("scales").value<QList<qreal>>();
        const QList<platform::Label*> labels = c.Surface->findChildren<platform::Label*>(Qt::FindDirectChildrenOnly);
        const int next = timer.property("label").toInt();
        if (next >= labels.size() * ahead.size()) {
            timer.stop();
            if (!Resizing(c))
                Settle(c);
            return;
        }
        labels[next % labels.size()]->paintAhead(ahead[next / labels.size()]);
        timer.setProperty("label", next + 1);
    });
    const QList<qreal> ahead(scales.begin(), scales.end());
    timer->setProperty("scales", QVariant::fromValue(ahead));
    timer->setProperty("label", 0);
    timer->start();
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
// them at that scale costs more than a frame and they are not painted yet, and the tiles shown are
// of a scale close enough to stand in for a moment (within a tenth; a window maximised is drawn
// exactly at once).
bool DrawQuickly(Chart& chart, qreal scale)
{
    const QWindow* window = chart.Surface->window()->windowHandle();
    const std::vector<catalogue::PictureStore*> used = SetsInUse(chart);
    if (!window || !window->isExposed() || used.empty()
        || !catalogue::SymbolsFilledAt(scale, chart.Surface->devicePixelRatioF()))
        return false;
    const bool painted = std::all_of(used.begin(), used.end(), [scale](auto* store) { return store->IsWhole(scale); });
    return !painted && std::abs(chart.frmHold.scale() / scale - 1) <= 0.1;
}

// While the window is being resized: the tiles of the scale closest to `scale` among those painted
// whole meanwhile, where closer than those shown.
void ShowClosestSet(Chart& chart, qreal scale)
{
    qreal closest = chart.frmHold.scale();
    const std::vector<catalogue::PictureStore*> used = SetsInUse(chart);
    for (qreal candidate : used.front()->WholeScales())
        if (std::abs(candidate - scale) < std::abs(closest - scale)
            && std::all_of(used.begin(), used.end(), [candidate](auto* store) { return store->IsWhole(candidate); }))
            closest = candidate;
    if (closest == chart.frmHold.scale())
        return;
    ShowTilesAgain(chart, [&] {
        chart.frmHold.SetScale(closest);
        chart.frmHold2.SetScale(closest);
    });
}

// The scale the zoom gives for the surface's size: the zoom, or the scale that fits where that is
// smaller, and never below the smallest.
qreal FittedScale(const Chart& chart)
{
    const qreal largest = chart.Zoom == kFitToWindow ? kLargestFit : chart.Zoom;
    return std::max(FitScale(chart.Surface->size(), largest), kSmallestScale);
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

// The scales likely next: the one that fits the window, and with a zoom other than that the next
// zoom step (a window being resized goes through many scales, none of them likely again). While
// the chart is drawn quickly, its own scale comes first.
void PlanAhead(Chart& chart)
{
    const qreal scale = chart.Surface->scale();
    std::vector<qreal> likely = {std::max(FitScale(chart.Surface->size(), kLargestFit), kSmallestScale)};
    if (chart.Zoom != kFitToWindow)
        likely.push_back(ZoomIn(scale));
    if (chart.Surface->settled())
        likely.erase(std::remove(likely.begin(), likely.end(), scale), likely.end());
    else if (std::find(likely.begin(), likely.end(), scale) == likely.end())
        likely.insert(likely.begin(), scale); // drawn quickly: its tiles and captions are due first
    if (!likely.empty()) {
        chart.frmHold.PlanAhead(likely);
        chart.frmHold2.PlanAhead(likely);
    }
    PaintAheadSoon(chart, likely); // with nothing to paint, it still lets go of the sets dropped
}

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

void ApplyScale(Chart& chart, qreal scale)
{
    scale = std::max(scale, kSmallestScale);
    if (scale == chart.Surface->scale() && chart.Surface->settled() && scale == chart.frmHold.scale()) {
        PlanAhead(chart); // the window's first size, or a size that fits at the same scale
        return;
    }
    // What each cell and the holder show, by set, before the sets change: a picture stands for
    // its tile, and the same tile is put back at the new size.
    ShowTilesAgain(chart, [&] {
        chart.Surface->setScale(scale);
        chart.frmHold.SetScale(scale);
        chart.frmHold2.SetScale(scale);
    });
    PlanAhead(chart);
}

void FitToSurface(Chart& chart) { ApplyScale(chart, FittedScale(chart)); }

void FitToResizedSurface(Chart& chart)
{
    const qreal scale = FittedScale(chart);
    if (!DrawQuickly(chart, scale)) {
        ApplyScale(chart, scale);
        return;
    }
    chart.Surface->setScale(scale, platform::Surface::Layout::Quick);
    ShowClosestSet(chart, scale);
    SurfaceTimer(chart, QStringLiteral("settle"), kSettledAfterMs, [](Chart& c, QTimer&) {
        if (!PaintingAhead(c))
            Settle(c);
    })->start();
    PlanAhead(chart);
}

void Settle(Chart& chart)
{
    if (!chart.Surface->settled() || chart.frmHold.scale() != chart.Surface->scale())
        ApplyScale(chart, chart.Surface->scale());
}

} // namespace chart
