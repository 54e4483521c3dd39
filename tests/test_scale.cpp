// The client area drawn at a scale: a window smaller than the layout shows the whole chart, laid
// out again at the scale that fits, with tiles painted for the scaled cells; at the layout's size
// and above every control is exactly as designed and nothing is painted again.
#include "testsupport.h"

#include "catalogue/elements.h"
#include "catalogue/tiles.h"
#include "game/game.h"
#include "platform/units.h"
#include "shell/frmMain.h"
#include "chart/scale.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <map>

using catalogue::kElementCount;

namespace {

enum Window { Screen640x480, Scaled200On1280x1024, LayoutSize, Larger };

struct Placed {
    QRect geometry;
    qreal points; // a label's font size; 0 for a frame
};

// Every label and frame on the surface: where it is and its font size.
std::map<const QWidget*, Placed> Controls(const frmMain& form)
{
    std::map<const QWidget*, Placed> controls;
    for (const QWidget* child : form.chart->Surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<const Label*>(child))
            controls[child] = {child->geometry(), child->font().pointSizeF()};
        else if (qobject_cast<const PictureBox*>(child))
            controls[child] = {child->geometry(), 0};
    return controls;
}

// How far two rectangles overlap across and down; nothing where they do not meet.
QSize Overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? QSize() : both.size();
}

// What a cell shows where its border or its picture is not: the surface's colour.
const QColor kBeneath(0x12, 0x34, 0x56);

// The colour a cell's sunken border gives its pixel (x, y), or an invalid colour inside it: of
// `border` rings the outer half dark grey above and to the left and white below and to the right,
// the inner half darker grey and light grey; a light edge takes the corner it shares with a dark one.
QColor BorderPixel(QSize size, int border, int x, int y)
{
    const int ring = std::min({x, y, size.width() - 1 - x, size.height() - 1 - y});
    if (ring >= border)
        return QColor();
    const bool outer = ring < border / 2;
    const bool light = x == size.width() - 1 - ring || y == size.height() - 1 - ring;
    if (light)
        return outer ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xD4, 0xD0, 0xC8);
    return outer ? QColor(0x80, 0x80, 0x80) : QColor(0x40, 0x40, 0x40);
}

// A loaded window of this size shown with the zoom fitting it, once drawn exactly.
std::unique_ptr<frmMain> ShownFitted(QSize size)
{
    auto form = testsupport::LoadedWindow();
    chart::SetZoom(*form->chart, chart::kFitToWindow);
    form->resize(size);
    form->show();
    const chart::Chart& c = *form->chart;
    const bool drawn = QTest::qWaitForWindowExposed(form.get()) && QTest::qWaitFor([&c] {
        return c.Scaler->state() == chart::Scaling::State::Exact && c.frmHold.scale() == c.Surface->scale();
    });
    return drawn ? std::move(form) : nullptr;
}

QString Name(int index)
{
    const std::string_view name = catalogue::Element(index).name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace

class ScaleTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void chartFitsTheWindow_data();
    void chartFitsTheWindow();
    void tilesArePaintedAtTheScaledSize_data();
    void tilesArePaintedAtTheScaledSize();
    void cellsKeepTheirSunkenBorderAtEveryScale();
    void aLargeWindowResizedIsDrawnQuicklyThenExactly();
    void scalingStatesFollowOneAnother();
    void aBorderDraggedFarIsDrawnQuicklyToItsEnd();
};

void ScaleTest::init()
{
    testsupport::ResetSettings();
    testsupport::ResetScores();
}

void ScaleTest::chartFitsTheWindow_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("a 640x480 screen") << int(Screen640x480);
    QTest::newRow("200 % on 1280x1024: 640x512") << int(Scaled200On1280x1024);
    QTest::newRow("the layout's size") << int(LayoutSize);
    QTest::newRow("larger than the layout") << int(Larger);
}

