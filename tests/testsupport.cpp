/*
 * Gives each test process a private home and the helpers that work inside it. Prepare must run
 * before QApplication and before any other helper: it takes the home from VELMOR08_TEST_HOME or
 * makes a temporary folder, points HOME and the XDG folders at it, and fixes the locale. The reset
 * helpers then empty the score and settings folders within that home. The window builders answer a
 * window's dialogs from one shared DialogLog. DropOn delivers a tile drop straight to a cell.
 */
#include "testsupport.h"

#include "game/game.h"
#include "platform/app.h"
#include "platform/dragdrop.h"
#include "platform/testing.h"
#include "scores/highscores.h"
#include "shell/frmMain.h"
#include "shell/lifecycle.h"
#include "shell/wiring.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSettings>

char* rankrules::toString(GameMode mode)
{
    // Names follow ModeIndex order, and the static_assert keeps their count equal to kGameModes;
    // qstrdup is used because QTest frees the returned string with delete[].
    constexpr const char* kNames[] = {"GameMode::All", "GameMode::Common", "GameMode::AllPlain", "GameMode::CommonPlain"};
    static_assert(std::size(kNames) == std::size(kGameModes));
    return qstrdup(kNames[ModeIndex(mode)]);
}

// An empty optional prints as "no game" rather than a mode name.
char* rankrules::toString(const std::optional<GameMode>& mode) { return mode ? toString(*mode) : qstrdup("no game"); }

namespace testsupport {
namespace {
// Made by this process unless it was given a home; removed with everything in it at exit.
std::unique_ptr<QTemporaryDir> g_home;
// Empty until Prepare runs, so every path helper below depends on Prepare having been called.
QString g_homePath;
DialogLog g_dialogs;
const char* const kHomeVariable = "VELMOR08_TEST_HOME";
} // namespace

QString TestHome() { return g_homePath; }
QString ScoreFolder() { return g_homePath + QStringLiteral("/scores"); }

// The score folder is recreated empty, because score saving expects it to exist; the data folder
// is only removed.
void ResetScores()
{
    QDir(ScoreFolder()).removeRecursively();
    QDir().mkpath(ScoreFolder());
    QDir(g_homePath + QStringLiteral("/data")).removeRecursively();
}

void ResetSettings()
{
    // XDG_CONFIG_HOME points here, so clearing this folder drops any settings an earlier test
    // stored.
    QDir(g_homePath + QStringLiteral("/config")).removeRecursively();
    QDir().mkpath(g_homePath + QStringLiteral("/config"));
}

int Prepare(int, char**)
{
    g_homePath = qEnvironmentVariable(kHomeVariable);
    if (g_homePath.isEmpty()) {
        // QTemporaryDir fills in the XXXXXX; a home given through the variable leaves g_home null,
        // so that folder is not deleted at exit.
        g_home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmor08-test-XXXXXX"));
        g_homePath = g_home->path();
    }
    // Settings and per-user data go to the private home; nothing real is touched.
    qputenv("HOME", g_homePath.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (g_homePath + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (g_homePath + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (g_homePath + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", g_homePath.toLocal8Bit());
    QDir().mkpath(ScoreFolder());
    // English, whatever the machine's locale, unless the test asks for a language; the program's
    // translations come from the build folder.
    const QByteArray language = qgetenv("VELMOR08_TEST_LANGUAGE");
    // LC_ALL is forced to C.UTF-8 so messages and number formats match the expected English;
    // LANGUAGE is set only when a test asks for a language.
    qputenv("LC_ALL", "C.UTF-8");
    if (language.isEmpty())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", language);
    platform::testing::UseTranslationFolder(QStringLiteral(VELMOR08_BUILD_DIR "/translations"));
    return 0;
}

QProcessEnvironment ChildEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child's Prepare then reuses this folder instead of making its own, so both processes see
    // the same settings and scores.
    environment.insert(QString::fromLatin1(kHomeVariable), g_homePath);
    return environment;
}

scores::Places ScorePlaces()
{
    scores::Places places = scores::InstalledPlaces();
    places.shared = ScoreFolder();
    // Only the shared folder is redirected; the other places stay as InstalledPlaces gives them.
    places.writer.clear(); // no writer unless the test hands one in
    return places;
}

std::unique_ptr<frmMain> LoadedWindow(const scores::Places& places, const rankrules::ClassConfig& classConfig)
{
    auto form = std::make_unique<frmMain>(places, classConfig);
    // Dialogs are routed to the log before wiring and MainLoad, so any dialog the load opens is
    // answered from the log.
    AnswerFromLog(*form);
    shell::WireEvents(*form);
    shell::MainLoad(*form);
    return form;
}

std::unique_ptr<frmMain> StartedWindow(const shell::testing::StartUpObserver& observe)
{
    auto form = shell::testing::ObservedStartUp(ScorePlaces(), observe);
    AnswerFromLog(*form);
    return form;
}

void DropOn(frmMain& form, int cell)
{
    QWidget* target = form.chart->Image1[cell];
    QMimeData mime;
    mime.setData(platform::kTileMimeType, QByteArray());
    const QPointF at = QRectF(target->rect()).center();
    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Straight to the cell's own event handler: the application passes a drop on only to the
    // target of a drag that the platform runs, and no drag runs here.
    static_cast<QObject*>(target)->event(&drop);
    // Delivers the queued calls the drop posted, such as the end of a completed game, before the
    // caller checks the result.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void EnterHighScore(frmMain& form)
{
    scores::EnterHighScore(*form.chart, form.ScoreRun, game::ActiveMode(*form.chart), form.Dialogs);
}

void SaveAllTables(frmMain& form) { scores::SaveAllTables(*form.chart, form.ScoreRun); }

DialogLog& Dialogs() { return g_dialogs; }

void DialogLog::Message(const QString& prompt, const QString& title)
{
    messages << prompt;
    titles << title;
}

QString DialogLog::Input(const QString& prompt, const QString& title)
{
    prompts << prompt;
    titles << title;
    // Answers are consumed front first; once the queue is empty every further input box gets empty
    // text.
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

void AnswerFromLog(frmMain& form) { platform::testing::AnswerDialogs(form.Dialogs, &g_dialogs); }
void RealDialogs(frmMain& form) { platform::testing::AnswerDialogs(form.Dialogs, nullptr); }

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // The marker text appears in a failed comparison, instead of an empty array that would look
    // like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

} // namespace testsupport
