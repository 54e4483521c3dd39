#include "platform/classconfig.h"

#include <QDir>
#include <QFile>

namespace platform {
namespace {

// A configuration file is a few lines; more than this is not read.
constexpr qint64 kMaxConfigBytes = 64 * 1024;

const QLatin1StringView kSection("Class");

// An INI value: surrounding blanks dropped, and one pair of double quotes around it.
QString Value(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    return text;
}

void Take(ClassConfig& config, const QString& key, const QString& value, const QString& where)
{
    if (key == QLatin1StringView("ScoreFolder")) {
        if (value.isEmpty())
            config.scoreFolder.clear();
        else if (QDir::isAbsolutePath(value))
            config.scoreFolder = QDir::cleanPath(value);
        else
            config.problems << where + QStringLiteral("ScoreFolder is not an absolute path: ") + value;
    } else if (key == QLatin1StringView("AllGames")) {
        if (value.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
            config.allGames = true;
        else if (value.isEmpty() || value.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
            config.allGames = false;
        else
            config.problems << where + QStringLiteral("AllGames is neither true nor false: ") + value;
    } else if (key == QLatin1StringView("Teachers")) {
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
        bytes.truncate(bytes.lastIndexOf('\n') + 1); // no line cut in two
        config.problems << path + QStringLiteral(": longer than 64 KiB; the rest is not read");
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString section;
    int number = 0;
    for (const QByteArray& raw : bytes.split('\n')) {
        ++number;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        if (section != kSection)
            continue;
        const QString where = path + QLatin1Char(':') + QString::number(number) + QStringLiteral(": ");
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            config.problems << where + QStringLiteral("not a KEY=VALUE line: ") + line;
            continue;
        }
        Take(config, line.left(equals).trimmed(), Value(line.mid(equals + 1)), where);
    }
    return config;
}

QString ClassConfigFile() { return QStringLiteral(VELMOR08_CONFIG_FILE); }

ClassConfig InstalledClassConfig() { return ReadClassConfig(ClassConfigFile()); }

} // namespace platform
