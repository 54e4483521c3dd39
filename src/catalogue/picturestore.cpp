#include "catalogue/picturestore.h"

#include "catalogue/tiles.h"

#include <algorithm>

namespace catalogue {

void PictureStore::Open(qreal devicePixelRatio)
{
    if (open_)
        return;
    if (devicePixelRatio != devicePixelRatio_) {
        sets_.assign(1, Set{scale_, 0, {}});
        current_ = 0;
        prepared_ = 0;
    }
    devicePixelRatio_ = devicePixelRatio;
    pending_.fill(true);
    open_ = true;
}

int PictureStore::Find(qreal scale) const
{
    for (std::size_t i = 0; i < sets_.size(); ++i)
        if (sets_[i].scale == scale)
            return int(i);
    return -1;
}

void PictureStore::SetScale(qreal scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    // The set prepared is given out now, or of a scale the chart no longer settles at: either way
    // none is prepared any more, and the other sets are let go of.
    prepared_ = 0;
    if (const int kept = Find(scale); kept >= 0) {
        current_ = std::size_t(kept);
    } else {
        sets_.push_back(Set{scale, 0, {}});
        current_ = sets_.size() - 1;
    }
    Trim();
}

void PictureStore::Trim()
{
    // Keep the set given out and the one prepared; let go of the others.
    for (std::size_t i = sets_.size(); i-- > 0;)
        if (i != current_ && sets_[i].scale != prepared_) {
            sets_.erase(sets_.begin() + std::ptrdiff_t(i));
            if (i < current_)
                --current_;
        }
}

void PictureStore::PaintOne(Set& set) const
{
    set.pictures[set.painted] = PaintTile(*fonts_, set.painted, numbered_, devicePixelRatio_, set.scale);
    ++set.painted;
}

void PictureStore::PaintRest() const
{
    Set& set = sets_[current_];
    while (set.painted < kElementCount)
        PaintOne(set);
}

void PictureStore::Prepare(qreal scale)
{
    if (!open_ || current().painted == 0)
        return; // a set not in use is not prepared
    prepared_ = scale;
    if (Find(scale) < 0)
        sets_.push_back(Set{scale, 0, {}});
    Trim();
}

bool PictureStore::PaintPrepared()
{
    const int prepared = prepared_ == 0 ? -1 : Find(prepared_);
    if (!open_ || prepared < 0 || sets_[std::size_t(prepared)].painted == kElementCount)
        return false;
    PaintOne(sets_[std::size_t(prepared)]);
    return true;
}

bool PictureStore::IsWhole(qreal scale) const
{
    const int kept = Find(scale);
    return kept >= 0 && sets_[std::size_t(kept)].painted == kElementCount;
}

void PictureStore::Close() { open_ = false; }

bool testing::IsOpen(const PictureStore& store) { return store.open_; }

int PictureStore::PendingCount() const { return int(std::count(pending_.begin(), pending_.end(), true)); }

} // namespace catalogue
