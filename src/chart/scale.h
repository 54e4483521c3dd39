#pragma once
// The scale the client area is drawn at. The layout gives every control a rectangle in layout units
// and every label a point size; at a scale other than 1 each is multiplied by it, and the tiles are
// painted for the scaled cells. A surface smaller than the layout shows the whole chart at the scale
// that fits it; at the layout's size or larger the scale is the zoom (1 unless the player zooms in)
// and the window is as designed at that zoom.
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <array>

namespace platform {
class Label;
} // namespace platform

namespace chart {

class Chart;

// The largest scale, at most `largest`, at which the layout fits a surface of this size in logical
// pixels.
qreal FitScale(QSize surface, qreal largest = 1.0);

// The zoom steps, in the order Ctrl+Plus goes through them.
inline constexpr std::array<qreal, 7> kZoomSteps = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
// The zoom that follows the window: the largest scale at which the layout fits the surface, no
// larger than kLargestFit (a chart 4770 pixels wide, past any screen's width, whose tiles still take
// only some tens of megabytes).
inline constexpr qreal kFitToWindow = 0;
inline constexpr qreal kLargestFit = 6.0;

// The next step up or down from a zoom, or from the scale a zoom that fits the window gives (the
// step beyond it); the ends stay where they are.
qreal ZoomIn(qreal scale);
qreal ZoomOut(qreal scale);

// The zoom as it is stored: the percentage of a step, or "fit"; and read back, where any other
// text is the default zoom, 1.
QString ZoomText(qreal zoom);
qreal ZoomFromText(const QString& text);

// Sets the zoom and draws the chart at the scale it gives for the surface's size.
void SetZoom(Chart& chart, qreal zoom);

// A zoom step asked for by the player: `zoom` (ZoomIn, ZoomOut or a fixed zoom) from the zoom asked
// for, and from a zoom that fits the window from the scale it gives, so that the step goes on from
// what the player sees.
void ZoomBy(Chart& chart, qreal (*zoom)(qreal scale));

// Ctrl+wheel over the chart zooms a step for each notch (a touchpad's small turns are added up to
// notches); the wheel without Ctrl does nothing. Watches the surface and every control on it (a
// wheel event sent to a control goes no further); the watch is a child of `owner`.
void ZoomOnWheel(Chart& chart, QObject* owner);

// The smallest scale the client area is drawn at, where a tile's symbol can still be read. A
// surface smaller than the layout at this scale (397 by 255 pixels) shows part of the chart.
inline constexpr qreal kSmallestScale = 0.5;

// Draws the client area at `scale` (no smaller than kSmallestScale): lays every control out again,
// paints both tile sets for the scaled cells and gives the cells, the holder and the carried tile
// the same tiles at the new size. Does nothing at the scale the window is drawn at exactly.
void ApplyScale(Chart& chart, qreal scale);

// Draw the client area at the zoom, or the scale that fits the surface where that is smaller.
void FitToSurface(Chart& chart);

// The surface's size changed: as FitToSurface; but where painting the tiles for the new scale would
// cost more than a frame (a window resized by its border gets a new size every frame), the chart is
// first drawn at once with the tiles and captions it has, fitted to their new places, and exactly
// once the size has settled (see Scaling).
void FitToResizedSurface(Chart& chart);

// How the chart comes to be drawn at the scale on screen; the one owner of that state, the chart's
// Scaler. A new scale is drawn exactly at once (a zoom, a window maximised); a window resized a
// little at a scale whose tiles cost more than a frame to paint is drawn quickly first:
//   Exact     the chart is drawn exactly at the surface's scale.
//   Quick     every control is placed at the new scale and shows the pictures it has (the labels
//             keep their fonts); the settle timer runs again at each new size.
//   Settling  no new size came for kSettledAfterMs: the tiles, then the large captions, of the
//             scale on screen are painted one at each idle turn; then the chart is drawn exactly.
// A new size in Quick or Settling goes back to Quick; a zoom or a large resize goes to Exact.
// Only the scale on screen is painted; nothing is painted ahead for scales not shown. Once the
// chart has stayed drawn exactly at a new scale for kGiveBackAfterMs, the memory of the pictures
// let go of is given back to the system (at once, every resize would pay for fresh pages for its
// tiles).
class Scaling : public QObject {
    Q_OBJECT
public:
    enum class State { Exact, Quick, Settling };
    Q_ENUM(State)

    // While the window is being resized, the chart is drawn exactly only once no new size has
    // come for this long: an exact frame in between would take the time of the next size.
    static constexpr int kSettledAfterMs = 100;
    static constexpr int kGiveBackAfterMs = 1000;

    Scaling(Chart& chart, QObject* parent);
    State state() const { return state_; }

    // The transitions, each what ApplyScale, FitToResizedSurface or a timer does; public so that
    // a test can drive them without waiting.
    void Apply(qreal scale);       // drawn exactly at `scale` now: Exact
    void Resized();                // a new surface size: Quick, or Exact where that is as quick
    void SizeSettled();            // the settle timer ran out: Quick to Settling
    bool PaintStep();              // one idle turn of Settling; false once drawn exactly (Exact)

signals:
    void stateChanged(chart::Scaling::State state);

private:
    void Enter(State state);

    Chart& chart_;
    State state_ = State::Exact;
    QTimer settle_;  // single shot, kSettledAfterMs after the last new size
    QTimer paint_;   // a zero timer while Settling
    QTimer giveBack_; // single shot, kGiveBackAfterMs after the chart was drawn at a new scale
    QList<platform::Label*> labels_; // the labels on the surface, listed as Settling begins
    qsizetype nextLabel_ = 0;        // the one whose caption Settling paints next
};

} // namespace chart
