#pragma once
// Shared set-up of every test executable: a private home for settings and scores, the fonts and
// application name the program uses, and helpers to build a loaded main window.
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include "platform/app.h"
#include "rankrules/classconfig.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/testing.h"
#include "scores/folders.h"
#include "shell/startup.h"
#include "shell/testing.h"

class frmMain;
using platform::Label;
using platform::PictureBox;
using rankrules::GameMode;

// A game mode, and a game mode or none, as a failed comparison shows them: the mode's name.
namespace rankrules {
char* toString(GameMode mode);
char* toString(const std::optional<GameMode>& mode);
} // namespace rankrules

namespace testsupport {

// The temporary folder that stands in for the user's home during this test run. A test process
// started with VELMOR08_TEST_HOME set uses that folder instead and leaves it in place.
QString TestHome();
// The folder the score files go to during this test run (emptied by ResetScores).
QString ScoreFolder();
void ResetScores();
void ResetSettings();

// A file's bytes, or "(cannot be read)" when it cannot be read, so that a comparison shows why.
QByteArray FileBytes(const QString& path);

// Where a test run keeps its score tables: the private score folder, this user's folder below the
// private home, no score writer.
scores::Places ScorePlaces();

// A main window created, wired and loaded as the start-up does, not shown, its score tables in
// `places`, the lab's configuration `classConfig` (none by default) and its dialogs answered from
// the log.
std::unique_ptr<frmMain> LoadedWindow(const scores::Places& places = ScorePlaces(),
                                      const rankrules::ClassConfig& classConfig = {});
// The main window as the start-up procedure starts it and shows it, its score tables in the test
// run's places and its dialogs answered from the log.
std::unique_ptr<frmMain> StartedWindow(const shell::testing::StartUpObserver& observe = {});

// The holder's tile dropped on a cell as the platform drops it: a drop event on the cell, then
// what the drop queued (the end of a completed game) once the event is over.
void DropOn(frmMain& form, int cell);
// The high-score step of a completed game in the active mode, and the save of the four tables,
// with the run's score state the window keeps.
void EnterHighScore(frmMain& form);
void SaveAllTables(frmMain& form);

// Answers dialogs: message boxes are counted, input boxes get the queued names in order.
struct DialogLog : platform::testing::DialogAnswers {
    QStringList messages;
    QStringList prompts;
    QStringList titles;
    QStringList answers; // taken front first; empty text once they run out

    void Message(const QString& prompt, const QString& title) override;
    QString Input(const QString& prompt, const QString& title) override;
};
DialogLog& Dialogs();
// The window's dialogs answered from the log / the real ones.
void AnswerFromLog(frmMain& form);
void RealDialogs(frmMain& form);

int Prepare(int argc, char** argv); // before QApplication

// The environment for a child process of a test: this one's, with the same private home (and so
// the same settings and score folder) for the child's Prepare.
QProcessEnvironment ChildEnvironment();
} // namespace testsupport

// Like QTEST_MAIN, with the private home set up before the application starts.
#define VELMOR08_TEST_MAIN(TestClass)                                                                              \
    int main(int argc, char** argv)                                                                                \
    {                                                                                                              \
        testsupport::Prepare(argc, argv);                                                                          \
        QApplication app(argc, argv);                                                                              \
        platform::PrepareApplication();                                                                            \
        TestClass test;                                                                                            \
        return QTest::qExec(&test, argc, argv);                                                                    \
    }
