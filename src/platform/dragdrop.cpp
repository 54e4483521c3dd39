/*
 * Recognises a tile drag only by its MIME type. Entering a tile place accepts any tile, while
 * moving over it and dropping on it are accepted only where the caller says the place takes the
 * tile.
 */
#include "platform/dragdrop.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

namespace platform {

bool CarriesTile(const QMimeData* mime) { return mime && mime->hasFormat(kTileMimeType); }

void CancelDrag() { QDrag::cancel(); }

void TakeDragEnter(QDragEnterEvent* event) { event->acceptProposedAction(); }

bool EnterWithTile(QDragEnterEvent* event)
{
    if (!CarriesTile(event->mimeData())) {
        event->ignore();
        return false;
    }
    event->acceptProposedAction();
    return true;
}

void MoveWithTile(QDragMoveEvent* event, bool takesDrop)
{
    if (takesDrop)
        event->acceptProposedAction();
    else
        event->ignore();
}

bool DropTile(QDropEvent* event, bool takesDrop)
{
    // The drop checks for the tile again, because the move reaction never looks at the data.
    if (!takesDrop || !CarriesTile(event->mimeData())) {
        event->ignore();
        return false;
    }
    event->acceptProposedAction();
    return true;
}

} // namespace platform
