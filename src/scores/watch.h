#pragma once
// Watches the score folders for tables that other games (or other players) change on disk, so that
// every open game can show the new tables within about a second. A shared folder on a network
// share (NFS, SMB, FUSE), where no change made on another machine is told, is looked at every
// kSharePollMs instead, off the window's thread (scores/share.h).
#include "scores/folders.h"
#include "scores/ranking.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <array>
#include <sys/types.h>

namespace scores {

class TableWatch : public QObject {
    Q_OBJECT
public:
    // Watches the folders that can hold the tables of a run in these places.
    TableWatch(const Places& places, QObject* parent);

    // The table files as they are now count as seen: called after this game has read or written
    // them, so that its own change is not read back.
    void markSeen();

signals:
    // The mode's file changed on disk since it was last seen, and now holds a whole table with at
    // least one entered row (a missing, damaged or vacant file is no news).
    void tableChanged(rankrules::GameMode mode);

private:
    // What tells one state of a file from another: a save renames a new file over the old one.
    struct Stamp {
        ino_t inode = 0;
        off_t size = -1;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const QString& path);
    Stamp StampIn(const QString& folder, GameMode mode) const;
    void watchWhatIsThere();
    void settled();

    QStringList folders_;
    Places places_; // the shared folder reached through its guard
    bool pollShared_ = false; // the shared folder is on a network share
    QTimer poll_;
    QFileSystemWatcher watcher_;
    QTimer settle_; // a save is several changes (lock, new file, rename): looked at once they settle
    PerMode<QList<Stamp>> seen_; // by folder
};

} // namespace scores
