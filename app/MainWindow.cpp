// The main window's construction: its actions and menus, its bars and panels, where they stand,
// and the connections between them.
#include "MainWindow.h"

#include "EventGuard.h"
#include "Fonts.h"
#include "GuideWindow.h"
#include "HintLine.h"
#include "InputPanel.h"
#include "Pictures.h"
#include "RecipeMenu.h"
#include "ResultsPanel.h"
#include "TiledToolBar.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace velimora {

namespace {

// Makes an action with a picture but no words: captions, tooltips and hints come from retranslate,
// so that a change of language can replace them. The parent owns the action.
QAction* makeAction(QObject* parent, const char* name, int image) {
    auto* action = new QAction(pictures::toolIcon(image), QString(), parent);
    action->setObjectName(name);
    return action;
}

// A menu item that runs an action and shows its picture (if any) without the tool bar's hot copy:
// a highlighted menu item asks for the active picture, and an item of its own keeps the action's
// hot picture out of the menu.
QAction* addMenuItem(QMenu* menu, const char* name, QAction* action, const QIcon& picture) {
    // The menu owns the item, and its text stays empty until retranslate.
    auto* item = menu->addAction(picture, QString());
    item->setObjectName(name);
    // Only the trigger is passed on. A shortcut, a caption or an enabled state set on the action
    // does not reach the item and has to be set there as well.
    QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    return item;
}

// The caption under the picture on the tool bar, the hint as its tooltip; the menu item's own
// caption, with its access key, and the hint on the status line while it is highlighted.
void setCommandTexts(QAction* action, QAction* menuItem, const QString& caption,
                     const QString& menuCaption, const QString& hint) {
    action->setText(caption);
    action->setIconText(caption); // Qt would drop the "..." under the tool bar's pictures
    // With an empty hint Qt falls back to the action's text as the tooltip. The options and about
    // actions pass one, which is why retranslate gives their buttons tooltips of their own.
    action->setToolTip(hint);
    action->setStatusTip(hint);
    // Null for an action that has no item of its own: it is either on the tool bar alone or placed
    // in the menu itself. In the second case the access key belongs in caption, as in "Sc&heda di
    // miscelazione...", and menuCaption is ignored.
    if (menuItem) {
        menuItem->setText(menuCaption);
        menuItem->setStatusTip(hint);
    }
}

} // namespace

// The hint line, the printer and the language switcher are kept as references and must outlive the
// window. Members are initialized in the order the header declares them: m_form needs the input
// panel and m_language, and m_recipeCommands needs m_form, so those declarations must keep their
// order.
MainWindow::MainWindow(HintLine& hintLine, ApplicationPrinter& printer, LanguageSwitcher& languages,
                       QString settingsPath, QWidget* parent)
    : QMainWindow(parent), m_hintLine(hintLine), m_printer(printer), m_languages(languages),
      m_settingsPath(std::move(settingsPath)), m_inputPanel(new InputPanel(this)),
      m_resultsPanel(new ResultsPanel(this)), m_form(*m_inputPanel, m_language),
      m_recipeCommands(*this, m_form, m_settingsPath, [this] { return interfaceLocale(); }) {
    setObjectName("mainWindow");
    setWindowTitle("Velimora");
    setWindowIcon(pictures::appIcon());
    setFont(pixelFont("Verdana", 11));

    // The order matters: the menus and the tool bar attach existing actions, createLayout places
    // the bars and the gap made before it, and retranslate writes through pointers to menus, items
    // and buttons that must all be set by then.
    createActions();
    createMenus();
    createToolBar();
    createPanels();
    createStatusBar();
    createLayout();
    retranslate();

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName("refreshTimer");
    // In milliseconds. The timer repeats, and refreshPreview stops it when it ends. As
    // percentEdited does not restart a running timer, edits at 0, 3 and 8 ms lead to one refresh
    // about 10 ms after the first.
    m_refreshTimer->setInterval(10);

    // Designed placement: a client area of 888 x 637 below the menu bar.
    move(194, 110);
    // The menu bar lies inside the size given to resize, so its height is added: a bar 22 pixels
    // high gives 888 x 659. It is measured after the font and the menu titles are set, as both
    // affect it. The first show then replaces this placement with the stored one.
    resize(888, 637 + m_menuBar->sizeHint().height());

    // Handlers are attached once the controls hold their designed values, so building the
    // window raises no change events.
    createConnections();
}

MainWindow::~MainWindow() = default;

