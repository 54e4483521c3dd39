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
// for a few megabytes at start-up, and any one changed byte changes it. It runs over the pieces a
// file is written in as over the whole file.
class Checksum {
public:
    void add(const char* data, qint64 size)
    {
        total_ += size;
        // A word begun at the end of the piece before.
        for (; carried_ > 0 && size > 0; --size) {
            carry_[carried_++] = *data++;
            if (carried_ == 8) {
                mixWord(carry_);
                carried_ = 0;
            }
        }
        for (; size >= 8; data += 8, size -= 8)
            mixWord(data);
        for (; size > 0; --size)
            carry_[carried_++] = *data++;
    }
    quint64 result() const
    {
        Checksum last = *this;
        for (int i = 0; i < carried_; ++i)
            last.mix(uchar(carry_[i]));
        last.mix(quint64(total_));
        return last.hash_;
    }

private:
    void mix(quint64 word)
    {
        hash_ ^= word;
        hash_ = (hash_ << 29 | hash_ >> 35) * 0x100000001b3ULL;
    }
    void mixWord(const char* bytes)
    {
        quint64 word;
        std::memcpy(&word, bytes, 8);
        mix(word);
    }

    quint64 hash_ = 0xcbf29ce484222325ULL;
    char carry_[8] = {};
    int carried_ = 0;
    qint64 total_ = 0;
};

template <typename T> void Put(QByteArray& out, T value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads a number at `at` of `size` bytes and moves past it; false when the data ends first.
template <typename T> bool Take(const char* data, qint64 size, qint64& at, T& value)
{
    if (size - at < qint64(sizeof value))
        return false;
    std::memcpy(&value, data + at, sizeof value);
    value = qFromLittleEndian(value);
    at += qint64(sizeof value);
    return true;
}

bool KnownFormat(quint32 format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// The head of a file: the key's size, the key, the pixel format and every tile's size, padded to
// 16 bytes so that the pixels that follow lie as an image's rows must.
qint64 HeadSize(const QByteArray& key) { return (4 + key.size() + 4 + 4 * kElementCount + 15) / 16 * 16; }

// Rows of 32-bit pixels follow each other without padding, in the file as in the image.
qint64 PixelBytes(QSize size) { return qint64(size.width()) * size.height() * 4; }

// An image's hold on the bytes it shows: released when the image's data goes.
void Release(void* owner) { delete static_cast<std::shared_ptr<const void>*>(owner); }

// The set in `size` bytes at `data`, which `owner` keeps: every tile shows its pixels where they
// lie, without a copy.
std::optional<TileSet> Decode(const char* data, qint64 size, const std::shared_ptr<const void>& owner,
                              const QByteArray& key, qreal devicePixelRatio)
{
    const qint64 headSize = HeadSize(key);
    if (size < headSize + 8)
        return std::nullopt;
    // The head first, which is quick to tell from another's (a set for another scale, as a zoom
    // asks for); then the checksum over the whole file.
    qint64 at = 0;
    quint32 keySize = 0, format = 0;
    if (!Take(data, size, at, keySize) || keySize != quint32(key.size())
        || std::memcmp(data + at, key.constData(), keySize) != 0)
        return std::nullopt;
    at += keySize;
    if (!Take(data, size, at, format) || !KnownFormat(format))
        return std::nullopt;
    std::array<QSize, kElementCount> sizes;
    qint64 pixels = 0;
    for (QSize& tile : sizes) {
        quint16 width = 0, height = 0;
        if (!Take(data, size, at, width) || !Take(data, size, at, height) || width == 0 || height == 0
            || width > kMaxSide || height > kMaxSide)
            return std::nullopt;
        tile = QSize(width, height);
        pixels += PixelBytes(tile);
    }
    if (size != headSize + pixels + 8)
        return std::nullopt;
    Checksum checksum;
    checksum.add(data, size - 8);
    quint64 written = 0;
    at = size - 8;
    if (!Take(data, size, at, written) || written != checksum.result())
        return std::nullopt;

    TileSet set;
    at = headSize;
    for (std::size_t i = 0; i < set.size(); ++i) {
        const QSize tile = sizes[i];
        QImage image(reinterpret_cast<const uchar*>(data + at), tile.width(), tile.height(), qsizetype(tile.width()) * 4,
                     QImage::Format(format), Release, new std::shared_ptr<const void>(owner));
        at += PixelBytes(tile);
        // The ratio on the image, before it becomes the pixmap: setting it on the pixmap would copy.
        image.setDevicePixelRatio(devicePixelRatio);
        set[i] = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    }
    return set;
}

} // namespace

QByteArray TileSetKey(bool numbered, qreal devicePixelRatio, qreal scale)
{
    const QByteArray program = platform::ProgramIdentity();
    if (program.isEmpty())
        return QByteArray();
    return QByteArrayLiteral("velmor08 tile set 2\nnumbered ") + (numbered ? "1" : "0") + "\nratio "
           + QByteArray::number(devicePixelRatio, 'g', 17) + "\nscale " + QByteArray::number(scale, 'g', 17) + "\nqt "
           + qVersion() + "\nprogram " + program + "\nface " + TileFaceIdentity() + '\n';
}

namespace {

// A set as the pieces of its file: the head, every tile's pixels where they lie, and the checksum.
struct Encoded {
    QByteArray head;
    std::array<QImage, kElementCount> images;
    QByteArray tail;

    QList<QByteArrayView> pieces() const
    {
        QList<QByteArrayView> all{head};
        for (const QImage& image : images)
            all.append(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), PixelBytes(image.size())));
        all.append(tail);
        return all;
    }
};

