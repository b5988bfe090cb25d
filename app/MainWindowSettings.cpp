// The settings file: read when the window is first shown, written whenever it closes.
#include "MainWindow.h"

#include "IniFile.h"
#include "IniValues.h"
#include "InputPanel.h"
#include "MaskEdit.h"
#include "SpinEdit.h"
#include "StoredSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <string>
#include <utility>

namespace velimora {

namespace {

// The quantity field holds four digits; anything else stored there loads as the default.
constexpr int kLargestQuantity = 9999;

// The designed outer rectangle, which a window opened maximized takes when first restored.
constexpr QRect kDesignedOuterRect(194, 110, 896, 683);

} // namespace

void MainWindow::loadSettings() {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const velimora::StoredSettings stored =
        velimora::readStoredSettings(velimora::IniFile(m_settingsPath), screen);

    // Restoring a window opened maximized gives the designed placement.
    if (stored.maximized)
        m_placement.maximize(kDesignedOuterRect);
    else
        m_placement.placeOuterRect(QRect(stored.left, stored.top, stored.width, stored.height));
    m_options = stored.options;

    const bool quantityFits = stored.quantity >= 0 && stored.quantity <= kLargestQuantity;
    m_inputPanel->quantityEdit()->setMaskedText(
        QString::number(quantityFits ? stored.quantity : 0));
    // Truncated toward zero and held within 32 bits; the fields clamp into their ranges.
    m_inputPanel->alcoholOilEdit()->setValue(velimora::truncateToInt32(stored.alcoholOil));
    m_inputPanel->castorEdit()->setValue(velimora::truncateToInt32(stored.castor));
    m_inputPanel->syntheticEdit()->setValue(velimora::truncateToInt32(stored.synthetic));
    m_inputPanel->nitroEdit()->setValue(velimora::truncateToInt32(stored.nitromethane));

    captureInputs();
}

void MainWindow::saveSettings() {
    // The folder may be the user's configuration folder, missing until the first save.
    QDir().mkpath(QFileInfo(m_settingsPath).absolutePath());

    velimora::StoredSettings stored;
    const QRect outer = m_placement.outerRect();
    stored.top = outer.top();
    stored.left = outer.left();
    stored.height = outer.height();
    stored.width = outer.width();
    stored.maximized = isMaximized();
    stored.options = m_options;
    // Read only when they are saved: reading a field whose text is no number resets it.
    if (m_options.saveOnExit) {
        // The quantity, the oil in the alcohol and the nitromethane as last captured; castor and
        // synthetic as their fields show them now.
        stored.quantity = m_inputs.quantity;
        stored.alcoholOil = m_inputs.alcoholOil;
        stored.castor = m_inputPanel->castorEdit()->value();
        stored.synthetic = m_inputPanel->syntheticEdit()->value();
        stored.nitromethane = m_inputs.nitromethane;
    }
    velimora::IniFile ini(m_settingsPath);
    const bool refusalShown = std::exchange(m_settingsRefusalShown, false);
    try {
        velimora::writeStoredSettings(ini, stored);
    } catch (const velimora::IniRefusedError& e) {
        // The system would take the file, we do not: that must not keep the user from closing.
        if (refusalShown)
            return;
        m_settingsRefusalShown = true;
        throw velimora::IniRefusedError(std::string(e.what()) +
                                        ". Close the window again to exit without saving the "
                                        "settings");
    }
}

} // namespace velimora