void MainWindow::createActions() {
    m_quitAction = makeAction(this, "quitAction", pictures::kQuit);
    m_calculateAction = makeAction(this, "calculateAction", pictures::kCalculate);
    m_correctAction = new QAction(this); // the menu's alone, without a picture
    m_correctAction->setObjectName("correctAction");
    // On the tool bar only: createMenus adds no item for it.
    m_clearAction = makeAction(this, "clearAction", pictures::kClear);
    m_printAction = makeAction(this, "printAction", pictures::kPrint);
    m_sheetAction = new QAction(this);
    m_sheetAction->setObjectName("sheetAction");
    m_copyAction = new QAction(this);
    m_copyAction->setObjectName("copyAction");
    // A shortcut works only while a widget holds its action, here through the File menu. Ctrl+C
    // stays free for copying selected text.
    m_copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_forumCopyAction = new QAction(this);
    m_forumCopyAction->setObjectName("forumCopyAction");
    m_optionsAction = makeAction(this, "optionsAction", pictures::kOptions);
    m_aboutAction = makeAction(this, "aboutAction", pictures::kAbout);
    m_guideAction = new QAction(this); // the menu's alone, without a picture
    m_guideAction->setObjectName("guideAction");
    m_guideAction->setShortcut(QKeySequence(Qt::Key_F1));
}

// Fills the menu bar in two ways: addMenuItem gives an action a separate item, with a caption and
// picture of its own, while addAction puts the action itself into the menu. The titles stay empty
// until retranslate, and createLayout hands the bar to the window.
void MainWindow::createMenus() {
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName("menuBar");

    m_fileMenu = m_menuBar->addMenu(QString());
    m_fileMenu->setObjectName("fileMenu");
    m_calculateItem = addMenuItem(m_fileMenu, "calculateItem", m_calculateAction,
                                  pictures::menuIcon(pictures::kCalculate));
    m_correctItem = addMenuItem(m_fileMenu, "correctItem", m_correctAction, QIcon());
    m_printItem =
        addMenuItem(m_fileMenu, "printItem", m_printAction, pictures::menuIcon(pictures::kPrint));
    // These three have no picture to keep out of the menu, so the actions themselves serve as
    // items and carry the access keys.
    m_fileMenu->addAction(m_sheetAction);
    m_fileMenu->addAction(m_copyAction);
    m_fileMenu->addAction(m_forumCopyAction);
    m_fileMenu->addSeparator()->setObjectName("fileSeparator");
    m_quitItem =
        addMenuItem(m_fileMenu, "quitItem", m_quitAction, pictures::menuIcon(pictures::kQuit));

    m_optionsMenu = m_menuBar->addMenu(QString());
    m_optionsMenu->setObjectName("optionsMenu");
    m_optionsItem = addMenuItem(m_optionsMenu, "optionsItem", m_optionsAction,
                                pictures::menuIcon(pictures::kOptions));

    // The recipes and the units are passed as functions, so each call gives the current state.
    // Values taken here would predate the settings file, which is read at the first show, and
    // would miss a later change of units in the options.
    m_recipeMenu = new RecipeMenu([this] { return m_recipeCommands.recipes(); }, m_menuBar,
                                  [this] { return m_form.options().units; });
    m_menuBar->addMenu(m_recipeMenu);

    m_helpMenu = m_menuBar->addMenu(QString());
    m_helpMenu->setObjectName("helpMenu");
    m_helpMenu->addAction(m_guideAction);
    m_aboutItem =
        addMenuItem(m_helpMenu, "aboutItem", m_aboutAction, pictures::menuIcon(pictures::kAbout));

    // The bar has its four menus by now. The hints reach the status line through the hint line and
    // showHint, because MainWindow::event swallows Qt's own status tip events.
    m_hintLine.watchMenuBar(m_menuBar);
}

