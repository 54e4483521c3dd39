#pragma once
// What tests may set in the platform layer, included by tests and by the files that carry it out:
// a window's dialogs answered by an object of their own, a random source seeded or handed values,
// faults for the text-file writes to meet, the language, and the status bar's clock.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace platform {
class Dialogs;
class Random;
class StatusBar;
} // namespace platform

namespace platform::testing {

// Answers a window's dialogs in place of the real ones (platform/dialogs.h).
class DialogAnswers {
public:
    virtual ~DialogAnswers() = default;
    // The message box's text and title; the box returns once this does.
    virtual void Message(const QString& prompt, const QString& title) = 0;
    // The input box's prompt and title; what the player typed, or the empty text for Cancel.
    virtual QString Input(const QString& prompt, const QString& title) = 0;
};
// The window's dialogs are answered by `answers` from now on, which must outlive that use; null
// brings the real dialogs back.
void AnswerDialogs(Dialogs& dialogs, DialogAnswers* answers);

// A random source (platform/random.h) given a fixed seed for a replayable sequence, or a source
// that yields chosen values.
void SeedRandom(Random& random, std::uint64_t seed);
void RouteRandom(Random& random, std::function<float()> source); // empty restores the generator
void FreezeClockForRandom(Random& random, bool frozen);          // reseeding then mixes in the same clock reading

// Faults that the text-file writes handed them meet (platform/textfile.h).
struct WriteFaults {
    bool beforeRename = false; // fail after the data is written but before the rename
    int error = 0;             // the errno of writing the data; 0: the data is written
    QString folder;            // the folder whose files meet `error`; empty: every folder
};

// Speak the first language of a list written as LANGUAGE writes it ("de", "nl:it"; empty: English)
// that the program has a translation for, from now on, with the program's translations from
// the folders and Qt's own; the texts of windows made before keep their language. And a folder to
// look for translations in before the program's own, for a test that starts the program.
void UseLanguage(const QString& language, const QStringList& folders);
void UseTranslationFolder(const QString& folder);

// The status bar reads the date and time from `now` from here on (and shows them at once), in
// place of the system clock; its timer still waits real time to the next change `now` gives.
void SetStatusBarClock(StatusBar& bar, std::function<QDateTime()> now);
// What the status bar's date and time panels show.
QString StatusBarDate(const StatusBar& bar);
QString StatusBarTime(const StatusBar& bar);

} // namespace platform::testing
