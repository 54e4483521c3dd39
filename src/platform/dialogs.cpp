#include "platform/dialogs.h"

#include "platform/app.h"
#include "platform/testing.h"

#include <QApplication>
#include <QInputDialog>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <QLineEdit>
#include <QValidator>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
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

QSize DialogRoom(const QWidget& owner)
{
    const QScreen* screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize room = screen->availableGeometry().size();
    // The frame is not known before the dialog is shown: the owner's window's frame, and at least a
    // tenth of the room, for a title bar and borders.
    QSize frame;
    if (const QWindow* window = owner.window()->windowHandle()) {
        const QMargins margins = window->frameMargins();
        frame = QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    }
    return QSize(std::min(room.width() - frame.width(), room.width() * 9 / 10),
                 std::min(room.height() - frame.height(), room.height() * 9 / 10));
}

void ScaleDialog(QDialog& dialog, qreal scale, bool scrolls)
{
    const QSize room = DialogRoom(dialog.parentWidget() ? *dialog.parentWidget() : dialog);
    const QFont base = QApplication::font();
    for (qreal at = std::max<qreal>(1, scale);; at = std::max<qreal>(1, at / 1.25)) {
        QFont font = base;
        if (base.pointSizeF() > 0)
            font.setPointSizeF(base.pointSizeF() * at);
        else
            font.setPixelSize(qRound(base.pixelSize() * at));
        dialog.setFont(font);
        if (scrolls || at == 1)
            break;
        if (QLayout* layout = dialog.layout())
            layout->activate();
        const QSize wanted = dialog.sizeHint();
        if (wanted.width() <= room.width() && wanted.height() <= room.height())
            break;
    }
    dialog.setMaximumSize(dialog.maximumSize().boundedTo(room));
}

void Dialogs::ScaleChanged()
{
    if (!open_)
        return;
    ScaleDialog(*open_, scale_ ? scale_() : 1);
    // A message box sizes itself to its text, which it measures again when given it.
    if (auto* box = qobject_cast<QMessageBox*>(open_.data()))
        box->setText(box->text());
    else
        open_->adjustSize();
}

int Dialogs::Run(QDialog& dialog)
{
    ScaleDialog(dialog, scale_ ? scale_() : 1);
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
    emit closed();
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
