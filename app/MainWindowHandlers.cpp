// What the main window does for its commands and the form's edits, and for the events of its life:
// shown, activated, placed and closed, with the settings file read and written there.
#include "MainWindow.h"

#include "BuildInfo.h"
#include "EventGuard.h"
#include "FuelCorrectionDialog.h"
#include "GuideWindow.h"
#include "HelpWindow.h"
#include "HintLine.h"
#include "IniFile.h"
#include "IniValues.h"
#include "InputPanel.h"
#include "LanguageSwitcher.h"
#include "MailLink.h"
#include "MixingSheet.h"
#include "MixingSheetPreview.h"
#include "OptionsDialog.h"
#include "Printing.h"
#include "ReportCopy.h"
#include "ResultsPanel.h"
#include "StoredSettings.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QScopeGuard>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velimora {

namespace {

// The designed outer rectangle, which a window opened maximized takes when first restored.
constexpr QRect kDesignedOuterRect(194, 110, 896, 683);

} // namespace

// --- Commands ------------------------------------------------------------------------------------

void MainWindow::calculate() {
    m_form.calculate(*m_resultsPanel);
}

void MainWindow::correctMix() {
    showFuelCorrectionDialog(this, m_form, *m_resultsPanel);
}

void MainWindow::clearResults() {
    m_resultsPanel->clearPage();
}

void MainWindow::print() {
    m_printer.print(m_resultsPanel->document(), this);
}

void MainWindow::showMixingSheet() {
    const QDate today = QDate::currentDate();
    const MixingSheet sheet = mixingSheet(
        m_form.inputs(), m_form.typedQuantity(), m_form.weightOptions(),
        interfaceLocale().toString(today, QLocale::LongFormat).toStdString(), m_language);
    const QString saved = velimora::showMixingSheet(this, sheet, today, m_printer);
    if (!saved.isEmpty())
        showNote(tr("Scheda salvata in %1").arg(QDir::toNativeSeparators(saved)));
}

const QTextDocument* MainWindow::pageToCopy() {
    const QTextDocument& page = m_resultsPanel->document();
    if (!page.isEmpty())
        return &page;
    showNote(tr("La pagina dei risultati è vuota: niente da copiare"));
    return nullptr;
}

void MainWindow::copyReport() {
    if (const QTextDocument* page = pageToCopy()) {
        QGuiApplication::clipboard()->setMimeData(reportMimeData(*page).release());
        showNote(tr("Rapporto copiato negli appunti"));
    }
}

void MainWindow::copyForForum() {
    if (const QTextDocument* page = pageToCopy()) {
        QGuiApplication::clipboard()->setText(forumText(*page));
        showNote(tr("Rapporto copiato negli appunti tra [code] e [/code], per un forum"));
    }
}

void MainWindow::showNote(const QString& note) {
    m_statusText->setText(note);
    m_statusShowsOilTotal = false;
}

void MainWindow::quit() {
    close();
}

void MainWindow::mailAuthor() {
    openMailLink(buildInfo::kCreditMail);
}

void MainWindow::showHelp() {
    showHelpWindow(this);
}