void ScaleTest::chartFitsTheWindow()
{
    QFETCH(int, window);
    auto form = testsupport::LoadedWindow();
    frmMain& f = *form;
    // A common game: the cells outside the common set show their tiles, the holder offers one, and
    // the keyboard's mark stands on an actinide cell.
    game::StartGame(*f.chart, GameMode::Common);
    QVERIFY(game::PickUpWithKeys(*f.chart));
    while (catalogue::Element(game::MarkedCell(*f.chart)).row != 9)
        game::MoveMark(*f.chart, game::Direction::Down);
    const int marked = game::MarkedCell(*f.chart);
    const std::map<const QWidget*, Placed> designed = Controls(f); // not shown yet: as created
    const qint64 tileBefore = f.chart->frmHold.Picture(0).cacheKey();

    const int bars = f.menuBar()->sizeHint().height() + f.sbStatusBar->sizeHint().height();
    const QSize layout(platform::UnitsToPixels(chart::kClientWidth), platform::UnitsToPixels(chart::kSurfaceHeight));
    const QSize size = window == Screen640x480          ? QSize(640, 480)
                     : window == Scaled200On1280x1024 ? QSize(640, 512)
                     : window == LayoutSize           ? layout + QSize(0, bars)
                                                      : QSize(1100, 800);
    f.resize(size);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_COMPARE(f.size(), size);
    const QRect surface = f.chart->Surface->rect();
    if (window == LayoutSize)
        QCOMPARE(surface.size(), layout);
    const qreal scale = f.chart->Surface->scale();

    if (window == LayoutSize || window == Larger) {
        // As designed, and no tile painted again.
        QCOMPARE(scale, 1.0);
        for (const auto& [control, placed] : Controls(f)) {
            QCOMPARE(control->geometry(), designed.at(control).geometry);
            QCOMPARE(placed.points, designed.at(control).points);
        }
        QCOMPARE(f.chart->frmHold.Picture(0).cacheKey(), tileBefore);
        return;
    }

    // The largest scale at which the layout fits: it fills the surface's width or its height.
    QVERIFY(scale < 1);
    QVERIFY(layout.width() * scale <= surface.width() && layout.height() * scale <= surface.height());
    QVERIFY(layout.width() * scale > surface.width() - 1 || layout.height() * scale > surface.height() - 1);
    for (const auto& [control, placed] : Controls(f))
        QCOMPARE(placed.points, designed.at(control).points * scale);

    // Every cell and the holder whole inside the surface, every label's first line of text too.
    for (int i = 0; i < kElementCount; ++i) {
        const PictureBox* cell = f.chart->Image1[i];
        QVERIFY2(surface.contains(cell->geometry()), qPrintable(Name(i)));
        QCOMPARE(f.chart->Surface->childAt(cell->geometry().center()), cell);
    }
    QVERIFY(f.chart->imgHolder->isVisible() && surface.contains(f.chart->imgHolder->geometry()));
    QCOMPARE(f.chart->Surface->childAt(f.chart->imgHolder->geometry().center()), f.chart->imgHolder);
    for (const Label* label : f.chart->Surface->findChildren<Label*>()) {
        const QRect firstLine(label->pos(), QSize(label->width(), QFontMetrics(label->font()).height()));
        QVERIFY2(surface.contains(firstLine), qPrintable(label->caption()));
    }

    // Cells keep their order, and overlap only where the layout has them overlap, by no more than
    // the layout's overlap at this scale rounded up.
    for (int i = 0; i < kElementCount; ++i) {
        for (int j = i + 1; j < kElementCount; ++j) {
            const QRect ui = catalogue::CellRect(i), uj = catalogue::CellRect(j);
            const QRect pi = f.chart->Image1[i]->geometry(), pj = f.chart->Image1[j]->geometry();
            const QString pair = Name(i) + QStringLiteral(", ") + Name(j);
            QVERIFY2((ui.x() < uj.x()) == (pi.x() < pj.x()) && (ui.y() < uj.y()) == (pi.y() < pj.y()), qPrintable(pair));
            const QSize units = Overlap(ui, uj), pixels = Overlap(pi, pj);
            QVERIFY2(pixels.isEmpty() || !units.isEmpty(), qPrintable(pair));
            if (!pixels.isEmpty()) {
                QVERIFY2(pixels.width() <= std::ceil(units.width() * scale / 15), qPrintable(pair));
                QVERIFY2(pixels.height() <= std::ceil(units.height() * scale / 15), qPrintable(pair));
            }
        }
    }

    // The cells, the holder and its drag image show the same tiles as before, painted for the
    // scaled cells; the keyboard's mark has followed its cell.
    for (int i = 0; i < kElementCount; ++i) {
        const PictureBox* cell = f.chart->Image1[i];
        QCOMPARE(f.chart->frmHold.Picture(i).size(), cell->size() - QSize(4, 4));
        if (catalogue::IsCommon(i))
            QVERIFY(cell->picture().isNull());
        else
            QCOMPARE(cell->picture().cacheKey(), f.chart->frmHold.Picture(i).cacheKey());
    }
    for (int i : {0, 57, kElementCount - 1})
        QCOMPARE(f.chart->frmHold.Picture(i).toImage(), catalogue::PaintTile(i, true, f.devicePixelRatioF(), scale).toImage());
    QCOMPARE(f.chart->imgHolder->picture().cacheKey(), f.chart->frmHold.Picture(f.chart->CurrentElement).cacheKey());
    QCOMPARE(f.chart->imgHolder->dragImage().cacheKey(), f.chart->imgHolder->picture().cacheKey());
    QCOMPARE(f.chart->imgHolder->size(), f.chart->Image1[f.chart->CurrentElement]->size());
    QCOMPARE(game::MarkedCell(*f.chart), marked);
    QCOMPARE(f.chart->shpMark->geometry(), f.chart->Image1[marked]->geometry().adjusted(-1, -1, 1, 1));

    // Back at a larger size, everything is as designed again; a tile carried by the pointer
    // meanwhile is shown at its new size.
    f.chart->Carry->begin(f.chart->imgHolder->dragImage());
    f.resize(1100, 800);
    QTRY_COMPARE(f.chart->Surface->scale(), 1.0);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->pixmap().toImage(), f.chart->imgHolder->dragImage().toImage());
    QCOMPARE(f.chart->imgHolder->dragImage().deviceIndependentSize().toSize(), catalogue::TileSize(f.chart->CurrentElement));
    f.chart->Carry->end();
    for (const auto& [control, placed] : Controls(f)) {
        QCOMPARE(control->geometry(), designed.at(control).geometry);
        QCOMPARE(placed.points, designed.at(control).points);
    }
    QCOMPARE(f.chart->frmHold.Picture(0).toImage(), catalogue::PaintTile(0, true, f.devicePixelRatioF()).toImage());
    QCOMPARE(f.chart->shpMark->geometry(), f.chart->Image1[marked]->geometry().adjusted(-1, -1, 1, 1));
}

