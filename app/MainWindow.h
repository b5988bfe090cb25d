#pragma once

// The main window: an InputPanel (the fields, the gauges and the tube) beside a ResultsPanel (the
// page), placed by a WindowPlacement. Where its handlers lead:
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
#include "WindowPlacement.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>

#include <optional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QToolButton;

namespace velimora {
class ApplicationPrinter;
class HintLine;
class InputPanel;
class ResultsPanel;
class SpinEdit;
class TiledToolBar;

class MainWindow : public QMainWindow {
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
    // No menu of tool bars to show or hide: there is one, and it stays.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createPanels();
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

    // The settings file, the window's placement included.
    void loadSettings();
    void saveSettings();

    velimora::HintLine& m_hintLine;
    velimora::ApplicationPrinter& m_printer;
    const QString m_settingsPath;

    velimora::MixInputs m_inputs;
    velimora::MixOptions m_options;
    QPointer<velimora::SpinEdit> m_lastChanged; // the percentage field whose change came last
    bool m_activated = false;
    bool m_shown = false;
    velimora::WindowPlacement m_placement{*this}; // the settings file's outer rectangle
    bool m_settingsRefusalShown = false; // the last close told why the settings file is not saved

    QAction* m_quitAction = nullptr;
    QAction* m_calculateAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_optionsAction = nullptr;

    QMenuBar* m_menuBar = nullptr;
    QAction* m_aboutItem = nullptr;

    velimora::TiledToolBar* m_toolBar = nullptr;
    QToolButton* m_clearButton = nullptr;
    QToolButton* m_helpButton = nullptr;

    velimora::InputPanel* m_inputPanel = nullptr;
    QWidget* m_panelGap = nullptr;
    velimora::ResultsPanel* m_resultsPanel = nullptr;
    QLabel* m_statusText = nullptr; // the status bar's one text, across its whole width

    QTimer* m_refreshTimer = nullptr; // one-shot refresh of the picture after a burst of edits
};

} // namespace velimora
