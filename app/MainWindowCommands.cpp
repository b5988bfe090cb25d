// The main window's actions, menu and commands.
#include "MainWindow.h"

#include "BuildInfo.h"
#include "EventGuard.h"
#include "HelpWindow.h"
#include "HintLine.h"
#include "Images.h"
#include "LinkLabel.h"
#include "MailLink.h"
#include "MaskEdit.h"
#include "MixCalculation.h"
#include "OptionsDialog.h"
#include "PageView.h"
#include "Printing.h"
#include "SpinEdit.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include <cstdint>
#include <optional>
#include <string>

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
    connect(m_creditLink, &velimora::LinkLabel::activated, this,
            guard(this, &MainWindow::mailAuthor));

    connect(m_quantityEdit, &velimora::MaskEdit::changed, this,
            guard(this, &MainWindow::quantityChanged));
    for (velimora::SpinEdit* field : {m_castorEdit, m_syntheticEdit, m_nitroEdit})
        connect(field, &velimora::SpinEdit::changed, this,
                guard(this, &MainWindow::percentChanged));
    connect(m_refreshTimer, &QTimer::timeout, this, guard(this, &MainWindow::refreshPreview));

    setTabOrder(m_quantityEdit, m_alcoholOilEdit);
    setTabOrder(m_alcoholOilEdit, m_castorEdit);
    setTabOrder(m_castorEdit, m_syntheticEdit);
    setTabOrder(m_syntheticEdit, m_nitroEdit);
    setTabOrder(m_nitroEdit, m_resultsPage);
}

void MainWindow::captureInputs() {
    captureInputs(m_quantityEdit->text().toStdString(), std::nullopt);
}

void MainWindow::captureInputs(const std::string& quantityText,
                               const std::optional<velimora::LimitedPercents>& limited) {
    const std::optional<std::int32_t> quantity = velimora::capturedQuantity(quantityText);
    if (!quantity)
        return;
    // Read in the order of the report; a text that is no number is put back to 0 as it is read.
    velimora::PercentValues percents;
    percents.alcoholOil = m_alcoholOilEdit->value();
    if (limited) {
        percents.castor = limited->castor;
        percents.synthetic = limited->synthetic;
        percents.nitromethane = limited->nitromethane;
    } else {
        percents.castor = m_castorEdit->value();
        percents.synthetic = m_syntheticEdit->value();
        percents.nitromethane = m_nitroEdit->value();
    }
    m_inputs = velimora::capturedInputs(*quantity, percents);
}

void MainWindow::calculate() {
    // An error ends the command where it occurs: the page stays cleared, and of a report the page
    // cannot take, the lines before stay.
    if (!m_options.append)
        m_resultsPage->clearPage();
    const std::string quantityText = m_quantityEdit->text().toStdString();
    captureInputs(quantityText, std::nullopt);
    for (const velimora::ReportLine& line : velimora::calculationReport(m_inputs, quantityText))
        m_resultsPage->appendLine(line);
}

void MainWindow::clearResults() {
    m_resultsPage->clearPage();
}

void MainWindow::print() {
    m_printer.print(*m_resultsPage->document(), this);
}

void MainWindow::quit() {
    close();
}

void MainWindow::mailAuthor() {
    velimora::openMailLink(velimora::buildInfo::kCreditMail);
}

void MainWindow::showHelp() {
    velimora::showHelpWindow(this);
}

void MainWindow::showOptions() {
    velimora::showOptionsDialog(this, m_options);
}

} // namespace velimora
