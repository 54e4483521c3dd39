#pragma once
// The help window that F1 opens: how to play with the mouse, with a single click and with the keys,
// the zoom keys, and where the high scores are kept. A child of the game window that leaves the
// game running (its clock goes on), closed with Escape.
#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QLabel;
class QVBoxLayout;

class frmMain;

class frmHelp : public QDialog {
    Q_OBJECT
public:
    // `scale` is the scale the chart is drawn at: the texts grow with it, so that a chart zoomed for
    // a projector has a help that can be read from as far. It is never larger than the screen.
    frmHelp(frmMain* parent, qreal scale);

    // Draws the texts at the chart's new scale, the window within the screen's room: the texts
    // scroll where they need more.
    void applyScale(qreal scale);

private:
    QList<QLabel*> headings_;
    QVBoxLayout* texts_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

namespace shell {

// Opens the game window's help, or brings it forward when it is already open.
frmHelp* ShowHelp(frmMain& form);

} // namespace shell
