// The main window's commands, and how they read the fields.
#include "MainWindow.h"

#include "BuildInfo.h"
#include "HelpWindow.h"
#include "InputPanel.h"
#include "MailLink.h"
#include "MaskEdit.h"
#include "MixCalculation.h"
#include "OptionsDialog.h"
#include "PageView.h"
#include "Printing.h"
#include "ResultsPanel.h"
#include "SpinEdit.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velimora {

void MainWindow::captureInputs() {
    captureInputs(m_inputPanel->quantityEdit()->text().toStdString(), std::nullopt);
}

void MainWindow::captureInputs(const std::string& quantityText,
                               const std::optional<velimora::LimitedPercents>& limited) {
    const std::optional<std::int32_t> quantity = velimora::capturedQuantity(quantityText);
    if (!quantity)
        return;
    // Read in the order of the report; a text that is no number is put back to 0 as it is read.
    velimora::PercentValues percents;
    percents.alcoholOil = m_inputPanel->alcoholOilEdit()->value();
    if (limited) {
        percents.castor = limited->castor;
        percents.synthetic = limited->synthetic;
        percents.nitromethane = limited->nitromethane;
    } else {
        percents.castor = m_inputPanel->castorEdit()->value();
        percents.synthetic = m_inputPanel->syntheticEdit()->value();
        percents.nitromethane = m_inputPanel->nitroEdit()->value();
    }
    m_inputs = velimora::capturedInputs(*quantity, percents);
}

void MainWindow::calculate() {
    // An error ends the command where it occurs: the page stays cleared, and of a report the page
    // cannot take, the lines before stay.
    if (!m_options.append)
        m_resultsPanel->page()->clearPage();
    const std::string quantityText = m_inputPanel->quantityEdit()->text().toStdString();
    captureInputs(quantityText, std::nullopt);
    for (const velimora::ReportLine& line : velimora::calculationReport(m_inputs, quantityText))
        m_resultsPanel->page()->appendLine(line);
}

void MainWindow::clearResults() {
    m_resultsPanel->page()->clearPage();
}

void MainWindow::print() {
    m_printer.print(*m_resultsPanel->page()->document(), this);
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
