#pragma once
// The help window that F1 opens: how to play with the mouse, with a single click and with the keys,
// the zoom keys, and where the high scores are kept. A child of the game window that leaves the
// game running (its clock goes on), closed with Escape.
#include <QDialog>

class frmMain;

class frmHelp : public QDialog {
    Q_OBJECT
public:
    // `scale` is the scale the chart is drawn at: the texts grow with it, so that a chart zoomed for
    // a projector has a help that can be read from as far.
    frmHelp(frmMain* parent, qreal scale);
};

namespace shell {

// Opens the game window's help, or brings it forward when it is already open.
frmHelp* ShowHelp(frmMain& form);

} // namespace shell
