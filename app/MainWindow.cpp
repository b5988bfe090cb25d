// The main window's construction: its actions and menus, its bars and panels, where they stand,
// and the connections between them.
#include "MainWindow.h"

#include "EventGuard.h"
#include "Fonts.h"
#include "HintLine.h"
#include "Images.h"
#include "InputPanel.h"
#include "LinkLabel.h"
#include "MaskEdit.h"
#include "PageView.h"
#include "Pictures.h"
#include "ResultsPanel.h"
#include "SpinEdit.h"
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

// A menu item bound to an action: it shows the action's caption, hint and picture (without the
// tool bar's hot copy) and runs it.
QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption, QAction* action,
                     int image) {
    auto* item = menu->addAction(pictures::menuIcon(image), caption);
    item->setObjectName(name);
    item->setStatusTip(action->statusTip());
    QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    return item;
}

} // namespace

MainWindow::MainWindow(velimora::HintLine& hintLine, velimora::ApplicationPrinter& printer,
                       QString settingsPath, QWidget* parent)
    : QMainWindow(parent), m_hintLine(hintLine), m_printer(printer),
      m_settingsPath(std::move(settingsPath)) {
    setObjectName("mainWindow");
    setWindowTitle("Velimora");
    setWindowIcon(pictures::appIcon());
    setFont(velimora::pixelFont("Verdana", 11));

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
    m_printAction =
        makeAction(this, "printAction", "Stampa...", "Stampa la lista", pictures::kPrint);
    m_optionsAction =
        makeAction(this, "optionsAction", "Settings...", QString(), pictures::kOptions);
}

void MainWindow::createMenus() {
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName("menuBar");

    QMenu* fileMenu = m_menuBar->addMenu("&File");
    fileMenu->setObjectName("fileMenu");
    fileMenu->menuAction()->setStatusTip("Prepara una miscela");
    addMenuItem(fileMenu, "calculateItem", "&Calcola", m_calculateAction, pictures::kCalculate);
    addMenuItem(fileMenu, "printItem", "&Stampa...", m_printAction, pictures::kPrint);
    fileMenu->addSeparator()->setObjectName("fileSeparator");
    addMenuItem(fileMenu, "quitItem", "&Esci", m_quitAction, pictures::kQuit);

    QMenu* optionsMenu = m_menuBar->addMenu("&Opzioni");
    optionsMenu->setObjectName("optionsMenu");
    addMenuItem(optionsMenu, "optionsItem", "&Settings...", m_optionsAction, pictures::kOptions);

    QMenu* helpMenu = m_menuBar->addMenu("&Help");
    helpMenu->setObjectName("helpMenu");
    m_aboutItem = helpMenu->addAction(pictures::menuIcon(pictures::kAbout), "&About...");
    m_aboutItem->setObjectName("aboutItem");

    m_hintLine.watchMenuBar(m_menuBar);
}

void MainWindow::createToolBar() {
    m_toolBar = new velimora::TiledToolBar(this);
    m_toolBar->setObjectName("toolBar");
    m_toolBar->setPicture(velimora::pictures::pixmap(QStringLiteral(":/images/coolbar.png")));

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
    m_clearButton = makeButton("clearButton", 138);
    m_clearButton->setText("Pulisci");
    m_clearButton->setIcon(pictures::toolIcon(pictures::kClear));
    m_clearButton->setToolTip("Svuota la pagina dei risultati");
    makeButton("printButton", 203)->setDefaultAction(m_printAction);
    QToolButton* optionsButton = makeButton("optionsButton", 268);
    optionsButton->setDefaultAction(m_optionsAction);
    optionsButton->setToolTip("Parametrizza i dati di calcolo"); // its own, not the action's
    makeSeparator("helpSeparator", 333, 10);
    m_helpButton = makeButton("helpButton", 343);
    m_helpButton->setText("About...");
    m_helpButton->setIcon(pictures::toolIcon(pictures::kAbout));
    m_helpButton->setToolTip("Informazioni su Velimora");
}

void MainWindow::createPanels() {
    m_inputPanel = new velimora::InputPanel(this);
    // A 4-pixel gap between the two panels.
    m_panelGap = new QWidget(this);
    m_panelGap->setObjectName("panelGap");
    m_panelGap->setFixedWidth(4);
    m_resultsPanel = new velimora::ResultsPanel(this);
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
    using velimora::guard;
    connect(&m_hintLine, &velimora::HintLine::hintChanged, this,
            guard(this, &MainWindow::showHint));

    connect(m_calculateAction, &QAction::triggered, this, guard(this, &MainWindow::calculate));
    connect(m_printAction, &QAction::triggered, this, guard(this, &MainWindow::print));
    connect(m_quitAction, &QAction::triggered, this, guard(this, &MainWindow::quit));
    connect(m_optionsAction, &QAction::triggered, this, guard(this, &MainWindow::showOptions));
    connect(m_clearButton, &QToolButton::clicked, this, guard(this, &MainWindow::clearResults));
    connect(m_helpButton, &QToolButton::clicked, this, guard(this, &MainWindow::showHelp));
    connect(m_aboutItem, &QAction::triggered, this, guard(this, &MainWindow::showHelp));
    connect(m_resultsPanel->creditLink(), &velimora::LinkLabel::activated, this,
            guard(this, &MainWindow::mailAuthor));

    connect(m_inputPanel->quantityEdit(), &velimora::MaskEdit::changed, this,
            guard(this, &MainWindow::quantityChanged));
    for (velimora::SpinEdit* field :
         {m_inputPanel->castorEdit(), m_inputPanel->syntheticEdit(), m_inputPanel->nitroEdit()})
        connect(field, &velimora::SpinEdit::changed, this,
                guard(this, &MainWindow::percentChanged));
    connect(m_refreshTimer, &QTimer::timeout, this, guard(this, &MainWindow::refreshPreview));

    setTabOrder(m_inputPanel->quantityEdit(), m_inputPanel->alcoholOilEdit());
    setTabOrder(m_inputPanel->alcoholOilEdit(), m_inputPanel->castorEdit());
    setTabOrder(m_inputPanel->castorEdit(), m_inputPanel->syntheticEdit());
    setTabOrder(m_inputPanel->syntheticEdit(), m_inputPanel->nitroEdit());
    setTabOrder(m_inputPanel->nitroEdit(), m_resultsPanel->page());
}

} // namespace velimora
