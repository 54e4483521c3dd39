#include "shell/help.h"

#include "platform/app.h"
#include "scores/folders.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct Section {
    QString heading;
    QString text;
};

QList<Section> Sections(const scores::Places& places)
{
    const QStringList folders = scores::TableFolders(places);
    return {
        {frmHelp::tr("A game"),
         frmHelp::tr("Choose a game from the Play Game menu. The chart is cleared, and one element at a time "
                     "waits in the holder above it: put it on the cell where it belongs. Every tile put on a cell "
                     "brings the next element. The clock runs until the last element is in its place. Pointing at "
                     "a cell shows what the element is.")},
        {frmHelp::tr("With the mouse"),
         frmHelp::tr("Drag the tile from the holder onto its cell. Or click the tile once, so that it follows "
                     "the pointer, and then click its cell; Escape or a right click puts it back.")},
        {frmHelp::tr("With the keys"),
         frmHelp::tr("Space or Enter picks up the tile and marks a cell of the chart. The arrow keys move the "
                     "mark, and Space or Enter puts the tile on the marked cell. Escape puts the tile back in the "
                     "holder.")},
        {frmHelp::tr("Looking up elements"),
         frmHelp::tr("Outside a game the arrow keys move the mark over every cell of the chart, and the "
                     "panel shows the marked element as pointing at it does. Escape or a click takes the mark "
                     "away.")},
        {frmHelp::tr("Zoom"),
         frmHelp::tr("Ctrl+Plus and Ctrl+Minus, or Ctrl with the mouse wheel, make the chart larger and smaller. "
                     "Ctrl+0 shows it at its own size, and Ctrl+9 fits it to the window, as for a projector.")},
        {frmHelp::tr("High scores"),
         frmHelp::tr("The nine best times of each game are kept in %1, shared by everyone who plays on this "
                     "computer. A player who cannot write there keeps them in %2.")
             .arg(folders.value(0), folders.value(1))},
        {QString(), frmHelp::tr("F1 opens this help and Escape closes it; the game's clock runs on meanwhile.")},
    };
}

} // namespace

frmHelp::frmHelp(frmMain* parent, qreal scale) : QDialog(parent)
{
    setWindowTitle(tr("%1 Help").arg(platform::kAppTitle));
    setAccessibleName(windowTitle());
    // Texts only, drawn by the platform at the screen's resolution: sharp at every zoom and scale.
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * std::max<qreal>(1, scale));
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    for (const Section& section : Sections(parent->ScoreRun.places)) {
        if (!section.heading.isEmpty()) {
            auto* heading = new QLabel(section.heading, this);
            heading->setTextFormat(Qt::PlainText);
            QFont bold = font;
            bold.setBold(true);
            heading->setFont(bold);
            layout->addWidget(heading);
        }
        auto* text = new QLabel(section.text, this);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        // Reached with Tab, so that a screen reader reads each part on its own.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(text);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Wide enough for the lines to read well, within the screen; as high as the texts need at that
    // width, so that none is ever cut.
    int width = QFontMetrics(font).averageCharWidth() * 64;
    if (const QScreen* screen = parent->screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    setFixedSize(width, layout->totalHeightForWidth(width));
    close->setFocus();
}

namespace shell {

frmHelp* ShowHelp(frmMain& form)
{
    auto* help = form.findChild<frmHelp*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) {
        help = new frmHelp(&form, form.chart->Surface->scale());
        help->setAttribute(Qt::WA_DeleteOnClose);
        // The keyboard back on the game: on X11 the focus would otherwise go to whatever lies under
        // the pointer.
        QObject::connect(help, &QDialog::finished, &form, [&form] {
            if (form.isVisible()) {
                form.raise();
                form.activateWindow();
            }
        });
    }
    // Not modal: the game and its clock go on while the help is open.
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

} // namespace shell
