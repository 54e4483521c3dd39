/*
 * Builds every label and picture box of the chart on one surface widget and later finds them again
 * through the same tables. Each table row pairs a Chart member (by member pointer) with its
 * caption, its rectangle in layout units and its style, so that CreateControls can make the
 * widgets in a loop and the accessors can read them back by rank, mode or group. The constructor
 * makes the surface, sets its colours, creates the controls in a fixed stacking order, and only
 * then makes the Scaler. Most labels start hidden; the info panel's headings and values are the
 * ones shown from the start.
 */
#include "chart/chart.h"

#include "chart/scale.h"

#include "catalogue/tiles.h"
#include "platform/units.h"
#include "rankrules/rules.h"

#include <QApplication>
#include <QCoreApplication>

using catalogue::Group;
using platform::LabelStyle;

namespace chart {
namespace {

const QColor kRed(0xC0, 0x00, 0x00);    // information and legend labels
const QColor kGreen(0x00, 0xC0, 0x00);  // information headings
const QColor kPurple(0xC0, 0x00, 0xC0); // clock and score labels


// One rank's three score arrays, each holding one label per game mode.
struct ScoreRank {
    ScoreArray Chart::*name;
    ScoreArray Chart::*minutes;
    ScoreArray Chart::*seconds;
};

// Row r holds rank r + 1; the accessors index it with rank - 1, so a rank must lie in 1..9.
constexpr ScoreRank kRanks[9] = {
    {&Chart::lblFirstName, &Chart::lblFirstMin, &Chart::lblFirstSec},
    {&Chart::lblSecondName, &Chart::lblSecondMin, &Chart::lblSecondSec},
    {&Chart::lblThirdName, &Chart::lblThirdMin, &Chart::lblThirdSec},
    {&Chart::lblFourthName, &Chart::lblFourthMin, &Chart::lblFourthSec},
    {&Chart::lblFifthName, &Chart::lblFifthMin, &Chart::lblFifthSec},
    {&Chart::lblSixthName, &Chart::lblSixthMin, &Chart::lblSixthSec},
    {&Chart::lblSeventhName, &Chart::lblSeventhMin, &Chart::lblSeventhSec},
    {&Chart::lblEighthName, &Chart::lblEighthMin, &Chart::lblEighthSec},
    {&Chart::lblNinthName, &Chart::lblNinthMin, &Chart::lblNinthSec},
};

// autoSize and align go into the label's style; every other legend field locates or names the
// label.
struct LegendRow {
    Group group;
    Label* Chart::*label;
    const char* caption;
    QRect rect; // layout units
    Qt::Alignment align;
    bool autoSize;
};

// One row per group; the order here is the order the legend labels are created in.
const LegendRow kLegends[catalogue::kGroupCount] = {
    {Group::Alkali, &Chart::lblAlkali, QT_TRANSLATE_NOOP("Legend", "Alkali Metals"), {120, 0, 1080, 840}, Qt::AlignHCenter, false},
    {Group::Alkaline, &Chart::lblAlkaline, QT_TRANSLATE_NOOP("Legend", "Alkaline Metals"), {960, 600, 1080, 840}, Qt::AlignHCenter, false},
    {Group::Transition, &Chart::lblTransition, QT_TRANSLATE_NOOP("Legend", "Transition Metals"), {3022, 2040, 1440, 840}, Qt::AlignHCenter, false},
    {Group::Aluminum, &Chart::lblAluminum, QT_TRANSLATE_NOOP("Legend", "Aluminum Group"), {5640, 600, 1440, 840}, Qt::AlignHCenter, false},
    {Group::Carbon, &Chart::lblCarbon, QT_TRANSLATE_NOOP("Legend", "Carbon Group"), {6120, 600, 1440, 840}, Qt::AlignHCenter, false},
    {Group::Nitrogen, &Chart::lblNitrogen, QT_TRANSLATE_NOOP("Legend", "Nitrogen Group"), {6600, 600, 1440, 840}, Qt::AlignHCenter, false},
    {Group::Oxygen, &Chart::lblOxygen, QT_TRANSLATE_NOOP("Legend", "Oxygen Group"), {7080, 600, 1440, 840}, Qt::AlignHCenter, false},
    {Group::Halogens, &Chart::lblHalogens, QT_TRANSLATE_NOOP("Legend", "Halogens"), {7080, 960, 1440, 480}, Qt::AlignHCenter, false},
    // "Nobel (Inert) Gases" is the spelling players have always seen; kept on purpose.
    {Group::Nobel, &Chart::lblNobel, QT_TRANSLATE_NOOP("Legend", "Nobel (Inert) Gases"), {7800, 0, 1800, 840}, Qt::AlignHCenter, false},
    {Group::Lanthanide, &Chart::lblLanthanide, QT_TRANSLATE_NOOP("Legend", "Lanthanide Series"), {600, 6240, 1560, 720}, Qt::AlignHCenter, false},
    {Group::Actinide, &Chart::lblActinide, QT_TRANSLATE_NOOP("Legend", "Actinide Series"), {840, 6960, 1050, 720}, Qt::AlignHCenter, false},
    {Group::Metals, &Chart::lblMetals, QT_TRANSLATE_NOOP("Legend", "Metals"), {1800, 840, 810, 360}, Qt::AlignHCenter, true},
    {Group::NonMetals, &Chart::lblNonMetals, QT_TRANSLATE_NOOP("Legend", "Nonmetals"), {6645, 840, 1365, 360}, Qt::AlignHCenter, true},
    {Group::RareEarth, &Chart::lblRareEarth, QT_TRANSLATE_NOOP("Legend", "Rare-Earth Elements"), {2400, 5760, 2610, 360}, Qt::AlignLeft, true},
};

// A linear search over the rows; a group with no row gets the Alkali row, not an error.
const LegendRow& LegendOf(Group group)
{
    for (const LegendRow& row : kLegends)
        if (row.group == group)
            return row;
    return kLegends[0];
}

// The clock: its heading, and the minutes and seconds; hidden until a game starts.
struct ClockLabel {
    Label* Chart::*label;
    const char* caption; // only the heading has a translation
    QRect rect;
    LabelStyle style;
};

// Minutes end at 2535 and are right-aligned, the colon starts at 2520 and the seconds share its
// left edge but are right-aligned, so the digits sit clear of the colon.
const ClockLabel kClockLabels[4] = {
    {&Chart::lblTime, QT_TRANSLATE_NOOP("Clock", "Time"), {2160, 1440, 855, 435}, {kPurple, 18, Qt::AlignHCenter, true}},
    {&Chart::lblMin, "00", {2160, 1800, 375, 375}, {kPurple, 13.5, Qt::AlignRight, false}},
    {&Chart::lblColon, ":", {2520, 1800, 135, 345}, {kPurple, 13.5, Qt::AlignLeft, true}},
    {&Chart::lblSec, "00", {2520, 1800, 375, 375}, {kPurple, 13.5, Qt::AlignRight, false}},
};

// A panel heading and the value label below it, each with its own caption and rectangle.
struct InfoRow {
    Label* Chart::*heading;
    const char* headingCaption;
    QRect headingRect;
    Label* Chart::*value;
    const char* valueCaption;
    QRect valueRect;
};

// Four rows share the column at 9480; the atomic number row stands apart at 6960.
const InfoRow kInfoRows[5] = {
    {&Chart::lblElementHeading, QT_TRANSLATE_NOOP("Panel", "Element"), {9480, 4680, 1215, 255},
     &Chart::lblName, QT_TRANSLATE_NOOP("Panel", "Element Name"), {9480, 4920, 1890, 360}},
    {&Chart::lblAtomicnum, QT_TRANSLATE_NOOP("Panel", "Atomic Number"), {6960, 5400, 1815, 255},
     &Chart::lblNumber, QT_TRANSLATE_NOOP("Panel", "Atomic Number"), {6960, 5640, 1980, 360}},
    {&Chart::lblAtomicMassHeading, QT_TRANSLATE_NOOP("Panel", "Atomic Mass"), {9480, 5400, 2295, 375},
     &Chart::lblAtomicMass, QT_TRANSLATE_NOOP("Panel", "AtomicMass"), {9480, 5640, 1530, 360}},
    // "Celcius" in both headings is the spelling players have always seen; kept on purpose.
    {&Chart::lblMeltingHeading, QT_TRANSLATE_NOOP("Panel", "Melting Point Celcius"), {9480, 6120, 2295, 375},
     &Chart::lblMelting, QT_TRANSLATE_NOOP("Panel", "MeltingPoint"), {9480, 6360, 1905, 360}},
    {&Chart::lblBoilingHeading, QT_TRANSLATE_NOOP("Panel", "Boiling Point Celcius"), {9480, 6840, 2295, 375},
     &Chart::lblBoiling, QT_TRANSLATE_NOOP("Panel", "BoilingPoint"), {9480, 7080, 1725, 360}},
};

// The window looks the same whether it is active or not: with one look for both, the chart is not
// painted again whenever a menu or a dialog takes the focus from the window. The chart's background
// is the system colour for menu text.
void SetColours(QWidget* surface)
{
    // The palette is taken by value, and every role's Active brush is copied onto Inactive.
    const auto sameWhenInactive = [](QPalette palette) {
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setBrush(QPalette::Inactive, QPalette::ColorRole(role),
                             palette.brush(QPalette::Active, QPalette::ColorRole(role)));
        return palette;
    };
    // When the surface is not itself the top-level window, the window gets the same treatment, so
    // that its frame area does not change on losing focus either.
    if (QWidget* window = surface->window(); window != surface)
        window->setPalette(sameWhenInactive(window->palette()));
    QPalette pal = surface->palette();
    // The QMenu palette's active WindowText becomes the surface's Window colour.
    pal.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Active, QPalette::WindowText));
    surface->setPalette(sameWhenInactive(pal));
}

} // namespace