void ScaleTest::tilesArePaintedAtTheScaledSize_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("640 wide") << 640.0 / 795 << 1.0;
    QTest::newRow("640 wide at 200 %") << 640.0 / 795 << 2.0;
    QTest::newRow("the smallest scale") << chart::kSmallestScale << 1.0;
    QTest::newRow("the smallest scale at 150 %") << chart::kSmallestScale << 1.5;
    QTest::newRow("zoomed in") << 1.5 << 1.0;
}

// Crisp at any scale: each tile is painted on the device pixels of its scaled cell, so its frame
// stays pure frame colour and its fill pure family colour, which a scaled copy of the tile at
// scale 1 would blur.
void ScaleTest::tilesArePaintedAtTheScaledSize()
{
    QFETCH(qreal, scale);
    QFETCH(qreal, ratio);
    for (int index : {0, 1, 25, 57, 89, 108}) {
        const int border = 2 * PictureBox::BorderAt(scale); // two pixels a side, zoomed with the chart above 1
        const QSize size = platform::ScaledUnitsRect(catalogue::CellRect(index), scale).size() - QSize(border, border);
        QCOMPARE(catalogue::TileSize(index, scale), size);
        for (bool numbered : {true, false}) {
            const QPixmap tile = catalogue::PaintTile(index, numbered, ratio, scale);
            QCOMPARE(tile.deviceIndependentSize().toSize(), size);
            QCOMPARE(tile.size(), (QSizeF(size) * ratio).toSize());
            const QImage image = tile.toImage();
            const QRgb frame = catalogue::kFrameColour.rgb(), fill = catalogue::FamilyColour(index).rgb();
            for (int y = 0; y < image.height(); ++y) {
                QCOMPARE(image.pixel(0, y), frame);
                QCOMPARE(image.pixel(image.width() - 1, y), frame);
            }
            for (int x = 0; x < image.width(); ++x) {
                QCOMPARE(image.pixel(x, 0), frame);
                QCOMPARE(image.pixel(x, image.height() - 1), frame);
            }
            // The first rows inside the frame, above the digits and below the symbol, are fill
            // from the side frame to the side frame, with no pixel between the two colours.
            const auto allFrame = [&image, frame](int y) {
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != frame)
                        return false;
                return true;
            };
            int top = 0, bottom = image.height() - 1;
            while (allFrame(top))
                ++top;
            while (allFrame(bottom))
                --bottom;
            QVERIFY(top < bottom);
            for (int y : {top, bottom}) {
                int left = 0, right = image.width() - 1;
                while (image.pixel(left, y) == frame)
                    ++left;
                while (image.pixel(right, y) == frame)
                    --right;
                for (int x = left; x <= right; ++x)
                    QVERIFY2(image.pixel(x, y) == fill, qPrintable(QStringLiteral("%1 at %2,%3").arg(index).arg(x).arg(y)));
            }
            // The symbol (and the digits) stand on the fill.
            int text = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = 2 * std::max(1.0, ratio * scale); x < image.width() - 3 * std::max(1.0, ratio * scale); ++x)
                    text += image.pixel(x, y) != fill;
            QVERIFY2(text > image.height(), qPrintable(QString::number(text)));
        }
    }
}

