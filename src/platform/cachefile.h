#pragma once
// Files the program can always make again from what it has: kept per user in the cache folder
// ($XDG_CACHE_HOME/velmor08, else ~/.cache/velmor08), read bounded and never through a symbolic link,
// replaced whole by a rename. A cache file that cannot be read or written is simply not used.
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The cache file `name` in the cache folder.
QString CachePath(const QString& name);

// The whole cache file, when it is a plain file of at most maxBytes bytes; nothing otherwise.
std::optional<QByteArray> ReadCacheFile(const QString& name, qint64 maxBytes);

// Replaces the cache file with `data`, creating the folder when it is missing; false when the file
// could not be written (nothing else is reported: a start without the file makes it again).
bool WriteCacheFile(const QString& name, const QByteArray& data);

// This program's executable as it is on disk (size, modification time and file number): a new build or
// install changes it, so what an older build wrote is not taken for this one's.
QByteArray ProgramIdentity();

} // namespace platform
