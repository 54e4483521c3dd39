// The game as a classroom meets it, on a real X server (a private Xvfb) with real input from
// xdotool: F1 opens the help beside a running game, whose clock goes on, and Escape closes it.
// Under a window manager (openbox, started by the test), the stored placement is the window's
// frame: over several starts, with the window manager un-maximising, moving and resizing the
// window and closing it, it comes back at the stored place with the stored size, and stores them
// unchanged. Two games open on one score folder: a record entered in the other
// game (a child copy of this executable) shows in this one's column within about a second, also
// while this one's name box is open; a vacant or missing file changes nothing on screen.
#include "platform/testing.h"
#include "xtestsupport.h"

#include "game/game.h"
#include "shell/frmMain.h"
#include "shell/help.h"

#include "platform/settings.h"
#include "platform/app.h"
#include "scores/highscores.h"
#include "scores/longnames.h"
#include "scores/scorefile.h"
#include "shell/startup.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>

#include <algorithm>
#include <climits>
#include <cstdio>

using namespace xtestsupport;

namespace {

frmHelp* OpenHelp(const frmMain& f) { return f.findChild<frmHelp*>(QString(), Qt::FindDirectChildrenOnly); }

// A window manager on the tests' X server, for as long as it lives.
class WindowManager {
public:
    WindowManager()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    }
    ~WindowManager()
    {
        process_.terminate();
        if (!process_.waitForFinished(kWait))
            process_.kill();
    }
    // Running and managing the screen: it has named its check window on the root window, and that
    // window exists and bears its name (one that ended before leaves the root's property behind).
    bool ready()
    {
        if (process_.state() != QProcess::Running)
            return false;
        QProcess root;
        root.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        if (!root.waitForFinished(kWait))
            return false;
        const QString id = QString::fromLatin1(root.readAll()).section(QStringLiteral("window id # "), 1).trimmed();
        if (id.isEmpty())
            return false;
        QProcess check;
        check.start(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_NAME")});
        return check.waitForFinished(kWait) && check.exitCode() == 0 && check.readAll().contains(" = ");
    }

private:
    QProcess process_;
};

// Runs wmctrl, which asks the window manager (not the window) for a change.
bool Wmctrl(const QStringList& arguments) { return QProcess::execute(QStringLiteral("wmctrl"), arguments) == 0; }

QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(kWait) ? QString::fromLatin1(process.readAllStandardOutput()) : QString();
}

// The frame of a window as the X server has it, in logical pixels: the window's place on the root
// window and its size, widened by the frame extents the window manager put on it.
QRect ServerFrame(WId id)
{
    const QString info = Output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
    const auto value = [&info](const char* label) {
        const QRegularExpressionMatch match = QRegularExpression(QLatin1String(label) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        return match.hasMatch() ? match.captured(1).toInt() : INT_MIN;
    };
    const QRegularExpressionMatch extents = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
                                                .match(Output(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id),
                                                                                        QStringLiteral("_NET_FRAME_EXTENTS")}));
    if (!extents.hasMatch() || value("Width") == INT_MIN)
        return {};
    const int left = extents.captured(1).toInt(), right = extents.captured(2).toInt();
    const int top = extents.captured(3).toInt(), bottom = extents.captured(4).toInt();
    const QRect native(value("Absolute upper-left X") - left, value("Absolute upper-left Y") - top,
                       value("Width") + left + right, value("Height") + top + bottom);
    return QRect((QPointF(native.topLeft()) / Ratio()).toPoint(), (QSizeF(native.size()) / Ratio()).toSize());
}

enum PlacementWay { UnMaximise, MoveAndResize, CloseMaximised };

constexpr GameMode kCommonMode = GameMode::Common;
// A child copy of this executable plays the role named by this variable instead of running the tests.
const char* const kRoleVariable = "VELMOR08_XTEST_ROLE";
// The record child: starts the game, enters the record "NAME SECONDS" of this variable in the
// Common Elements table as a finished game does, says "entered", and runs until it is ended.
const char* const kRecordVariable = "VELMOR08_XTEST_RECORD";

