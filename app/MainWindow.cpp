// The main window's construction: its actions and menus, its bars and panels, where they stand,
// and the connections between them.
#include "MainWindow.h"

#include "EventGuard.h"
#include "Fonts.h"
#include "HintLine.h"
#include "InputPanel.h"
#include "Pictures.h"
#include "ResultsPanel.h"
#include "TiledToolBar.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace velimora {

namespace {

QAction* makeAction(QObject* parent, const char* name, const QString& caption, const QString& hint,
                    int image) {
    auto* action = new QAction(pictures::toolIcon(image), caption, parent);
    action->setObjectName(name);
    action->setIconText(caption); // Qt would drop the "..." under the tool bar's pictures
    // The hint shows as tooltip over tool buttons and in the status line over menu items.
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

// A menu item that runs an action and shows its caption, hint and picture, the picture without
// the tool bar's hot copy: a highlighted menu item asks for the active picture, and an item of
// its own keeps the action's hot picture out of the menu.
QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption, QAction* action,
                     int image) {
    auto* item = menu->addAction(pictures::menuIcon(image), caption);
    item->setObjectName(name);
    item->setStatusTip(action->statusTip());
    QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    return item;
}

} // namespace

MainWindow::MainWindow(HintLine& hintLine, ApplicationPrinter& printer, QString settingsPath,
                       QWidget* parent)
    : QMainWindow(parent), m_hintLine(hintLine), m_printer(printer),
      m_settingsPath(std::move(settingsPath)), m_inputPanel(new InputPanel(this)),
      m_resultsPanel(new ResultsPanel(this)), m_form(*m_inputPanel, m_language) {
    setObjectName("mainWindow");
    setWindowTitle("Velimora");
    setWindowIcon(pictures::appIcon());
    setFont(pixelFont("Verdana", 11));

    createActions();
    createMenus();
    createToolBar();
    createPanels();
    createStatusBar();
    createLayout();

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName("refreshTimer");
    m_refreshTimer->setInterval(10);

    // Designed placement: a client area of 888 x 637 below the menu bar.
    move(194, 110);
    resize(888, 637 + m_menuBar->sizeHint().height());

    // Handlers are attached once the controls hold their designed values, so building the
    // window raises no change events.
    createConnections();
}

MainWindow::~MainWindow() = default;

void MainWindow::createActions() {
    m_quitAction = makeAction(this, "quitAction", "Esci", "Esci da Velimora", pictures::kQuit);
    m_calculateAction =
        makeAction(this, "calculateAction", "Calcola", "Prepara una miscela", pictures::kCalculate);
    m_correctAction = new QAction(this);
    m_correctAction->setObjectName("correctAction");
    m_correctAction->setText(tr("Correggi una miscela..."));
    m_correctAction->setStatusTip(
        tr("Corregge una miscela che hai già: cosa aggiungere per avere quella che vuoi"));
    m_clearAction = makeAction(this, "clearAction", "Pulisci", "Svuota la pagina dei risultati",
                               pictures::kClear);
    m_printAction =
        makeAction(this, "printAction", "Stampa...", "Stampa la lista", pictures::kPrint);
    m_optionsAction =
        makeAction(this, "optionsAction", "Settings...", QString(), pictures::kOptions);
    // No hint in the menu; the tool button has its own.
    m_aboutAction = makeAction(this, "aboutAction", "About...", QString(), pictures::kAbout);
}

void MainWindow::createMenus() {
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName("menuBar");

    QMenu* fileMenu = m_menuBar->addMenu("&File");
    fileMenu->setObjectName("fileMenu");
    fileMenu->menuAction()->setStatusTip("Prepara una miscela");
    addMenuItem(fileMenu, "calculateItem", "&Calcola", m_calculateAction, pictures::kCalculate);
    QAction* correctItem = fileMenu->addAction(tr("Co&rreggi una miscela..."));
    correctItem->setObjectName("correctItem");
    correctItem->setStatusTip(m_correctAction->statusTip());
    connect(correctItem, &QAction::triggered, m_correctAction,
            [this] { m_correctAction->trigger(); });
    addMenuItem(fileMenu, "printItem", "&Stampa...", m_printAction, pictures::kPrint);
    fileMenu->addSeparator()->setObjectName("fileSeparator");
    addMenuItem(fileMenu, "quitItem", "&Esci", m_quitAction, pictures::kQuit);

    QMenu* optionsMenu = m_menuBar->addMenu("&Opzioni");
    optionsMenu->setObjectName("optionsMenu");
    addMenuItem(optionsMenu, "optionsItem", "&Settings...", m_optionsAction, pictures::kOptions);

    QMenu* helpMenu = m_menuBar->addMenu("&Help");
    helpMenu->setObjectName("helpMenu");
    addMenuItem(helpMenu, "aboutItem", "&About...", m_aboutAction, pictures::kAbout);

    m_hintLine.watchMenuBar(m_menuBar);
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
        button->setGeometry(left, 0, 65, 36);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setIconSize({16, 16});
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    auto makeSeparator = [toolBar](const char* name, int left, int width) {
        auto* separator = new QFrame(toolBar);
        separator->setObjectName(name);
        separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        separator->setGeometry(left, 2, width, 32);
    };

    makeButton("quitButton", 0)->setDefaultAction(m_quitAction);
    makeSeparator("quitSeparator", 65, 8);
    makeButton("calculateButton", 73)->setDefaultAction(m_calculateAction);
    makeButton("clearButton", 138)->setDefaultAction(m_clearAction);
    makeButton("printButton", 203)->setDefaultAction(m_printAction);
    QToolButton* optionsButton = makeButton("optionsButton", 268);
    optionsButton->setDefaultAction(m_optionsAction);
    optionsButton->setToolTip("Parametrizza i dati di calcolo"); // its own, not the action's
    makeSeparator("helpSeparator", 333, 10);
    QToolButton* helpButton = makeButton("helpButton", 343);
    helpButton->setDefaultAction(m_aboutAction);
    helpButton->setToolTip("Informazioni su Velimora"); // its own: the menu item has none
}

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
    panels->setSpacing(0);
    panels->addWidget(m_inputPanel);
    panels->addWidget(m_panelGap);
    panels->addWidget(m_resultsPanel, 1);
    setCentralWidget(central);
}

void MainWindow::createConnections() {
    connect(&m_hintLine, &HintLine::hintChanged, this, guard(this, &MainWindow::showHint));

    connect(m_calculateAction, &QAction::triggered, this, guard(this, &MainWindow::calculate));
    connect(m_correctAction, &QAction::triggered, this, guard(this, &MainWindow::correctMix));
    connect(m_clearAction, &QAction::triggered, this, guard(this, &MainWindow::clearResults));
    connect(m_printAction, &QAction::triggered, this, guard(this, &MainWindow::print));
    connect(m_quitAction, &QAction::triggered, this, guard(this, &MainWindow::quit));
    connect(m_optionsAction, &QAction::triggered, this, guard(this, &MainWindow::showOptions));
    connect(m_aboutAction, &QAction::triggered, this, guard(this, &MainWindow::showHelp));
    connect(m_resultsPanel, &ResultsPanel::creditActivated, this,
            guard(this, &MainWindow::mailAuthor));

    connect(m_inputPanel, &InputPanel::quantityEdited, this,
            guard(this, &MainWindow::quantityEdited));
    connect(m_inputPanel, &InputPanel::percentEdited, this,
            guard(this, &MainWindow::percentEdited));
    connect(m_refreshTimer, &QTimer::timeout, this, guard(this, &MainWindow::refreshPreview));
}

} // namespace velimora
