#include "catalogue/tilecache.h"

#include "catalogue/tiles.h"
#include "platform/cachefile.h"

#include <QImage>
#include <QtEndian>

#include <cstring>

namespace catalogue {
namespace {

constexpr int kMaxSide = 4096; // pixels: far beyond any tile at the largest zoom on the densest screen

QString FileName(bool numbered)
{
    return numbered ? QStringLiteral("tiles-numbered.bin") : QStringLiteral("tiles-plain.bin");
}

// FNV-1a over 8-byte words with a rotation, so that every bit reaches the whole word: quick enough
// for a few megabytes at start-up, and any one changed byte changes it.
quint64 Checksum(const char* data, qsizetype size)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    const auto mix = [&hash](quint64 word) {
        hash ^= word;
        hash = (hash << 29 | hash >> 35) * 0x100000001b3ULL;
    };
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        mix(word);
    }
    for (; i < size; ++i)
        mix(uchar(data[i]));
    mix(quint64(size));
    return hash;
}

template <typename T> void Put(QByteArray& out, T value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads a number at `at` and moves past it; false when the data ends first.
template <typename T> bool Take(const QByteArray& in, qsizetype& at, T& value)
{
    if (in.size() - at < qsizetype(sizeof value))
        return false;
    std::memcpy(&value, in.constData() + at, sizeof value);
    value = qFromLittleEndian(value);
    at += qsizetype(sizeof value);
    return true;
}

bool KnownFormat(quint32 format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QByteArray TileSetKey(bool numbered, qreal devicePixelRatio, qreal scale)
{
    const QByteArray program = platform::ProgramIdentity();
    if (program.isEmpty())
        return QByteArray();
    return QByteArrayLiteral("velmor08 tile set 1\nnumbered ") + (numbered ? "1" : "0") + "\nratio "
           + QByteArray::number(devicePixelRatio, 'g', 17) + "\nscale " + QByteArray::number(scale, 'g', 17) + "\nqt "
           + qVersion() + "\nprogram " + program + "\nface " + TileFaceIdentity() + '\n';
}

QByteArray EncodeTileSet(const QByteArray& key, const TileSet& set)
{
    std::array<QImage, kElementCount> images;
    QImage::Format format = QImage::Format_Invalid;
    qsizetype pixels = 0;
    for (int i = 0; i < kElementCount; ++i) {
        images[i] = set[i].toImage();
        if (format == QImage::Format_Invalid)
            format = images[i].format();
        if (images[i].format() != format)
            images[i] = images[i].convertToFormat(format);
        pixels += qsizetype(images[i].width()) * images[i].height() * 4;
    }
    QByteArray out;
    out.reserve(4 + key.size() + 4 + 4 * kElementCount + pixels + 8);
    Put(out, quint32(key.size()));
    out.append(key);
    Put(out, quint32(format));
    for (const QImage& image : images) {
        Put(out, quint16(image.width()));
        Put(out, quint16(image.height()));
    }
    for (const QImage& image : images)
        out.append(reinterpret_cast<const char*>(image.constBits()), qsizetype(image.width()) * image.height() * 4);
    Put(out, Checksum(out.constData(), out.size()));
    return out;
}

std::optional<TileSet> DecodeTileSet(const QByteArray& data, const QByteArray& key, qreal devicePixelRatio)
{
    if (data.size() < 8)
        return std::nullopt;
    const qsizetype body = data.size() - 8;
    qsizetype at = body;
    quint64 checksum = 0;
    if (!Take(data, at, checksum) || checksum != Checksum(data.constData(), body))
        return std::nullopt;

    at = 0;
    quint32 keySize = 0, format = 0;
    if (!Take(data, at, keySize) || keySize != quint32(key.size()) || body - at < qsizetype(keySize)
        || std::memcmp(data.constData() + at, key.constData(), keySize) != 0)
        return std::nullopt;
    at += keySize;
    if (!Take(data, at, format) || !KnownFormat(format))
        return std::nullopt;
    std::array<QSize, kElementCount> sizes;
    qsizetype pixels = 0;
    for (QSize& size : sizes) {
        quint16 width = 0, height = 0;
        if (!Take(data, at, width) || !Take(data, at, height) || width == 0 || height == 0 || width > kMaxSide
            || height > kMaxSide)
            return std::nullopt;
        size = QSize(width, height);
        pixels += qsizetype(width) * height * 4;
    }
    if (body - at != pixels)
        return std::nullopt;

    TileSet set;
    for (int i = 0; i < kElementCount; ++i) {
        QImage image(sizes[i], QImage::Format(format));
        if (image.isNull())
            return std::nullopt;
        // Rows of 32-bit pixels follow each other without padding, in the file as in the image.
        const qsizetype bytes = qsizetype(sizes[i].width()) * sizes[i].height() * 4;
        if (image.sizeInBytes() != bytes)
            return std::nullopt;
        std::memcpy(image.bits(), data.constData() + at, size_t(bytes));
        at += bytes;
        set[i] = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
        set[i].setDevicePixelRatio(devicePixelRatio);
    }
    return set;
}

std::optional<TileSet> LoadTileSet(bool numbered, qreal devicePixelRatio, qreal scale)
{
    const QByteArray key = TileSetKey(numbered, devicePixelRatio, scale);
    if (key.isEmpty())
        return std::nullopt;
    // A kept set holds 109 tiles of about this size; a file far larger is not read.
    const QSizeF tile = QSizeF(TileSize(kCheckedTile, scale)) * devicePixelRatio + QSizeF(2, 2);
    const qint64 most = 4 * qint64(kElementCount) * qint64(tile.width() * tile.height()) * 4 + key.size() + 4096;
    const std::optional<QByteArray> data = platform::ReadCacheFile(FileName(numbered), most);
    if (!data)
        return std::nullopt;
    std::optional<TileSet> set = DecodeTileSet(*data, key, devicePixelRatio);
    if (!set || (*set)[kCheckedTile].toImage() != PaintTile(kCheckedTile, numbered, devicePixelRatio, scale).toImage())
        return std::nullopt;
    return set;
}

void SaveTileSet(bool numbered, qreal devicePixelRatio, qreal scale, const TileSet& set)
{
    const QByteArray key = TileSetKey(numbered, devicePixelRatio, scale);
    if (!key.isEmpty())
        platform::WriteCacheFile(FileName(numbered), EncodeTileSet(key, set));
}

} // namespace catalogue
