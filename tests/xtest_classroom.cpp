// The game as a classroom meets it, on a real X server (a private Xvfb) with real input from
// xdotool: F1 opens the help beside a running game, whose clock goes on, and Escape closes it.
#include "platform/testing.h"
#include "xtestsupport.h"

#include "game/game.h"
#include "shell/frmMain.h"
#include "shell/help.h"

#include <QAccessible>
#include <QLabel>

using namespace xtestsupport;

namespace {

frmHelp* OpenHelp(const frmMain& f) { return f.findChild<frmHelp*>(QString(), Qt::FindDirectChildrenOnly); }

} // namespace

class ClassroomTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void helpOnF1LeavesTheClockRunning();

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

VELMOR08_TEST_MAIN(ClassroomTest)

#include "xtest_classroom.moc"