int RecordChild()
{
    const QStringList record = qEnvironmentVariable(kRecordVariable).split(QLatin1Char(' '));
    testsupport::Dialogs().answers = {record.value(0)};
    const std::unique_ptr<frmMain> form = testsupport::StartedWindow();
    if (!QTest::qWaitForWindowExposed(form.get(), kWait))
        return 1;
    chart::Chart& c = *form->chart;
    form->mnuPlayCommon->trigger();
    c.Timer1->stop();
    c.lblMin->setCaption(game::MinutesText(qint16(record.value(1).toInt())));
    c.lblSec->setCaption(game::SecondsText(qint16(record.value(1).toInt())));
    scores::EnterHighScore(c, form->ScoreRun, kCommonMode, form->Dialogs);
    std::fputs("entered\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

// Another game on the same score folder that enters a record, and is ended when it goes.
class OtherGame {
public:
    OtherGame(const QString& name, int seconds)
    {
        QProcessEnvironment environment = testsupport::ChildEnvironment();
        environment.insert(QString::fromLatin1(kRoleVariable), QStringLiteral("record"));
        environment.insert(QString::fromLatin1(kRecordVariable), QStringLiteral("%1 %2").arg(name).arg(seconds));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(), {});
    }
    ~OtherGame()
    {
        process_.terminate();
        if (!process_.waitForFinished(kWait))
            process_.kill();
    }
    // Whether it has entered its record (and so written the table), waiting while the event loop runs.
    bool entered()
    {
        (void)QTest::qWaitFor([this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; },
                              10 * kWait);
        return process_.readLine().trimmed() == "entered";
    }

private:
    QProcess process_;
};

// How many times the watch has reported the mode's table.
int ModeNews(const QSignalSpy& news, GameMode mode)
{
    return int(std::count_if(news.begin(), news.end(),
                             [mode](const QList<QVariant>& arguments) { return arguments.at(0).value<GameMode>() == mode; }));
}

// The names shown in the Common Elements column, rank 1 first, down to the first vacant row.
QStringList CommonNames(const frmMain& f)
{
    QStringList names;
    for (int rank = 1; rank <= 9 && f.chart->NameLabel(rank, kCommonMode)->caption() != chart::VacantCaption(); ++rank)
        names << f.chart->NameLabel(rank, kCommonMode)->caption();
    return names;
}

int StoredUnits(const char* key)
{
    return platform::GetSetting(platform::kAppTitle, QStringLiteral("Settings"), QString::fromLatin1(key), QString()).toInt();
}

} // namespace

class ClassroomTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void helpOnF1LeavesTheClockRunning();
    void placementRoundTripsUnderAWindowManager_data();
    void placementRoundTripsUnderAWindowManager();
    void recordOfAnotherGameShows();
    void longNamePaintedElided();

private:
    std::unique_ptr<frmMain> form_;
    EventLog log_;
};

void ClassroomTest::initTestCase()
{
    RequireXdotool();
}

void ClassroomTest::cleanupTestCase() { CloseMainWindow(form_, log_); }

