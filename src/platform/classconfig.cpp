#include "platform/classconfig.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace platform {
namespace {

// The file is read as the score writer reads it, so that the game, the teacher's command and the
// writer always agree on the folder and the teachers: at most 64 KiB, lines split at LF, each line
// and each key and value without blanks around them, the section line "[Class]" exactly, values
// as written (no quotes taken off, no path cleaned).
constexpr qint64 kMaxConfigBytes = 64 * 1024;
constexpr qsizetype kMaxFolderBytes = 4095;
constexpr qsizetype kMaxGroupBytes = 255;

const QLatin1StringView kSection("[Class]");

// Blanks as the writer takes them off: spaces, tabs and carriage returns.
QString Trimmed(const QString& text)
{
    qsizetype first = 0, last = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r'); };
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

void Take(ClassConfig& config, const QString& key, const QString& value, const QString& where)
{
    if (key == QLatin1StringView("ScoreFolder")) {
        if (value.isEmpty())
            return;
        if (!value.startsWith(QLatin1Char('/')))
            config.problems << where + QStringLiteral("ScoreFolder is not an absolute path: ") + value;
        else if (value.toUtf8().size() > kMaxFolderBytes)
            config.problems << where + QStringLiteral("ScoreFolder is longer than 4095 bytes");
        else
            config.scoreFolder = value;
    } else if (key == QLatin1StringView("AllGames")) {
        if (value.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
            config.allGames = true;
        else if (value.isEmpty() || value.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
            config.allGames = false;
        else
            config.problems << where + QStringLiteral("AllGames is neither true nor false: ") + value;
    } else if (key == QLatin1StringView("Teachers")) {
        if (value.toUtf8().size() > kMaxGroupBytes)
            config.problems << where + QStringLiteral("Teachers is longer than 255 bytes");
        else
            config.teachers = value;
    } else {
        config.problems << where + QStringLiteral("unknown key ") + key;
    }
}

} // namespace

ClassConfig ReadClassConfig(const QString& path)
{
    ClassConfig config;
    QFile file(path);
    if (!file.exists())
        return config;
    if (!file.open(QIODevice::ReadOnly)) {
        config.problems << path + QStringLiteral(": cannot be read: ") + file.errorString();
        return config;
    }
    QByteArray bytes = file.read(kMaxConfigBytes + 1);
    if (bytes.size() > kMaxConfigBytes) {
        bytes.truncate(kMaxConfigBytes);
        config.problems << path + QStringLiteral(": longer than 64 KiB; the rest is not read");
    }
    // A byte order mark makes the first line none the writer understands.
    const bool byteOrderMark = bytes.startsWith("\xEF\xBB\xBF");
    if (byteOrderMark)
        config.problems << path + QStringLiteral(": starts with a byte order mark, so its first line is not read "
                                                 "(save it as UTF-8 without one)");
    QString section;
    int number = 0;
    for (const QByteArray& raw : bytes.split('\n')) {
        if (++number == 1 && byteOrderMark)
            continue;
        const QString line = Trimmed(QString::fromUtf8(raw));
        if (line.startsWith(QLatin1Char('['))) {
            section = line;
            continue;
        }
        if (section != kSection || line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        const QString where = path + QLatin1Char(':') + QString::number(number) + QStringLiteral(": ");
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            config.problems << where + QStringLiteral("not a KEY=VALUE line: ") + line;
            continue;
        }
        Take(config, Trimmed(line.left(equals)), Trimmed(line.mid(equals + 1)), where);
    }
    return config;
}

QString ClassConfigFile() { return QStringLiteral(VELMOR08_CONFIG_FILE); }

ClassConfig InstalledClassConfig()
{
    // The writer trusts the file only when it is a plain file of root's that no one else may
    // write; the others follow it, so that all of them use the same folder.
    const QString path = ClassConfigFile();
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    if (!S_ISREG(info.st_mode) || info.st_uid != 0 || (info.st_mode & 022) != 0) {
        ClassConfig ignored;
        ignored.problems << path + QStringLiteral(": not read, as it is not a plain file of root's that only root may "
                                                  "write (the score writer would not trust it)");
        return ignored;
    }
    return ReadClassConfig(path);
}

} // namespace platform
