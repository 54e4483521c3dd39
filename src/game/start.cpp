// Game starts, ClearBoard and the first draw.
#include "game/game.h"

#include "catalogue/families.h"
#include "platform/random.h"
#include "chart/chart.h"
#include "rankrules/modes.h"

#include <algorithm>
#include <cmath>

using catalogue::kElementCount;
using catalogue::PictureStore;
using chart::Label;

namespace game {
namespace {

constexpr int kCommonPlacedAtStart = kElementCount - catalogue::kCommonCount; // 59

void ShowColumn(Chart& chart, GameMode mode, bool shown)
{
    for (int rank = 1; rank <= 9; ++rank) {
        chart.NameLabel(rank, mode)->setShown(shown);
        chart.MinLabel(rank, mode)->setShown(shown);
        chart.SecLabel(rank, mode)->setShown(shown);
    }
}

void HideLegends(Chart& chart)
{
    for (catalogue::Group group : catalogue::kLegendOrder)
        chart.LegendLabel(group)->setShown(false);
}

void ResetClockTexts(Chart& chart)
{
    chart.ElapsedSeconds = 0;
    chart.lblMin->setCaption(QStringLiteral("00"));
    chart.lblSec->setCaption(QStringLiteral("00"));
}

void FirstDraw(Chart& chart, PictureStore& store, bool untilPending)
{
    do {
        chart.Draws.Randomize();
        chart.CurrentElement = qint16(FirstDrawIndex(chart.Draws.Rnd()));
        chart.imgHolder->setPicture(store.Picture(chart.CurrentElement));
    } while (untilPending && !store.Pending(chart.CurrentElement) && store.PendingCount() > 0);
    chart.imgHolder->setDragImage(chart.imgHolder->picture());
}

} // namespace

int FirstDrawIndex(float r)
{
    // In double precision r * 109 is exact, so the floor cannot be pushed up by rounding.
    const int number = int(std::floor(double(r) * 109.0 + 1.0));
    return std::clamp(number - 1, 0, kElementCount - 1);
}

bool ColumnShown(const Chart& chart, GameMode mode) { return chart.NameLabel(1, mode)->shown(); }

std::optional<GameMode> ActiveMode(const Chart& chart)
{
    for (const GameMode mode : rankrules::kAllModes)
        if (ColumnShown(chart, mode))
            return mode;
    return kNoMode;
}

PictureStore& StoreOf(Chart& chart, GameMode mode)
{
    return rankrules::Mode(mode).plainTiles ? chart.frmHold2 : chart.frmHold;
}

void ClearBoard(Chart& chart)
{
    if (!Browsing(chart))
        EndKeyboardPlacement(chart); // no tile is offered any more; a browsing mark goes on
    for (const GameMode mode : rankrules::kAllModes)
        ShowColumn(chart, mode, false);
    ResetClockTexts(chart);
    for (Label* label : {chart.lblTime, chart.lblMin, chart.lblSec, chart.lblColon})
        label->setShown(false);
    // Nothing shows the hidden clock until the next start resets it, so it need not tick meanwhile.
    chart.Timer1->setEnabled(false);
    chart.imgHolder->setShown(false);
    HideLegends(chart);
    for (int i = 0; i < kElementCount; ++i)
        chart.Image1[i]->setPicture(chart.Image2->picture());
}

void StartGame(Chart& chart, GameMode mode)
{
    const rankrules::ModeRow& rules = rankrules::Mode(mode);
    EndKeyboardPlacement(chart); // the tile it was placing belongs to the game that ends here
    if (rules.clearFirst)
        ClearBoard(chart);

    for (const GameMode column : rankrules::kAllModes)
        ShowColumn(chart, column, column == mode);
    if (rules.hideLegends)
        HideLegends(chart);

    ResetClockTexts(chart);
    for (Label* label : {chart.lblColon, chart.lblTime, chart.lblMin, chart.lblSec})
        label->setShown(true);
    chart.Timer1->setEnabled(true); // restarts the interval: the first tick comes a full second later

    if (rules.hideNumber) {
        chart.lblNumber->setShown(false);
        chart.lblAtomicnum->setShown(false);
    }

    PictureStore& store = StoreOf(chart, mode);
    chart.imgHolder->setShown(true);
    chart.PlacedCount = rules.commonOnly ? qint16(kCommonPlacedAtStart) : qint16(0);
    // Every element of the game waits and its cell is emptied; in the common games the other 59
    // count as placed and show their tiles of this game's set from the start.
    for (int i = 0; i < kElementCount; ++i) {
        const bool played = !rules.commonOnly || catalogue::IsCommon(i);
        store.SetPending(i, played);
        chart.Image1[i]->setPicture(played ? chart.Image2->picture() : store.Picture(i));
    }

    FirstDraw(chart, store, rules.commonOnly);
}

} // namespace game