void MainWindow::showGuide() {
    // One guide, kept open beside the window while the user follows it.
    if (!m_guide)
        m_guide = new GuideWindow(this, [this] { return m_languages.current(); });
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

void MainWindow::showOptions() {
    const UnitSystem before = m_form.options().units;
    showOptionsDialog(this, m_form.options(), m_form.weightOptions(), m_languages);
    if (m_form.options().units == before)
        return;
    const std::string notice = m_form.unitsChanged(before);
    refreshPreview();
    if (!notice.empty())
        QMessageBox::information(this, QCoreApplication::applicationName(),
                                 QString::fromStdString(notice));
}

// --- The form's edits ----------------------------------------------------------------------------

void MainWindow::quantityEdited() {
    m_inputPanel->showQuantityCaption(m_form.quantityEdited());
}

void MainWindow::percentEdited(PercentField field) {
    // One refresh covers a whole burst of edits: a running timer is not restarted.
    if (m_form.percentEdited(field) && !m_refreshTimer->isActive())
        m_refreshTimer->start();
}

void MainWindow::refreshPreview() {
    // Off when the refresh ends, also by an error: the timer is off before the error box shows,
    // so a failing refresh reports once. The changes the limits make find it on and start no
    // second refresh.
    const auto switchOff = qScopeGuard([this] { m_refreshTimer->stop(); });
    const MixPreview preview = m_form.refresh();
    m_inputPanel->showPreview(preview);
    // A quantity the field does not take says so where the oil total would be.
    if (!preview.quantityProblem.empty()) {
        m_statusText->setText(QString::fromStdString(preview.quantityProblem));
        m_statusShowsOilTotal = false;
        return;
    }
    m_statusText->setText(QString::fromStdString(preview.oilTotal));
    m_statusShowsOilTotal = true;
}

// --- Events --------------------------------------------------------------------------------------

void MainWindow::showHint() {
    m_statusText->setText(m_hintLine.hint());
    m_statusShowsOilTotal = false;
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        guarded([this] { languageChanged(); });
    QMainWindow::changeEvent(event);
}

void MainWindow::languageChanged() {
    retranslate();
    m_inputPanel->showQuantityCaption(m_form.quantityEdited());
    m_inputPanel->describeTube(m_form.tubeDescription());
    if (m_statusShowsOilTotal)
        m_statusText->setText(QString::fromStdString(m_form.oilTotal()));
}

QLocale MainWindow::interfaceLocale() const {
    return QLocale(m_languages.current());
}

void MainWindow::showEvent(QShowEvent* event) {
    // The first show reads the settings, before the window appears.
    if (!m_shown) {
        m_shown = true;
        guarded([this] { loadSettings(); });
    }
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A save the system refuses shows why, and the window stays open. The save may wait a moment
    // for another program saving in the same folder: the cursor says so, and is back before the
    // box shows.
    bool saved = false;
    guarded([&] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        saveSettings();
        saved = true;
    });
    event->setAccepted(saved);
}

bool MainWindow::event(QEvent* event) {
    // The status line belongs to the hint line and the preview; Qt's own status tips stay out.
    if (event->type() == QEvent::StatusTip)
        return true;
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Move ||
        event->type() == QEvent::Resize) {
        guarded([this] { m_placement.fitRestoredPlacement(); });
    }
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        guarded([this] { m_inputPanel->focusQuantity(); });
    }
    return QMainWindow::event(event);
}

// --- The settings file ---------------------------------------------------------------------------

void MainWindow::loadSettings() {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const StoredSettings stored =
        readStoredSettings(IniFile(m_settingsPath), screen, m_languages.rule());

    // Restoring a window opened maximized gives the designed placement.
    if (stored.maximized)
        m_placement.maximize(kDesignedOuterRect);
    else
        m_placement.placeOuterRect(QRect(stored.left, stored.top, stored.width, stored.height));
    m_form.options() = stored.options;
    m_form.unitsChanged(UnitSystem::Millilitres);
    m_languages.use(QString::fromStdString(stored.language));
    m_form.weightOptions() = stored.weights;
    // Stored as numbers with decimals: truncated toward zero and held within 32 bits.
    m_form.load(stored.quantity,
                {truncateToInt32(stored.alcoholOil), truncateToInt32(stored.castor),
                 truncateToInt32(stored.synthetic), truncateToInt32(stored.nitromethane)});
}

void MainWindow::saveSettings() {
    // The folder may be the user's configuration folder, missing until the first save.
    QDir().mkpath(QFileInfo(m_settingsPath).absolutePath());

    StoredSettings stored;
    const QRect outer = m_placement.outerRect();
    stored.top = outer.top();
    stored.left = outer.left();
    stored.height = outer.height();
    stored.width = outer.width();
    stored.positionKnown = m_placement.positionKnown();
    stored.maximized = isMaximized();
    stored.options = m_form.options();
    stored.language = m_languages.current().toStdString();
    stored.weights = m_form.weightOptions();
    // Read only when they are saved: reading a field whose text is no number resets it.
    if (stored.options.saveOnExit) {
        const SavedInputs inputs = m_form.inputsToSave();
        stored.quantity = inputs.quantity;
        stored.alcoholOil = inputs.alcoholOil;
        stored.castor = inputs.castor;
        stored.synthetic = inputs.synthetic;
        stored.nitromethane = inputs.nitromethane;
    }
    IniFile ini(m_settingsPath);
    const bool refusalShown = std::exchange(m_settingsRefusalShown, false);
    try {
        writeStoredSettings(ini, stored, m_languages.rule());
    } catch (const IniRefusedError& e) {
        // The system would take the file, we do not: that must not keep the user from closing.
        if (refusalShown)
            return;
        m_settingsRefusalShown = true;
        throw IniRefusedError(std::string(e.what()) +
                              ". Close the window again to exit without saving the "
                              "settings");
    }
}

} // namespace velimora
