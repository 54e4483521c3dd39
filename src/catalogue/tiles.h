#pragma once
// Tile art, painted with QPainter at start-up: a near-black frame, the family fill, the atomic number
// (numbered set only) and the symbol. Tiles are painted at the screen's device pixel ratio so they
// stay sharp on scaled screens; their logical size is the cell size minus four pixels. For the
// chart drawn at another scale than its layout's, a tile is painted at the size of its scaled cell.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRawFont>
#include <QSize>

#include <array>

namespace catalogue {

inline constexpr QColor kFrameColour{1, 1, 1};

QColor FamilyColour(int index);
QSize TileSize(int index, qreal scale = 1.0); // logical pixels

// The tile font at each pixel size a tile uses, made when first asked for: the smaller sizes are
// scaled copies of the symbol's font, so that no size needs a font match of its own, and each
// size rasterises a glyph once for as long as it is kept. The picture stores of a window share
// one for the tiles they paint; its font engines must go before the application does.
class TileFonts {
public:
    const QRawFont& At(int pixelSize);

private:
    std::array<QRawFont, 23> fonts_; // by pixel size, up to the symbol's largest (22)
};

QPixmap PaintTile(TileFonts& fonts, int index, bool numbered, qreal devicePixelRatio, qreal scale = 1.0);
// The same with fonts made for this tile alone.
QPixmap PaintTile(int index, bool numbered, qreal devicePixelRatio, qreal scale = 1.0);
// Whether tiles painted at this scale have symbols larger than 64 device pixels: Qt keeps glyphs up
// to that size rasterised and fills the outlines of larger ones at every draw, so that a whole set
// then costs more than a frame (about 17 ms at a scale of 4).
bool SymbolsFilledAt(qreal scale, qreal devicePixelRatio);

// The application icon: a miniature periodic table in the family colours, size x size pixels.
QPixmap PaintAppIcon(int size, qreal devicePixelRatio = 1.0);
// The same icon at the sizes title bars, task bars and dialogs ask for.
QIcon AppIcon();

} // namespace catalogue