void ClassroomTest::helpOnF1LeavesTheClockRunning()
{
    StartMainWindow(form_, log_);
    QVERIFY(!QTest::currentTestFailed());
    frmMain& f = *form_;
    f.mnuPlayCommon->trigger();
    QCOMPARE(game::ActiveMode(*f.chart), GameMode::Common);
    QTRY_VERIFY_WITH_TIMEOUT(f.chart->ElapsedSeconds >= 1, kWait);

    qint16 ticked = 0;
    PlaySteps(log_, {
        Input({"key", "F1"}, [&f] { return HasKeyboard(OpenHelp(f)); }, "F1 opens the help, which takes the keyboard"),
        {[&f, &ticked] {
             ticked = f.chart->ElapsedSeconds;
             return true;
         },
         [&f, &ticked] { return f.chart->ElapsedSeconds > ticked && HasKeyboard(OpenHelp(f)); },
         "the clock goes on while the help is open"},
        Input({"key", "Escape"}, [&f] { return !OpenHelp(f) && HasKeyboard(&f); },
              "Escape closes the help and the keyboard goes back to the game"),
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(game::ActiveMode(*f.chart), GameMode::Common); // the game goes on
    ticked = f.chart->ElapsedSeconds;
    QTRY_VERIFY_WITH_TIMEOUT(f.chart->ElapsedSeconds > ticked, kWait);

    // What a screen reader finds in it: a named window of named texts, every one of them shown.
    frmHelp* help = shell::ShowHelp(f);
    QCOMPARE(help->parentWidget(), &f);
    QVERIFY(QTest::qWaitForWindowExposed(help, kWait));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(help);
    QVERIFY(window);
    QVERIFY(window->text(QAccessible::Name).contains(QStringLiteral("Help")));
    const QList<QLabel*> texts = help->findChildren<QLabel*>();
    QVERIFY(texts.size() >= 6);
    QStringList read;
    for (QLabel* label : texts) {
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(label);
        QVERIFY(text);
        QCOMPARE(text->text(QAccessible::Name), label->text());
        QVERIFY2(label->isVisible() && label->height() >= label->heightForWidth(label->width()), qPrintable(QStringLiteral("%1x%2 wants %3: %4").arg(label->width()).arg(label->height()).arg(label->heightForWidth(label->width())).arg(label->text())));
        read << label->text();
    }
    for (const char* key : {"Ctrl+9", "Space", "Enter", "Escape", "F1"})
        QVERIFY2(read.join(' ').contains(QLatin1String(key)), key);
    help->close();
}

// Under a window manager the four placement values come back exactly, start after start: the
// window opens maximised, is un-maximised by the window manager (not by the program), and then
// has the stored frame, at the stored place and of the stored size, as the X server shows it; it
// is moved and resized by the window manager, or left maximised, and closed by it (its close
// command, or Alt+F4); and the next start finds what that close stored.
void ClassroomTest::placementRoundTripsUnderAWindowManager_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("un-maximised, then closed") << int(UnMaximise);
    QTest::newRow("un-maximised, moved and resized, then closed") << int(MoveAndResize);
    QTest::newRow("closed maximised, un-maximised the next time") << int(CloseMaximised);
}

void ClassroomTest::placementRoundTripsUnderAWindowManager()
{
    QFETCH(int, way);
    CloseMainWindow(form_, log_);
    for (const char* tool : {"openbox", "wmctrl", "xwininfo", "xprop"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
    WindowManager manager;
    QTRY_VERIFY_WITH_TIMEOUT(manager.ready(), kWait);
    QRect stored(40, 30, 700, 500); // logical pixels, stored as units
    StorePlacement(stored);

    constexpr int kStarts = 4;
    for (int start = 1; start <= kStarts; ++start) {
        const QString round = QStringLiteral("start %1: ").arg(start);
        qApp->installEventFilter(&log_);
        form_ = testsupport::StartedWindow();
        QVERIFY(form_);
        frmMain& f = *form_;
        QVERIFY2(QTest::qWaitForWindowExposed(&f, kWait), qPrintable(round + QStringLiteral("not shown")));
        const QString window = QString::number(f.winId());
        // Maximised by the window manager: its frame fills the screen's room.
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_COMPARE_WITH_TIMEOUT(ServerFrame(f.winId()), room, kWait);
        QVERIFY(f.isMaximized());
        const bool closeMaximised = way == CloseMaximised && start % 2 == 1;
        if (!closeMaximised) {
            QVERIFY(Wmctrl({"-ir", window, "-b", "remove,maximized_vert,maximized_horz"}));
            QTRY_COMPARE_WITH_TIMEOUT(ServerFrame(f.winId()), stored, kWait);
            QVERIFY2(!f.isMaximized() && f.size() != stored.size(), qPrintable(round + QStringLiteral("no frame")));
            // Nothing moves it afterwards: a late correction would show here.
            QTest::qWait(300);
            QCOMPARE(ServerFrame(f.winId()), stored);
        }
        if (way == MoveAndResize) {
            // Somewhere else on the screen each time, and another size.
            const QSize client = f.size() + QSize(-30 + 20 * start, 40 - 15 * start);
            const QPoint at(90 + 37 * start, 60 + 23 * start);
            QVERIFY(Wmctrl({"-ir", window, "-e",
                            QStringLiteral("0,%1,%2,%3,%4").arg(at.x()).arg(at.y()).arg(client.width()).arg(client.height())}));
            QTRY_COMPARE_WITH_TIMEOUT(f.size(), client, kWait);
            QTRY_VERIFY_WITH_TIMEOUT(ServerFrame(f.winId()).topLeft() != stored.topLeft(), kWait);
            stored = ServerFrame(f.winId());
        } else if (closeMaximised) {
            stored = room; // the maximised frame is kept as the next normal bounds
        }
        if (start == kStarts) {
            PlaySteps(log_, {
                {[&f] {
                     f.activateWindow();
                     return true;
                 },
                 [&f] { return HasKeyboard(&f); }, "the game window takes the keyboard"},
                Input({"key", "alt+F4"}, [&f] { return !f.isVisible(); }, "Alt+F4 closes the window through the window manager"),
            });
            QVERIFY(!QTest::currentTestFailed());
        } else {
            QVERIFY(Wmctrl({"-ic", window}));
            QTRY_VERIFY_WITH_TIMEOUT(!f.isVisible(), kWait);
        }
        CloseMainWindow(form_, log_);
        const QRect saved(StoredUnits("MainLeft"), StoredUnits("MainTop"), StoredUnits("MainWidth"), StoredUnits("MainHeight"));
        QCOMPARE(saved, QRect(stored.topLeft() * 15, stored.size() * 15));
    }
}

void ClassroomTest::recordOfAnotherGameShows()
{
    CloseMainWindow(form_, log_);
    testsupport::ResetScores();
    StartMainWindow(form_, log_);
    QVERIFY(!QTest::currentTestFailed());
    frmMain& f = *form_;
    f.mnuPlayCommon->trigger(); // the Common Elements column is shown
    QCOMPARE(CommonNames(f), QStringList());

    // Ana finishes in the other game: her row shows here without a restart.
    OtherGame ana(QStringLiteral("Ana"), 125);
    QVERIFY(ana.entered());
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(CommonNames(f), QStringList{QStringLiteral("Ana")}, kWait);
    qInfo("shown %lld ms after the other game entered it", qint64(clock.elapsed()));
    QVERIFY(clock.elapsed() < 1500);
    QCOMPARE(f.chart->MinLabel(1, kCommonMode)->caption(), QStringLiteral("02"));

    // This game finishes at 03:00; while its name box is open Cleo enters 01:30 in the other game.
    // The box goes on working: Ben's row is ranked into the table as it stands when it is entered.
    f.chart->Timer1->stop();
    f.chart->lblMin->setCaption(QStringLiteral("03"));
    f.chart->lblSec->setCaption(QStringLiteral("00"));
    struct WhileOpen : platform::testing::DialogAnswers {
        frmMain& f;
        QStringList shown;
        explicit WhileOpen(frmMain& form) : f(form) {}
        void Message(const QString&, const QString&) override {}
        QString Input(const QString&, const QString&) override
        {
            OtherGame cleo(QStringLiteral("Cleo"), 90);
            if (cleo.entered())
                (void)QTest::qWaitFor([&] { return CommonNames(f).size() == 2; }, kWait);
            shown = CommonNames(f);
            return QStringLiteral("Ben");
        }
    } whileOpen(f);
    platform::testing::AnswerDialogs(f.Dialogs, &whileOpen);
    scores::EnterHighScore(*f.chart, f.ScoreRun, kCommonMode, f.Dialogs);
    f.ScoreWatch->markSeen(); // as the end of a game does
    testsupport::AnswerFromLog(f);
    const QStringList shownWhileOpen = whileOpen.shown;
    // From here on no change of this table is news: this game's own save, then a vacant file and none.
    QSignalSpy news(f.ScoreWatch, &scores::TableWatch::tableChanged);
    // What shows that the watch has looked at the folder since a change: a record entered in the
    // Play All table, which it reports. It looks at every table when it reports one.
    const QString other = testsupport::ScoreFolder() + QLatin1Char('/') + scores::FileName(GameMode::All);
    int marks = 0;
    const auto watchHasLooked = [&] {
        scores::Table marked;
        for (scores::Row& row : marked)
            row = {"Name", "00", ":00"};
        marked[0] = scores::RowOf(QStringLiteral("Mark"), QStringLiteral("0%1").arg(++marks), QStringLiteral(":00"));
        if (!scores::WriteScoreFile(other, marked))
            return false;
        return QTest::qWaitFor([&] { return ModeNews(news, GameMode::All) == marks; }, 5 * kWait);
    };
    QCOMPARE(shownWhileOpen, (QStringList{QStringLiteral("Cleo"), QStringLiteral("Ana")}));
    const QStringList all{QStringLiteral("Cleo"), QStringLiteral("Ana"), QStringLiteral("Ben")};
    QCOMPARE(CommonNames(f), all);
    const QString file = testsupport::ScoreFolder() + QLatin1Char('/') + scores::FileName(kCommonMode);
    const std::optional<scores::Table> saved = scores::ReadScoreFile(file);
    QVERIFY(saved);
    QCOMPARE((QStringList{scores::Text((*saved)[0].name), scores::Text((*saved)[1].name), scores::Text((*saved)[2].name)}), all);

    // A vacant file in its place, then none at all: the column stays as it is.
    scores::Table vacant;
    for (scores::Row& row : vacant)
        row = {"Name", "00", ":00"};
    QVERIFY(scores::WriteScoreFile(file, vacant));
    QVERIFY(watchHasLooked());
    QCOMPARE(CommonNames(f), all);
    QVERIFY(QFile::remove(file));
    QVERIFY(watchHasLooked());
    QCOMPARE(CommonNames(f), all);
    QCOMPARE(ModeNews(news, kCommonMode), 0);
    QFile::remove(other);
}

// On the screen a long name is one line, cut with "…" as ShownName says, never the name wrapped and
// its second line cut off.
void ClassroomTest::longNamePaintedElided()
{
    if (!form_)
        StartMainWindow(form_, log_);
    QVERIFY(!QTest::currentTestFailed());
    frmMain& f = *form_;
    f.mnuPlayCommon->trigger();
    Label* label = f.chart->NameLabel(1, kCommonMode);
    label->setCaption(QStringLiteral("Zoë Müller-Lüdenscheidt-Hohenberg"));
    QVERIFY(label->isVisible());
    const QString shown = scores::ShownName(*label);
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));

    QPixmap expected(label->size() * label->devicePixelRatioF());
    expected.setDevicePixelRatio(label->devicePixelRatioF());
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setFont(label->font());
        label->style()->drawItemText(&painter, label->contentsRect(), int(label->alignment()) | Qt::TextSingleLine,
                                     label->palette(), true, shown, label->foregroundRole());
    }
    QPixmap painted(expected.size());
    painted.setDevicePixelRatio(label->devicePixelRatioF());
    painted.fill(Qt::transparent);
    label->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(painted.toImage(), expected.toImage());
}

int main(int argc, char** argv)
{
    testsupport::Prepare(argc, argv);
    QApplication app(argc, argv);
    platform::PrepareApplication();
    if (qEnvironmentVariable(kRoleVariable) == QLatin1String("record"))
        return RecordChild();
    ClassroomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "xtest_classroom.moc"
