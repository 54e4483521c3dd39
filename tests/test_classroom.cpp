// The game as a classroom meets it, in process: a long name in a score column shown cut with "…"
// at a letter boundary, whole in its tooltip and in what a screen reader reads, kept whole in the
// table; a name as long as the name box takes reads back from its file as it was entered.
#include "platform/testing.h"
#include "testsupport.h"

#include "chart/chart.h"
#include "game/game.h"
#include "scores/longnames.h"
#include "scores/scorefile.h"
#include "shell/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr GameMode kCommonMode = GameMode::Common;

// A Common Elements game finished at 02:05, as the clock shows it when the name is asked.
void FinishAt205(frmMain& form)
{
    form.mnuPlayCommon->trigger();
    form.chart->Timer1->stop();
    form.chart->lblMin->setCaption(QStringLiteral("02"));
    form.chart->lblSec->setCaption(QStringLiteral("05"));
}

} // namespace

class ClassroomTest : public QObject {
    Q_OBJECT
private slots:
    void longNameShownElided_data();
    void longNameShownElided();
    void longestNameReadsBack_data();
    void longestNameReadsBack();
    void nameBoxTakesWhatALineHolds();
};

void ClassroomTest::longNameShownElided_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    QTest::newRow("accented letters and a hyphen") << QStringLiteral("Zoë Müller-Lüdenscheidt-Hohenberg") << true;
    QTest::newRow("accents as combining marks")
        << QStringLiteral("Zoe\u0308 Mu\u0308ller-Lu\u0308denscheidt-Hohenberg") << true;
    QTest::newRow("one long word") << QStringLiteral("Wolfeschlegelsteinhausenbergerdorff") << true;
    QTest::newRow("a name that fits") << QStringLiteral("Ana") << false;
    // A player's name is text: markup in it is shown as typed, never rendered.
    QTest::newRow("markup with a picture") << QStringLiteral("<img src=\"/dev/zero\">Wolfeschlegelsteinhausenberger") << true;
    QTest::newRow("markup with bold letters") << QStringLiteral("<b>Bold</b> &amp; Wolfeschlegelsteinhausen") << true;
}

void ClassroomTest::longNameShownElided()
{
    QFETCH(QString, name);
    QFETCH(bool, cut);
    testsupport::ResetScores();
    const auto form = testsupport::LoadedWindow();
    chart::Chart& c = *form->chart;
    Label* label = c.NameLabel(1, kCommonMode);
    label->setCaption(name);
    c.MinLabel(1, kCommonMode)->setCaption(QStringLiteral("02"));
    c.SecLabel(1, kCommonMode)->setCaption(QStringLiteral(":05"));
    for (int rank = 1; rank <= 9; ++rank)
        c.NameLabel(rank, kCommonMode)->setShown(true);

    const QString shown = scores::ShownName(*label);
    QCOMPARE(label->caption(), name); // the table keeps the name as typed
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    if (!cut) {
        QCOMPARE(shown, name);
    } else {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        const QString kept = shown.chopped(1);
        QVERIFY2(kept.size() >= 4 && name.startsWith(kept), qPrintable(shown));
        // At a letter boundary: what follows the kept part is never a mark of its last letter.
        QVERIFY2(!name.at(kept.size()).isMark() && !name.at(kept.size()).isLowSurrogate(), qPrintable(shown));
    }

    // The tooltip shows the whole name over a cut one, as typed, and nothing over one that fits.
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, label->rect().center(), label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &help);
    QTextDocument shownTip;
    shownTip.setHtml(QToolTip::text());
    QCOMPARE(QToolTip::isVisible() ? shownTip.toPlainText() : QString(), cut ? name : QString());
    QCOMPARE(shownTip.toHtml().contains(QLatin1String("<img")), false);
    QToolTip::hideText();

    // A screen reader reads the whole name with its time.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Rank 1: %1, 02:05").arg(name));
}

void ClassroomTest::longestNameReadsBack_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // 341 three-byte letters and one more byte fill a line of the file.
    const QString full = QString(scores::kMaxNameBytes / 3, QChar(0x20AC)) + QLatin1Char('x');
    QTest::newRow("three-byte letters, a whole line") << full << full;
    QTest::newRow("three-byte letters, past a line") << full.chopped(1) + QChar(0x20AC) << full.chopped(1);
    QTest::newRow("more than a line") << QString(2000, QLatin1Char('a')) << QString(scores::kMaxNameBytes, QLatin1Char('a'));
    const QString pair = QString(scores::kMaxNameBytes - 2, QLatin1Char('b')) + QStringLiteral("\U0001F600");
    QTest::newRow("a surrogate pair across the end of the line") << pair << pair.left(scores::kMaxNameBytes - 2);
}

// The name is entered, saved, and a new start reads it back, the file whole (not set aside as damaged).
void ClassroomTest::longestNameReadsBack()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    testsupport::ResetScores();
    {
        const auto form = testsupport::LoadedWindow();
        FinishAt205(*form);
        testsupport::Dialogs().answers = {typed};
        testsupport::EnterHighScore(*form);
        QCOMPARE(form->chart->NameLabel(1, kCommonMode)->caption(), kept);
    }
    const QString file = testsupport::ScoreFolder() + QLatin1Char('/') + scores::FileName(kCommonMode);
    QVERIFY(scores::ReadScoreFile(file).has_value());
    const auto next = testsupport::LoadedWindow();
    QCOMPARE(next->chart->NameLabel(1, kCommonMode)->caption(), kept);
    QCOMPARE(next->chart->MinLabel(1, kCommonMode)->caption(), QStringLiteral("02"));
    testsupport::SaveAllTables(*next);
    QCOMPARE(QDir(testsupport::ScoreFolder()).entryList({QStringLiteral("*.bad*")}, QDir::Files), QStringList());
}

// The real name box takes no more than a line of the file holds: typing stops there.
void ClassroomTest::nameBoxTakesWhatALineHolds()
{
    testsupport::ResetScores();
    const auto form = testsupport::LoadedWindow();
    FinishAt205(*form);
    testsupport::RealDialogs(*form);
    const QString start(scores::kMaxNameBytes - 4, QLatin1Char('z'));
    QTimer::singleShot(0, [&start] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QInputDialog*>(widget); box && box->isVisible()) {
                auto* field = box->findChild<QLineEdit*>();
                QVERIFY(field);
                field->setText(start);
                for (int typed = 0; typed < 3; ++typed) { // "é", two bytes each
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
                    QApplication::sendEvent(field, &key);
                }
                box->accept();
            }
    });
    testsupport::EnterHighScore(*form);
    QCOMPARE(form->chart->NameLabel(1, kCommonMode)->caption(), start + QStringLiteral("\u00e9\u00e9"));
}

VELMOR08_TEST_MAIN(ClassroomTest)

#include "test_classroom.moc"
