#include "catalogue/picturestore.h"

#include "catalogue/tiles.h"

#include <algorithm>

namespace catalogue {
namespace {

// The sets kept: the one given out, the one before it (a zoom undone shows it again at once), and
// those planned ahead.
constexpr std::size_t kKeptSets = 4;

} // namespace

void PictureStore::Open(qreal devicePixelRatio)
{
    if (open_)
        return;
    if (devicePixelRatio != devicePixelRatio_) {
        sets_.assign(1, Set{scale_, 0, {}});
        current_ = 0;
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
    // Keep the set given out and those of the last plan; of the others drop first those not begun,
    // then the oldest.
    const auto kept = [this](std::size_t i) {
        return i == current_ || std::find(planned_.begin(), planned_.end(), sets_[i].scale) != planned_.end();
    };
    while (sets_.size() > kKeptSets) {
        std::size_t drop = sets_.size();
        for (std::size_t i = 0; i < sets_.size(); ++i)
            if (!kept(i) && (drop == sets_.size() || (sets_[i].painted == 0 && sets_[drop].painted > 0)))
                drop = i;
        if (drop == sets_.size())
            return;
        if (dropped_.size() >= kKeptSets)
            dropped_.clear(); // never let go of, as no one paints ahead: keep the memory bounded
        dropped_.push_back(std::move(sets_[drop]));
        sets_.erase(sets_.begin() + std::ptrdiff_t(drop));
        if (drop < current_)
            --current_;
    }
}

void PictureStore::PaintOne(Set& set) const
{
    set.pictures[set.painted] = PaintTile(set.painted, numbered_, devicePixelRatio_, set.scale);
    ++set.painted;
}

void PictureStore::PaintRest() const
{
    Set& set = sets_[current_];
    while (set.painted < kElementCount)
        PaintOne(set);
}

void PictureStore::PlanAhead(const std::vector<qreal>& scales)
{
    if (!open_ || current().painted == 0)
        return; // a set not in use is not painted ahead
    planned_ = scales;
    for (qreal scale : scales)
        if (Find(scale) < 0)
            sets_.push_back(Set{scale, 0, {}});
    Trim();
}

bool PictureStore::PaintAhead()
{
    dropped_.clear();
    if (!open_)
        return false;
    // A set begun first, so that a window resized again and again still gets whole sets; then
    // the newest planned. The set given out is painted when it is first asked for.
    std::size_t next = sets_.size();
    for (std::size_t i = sets_.size(); i-- > 0;)
        if (i != current_ && sets_[i].painted < kElementCount && (next == sets_.size() || sets_[i].painted > 0))
            next = i;
    if (next == sets_.size())
        return false;
    PaintOne(sets_[next]);
    return true;
}

bool PictureStore::IsWhole(qreal scale) const
{
    const int kept = Find(scale);
    return kept >= 0 && sets_[std::size_t(kept)].painted == kElementCount;
}

std::vector<qreal> PictureStore::WholeScales() const
{
    std::vector<qreal> scales;
    for (const Set& set : sets_)
        if (set.painted == kElementCount)
            scales.push_back(set.scale);
    return scales;
}

void PictureStore::Close() { open_ = false; }

int PictureStore::PendingCount() const { return int(std::count(pending_.begin(), pending_.end(), true)); }

} // namespace catalogue
