#pragma once
// Files the program can always make again from what it has: kept per user in the cache folder
// ($XDG_CACHE_HOME/velmor08, else ~/.cache/velmor08), readable by the user only, never read through
// a symbolic link, replaced whole by a rename. A cache file that cannot be read or written is simply
// not used.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

// The cache file `name` in the cache folder.
QString CachePath(const QString& name);

// A cache file's bytes, mapped read-only into memory straight from the system's file cache. The
// bytes stay valid while any copy of `owner` lives; the last one unmaps them.
struct MappedFile {
    const char* bytes = nullptr;
    qint64 size = 0;
    std::shared_ptr<const void> owner;
};
// The cache file, when it is a plain file of 1 to maxBytes bytes; nothing otherwise.
std::optional<MappedFile> MapCacheFile(const QString& name, qint64 maxBytes);

// Creates the cache folder when it is missing; false when there is none and it cannot be made.
bool MakeCacheFolder();

// Replaces the cache file with the pieces, one after the other, creating the folder when it is missing; false when the file
// could not be written (nothing else is reported: a start without the file makes it again).
bool WriteCacheFile(const QString& name, const QList<QByteArrayView>& pieces);

// This program's executable as it is on disk (size, modification time and file number): a new build or
// install changes it, so what an older build wrote is not taken for this one's.
QByteArray ProgramIdentity();

} // namespace platform
