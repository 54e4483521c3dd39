#include "shell/help.h"

#include "chart/surface.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "scores/folders.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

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

    // The texts scroll where the screen is too small for them at the chart's scale.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto* texts = new QWidget(scroll);
    texts_ = new QVBoxLayout(texts);
    texts_->setContentsMargins(0, 0, 0, 0);
    for (const Section& section : Sections(parent->ScoreRun.places)) {
        if (!section.heading.isEmpty()) {
            auto* heading = new QLabel(section.heading, texts);
            heading->setTextFormat(Qt::PlainText);
            texts_->addWidget(heading);
            headings_.append(heading);
        }
        auto* text = new QLabel(section.text, texts);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        // Reached with Tab, so that a screen reader reads each part on its own.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setFocusPolicy(Qt::StrongFocus);
        texts_->addWidget(text);
    }
    scroll->setWidget(texts);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    buttons_ = new QDialogButtonBox(this);
    QPushButton* close = buttons_->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);
    applyScale(scale);
    close->setFocus();
}

void frmHelp::applyScale(qreal scale)
{
    // Texts only, drawn by the platform at the screen's resolution: sharp at every zoom and scale.
    platform::ScaleDialog(*this, scale, true);
    QFont bold = font();
    bold.setBold(true);
    for (QLabel* heading : std::as_const(headings_))
        heading->setFont(bold);
    // Wide enough for the lines to read well, as high as the texts need at that width, so that none
    // is cut; within the screen's room, where the texts scroll.
    const QSize room = platform::DialogRoom(*parentWidget());
    const QMargins margins = layout()->contentsMargins();
    const int width = std::min(QFontMetrics(font()).averageCharWidth() * 64, room.width());
    const int inner = width - margins.left() - margins.right();
    const int height = margins.top() + texts_->totalHeightForWidth(inner) + layout()->spacing()
                     + buttons_->sizeHint().height() + margins.bottom();
    setFixedSize(width, std::min(height, room.height()));
}

namespace shell {

frmHelp* ShowHelp(frmMain& form)
{
    auto* help = form.findChild<frmHelp*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) {
        help = new frmHelp(&form, form.chart->Surface->scale());
        help->setAttribute(Qt::WA_DeleteOnClose);
        // Drawn at the chart's scale while it is open, too.
        QObject::connect(form.chart->Surface, &chart::Surface::scaled, help, &frmHelp::applyScale);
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