// A cell shows its border ring by ring and its tile inside it, at the scales it is shown at one
// after another and in a different order, with and without a tile; without one the surface shows
// through its inside.
void ScaleTest::cellsKeepTheirSunkenBorderAtEveryScale()
{
    QWidget surface;
    surface.setAutoFillBackground(true);
    QPalette palette = surface.palette();
    palette.setColor(QPalette::Window, kBeneath);
    surface.setPalette(palette);
    surface.resize(400, 300);
    for (int index : {0, 57, 108}) {
        auto* cell = new PictureBox(&surface, catalogue::CellRect(index), PictureBox::Fit::Scale);
        for (qreal scale : {1.0, 1.5, 2.0, 1.0, 3.0, 1.5}) {
            cell->applyScale(scale);
            const QSize inside = cell->size() - 2 * QSize(cell->border(), cell->border());
            const QPixmap tile = catalogue::PaintTile(index, true, 1.0, scale);
            QCOMPARE(tile.deviceIndependentSize().toSize(), inside);
            for (bool withTile : {true, false}) {
                cell->setPicture(withTile ? tile : QPixmap());
                const QImage shown = cell->grab().toImage();
                const QImage tileImage = tile.toImage();
                QCOMPARE(shown.size(), cell->size());
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x) {
                        const QColor border = BorderPixel(cell->size(), cell->border(), x, y);
                        const QRgb expected = border.isValid() ? border.rgb()
                                              : withTile      ? tileImage.pixel(x - cell->border(), y - cell->border())
                                                              : kBeneath.rgb();
                        if (shown.pixel(x, y) != expected)
                            QFAIL(qPrintable(QStringLiteral("%1 at %2 %, %3: pixel (%4, %5) is %6, not %7")
                                                 .arg(Name(index))
                                                 .arg(scale * 100)
                                                 .arg(withTile ? "with its tile" : "empty")
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(QColor(shown.pixel(x, y)).name(), QColor(expected).name())));
                    }
            }
        }
    }
}

