#pragma once
// A picture store keeps one tile set, 109 pictures, with a pending flag per element: true while the
// element still waits to be placed in the current game of a mode that uses this set.
#include <QPixmap>

#include <array>
#include <memory>
#include <vector>

#include "catalogue/elements.h"
#include "catalogue/testing.h"
#include "catalogue/tiles.h"

namespace catalogue {

class PictureStore {
public:
    // The stores of one window share their fonts, so that the second set painted finds each glyph
    // rasterised already.
    explicit PictureStore(bool numbered, std::shared_ptr<TileFonts> fonts = std::make_shared<TileFonts>())
        : numbered_(numbered), fonts_(std::move(fonts))
    {
    }

    // Opens the store with every pending flag true, for tiles at this device pixel ratio. The set
    // is painted, for the chart at the scale last set, when a picture of it is first asked for:
    // the plain set of a run that never plays a plain-tile game is never painted.
    void Open(qreal devicePixelRatio);
    void Close();
    // The scale the chart is drawn at: the set is painted for it when a picture is next asked for
    // (the pending flags stay), unless the store still has the set of that scale.
    void SetScale(qreal scale);
    qreal scale() const { return scale_; }
    const std::shared_ptr<TileFonts>& fonts() const { return fonts_; }

    // The tile of element `index`; the first question paints the whole set.
    const QPixmap& Picture(int index) const
    {
        const Set& set = current();
        if (set.painted < kElementCount)
            PaintRest();
        return set.pictures[index];
    }
    // Whether `picture` is the tile of element `index` of this open set, without painting the set:
    // a set not painted yet has given no picture out.
    bool IsTile(const QPixmap& picture, int index) const
    {
        const Set& set = current();
        return open_ && index < set.painted && !picture.isNull() && picture.cacheKey() == set.pictures[index].cacheKey();
    }
    bool Pending(int index) const { return pending_[index]; }
    void SetPending(int index, bool pending) { pending_[index] = pending; }
    int PendingCount() const;

    // Whether a picture of the set given out has been asked for: the chart shows this set.
    bool InUse() const { return open_ && current().painted > 0; }
    // The set of `scale`, which the chart is about to be drawn at, is painted a tile at a time by
    // PaintPrepared, so that drawing it then costs no more than a frame. Only a set in use is
    // prepared; preparing another scale drops the set prepared before.
    void Prepare(qreal scale);
    // Paints one tile of the set prepared; false when it is whole (or none is prepared).
    bool PaintPrepared();
    // Whether the store holds the set of this scale painted whole.
    bool IsWhole(qreal scale) const;

private:
    struct Set {
        qreal scale = 1.0;
        int painted = 0; // tiles painted so far, in element order
        std::array<QPixmap, kElementCount> pictures;
    };
    const Set& current() const { return sets_[current_]; }
    void PaintRest() const;
    void PaintOne(Set& set) const;
    int Find(qreal scale) const;
    void Trim();

    friend bool testing::IsOpen(const PictureStore& store); // a test's question only

    bool numbered_;
    bool open_ = false;
    qreal devicePixelRatio_ = 1.0;
    qreal scale_ = 1.0;
    // The set given out (sets_[current_]) and the one prepared, for the ratio above. Mutable: a
    // set is painted when a picture is first asked for.
    mutable std::vector<Set> sets_{Set{}};
    std::size_t current_ = 0;
    qreal prepared_ = 0; // the scale of the set prepared; 0 for none
    std::array<bool, kElementCount> pending_{};
    std::shared_ptr<TileFonts> fonts_; // the fonts of the tiles this store paints
};

} // namespace catalogue
