#include "catalogue/picturestore.h"

#include "catalogue/tilecache.h"
#include "catalogue/tiles.h"

#include <algorithm>

namespace catalogue {

void PictureStore::Open(qreal devicePixelRatio)
{
    if (open_)
        return;
    devicePixelRatio_ = devicePixelRatio;
    painted_ = false;
    pending_.fill(true);
    open_ = true;
}

void PictureStore::SetScale(qreal scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    painted_ = false;
}

void PictureStore::Paint() const
{
    if (std::optional<TileSet> kept = LoadTileSet(numbered_, devicePixelRatio_, scale_)) {
        pictures_ = std::move(*kept);
    } else {
        for (int i = 0; i < kElementCount; ++i)
            pictures_[i] = PaintTile(i, numbered_, devicePixelRatio_, scale_);
        // The first set a run paints is kept for the next start, which most often shows the same
        // set; a zoom passing through its steps does not write a file at each of them.
        if (!kept_) {
            SaveTileSet(numbered_, devicePixelRatio_, scale_, pictures_);
            kept_ = true;
        }
    }
    painted_ = true;
}

void PictureStore::Close() { open_ = false; }

int PictureStore::PendingCount() const { return int(std::count(pending_.begin(), pending_.end(), true)); }

} // namespace catalogue