// At scales where painting a tile set costs more than a frame, a window resized by a little is
// drawn at once with the tiles and captions it has, placed at the new scale, and then exactly, as a
// window opened at that size draws it; a resize by more than a tenth is drawn exactly at once.
// Exactly, but for Qt's glyph outlines: a glyph above 64 pixels is filled from an outline whose
// stems may lie a fraction of a pixel apart depending on what the font drew before, so that an
// edge pixel of a symbol may differ by a few levels between two windows.
void ScaleTest::aLargeWindowResizedIsDrawnQuicklyThenExactly()
{
    const auto shown = [](QSize size) {
        auto form = testsupport::LoadedWindow();
        chart::SetZoom(*form->chart, chart::kFitToWindow);
        form->resize(size);
        form->show();
        return form;
    };
    const auto settled = [](const frmMain& f) {
        return f.chart->Scaler->state() == chart::Scaling::State::Exact && f.chart->frmHold.scale() == f.chart->Surface->scale();
    };
    const QSize large(2600, 1800), smaller(2576, 1784);
    auto form = shown(large);
    frmMain& f = *form;
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_VERIFY(settled(f));
    const qreal before = f.chart->Surface->scale();
    QVERIFY(catalogue::SymbolsFilledAt(before, f.devicePixelRatioF()));
    std::vector<qint64> pictures;
    for (const PictureBox* cell : f.chart->Image1)
        pictures.push_back(cell->picture().cacheKey());
    const qreal nameFont = f.chart->lblName->font().pointSizeF();

    f.resize(smaller);
    QTRY_VERIFY(f.chart->Surface->scale() != before);
    QCOMPARE(f.chart->Scaler->state(), chart::Scaling::State::Quick);
    QCOMPARE(f.chart->lblName->font().pointSizeF(), nameFont);
    for (int i = 0; i < kElementCount; ++i)
        QCOMPARE(f.chart->Image1[i]->picture().cacheKey(), pictures[i]);
    QCOMPARE(f.chart->Image1[0]->geometry(), platform::ScaledUnitsRect(catalogue::CellRect(0), f.chart->Surface->scale()));

    QTRY_VERIFY(settled(f));
    const qreal scale = f.chart->Surface->scale();
    QCOMPARE(f.chart->lblName->font().pointSizeF(), nameFont * scale / before);
    for (int i = 0; i < kElementCount; ++i) {
        QCOMPARE(f.chart->Image1[i]->picture().cacheKey(), f.chart->frmHold.Picture(i).cacheKey());
        QCOMPARE(f.chart->Image1[i]->picture().deviceIndependentSize().toSize(), catalogue::TileSize(i, scale));
    }
    auto fresh = shown(smaller);
    QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
    QTRY_VERIFY(settled(*fresh));
    QCOMPARE(fresh->chart->Surface->scale(), scale);
    const QImage drawn = f.chart->Surface->grab().toImage(), opened = fresh->chart->Surface->grab().toImage();
    QCOMPARE(drawn.size(), opened.size());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = opened.pixel(x, y);
            const int level = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            if (level > 16)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 where a window opened at that size shows %4")
                                     .arg(x).arg(y).arg(a, 0, 16).arg(b, 0, 16)));
        }
    fresh.reset();

    f.resize(large * 1.2);
    QTRY_COMPARE(f.size(), large * 1.2);
    QCOMPARE(f.chart->Scaler->state(), chart::Scaling::State::Exact);
    QCOMPARE(f.chart->frmHold.scale(), f.chart->Surface->scale());
}