// Writes the texts of the actions, items, menus and buttons, first from the constructor and again
// from languageChanged. A translated text set only where its control is made would keep the old
// language after a switch.
void MainWindow::retranslate() {
    setCommandTexts(m_quitAction, m_quitItem, tr("Esci"), tr("&Esci"), tr("Esci da Velimora"));
    setCommandTexts(m_calculateAction, m_calculateItem, tr("Calcola"), tr("&Calcola"),
                    tr("Prepara una miscela"));
    setCommandTexts(
        m_correctAction, m_correctItem, tr("Correggi una miscela..."),
        tr("Co&rreggi una miscela..."),
        tr("Corregge una miscela che hai già: cosa aggiungere per avere quella che vuoi"));
    setCommandTexts(m_clearAction, nullptr, tr("Pulisci"), QString(),
                    tr("Svuota la pagina dei risultati"));
    setCommandTexts(m_printAction, m_printItem, tr("Stampa..."), tr("&Stampa..."),
                    tr("Stampa la lista"));
    setCommandTexts(m_sheetAction, nullptr, tr("Sc&heda di miscelazione..."), QString(),
                    tr("Una scheda da tenere sul banco, con le dosi da spuntare e le norme di "
                       "sicurezza: da stampare o salvare in PDF"));
    setCommandTexts(m_copyAction, nullptr, tr("Cop&ia il rapporto"), QString(),
                    tr("Copia negli appunti tutta la pagina dei risultati"));
    setCommandTexts(m_forumCopyAction, nullptr, tr("Copia per un &forum"), QString(),
                    tr("Copia la pagina tra [code] e [/code]: in un forum le colonne restano "
                       "allineate"));
    // No hint for these two in the menu; their tool buttons have their own.
    setCommandTexts(m_optionsAction, m_optionsItem, tr("Settings..."), tr("&Settings..."),
                    QString());
    setCommandTexts(m_aboutAction, m_aboutItem, tr("About..."), tr("&About..."), QString());
    setCommandTexts(m_guideAction, nullptr, tr("&Guida di Velimora"), QString(),
                    tr("Come si usa Velimora, sezione per sezione, con esempi"));
    // Set after their actions: a change of the action puts the action's tooltip on the button.
    m_optionsButton->setToolTip(tr("Parametrizza i dati di calcolo"));
    m_helpButton->setToolTip(tr("Informazioni su Velimora"));

    m_fileMenu->setTitle(tr("&File"));
    // The menu bar shows a menu through its menuAction, so the hint for the highlighted title
    // belongs there and not on an item.
    m_fileMenu->menuAction()->setStatusTip(tr("Prepara una miscela"));
    m_optionsMenu->setTitle(tr("&Opzioni"));
    m_helpMenu->setTitle(tr("&Help"));
}

void MainWindow::createToolBar() {
    m_toolBar = new TiledToolBar(this);
    m_toolBar->setObjectName("toolBar");
    m_toolBar->setPicture(pictures::pixmap(QStringLiteral(":/images/coolbar.png")));

    // The buttons at their designed places.
    auto* toolBar = new QWidget;
    toolBar->setObjectName("toolButtons");
    m_toolBar->setContent(toolBar, 9, 871, 38);

    auto makeButton = [toolBar](const char* name, int left) {
        auto* button = new QToolButton(toolBar);
        button->setObjectName(name);
        // The buttons stand at fixed places without a layout, so a longer translated caption does
        // not widen them.
        button->setGeometry(left, 0, 65, 36);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setIconSize({16, 16});
        // A click leaves the keyboard focus in the field being edited, so the command runs without
        // that field losing focus first.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    auto makeSeparator = [toolBar](const char* name, int left, int width) {
        auto* separator = new QFrame(toolBar);
        separator->setObjectName(name);
        separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        // Two pixels are left free above and below: 2 + 32 + 2 makes the buttons' height of 36.
        separator->setGeometry(left, 2, width, 32);
    };

    // Each left edge is the one before plus its width: 0 + 65 = 65, 65 + 8 = 73, then 138, 203,
    // 268, 333, and 333 + 10 = 343. A button put in between moves all that follow by 65. The
    // default action gives the button its picture, caption and tooltip and keeps them up to date.
    makeButton("quitButton", 0)->setDefaultAction(m_quitAction);
    makeSeparator("quitSeparator", 65, 8);
    makeButton("calculateButton", 73)->setDefaultAction(m_calculateAction);
    makeButton("clearButton", 138)->setDefaultAction(m_clearAction);
    makeButton("printButton", 203)->setDefaultAction(m_printAction);
    m_optionsButton = makeButton("optionsButton", 268);
    m_optionsButton->setDefaultAction(m_optionsAction);
    makeSeparator("helpSeparator", 333, 10);
    m_helpButton = makeButton("helpButton", 343);
    m_helpButton->setDefaultAction(m_aboutAction);
}

