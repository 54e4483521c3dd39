#include "scores/watch.h"

#include "scores/folders.h"
#include "scores/scorefile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace scores {
namespace {
constexpr int kSettleMs = 250;
// How often a shared folder on a network share is looked at: its changes show within about 2 s.
constexpr int kSharePollMs = 1500;

// Whether the folder lies on a file system that tells no change made by another machine.
bool OnNetworkShare(const QString& folder)
{
    struct statfs info {};
    if (::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969:     // NFS
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x517B:     // SMB
    case 0x65735546: // FUSE (sshfs, bindfs and the like)
    case 0x01021997: // 9P
    case 0x00C36400: // Ceph
        return true;
    default:
        return false;
    }
}
} // namespace

TableWatch::TableWatch(const Places& places, QObject* parent)
    : QObject(parent), places_(places)
{
    // A share that does not answer now is taken for a network share.
    pollShared_ = places_.share->Run<bool>([folder = places_.shared] { return OnNetworkShare(folder); }).value_or(true);
    poll_.setInterval(kSharePollMs);
    connect(&poll_, &QTimer::timeout, this, &TableWatch::settled);
    if (pollShared_)
        poll_.start();
    for (const QString& folder : TableFolders(places))
        if (!folder.isEmpty() && !folders_.contains(folder))
            folders_ << folder;
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &TableWatch::settled);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    markSeen();
}

TableWatch::Stamp TableWatch::StampOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_ino, info.st_size, qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

TableWatch::Stamp TableWatch::StampIn(const QString& folder, GameMode mode) const
{
    const QString path = PathIn(folder, mode);
    if (folder != places_.shared)
        return StampOf(path);
    return places_.share->Run<Stamp>([path] { return StampOf(path); }).value_or(Stamp{});
}

void TableWatch::watchWhatIsThere()
{
    // A file replaced by a rename is a new file, which the watch must be given again; a folder made
    // since the start is watched from now on. A folder on a network share is polled instead.
    QStringList paths;
    for (const QString& folder : folders_) {
        if (folder == places_.shared && pollShared_)
            continue;
        if (QFileInfo(folder).isDir())
            paths << folder;
        for (const GameMode mode : rankrules::kAllModes)
            if (QFileInfo(PathIn(folder, mode)).isFile())
                paths << PathIn(folder, mode);
    }
    const QStringList watched = watcher_.files() + watcher_.directories();
    paths.removeIf([&watched](const QString& path) { return watched.contains(path); });
    if (!paths.isEmpty())
        watcher_.addPaths(paths);
}

void TableWatch::markSeen()
{
    watchWhatIsThere(); // the folders and files the read or the write may have made
    for (const GameMode mode : rankrules::kAllModes) {
        seen_[mode].clear();
        for (const QString& folder : folders_)
            seen_[mode] << StampIn(folder, mode);
    }
}

void TableWatch::settled()
{
    watchWhatIsThere();
    for (const GameMode mode : rankrules::kAllModes) {
        bool news = false;
        for (qsizetype i = 0; i < folders_.size(); ++i) {
            const Stamp now = StampIn(folders_[i], mode);
            if (now == seen_[mode].value(i))
                continue;
            seen_[mode][i] = now;
            const std::optional<Table> table = ReadTableIn(places_, folders_[i], mode);
            news = news || (table && !std::all_of(table->begin(), table->end(), IsVacant));
        }
        if (news)
            emit tableChanged(mode);
    }
}

} // namespace scores
