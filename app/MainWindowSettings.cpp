// The settings file: read when the window is first shown, written whenever it closes.
#include "MainWindow.h"

#include "EventGuard.h"
#include "IniFile.h"
#include "IniValues.h"
#include "MaskEdit.h"
#include "SpinEdit.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

// The quantity field holds four digits; anything else stored there loads as the default.
constexpr int kLargestQuantity = 9999;

} // namespace

void MainWindow::loadSettings() {
    velimora::IniFile ini(m_settingsPath);

    if (ini.readBool("Form", "Maximized", false)) {
        // The designed placement stays the restored one.
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int top = ini.readInteger("Form", "Top", 10);
        const int left = ini.readInteger("Form", "Left", 10);
        const int height = ini.readInteger("Form", "Height", screen.height() * 5 / 6);
        const int width = ini.readInteger("Form", "Width", screen.width() * 5 / 6);
        placeOuterRect(QRect(left, top, width, height));
    }

    m_options.saveOnExit = ini.readBool("Opitons", "Loaded", true);
    m_options.append = ini.readBool("Options", "Aggiungi", false);
    m_options.maxOil = ini.readInteger("Options", "MaxOlio", 20);
    m_options.maxNitro = ini.readInteger("Options", "MaxNitro", 10);

    int quantity = ini.readInteger("Components", "Qta", 0);
    if (quantity < 0 || quantity > kLargestQuantity)
        quantity = 0;
    m_quantityEdit->setMaskedText(QString::number(quantity));

    // Truncated toward zero and held within 32 bits; the fields clamp into their ranges.
    const auto percent = [&ini](const char* key) {
        return velimora::truncateToInt32(ini.readFloat("Components", key, 0));
    };
    m_alcoholOilEdit->setValue(percent("Olio"));
    m_castorEdit->setValue(percent("Ricino"));
    m_syntheticEdit->setValue(percent("Sintetico"));
    m_nitroEdit->setValue(percent("Nitrometano"));

    captureInputs();
}

void MainWindow::saveSettings() {
    // The folder may be the user's configuration folder, missing until the first save.
    QDir().mkpath(QFileInfo(m_settingsPath).absolutePath());
    velimora::IniFile ini(m_settingsPath);

    const QRect outer = windowHandle() ? windowHandle()->frameGeometry() : frameGeometry();
    ini.writeInteger("Form", "Top", outer.top());
    ini.writeInteger("Form", "Left", outer.left());
    ini.writeInteger("Form", "Height", outer.height());
    ini.writeInteger("Form", "Width", outer.width());
    ini.writeBool("Opitons", "Loaded", m_options.saveOnExit);
    ini.writeBool("Form", "Maximized", isMaximized());
    if (!m_options.saveOnExit)
        return;

    ini.writeBool("Options", "Aggiungi", m_options.append);
    ini.writeInteger("Options", "MaxOlio", m_options.maxOil);
    ini.writeInteger("Options", "MaxNitro", m_options.maxNitro);
    // The quantity, the oil in the alcohol and the nitromethane as last captured; castor and
    // synthetic as their fields show them now.
    ini.writeInteger("Components", "Qta", m_inputs.quantity);
    ini.writeFloat("Components", "Olio", m_inputs.alcoholOil);
    ini.writeFloat("Components", "Ricino", m_castorEdit->value());
    ini.writeFloat("Components", "Sintetico", m_syntheticEdit->value());
    ini.writeFloat("Components", "Nitrometano", m_inputs.nitromethane);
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
