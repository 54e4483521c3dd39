// The game as a classroom meets it, on a real X server (a private Xvfb) with real input from
// xdotool: F1 opens the help beside a running game, whose clock goes on, and Escape closes it.
// Under a window manager (openbox, started by the test), the stored size is the window's outer
// size: a window restored from it has that frame, and a real close through the window manager
// stores the frame's size.
#include "platform/testing.h"
#include "xtestsupport.h"

#include "game/game.h"
#include "shell/frmMain.h"
#include "shell/help.h"

#include "platform/settings.h"
#include "platform/app.h"

#include <QAccessible>
#include <QLabel>
#include <QProcess>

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
    // Running and managing the screen: it has named itself on the root window.
    bool ready()
    {
        if (process_.state() != QProcess::Running)
            return false;
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        return xprop.waitForFinished(kWait) && xprop.readAll().contains("window id");
    }

private:
    QProcess process_;
};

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
    void storedSizeIsTheOuterSize();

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
    QCOMPARE(game::ActiveMode(*f.chart), 1);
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
    QCOMPARE(game::ActiveMode(*f.chart), 1); // the game goes on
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

void ClassroomTest::storedSizeIsTheOuterSize()
{
    CloseMainWindow(form_, log_);
    WindowManager manager;
    QTRY_VERIFY_WITH_TIMEOUT(manager.ready(), kWait);
    const QRect stored(40, 30, 700, 500); // logical pixels, stored as units
    StartMainWindow(form_, log_, stored);
    QVERIFY(!QTest::currentTestFailed());
    frmMain& f = *form_;
    // Opened maximised by the window manager, then back to the stored bounds: the frame has the
    // stored size, and the window's own size is that less the frame.
    QTRY_VERIFY_WITH_TIMEOUT(f.isMaximized(), kWait);
    f.showNormal();
    QTRY_COMPARE_WITH_TIMEOUT(f.frameGeometry().size(), stored.size(), kWait);
    QVERIFY2(f.size() != stored.size() && f.width() <= stored.width() && f.height() <= stored.height(),
             qPrintable(QStringLiteral("%1x%2 in a frame of %3x%4").arg(f.width()).arg(f.height())
                            .arg(f.frameGeometry().width()).arg(f.frameGeometry().height())));

    // Resized through the window manager, then closed by it (Alt+F4): the frame's size is stored.
    QVERIFY(Xdo({"windowsize", QString::number(f.winId()), "640", "460"}));
    QTRY_COMPARE_WITH_TIMEOUT(f.size(), QSize(640, 460), kWait);
    const QSize outer = f.frameGeometry().size();
    QVERIFY(outer != f.size());
    PlaySteps(log_, {
        {[&f] {
             f.activateWindow();
             return true;
         },
         [&f] { return HasKeyboard(&f); }, "the game window takes the keyboard"},
        Input({"key", "alt+F4"}, [&f] { return !f.isVisible(); }, "Alt+F4 closes the window through the window manager"),
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(StoredUnits("MainWidth"), outer.width() * 15);
    QCOMPARE(StoredUnits("MainHeight"), outer.height() * 15);
    form_.reset();
}

VELMOR08_TEST_MAIN(ClassroomTest)

#include "xtest_classroom.moc"
