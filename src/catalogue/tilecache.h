#pragma once
// A painted tile set kept in the cache folder, so that a later start shows the same pictures without
// painting them again. A kept set is used only when it was written for the same tiles (numbered or
// plain, device pixel ratio, chart scale), by the same build of the program with the same toolkit
// and the same font file, arrived whole, and one tile painted afresh is its kept copy pixel for
// pixel (which catches the font's rendering set otherwise). Anything else is painted as before.
#include <QByteArray>
#include <QPixmap>

#include <array>
#include <optional>

#include "catalogue/elements.h"

namespace catalogue {

using TileSet = std::array<QPixmap, kElementCount>;

// The kept set for these tiles, or nothing when there is none that may be used.
std::optional<TileSet> LoadTileSet(bool numbered, qreal devicePixelRatio, qreal scale);
// Keeps a set painted for these tiles for later starts; a set that cannot be written is not kept.
void SaveTileSet(bool numbered, qreal devicePixelRatio, qreal scale, const TileSet& set);

// The file's bytes: the key, the pixel format, every tile's size and pixels, and a checksum of all
// of it.
QByteArray EncodeTileSet(const QByteArray& key, const TileSet& set);
// The set in `data`, when it was written for `key` and arrived whole; nothing otherwise.
std::optional<TileSet> DecodeTileSet(const QByteArray& data, const QByteArray& key, qreal devicePixelRatio);
// What a kept set for these tiles must have been written for.
QByteArray TileSetKey(bool numbered, qreal devicePixelRatio, qreal scale);
// The tile that is painted afresh to check a kept set.
inline constexpr int kCheckedTile = kElementCount - 1;

} // namespace catalogue
