#include "scores/watch.h"

#include "scores/folders.h"
#include "scores/scorefile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

namespace scores {
namespace {
constexpr int kSettleMs = 250;
} // namespace

TableWatch::TableWatch(const Places& places, QObject* parent) : QObject(parent)
{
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

void TableWatch::watchWhatIsThere()
{
    // A file replaced by a rename is a new file, which the watch must be given again; a folder made
    // since the start is watched from now on.
    QStringList paths;
    for (const QString& folder : folders_) {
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
            seen_[mode] << StampOf(PathIn(folder, mode));
    }
}

void TableWatch::settled()
{
    watchWhatIsThere();
    for (const GameMode mode : rankrules::kAllModes) {
        bool news = false;
        for (qsizetype i = 0; i < folders_.size(); ++i) {
            const QString path = PathIn(folders_[i], mode);
            const Stamp now = StampOf(path);
            if (now == seen_[mode].value(i))
                continue;
            seen_[mode][i] = now;
            const std::optional<Table> table = ReadScoreFile(path);
            news = news || (table && !std::all_of(table->begin(), table->end(), IsVacant));
        }
        if (news)
            emit tableChanged(mode);
    }
}

} // namespace scores
