// The settings file: read when the window is first shown, written whenever it closes.
#include "MainWindow.h"

#include "EventGuard.h"
#include "IniFile.h"
#include "IniValues.h"
#include "MaskEdit.h"
#include "SpinEdit.h"
#include "StoredSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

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

    if (stored.maximized) {
        // Restoring gives the designed placement; its frame is known only once restored.
        m_restoredOuterRect = kDesignedOuterRect;
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        placeOuterRect(QRect(stored.left, stored.top, stored.width, stored.height));
    }
    m_options = stored.options;

    const bool quantityFits = stored.quantity >= 0 && stored.quantity <= kLargestQuantity;
    m_quantityEdit->setMaskedText(QString::number(quantityFits ? stored.quantity : 0));
    // Truncated toward zero and held within 32 bits; the fields clamp into their ranges.
    m_alcoholOilEdit->setValue(velimora::truncateToInt32(stored.alcoholOil));
    m_castorEdit->setValue(velimora::truncateToInt32(stored.castor));
    m_syntheticEdit->setValue(velimora::truncateToInt32(stored.synthetic));
    m_nitroEdit->setValue(velimora::truncateToInt32(stored.nitromethane));

    captureInputs();
}

void MainWindow::saveSettings() {
    // The folder may be the user's configuration folder, missing until the first save.
    QDir().mkpath(QFileInfo(m_settingsPath).absolutePath());

    velimora::StoredSettings stored;
    const QRect outer = windowHandle() ? windowHandle()->frameGeometry() : frameGeometry();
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
        stored.castor = m_castorEdit->value();
        stored.synthetic = m_syntheticEdit->value();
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

// The file's placement is the outer rectangle, frame and title bar included. The frame is known
// only once the window manager has framed the window, so the window is placed again when it is
// first exposed.
void MainWindow::placeOuterRect(const QRect& outer) {
    move(outer.topLeft());
    resize(outer.size());
    m_pendingOuterRect = outer;
    windowHandle()->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        m_pendingOuterRect.isValid() && windowHandle()->isExposed())
        velimora::guarded([this] { fitPendingOuterRect(); });
    return QWidget::eventFilter(watched, event);
}

// A window opened maximized takes the designed outer rectangle when first restored. Until the
// window manager has configured the restored window, Qt knows only the maximized window's frame
// and place. A window manager may also place anew a window whose size it is asked to change
// (openbox does, after the size has changed), so for a second after the restore the rectangle is
// asked for again whenever the window stands elsewhere, three times at most.
void MainWindow::fitRestoredPlacement() {
    if (!m_restoredOuterRect.isValid())
        return;
    QWindow* window = windowHandle();
    if (windowState() != Qt::WindowNoState) {
        if (windowState() == Qt::WindowMaximized)
            m_maximizedGeometry = window->geometry();
        return;
    }
    if (!m_maximizedGeometry.isValid() || window->geometry() == m_maximizedGeometry)
        return;
    if (!m_restoredSince.isValid())
        m_restoredSince.start();
    if (m_restoredSince.hasExpired(1000) || m_restoreRequests == 3) {
        m_restoredOuterRect = QRect();
        return;
    }
    if (window->frameGeometry() == m_restoredOuterRect)
        return;
    ++m_restoreRequests;
    // One request, on the window itself: the widget's own record may still be the maximized one.
    window->setGeometry(m_restoredOuterRect.marginsRemoved(window->frameMargins()));
}

void MainWindow::fitPendingOuterRect() {
    // Placed by the window itself: the widget's own record of the frame may still be stale.
    const QMargins frame = windowHandle()->frameMargins();
    resize(m_pendingOuterRect.size().shrunkBy(frame));
    windowHandle()->setPosition(m_pendingOuterRect.topLeft() + QPoint(frame.left(), frame.top()));
    m_pendingOuterRect = QRect();
    windowHandle()->removeEventFilter(this);
}

} // namespace velimora
