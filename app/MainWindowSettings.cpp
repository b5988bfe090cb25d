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

namespace velimora {

namespace {

// The quantity field holds four digits; anything else stored there loads as the default.
constexpr int kLargestQuantity = 9999;

} // namespace

void MainWindow::loadSettings() {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const velimora::StoredSettings stored =
        velimora::readStoredSettings(velimora::IniFile(m_settingsPath), screen);

    if (stored.maximized) {
        // The designed placement stays the restored one.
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
    velimora::writeStoredSettings(ini, stored);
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

void MainWindow::fitPendingOuterRect() {
    // Placed by the window itself: the widget's own record of the frame may still be stale.
    const QMargins frame = windowHandle()->frameMargins();
    resize(m_pendingOuterRect.size().shrunkBy(frame));
    windowHandle()->setPosition(m_pendingOuterRect.topLeft() + QPoint(frame.left(), frame.top()));
    m_pendingOuterRect = QRect();
    windowHandle()->removeEventFilter(this);
}

} // namespace velimora
