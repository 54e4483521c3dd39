#include "platform/cachefile.h"

#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString CacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/velmor08");
}

} // namespace

QString CachePath(const QString& name) { return CacheFolder() + QLatin1Char('/') + name; }

std::optional<MappedFile> MapCacheFile(const QString& name, qint64 maxBytes)
{
    // O_NOFOLLOW: a link planted at the path is not read through; O_NONBLOCK: a pipe there cannot
    // hold up the start.
    const int fd = ::open(QFile::encodeName(CachePath(name)).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    const bool plain = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 && info.st_size <= maxBytes;
    // Mapped with its pages filled in at once: one step instead of a fault at each page.
    void* const bytes = plain ? ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (bytes == MAP_FAILED)
        return std::nullopt;
    const size_t size = size_t(info.st_size);
    MappedFile file;
    file.bytes = static_cast<const char*>(bytes);
    file.size = qint64(size);
    file.owner = std::shared_ptr<const void>(bytes, [size](const void* mapped) { ::munmap(const_cast<void*>(mapped), size); });
    return file;
}

bool MakeCacheFolder() { return QDir().mkpath(CacheFolder()); }

bool WriteCacheFile(const QString& name, const QList<QByteArrayView>& pieces)
{
    if (!MakeCacheFolder())
        return false;
    // The user's own (FileUse::Cache): a mapped file that others could cut short would take
    // pictures away under a running game.
    return ReplaceWithPieces(CachePath(name), pieces, FileUse::Cache);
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
