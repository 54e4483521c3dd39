#include "platform/dialogs.h"

#include "platform/app.h"
#include "platform/testing.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QValidator>
#include <QMessageBox>
#include <QPointer>

#include <utility>

namespace platform {
namespace {

// Refuses a text longer than a number of bytes of UTF-8.
class Utf8Bound : public QValidator {
public:
    Utf8Bound(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}
    State validate(QString& text, int&) const override
    {
        return text.toUtf8().size() <= maxBytes_ ? Acceptable : Invalid;
    }

private:
    int maxBytes_;
};

} // namespace

int Dialogs::Run(QDialog& dialog)
{
    open_ = &dialog;
    const int result = dialog.exec();
    open_ = nullptr;
    typed_.clear();
    // The keyboard back on the game window: on X11 the focus would otherwise revert to whatever lies
    // under the pointer. On Wayland the compositor hands it back to the dialog's parent; the request
    // there goes through xdg-activation where the compositor offers it.
    if (window_ && window_->isVisible() && !ending_) {
        window_->raise();
        window_->activateWindow();
    }
    return result;
}

void testing::AnswerDialogs(Dialogs& dialogs, DialogAnswers* answers) { dialogs.answers_ = answers; }

void Dialogs::End()
{
    ending_ = true;
    if (const auto* input = qobject_cast<QInputDialog*>(open_.data()))
        typed_ = input->textValue();
    if (open_)
        open_->accept();
}

void Dialogs::MsgBox(const QString& prompt)
{
    if (ending_)
        return;
    if (answers_) {
        answers_->Message(prompt, kAppTitle);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, prompt, QMessageBox::Ok, window_);
    box.setTextFormat(Qt::PlainText);
    Run(box);
}

QString Dialogs::InputBox(const QString& prompt, const QString& title, int maxBytes)
{
    if (ending_)
        return std::exchange(typed_, QString());
    if (answers_)
        return answers_->Input(prompt, title);
    QInputDialog dialog(window_);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* field = dialog.findChild<QLineEdit*>(); field && maxBytes > 0) {
        field->setMaxLength(maxBytes); // every code unit takes a byte at least
        field->setValidator(new Utf8Bound(maxBytes, field));
    }
    return Run(dialog) == QDialog::Accepted ? dialog.textValue() : QString();
}

} // namespace platform