Encoded Encode(const QByteArray& key, const TileSet& set)
{
    Encoded out;
    QImage::Format format = QImage::Format_Invalid;
    for (std::size_t i = 0; i < out.images.size(); ++i) {
        QImage& image = out.images[i];
        image = set[i].toImage();
        if (format == QImage::Format_Invalid)
            format = image.format();
        if (image.format() != format)
            image = image.convertToFormat(format);
    }
    Put(out.head, quint32(key.size()));
    out.head.append(key);
    Put(out.head, quint32(format));
    for (const QImage& image : out.images) {
        Put(out.head, quint16(image.width()));
        Put(out.head, quint16(image.height()));
    }
    out.head.append(HeadSize(key) - out.head.size(), '\0');
    Checksum checksum;
    for (const QByteArrayView piece : out.pieces())
        checksum.add(piece.data(), piece.size());
    Put(out.tail, checksum.result());
    return out;
}

} // namespace

QByteArray EncodeTileSet(const QByteArray& key, const TileSet& set)
{
    const Encoded encoded = Encode(key, set);
    QByteArray bytes;
    for (const QByteArrayView piece : encoded.pieces())
        bytes.append(piece);
    return bytes;
}

std::optional<TileSet> DecodeTileSet(const QByteArray& data, const QByteArray& key, qreal devicePixelRatio)
{
    const auto copy = std::make_shared<const QByteArray>(data);
    return Decode(copy->constData(), copy->size(), copy, key, devicePixelRatio);
}

std::optional<TileSet> LoadTileSet(bool numbered, qreal devicePixelRatio, qreal scale)
{
    const QByteArray key = TileSetKey(numbered, devicePixelRatio, scale);
    if (key.isEmpty())
        return std::nullopt;
    // A kept set holds 109 tiles of about this size; a file far larger is not read.
    const QSizeF tile = QSizeF(TileSize(kCheckedTile, scale)) * devicePixelRatio + QSizeF(2, 2);
    const qint64 most = 4 * qint64(kElementCount) * qint64(tile.width() * tile.height()) * 4 + HeadSize(key) + 8;
    const std::optional<platform::MappedFile> file = platform::MapCacheFile(FileName(numbered), most);
    if (!file)
        return std::nullopt;
    std::optional<TileSet> set = Decode(file->bytes, file->size, file->owner, key, devicePixelRatio);
    if (!set || (*set)[kCheckedTile].toImage() != PaintTile(kCheckedTile, numbered, devicePixelRatio, scale).toImage())
        return std::nullopt;
    return set;
}

void SaveTileSet(bool numbered, qreal devicePixelRatio, qreal scale, const TileSet& set)
{
    const QByteArray key = TileSetKey(numbered, devicePixelRatio, scale);
    if (key.isEmpty() || !platform::MakeCacheFolder())
        return;
    // Written from the tiles where they lie: no copy of the whole file is made in memory.
    const Encoded encoded = Encode(key, set);
    platform::WriteCacheFile(FileName(numbered), encoded.pieces());
}

} // namespace catalogue
