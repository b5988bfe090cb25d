#pragma once

// The main window. Where its handlers lead:
//   calculate                      -> velimora::capturedQuantity, capturedInputs, calculationReport
//                                     (the page cleared first unless appending)
//   percentChanged, refreshPreview -> velimora::applyLimits, capturedQuantity, capturedInputs,
//                                     tubeBands (the preview)
//   print                          -> velimora::ApplicationPrinter (the run's printer, then the
//                                     page)
//   showHint                       <- velimora::HintLine (the control under the mouse, menu items)
// Every handler is connected through velimora::guard, so an error ends only that handler and
// shows the error box.

#include "MixTypes.h"
#include "PercentLimits.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QToolButton;

namespace velimora {
class ApplicationPrinter;
class CoolBar;
class Gauge;
class HintLine;
class LinkLabel;
class MaskEdit;
class PageView;
class Shape;
class SpinEdit;
class StatusBar;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // The hint line and the printer serve the whole run; the settings file is read when the
    // window is first shown and written whenever it closes.
    MainWindow(velimora::HintLine& hintLine, velimora::ApplicationPrinter& printer,
               QString settingsPath, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The inputs as last captured, and the options the options dialog edits.
    const velimora::MixInputs& inputs() const { return m_inputs; }
    velimora::MixOptions& options() { return m_options; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createInputPanel();
    void createResultsPanel();
    void createStatusBar();
    void createLayout();
    void createConnections();

    // Commands.
    void calculate();
    void clearResults();
    void print();
    void quit();
    void showOptions();
    void showHelp();
    void mailAuthor();

    // The live picture.
    void quantityChanged();
    void percentChanged(velimora::SpinEdit* field);
    void refreshPreview();
    velimora::LimitedPercents applyLimits();
    void updatePreview();

    void showHint();
    void focusQuantityOnFirstActivation();
    // Each field is read once: the percentage fields only for a quantity that is not blank, and
    // those the limits have just read are not read again.
    void captureInputs();
    void captureInputs(const std::string& quantityText,
                       const std::optional<velimora::LimitedPercents>& limited);

    // The settings file.
    void loadSettings();
    void saveSettings();
    void placeOuterRect(const QRect& outer);
    void fitPendingOuterRect();
    void fitRestoredPlacement();

    velimora::HintLine& m_hintLine;
    velimora::ApplicationPrinter& m_printer;
    const QString m_settingsPath;

    velimora::MixInputs m_inputs;
    velimora::MixOptions m_options;
    QPointer<velimora::SpinEdit> m_lastChanged; // the percentage field whose change came last
    bool m_activated = false;
    bool m_shown = false;
    QRect m_pendingOuterRect;  // the outer rectangle to reach once the window manager frames us
    QRect m_restoredOuterRect; // the outer rectangle to take when first restored from maximized
    QRect m_maximizedGeometry; // where the window manager last put the maximized window
    QElapsedTimer m_restoredSince;
    int m_restoreRequests = 0;
    bool m_settingsRefusalShown = false; // the last close told why the settings file is not saved

    QAction* m_quitAction = nullptr;
    QAction* m_calculateAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_optionsAction = nullptr;

    QMenuBar* m_menuBar = nullptr;
    QAction* m_aboutItem = nullptr;

    velimora::CoolBar* m_coolBar = nullptr;
    QToolButton* m_clearButton = nullptr;
    QToolButton* m_helpButton = nullptr;

    QFrame* m_inputPanel = nullptr;
    QWidget* m_panelGap = nullptr;
    QFrame* m_resultsPanel = nullptr;
    velimora::StatusBar* m_statusBar = nullptr;

    velimora::MaskEdit* m_quantityEdit = nullptr;
    velimora::SpinEdit* m_alcoholOilEdit = nullptr;
    velimora::SpinEdit* m_castorEdit = nullptr;
    velimora::SpinEdit* m_syntheticEdit = nullptr;
    velimora::SpinEdit* m_nitroEdit = nullptr;
    velimora::Gauge* m_castorGauge = nullptr;
    velimora::Gauge* m_syntheticGauge = nullptr;
    velimora::Gauge* m_nitroGauge = nullptr;

    // The test tube: the rest of the mix (the alcohol) and a band per component over it.
    velimora::Shape* m_alcoholBand = nullptr;
    velimora::Shape* m_castorBand = nullptr;
    velimora::Shape* m_syntheticBand = nullptr;
    velimora::Shape* m_nitroBand = nullptr;
    QLabel* m_tubeQuantityLabel = nullptr;

    velimora::PageView* m_resultsPage = nullptr;
    velimora::LinkLabel* m_creditLink = nullptr;

    QTimer* m_refreshTimer = nullptr; // one-shot refresh of the picture after a burst of edits
};

} // namespace velimora
