// What the window does as it is shown, activated, placed and closed, and with the hints.
#include "MainWindow.h"

#include "EventGuard.h"
#include "HintLine.h"
#include "InputPanel.h"
#include "MaskEdit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>

namespace velimora {

void MainWindow::showHint() {
    m_statusText->setText(m_hintLine.hint());
}

void MainWindow::focusQuantityOnFirstActivation() {
    m_inputPanel->quantityEdit()->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::showEvent(QShowEvent* event) {
    // The first show reads the settings, before the window appears.
    if (!m_shown) {
        m_shown = true;
        velimora::guarded([this] { loadSettings(); });
    }
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A save the system refuses shows why, and the window stays open. The save may wait a moment
    // for another program saving in the same folder: the cursor says so, and is back before the
    // box shows.
    bool saved = false;
    velimora::guarded([&] {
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
        velimora::guarded([this] { m_placement.fitRestoredPlacement(); });
    }
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        velimora::guarded([this] { focusQuantityOnFirstActivation(); });
    }
    return QMainWindow::event(event);
}

} // namespace velimora
