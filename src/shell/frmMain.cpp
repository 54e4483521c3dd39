#include "shell/frmMain.h"

#include "catalogue/tiles.h"
#include "platform/menus.h"
#include "platform/units.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>

#include <iterator>
#include <utility>

using catalogue::Group;

namespace {

// The View entry of each group.
constexpr std::pair<Group, QAction* frmMain::*> kGroupItems[catalogue::kGroupCount] = {
    {Group::Alkali, &frmMain::mnuAlkali},       {Group::Alkaline, &frmMain::mnuAlkaline},
    {Group::Transition, &frmMain::mnuTransition}, {Group::Aluminum, &frmMain::mnuAluminum},
    {Group::Carbon, &frmMain::mnuCarbon},       {Group::Nitrogen, &frmMain::mnuNitrogen},
    {Group::Oxygen, &frmMain::mnuOxygen},       {Group::Halogens, &frmMain::mnuHalogens},
    {Group::Nobel, &frmMain::mnuNobel},         {Group::Lanthanide, &frmMain::mnuLanthanide},
    {Group::Actinide, &frmMain::mnuActinide},   {Group::Metals, &frmMain::mnuMetals},
    {Group::NonMetals, &frmMain::mnuNonMetals}, {Group::RareEarth, &frmMain::mnuRare},
};

// The Play menu's entries in the menu's order, each with the game mode it starts; the captions are
// the modes' own. Only Common Elements is offered unless the lab's configuration offers them all.
struct PlayItem {
    rankrules::GameMode mode;
    QAction* frmMain::*item;
    bool alwaysOffered;
    QKeyCombination shortcut; // none when it is the unknown key
};
constexpr PlayItem kPlayItems[] = {
    {rankrules::GameMode::Common, &frmMain::mnuPlayCommon, true, Qt::Key_unknown},
    {rankrules::GameMode::All, &frmMain::mnuPlay, false, Qt::CTRL | Qt::Key_P},
    {rankrules::GameMode::CommonPlain, &frmMain::mnuWONumber, false, Qt::Key_unknown},
    {rankrules::GameMode::AllPlain, &frmMain::mnuPlayAtomic, false, Qt::Key_unknown},
};
static_assert(int(std::size(kPlayItems)) == rankrules::kModes, "every game mode has its Play entry");

// How long a word on where a record went stays over the status bar's panels.
constexpr int kNewsShownMs = 20000;

} // namespace

frmMain::frmMain(scores::Places places, const rankrules::ClassConfig& classConfig, QWidget* parent)
    : QMainWindow(parent), chart(std::make_unique<chart::Chart>(this))
{
    ScoreRun.places = std::move(places);
    // Where a record went, in the status bar: no box holds the game up for it.
    ScoreRun.tellPlayer = [this](const QString& news) {
        if (sbStatusBar)
            sbStatusBar->showMessage(news, kNewsShownMs);
    };
    setWindowTitle(tr("Periodic Table"));
    setWindowIcon(catalogue::AppIcon());
    setCentralWidget(chart->Surface);
    CreateMenus(classConfig.allGames);
    // The status bar belongs to the client area; the surface takes the rest of it.
    sbStatusBar = new platform::StatusBar(this, tr("Status"));
    setStatusBar(sbStatusBar);
    // The design size shows every cell whole, whatever height the platform's status bar takes.
    const QSize layout = chart::LayoutSize();
    resize(layout.width(), menuBar()->sizeHint().height() + layout.height() + sbStatusBar->sizeHint().height());
}

frmMain::~frmMain() = default;

void frmMain::CreateMenus(bool allGames)
{
    using platform::AddItem;
    using platform::AddMenu;
    using platform::AddSeparator;
    using platform::Item;
    QMenuBar* bar = menuBar();
    // The eleven families and the three other games: offered only where the lab's configuration
    // offers every game.
    const Item extra = allGames ? Item::Available : Item::Unavailable;

    mnuFile = AddMenu(bar, tr("&File"));
    // The unavailable items are shown greyed, so the File separator that goes with them is not shown.
    mnuFileBar5 = AddSeparator(mnuFile, false);
    mnuFileExit = AddItem(mnuFile, tr("E&xit"), Item::Available);

    mnuView = AddMenu(bar, tr("&View"));
    mnuMetals = AddItem(mnuView, tr("Show &Metals"), Item::Available);
    mnuNonMetals = AddItem(mnuView, tr("Show &Nonmetals"), Item::Available);
    mnuRare = AddItem(mnuView, tr("Show &Rare-Earth"), Item::Available);
    Seperator[0] = AddSeparator(mnuView);
    mnuAlkali = AddItem(mnuView, tr("&Alkali Metals"), extra);
    mnuAlkaline = AddItem(mnuView, tr("A&lkaline Earth"), extra);
    mnuTransition = AddItem(mnuView, tr("&Transition Metals"), extra);
    mnuAluminum = AddItem(mnuView, tr("Al&uminum Group"), extra);
    mnuCarbon = AddItem(mnuView, tr("&Carbon Group"), extra);
    mnuNitrogen = AddItem(mnuView, tr("N&itrogen Group"), extra);
    mnuOxygen = AddItem(mnuView, tr("&Oxygen Group"), extra);
    mnuHalogens = AddItem(mnuView, tr("&Halogens"), extra);
    // "Nobel(Inert) Gases" is the spelling players have always seen; kept on purpose.
    mnuNobel = AddItem(mnuView, tr("No&bel(Inert) Gases"), extra);
    mnuLanthanide = AddItem(mnuView, tr("&Lanthanide Series"), extra);
    mnuActinide = AddItem(mnuView, tr("Actini&de Series"), extra);
    Sepera = AddSeparator(mnuView);
    mnuAll = AddItem(mnuView, tr("Show &All"), Item::Available);

    mnuPlayGame = AddMenu(bar, tr("&Play Game"));
    for (const PlayItem& entry : kPlayItems) {
        const QString caption = QCoreApplication::translate("frmMain", rankrules::Mode(entry.mode).caption);
        const bool none = entry.shortcut.key() == Qt::Key_unknown;
        const QKeySequence shortcut = none ? QKeySequence() : QKeySequence(entry.shortcut);
        this->*entry.item = AddItem(mnuPlayGame, caption, entry.alwaysOffered ? Item::Available : extra, shortcut);
    }
}

QAction* frmMain::GroupMenuItem(Group group) const
{
    for (const auto& [g, item] : kGroupItems)
        if (g == group)
            return this->*item;
    return nullptr;
}

QAction* frmMain::PlayMenuItem(rankrules::GameMode mode) const
{
    for (const PlayItem& entry : kPlayItems)
        if (entry.mode == mode)
            return this->*entry.item;
    return nullptr;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Closing cannot be refused; what closing runs is wired with the rest of the program's ends.
    emit closing();
    event->accept();
}