// The translated "Name" also serves as the initial text of every score name label.
QString VacantCaption() { return QCoreApplication::translate("Scores", "Name"); }

// The test compares text: a row is vacant only when both the shown name equals the caption and
// rankrules judges the shown time vacant.
bool ShowsVacantRow(const QString& name, const QString& minutes, const QString& seconds)
{
    return name == VacantCaption() && rankrules::IsVacantTime(minutes.toStdString(), seconds.toStdString());
}

// Converted from layout units, so the size follows whatever pixels per unit
// platform::UnitsToPixels uses.
QSize LayoutSize() { return {platform::UnitsToPixels(kClientWidth), platform::UnitsToPixels(kSurfaceHeight)}; }

// The surface is parented to the window, so Qt deletes it, and the labels it holds, with the
// window.
Chart::Chart(QWidget* window) : Surface(new chart::Surface(window))
{
    CreateControls();
    Scaler = new Scaling(*this, Surface);
}

void Chart::CreateControls()
{
    // The colours go on before any child exists, so each label is created into the surface's
    // changed palette.
    SetColours(Surface);
    Surface->setMinimumSize(0, 0);

    // Labels first, so cells and the holder lie above any label they share pixels with.
    for (const ClockLabel& row : kClockLabels) {
        // Each caption, including the "00" and ":" placeholders, goes through translate; text
        // without a translation comes back unchanged.
        this->*row.label = new Label(Surface, QCoreApplication::translate("Clock", row.caption), row.rect, row.style);
        (this->*row.label)->hide();
    }

    const LabelStyle heading{kGreen, 12, Qt::AlignLeft, false};
    const LabelStyle value{kRed, 13.5, Qt::AlignLeft, true};
    for (const InfoRow& row : kInfoRows) {
        this->*row.heading = new Label(Surface, QCoreApplication::translate("Panel", row.headingCaption), row.headingRect, heading);
        this->*row.value = new Label(Surface, QCoreApplication::translate("Panel", row.valueCaption), row.valueRect, value);
    }

    for (const LegendRow& row : kLegends) {
        const LabelStyle style{kRed, 13.5, row.align, row.autoSize};
        Label* label = new Label(Surface, QCoreApplication::translate("Legend", row.caption), row.rect, style);
        label->hide();
        this->*row.label = label;
    }

    const LabelStyle scoreName{kPurple, 9.75, Qt::AlignLeft, false};
    const LabelStyle scoreMin{kPurple, 9.75, Qt::AlignRight, false};
    const LabelStyle scoreSec{kPurple, 9.75, Qt::AlignLeft, false};
    // Rank r's row starts 120 + 480 * r units down: rank 1 at 120, rank 9 at 3960. Each mode has
    // its own three labels at the same rectangles, all hidden.
    for (int r = 0; r < 9; ++r) {
        const int top = 120 + 480 * r;
        for (int k = 0; k < rankrules::kModes; ++k) {
            // Name labels start with the vacant caption and the time labels empty.
            Label* name = new Label(Surface, VacantCaption(), {9120, top, 1695, 375}, scoreName);
            Label* minutes = new Label(Surface, QString(), {10920, top, 375, 375}, scoreMin);
            Label* seconds = new Label(Surface, QString(), {11280, top, 375, 375}, scoreSec);
            // Names are never wrapped onto a second line that the next rank would cover.
            name->setWordWrap(false);
            for (Label* label : {name, minutes, seconds})
                label->hide();
            (this->*kRanks[r].name)[k] = name;
            (this->*kRanks[r].minutes)[k] = minutes;
            (this->*kRanks[r].seconds)[k] = seconds;
        }
    }

    // Cells in index order: within a row that is left to right, so of two overlapping neighbours
    // the right-hand one lies on top and takes the pointer in their shared strip.
    for (int i = 0; i < catalogue::kElementCount; ++i)
        Image1[i] = new PictureBox(Surface, catalogue::CellRect(i), PictureBox::Fit::Scale);

    // The holder keeps its picture's own size instead of scaling it into the rectangle, and
    // pictures can be dragged from it.
    imgHolder = new PictureBox(Surface, {4320, 1320, 495, 660}, PictureBox::Fit::OwnSize);
    imgHolder->setDragSource(true);
    // Image2 scales its picture into its rectangle and stays hidden until shown elsewhere.
    Image2 = new PictureBox(Surface, {120, 7320, 1215, 495}, PictureBox::Fit::Scale);
    Image2->hide();
    shpMark = new platform::FocusMark(Surface);
    Carry = new platform::PointerCarry(Surface);

    Timer1 = new platform::Timer(Surface, 1000);
}

// A linear search over the 109 cells; any other widget, the holder and Image2 included, gives -1.
int Chart::CellOf(const QWidget* widget) const
{
    for (int i = 0; i < catalogue::kElementCount; ++i)
        if (Image1[i] == widget)
            return i;
    return -1;
}

// The rank counts from 1 and the mode is turned into an array slot by rankrules::ModeIndex; a rank
// outside 1..9 indexes past kRanks.
Label* Chart::NameLabel(int rank, GameMode mode) const { return (this->*kRanks[rank - 1].name)[rankrules::ModeIndex(mode)]; }
Label* Chart::MinLabel(int rank, GameMode mode) const { return (this->*kRanks[rank - 1].minutes)[rankrules::ModeIndex(mode)]; }
Label* Chart::SecLabel(int rank, GameMode mode) const { return (this->*kRanks[rank - 1].seconds)[rankrules::ModeIndex(mode)]; }

// Goes through LegendOf, so a group without a row yields the Alkali legend.
Label* Chart::LegendLabel(Group group) const { return this->*LegendOf(group).label; }

} // namespace chart
