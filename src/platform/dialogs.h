#pragma once
// The two modal dialogs of the program, owned by the game window. A test hands a window's dialogs
// answers of its own (platform/testing.h) so that no real dialog blocks it; the program always
// shows the real ones.
#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

namespace platform {

class Dialogs;
namespace testing {
class DialogAnswers;
void AnswerDialogs(Dialogs& dialogs, DialogAnswers* answers);
} // namespace testing

class Dialogs : public QObject {
    Q_OBJECT
public:
    // `window` is the game window: the parent of every dialog, whatever window is active when one
    // opens (none is between two dialogs), and the window the keyboard goes back to when one
    // closes. A dialog without a parent is a toplevel of its own, which on Wayland does not give
    // the keyboard back. The window owns this object, so it outlives it.
    explicit Dialogs(QWidget* window) : window_(window) {}

    // Message box with an OK button only and no icon, titled with the application title.
    void MsgBox(const QString& prompt);

    // Input box with a prompt, an empty one-line field, OK and Cancel; Cancel gives the empty text.
    // With maxBytes above 0 the field takes no text longer than that many bytes of UTF-8: a key or
    // a paste that would make it longer is refused.
    QString InputBox(const QString& prompt, const QString& title, int maxBytes = 0);

    // The program is ending: an open dialog closes as if OK were chosen (an input box keeps what
    // was typed), and from now on neither dialog opens: the message box returns at once, the input
    // box with an empty text. Should the process end before the open input box has answered (it
    // ends from inside it), the next input box asked on the way out answers with what was typed
    // there.
    void End();

    // A real dialog is open and waiting for the player.
    bool Open() const { return open_ != nullptr; }

    // The dialogs' texts are drawn at the scale this gives (the chart's, so that on a projector
    // they can be read from as far as the chart); ScaleChanged has an open dialog follow a new
    // scale.
    void SetScale(std::function<qreal()> scale) { scale_ = std::move(scale); }
    void ScaleChanged();

signals:
    // A real dialog has answered and its event loop has ended.
    void closed();

private:
    friend void testing::AnswerDialogs(Dialogs& dialogs, testing::DialogAnswers* answers);
    int Run(QDialog& dialog);

    QWidget* const window_;
    std::function<qreal()> scale_;
    testing::DialogAnswers* answers_ = nullptr; // a test's, in place of the real dialogs
    bool ending_ = false;
    QPointer<QDialog> open_; // the real dialog now waiting for the player, if any
    // What was typed in the input box that was open when the end came, until that box has
    // answered: should the process end from inside it, the question asked again on the way out
    // gets it.
    QString typed_;
};

// Draws a dialog's texts at `scale` times the platform's size (never smaller than that), and keeps
// the dialog, frame included, within the room its screen offers: where it would not fit, the
// texts are drawn smaller, down to the platform's size. A dialog that holds its texts in a scroll
// area instead (`scrolls`) keeps the scale and is given at most the room, the rest scrolled.
void ScaleDialog(QDialog& dialog, qreal scale, bool scrolls = false);
// The room a dialog of `owner` may take: the available part of its screen, less a margin for the
// frame the window manager puts round it.
QSize DialogRoom(const QWidget& owner);

} // namespace platform