// Only the gap is made here. The two panels already exist, since m_form needs the input panel in
// the constructor's initializer list.
void MainWindow::createPanels() {
    // A 4-pixel gap between the two panels.
    m_panelGap = new QWidget(this);
    m_panelGap->setObjectName("panelGap");
    m_panelGap->setFixedWidth(4);
}

void MainWindow::createStatusBar() {
    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName("statusBar");
    statusBar->setFixedHeight(23);
    statusBar->setSizeGripEnabled(true);
    m_statusText = new QLabel(statusBar);
    m_statusText->setObjectName("statusText");
    m_statusText->setIndent(2);
    // A long hint is clipped; it does not hold the window wide.
    m_statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // QStatusBar hides a widget added this way while it shows a temporary message. The status tips
    // swallowed in MainWindow::event would be such messages, so letting them through would cover
    // this text.
    statusBar->addWidget(m_statusText, 1);
    setStatusBar(statusBar);
}

void MainWindow::createLayout() {
    // The window may be made as small as the window manager allows: the controls are clipped.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMenuBar(m_menuBar);
    addToolBar(m_toolBar);

    auto* central = new QWidget;
    central->setObjectName("centralPanels");
    auto* panels = new QHBoxLayout(central);
    panels->setContentsMargins(0, 0, 0, 0);
    // No spacing from the layout: the space between the panels is m_panelGap's width alone.
    panels->setSpacing(0);
    panels->addWidget(m_inputPanel);
    panels->addWidget(m_panelGap);
    // The only stretch in the row, so extra width goes to the results page and the input panel
    // keeps its own.
    panels->addWidget(m_resultsPanel, 1);
    // The same action objects as in the File menu, so one caption, one shortcut and one connection
    // serve both places.
    m_resultsPanel->addPageActions({m_copyAction, m_forumCopyAction});
    setCentralWidget(central);
}

void MainWindow::createConnections() {
    // The hint line may outlive the window; with the window as receiver, Qt drops the connection
    // when the window is destroyed.
    connect(&m_hintLine, &HintLine::hintChanged, this, guard(this, &MainWindow::showHint));

    // Commands are connected at the action alone. The tool buttons trigger it directly and the
    // menu items through addMenuItem, so connecting an item here too would run the command twice.
    connect(m_calculateAction, &QAction::triggered, this, guard(this, &MainWindow::calculate));
    connect(m_correctAction, &QAction::triggered, this, guard(this, &MainWindow::correctMix));
    connect(m_clearAction, &QAction::triggered, this, guard(this, &MainWindow::clearResults));
    connect(m_printAction, &QAction::triggered, this, guard(this, &MainWindow::print));
    connect(m_sheetAction, &QAction::triggered, this, guard(this, &MainWindow::showMixingSheet));
    connect(m_copyAction, &QAction::triggered, this, guard(this, &MainWindow::copyReport));
    connect(m_forumCopyAction, &QAction::triggered, this, guard(this, &MainWindow::copyForForum));
    // Quitting goes through close(), so closeEvent saves the settings first and can keep the
    // window open.
    connect(m_quitAction, &QAction::triggered, this, guard(this, &MainWindow::quit));
    connect(m_optionsAction, &QAction::triggered, this, guard(this, &MainWindow::showOptions));
    connect(m_aboutAction, &QAction::triggered, this, guard(this, &MainWindow::showHelp));
    connect(m_guideAction, &QAction::triggered, this, guard(this, &MainWindow::showGuide));
    connect(m_resultsPanel, &ResultsPanel::creditActivated, this,
            guard(this, &MainWindow::mailAuthor));
    // The recipe signals go straight to m_recipeCommands, with the window as the receiver that
    // bounds the connection.
    connect(m_recipeMenu, &RecipeMenu::saveRequested, this,
            guard(&m_recipeCommands, &RecipeCommands::save));
    connect(m_recipeMenu, &RecipeMenu::deleteRequested, this,
            guard(&m_recipeCommands, &RecipeCommands::remove));
    connect(m_recipeMenu, &RecipeMenu::recipeChosen, this,
            guard(&m_recipeCommands, &RecipeCommands::load));

    connect(m_inputPanel, &InputPanel::quantityEdited, this,
            guard(this, &MainWindow::quantityEdited));
    connect(m_inputPanel, &InputPanel::percentEdited, this,
            guard(this, &MainWindow::percentEdited));
    // Edited percentages arrive here by way of the timer, not directly.
    connect(m_refreshTimer, &QTimer::timeout, this, guard(this, &MainWindow::refreshPreview));
}

} // namespace velimora
