#include "platform/cachefile.h"

#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace platform {
namespace {

QString CacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/velmor08");
}

} // namespace

QString CachePath(const QString& name) { return CacheFolder() + QLatin1Char('/') + name; }

std::optional<QByteArray> ReadCacheFile(const QString& name, qint64 maxBytes)
{
    // One byte more than allowed tells a file that is too long from one that is just long enough.
    std::optional<QByteArray> bytes = ReadBytes(CachePath(name), maxBytes + 1);
    if (bytes && bytes->size() > maxBytes)
        return std::nullopt;
    return bytes;
}

bool WriteCacheFile(const QString& name, const QByteArray& data)
{
    const QString folder = CacheFolder();
    if (!QDir().mkpath(folder))
        return false;
    return ReplaceWithBytes(CachePath(name), data, QString(), nullptr, false);
}

QByteArray ProgramIdentity()
{
    struct stat info {};
    if (QCoreApplication::instance() == nullptr
        || ::stat(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(), &info) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(info.st_size)) + ':' + QByteArray::number(qlonglong(info.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qlonglong(info.st_mtim.tv_nsec)) + ':' + QByteArray::number(qulonglong(info.st_ino));
}

} // namespace platform