// The states of a resize, driven one transition at a time (the surface resized directly, the
// timers' work called without waiting, so no timer runs in between): a small resize at a large
// scale is drawn quickly; the end of the settle time starts settling, which paints the tiles and
// captions of the scale on screen a piece at a time and then draws exactly. A new size while
// settling is drawn quickly again; a zoom is drawn exactly at once whatever the state.
void ScaleTest::scalingStatesFollowOneAnother()
{
    using State = chart::Scaling::State;
    auto form = ShownFitted({2600, 1800});
    QVERIFY(form);
    frmMain& f = *form;
    chart::Chart& c = *f.chart;
    chart::Scaling& scaling = *c.Scaler;
    const qreal before = c.Surface->scale(), nameFont = c.lblName->font().pointSizeF();
    QVERIFY(catalogue::SymbolsFilledAt(before, f.devicePixelRatioF()));
    QSignalSpy changes(&scaling, &chart::Scaling::stateChanged);

    c.Surface->resize(c.Surface->size() - QSize(24, 16));
    QCOMPARE(scaling.state(), State::Quick);
    const qreal scale = c.Surface->scale();
    QVERIFY(scale < before);
    QCOMPARE(c.frmHold.scale(), before);
    QVERIFY(!scaling.PaintStep()); // nothing is painted before the size has settled
    scaling.SizeSettled();
    QCOMPARE(scaling.state(), State::Settling);
    int steps = 0;
    while (scaling.PaintStep())
        ++steps;
    QVERIFY2(steps >= catalogue::kElementCount, qPrintable(QString::number(steps))); // a tile at a time, then captions
    QCOMPARE(scaling.state(), State::Exact);
    QCOMPARE(c.frmHold.scale(), scale);
    QCOMPARE(c.lblName->font().pointSizeF(), nameFont * scale / before);
    for (int i = 0; i < kElementCount; ++i)
        QCOMPARE(c.Image1[i]->picture().cacheKey(), c.frmHold.Picture(i).cacheKey());

    c.Surface->resize(c.Surface->size() - QSize(24, 16));
    QCOMPARE(scaling.state(), State::Quick);
    scaling.SizeSettled();
    QVERIFY(scaling.PaintStep());
    c.Surface->resize(c.Surface->size() - QSize(24, 16));
    QCOMPARE(scaling.state(), State::Quick);
    chart::SetZoom(c, 1.0);
    QCOMPARE(scaling.state(), State::Exact);
    QCOMPARE(c.Surface->scale(), 1.0);
    QCOMPARE(c.frmHold.scale(), 1.0);
    scaling.SizeSettled(); // a settle timer that ran out late changes nothing
    QCOMPARE(scaling.state(), State::Exact);

    const QList<State> expected = {State::Quick, State::Settling, State::Exact, State::Quick,
                                   State::Settling, State::Quick, State::Exact};
    QList<State> seen;
    for (const QList<QVariant>& change : changes)
        seen << change.at(0).value<State>();
    QCOMPARE(seen, expected);
}

// A border dragged a long way comes as many small sizes, each a small step from the one before:
// every one is drawn quickly with the tiles of the scale the drag began at, however far the scale
// has moved from it, and nothing is painted for the scales passed. A jump by more than a tenth
// from the scale laid out (a window maximised) is drawn exactly at once.
void ScaleTest::aBorderDraggedFarIsDrawnQuicklyToItsEnd()
{
    using State = chart::Scaling::State;
    const auto form = ShownFitted({3400, 2300});
    QVERIFY(form);
    chart::Chart& c = *form->chart;
    const qreal before = c.Surface->scale();
    QVERIFY(catalogue::SymbolsFilledAt(before * 0.8, form->devicePixelRatioF()));
    const QPixmap first = c.Image1[0]->picture();

    while (c.Surface->scale() > before * 0.8) {
        c.Surface->resize(c.Surface->size() - QSize(24, 16));
        QCOMPARE(c.Scaler->state(), State::Quick);
        QCOMPARE(c.frmHold.scale(), before);
        QCOMPARE(c.Image1[0]->picture().cacheKey(), first.cacheKey());
    }
    c.Surface->resize(c.Surface->size() * 0.8);
    QCOMPARE(c.Scaler->state(), State::Exact);
    QCOMPARE(c.frmHold.scale(), c.Surface->scale());
}

VELMOR08_TEST_MAIN(ScaleTest)
#include "test_scale.moc"
