#include "MainWindow.h"

#include "EventGuard.h"
#include "Fonts.h"
#include "HintLine.h"
#include "Images.h"
#include "MaskEdit.h"
#include "SpinEdit.h"
#include "StatusBar.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

#include <utility>

namespace velimora {

MainWindow::MainWindow(velimora::HintLine& hintLine, velimora::ApplicationPrinter& printer,
                       QString settingsPath, QWidget* parent)
    : QWidget(parent), m_hintLine(hintLine), m_printer(printer),
      m_settingsPath(std::move(settingsPath)) {
    setObjectName("mainWindow");
    setWindowTitle("Velimora");
    setWindowIcon(pictures::appIcon());
    setFont(velimora::pixelFont("Verdana", 11));

    createActions();
    createMenus();
    createToolBar();
    createInputPanel();
    createResultsPanel();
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

void MainWindow::showHint() {
    m_statusBar->setSimpleText(m_hintLine.hint());
}

void MainWindow::focusQuantityOnFirstActivation() {
    m_quantityEdit->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::showEvent(QShowEvent* event) {
    // The first show reads the settings, before the window appears.
    if (!m_shown) {
        m_shown = true;
        velimora::guarded([this] { loadSettings(); });
    }
    QWidget::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A save the system refuses shows why, and the window stays open.
    bool saved = false;
    velimora::guarded([&] {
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
        velimora::guarded([this] { fitRestoredPlacement(); });
    }
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        velimora::guarded([this] { focusQuantityOnFirstActivation(); });
    }
    return QWidget::event(event);
}

} // namespace velimora
