#pragma once

// The main window: an InputPanel (the fields, the gauges and the tube) beside a ResultsPanel (the
// page), placed by a WindowPlacement. The form's rules are MixForm's; the window adapts widgets
// and events to it:
//   a field edited        -> MixForm::percentEdited, quantityEdited (the refresh timer started)
//   the refresh timer     -> MixForm::refresh -> InputPanel::showPreview, the status line
//   calculateAction       -> MixForm::calculate, onto the ResultsPanel
//   correctAction         -> FuelCorrectionDialog -> MixForm::appendCorrection, onto the page
//   printAction           -> ApplicationPrinter (the run's printer, then the page)
//   sheetAction           -> mixingSheet (model) -> MixingSheetPreview: print or save a PDF
//   copyAction, forumCopyAction -> the page's text to the clipboard (ReportCopy)
//   the first show, close -> the settings file, through MixForm::load and inputsToSave
//   the recipe menu       -> RecipeCommands: MixForm::fieldValues, load and limitCutNotice;
//                            the recipes (settings/Recipes), written into the file at once
//   guideAction (F1)      -> GuideWindow, kept open beside the window
//   hintChanged           <- HintLine (the control under the mouse, menu items)
// Every handler is connected through guard, so an error ends only that handler and shows the
// error box.

#include "MixFields.h"
#include "MixForm.h"
#include "QtTranslation.h"
#include "RecipeCommands.h"
#include "WindowPlacement.h"

#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTextDocument;
class QTimer;
class QToolButton;

namespace velimora {
class ApplicationPrinter;
class GuideWindow;
class HintLine;
class InputPanel;
class LanguageSwitcher;
class RecipeMenu;
class ResultsPanel;
class TiledToolBar;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The hint line, the printer and the language serve the whole run; the settings file is read
    // when the window is first shown and written whenever it closes.
    MainWindow(HintLine& hintLine, ApplicationPrinter& printer, LanguageSwitcher& languages,
               QString settingsPath, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The inputs as last captured, and the options the options dialog edits.
    const MixInputs& inputs() const { return m_form.inputs(); }
    MixOptions& options() { return m_form.options(); }
    WeightOptions& weightOptions() { return m_form.weightOptions(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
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
    void retranslate();
    // What the window shows of its own, not typed by the user, again in the language now in use.
    void languageChanged();
    // The interface's language, which orders the recipes' names.
    QLocale interfaceLocale() const;

    // Commands.
    void calculate();
    void correctMix();
    void clearResults();
    void print();
    void showMixingSheet();
    void copyReport();
    void copyForForum();
    // The results page to copy; none when it is empty, which the status line then says, and the
    // clipboard keeps what it held.
    const QTextDocument* pageToCopy();
    // A note on the status line until the next hint or refresh.
    void showNote(const QString& note);
    void quit();
    void showOptions();
    void showHelp();
    void showGuide();
    void mailAuthor();

    // The form's edits and the refresh they lead to.
    void quantityEdited();
    void percentEdited(PercentField field);
    void refreshPreview();

    void showHint();

    // The settings file, the window's placement included.
    void loadSettings();
    void saveSettings();

    HintLine& m_hintLine;
    ApplicationPrinter& m_printer;
    LanguageSwitcher& m_languages;
    const QString m_settingsPath;

    InputPanel* m_inputPanel = nullptr;
    ResultsPanel* m_resultsPanel = nullptr;
    QtTranslation m_language;
    MixForm m_form;
    RecipeCommands m_recipeCommands; // the recipe menu's commands, on the form and the file

    bool m_activated = false;
    bool m_shown = false;
    WindowPlacement m_placement{*this};  // the settings file's outer rectangle
    bool m_settingsRefusalShown = false; // the last close told why the settings file is not saved

    QAction* m_quitAction = nullptr;
    QAction* m_calculateAction = nullptr;
    QAction* m_correctAction = nullptr; // in the menu only: the tool bar stays as it is
    QAction* m_clearAction = nullptr;
    QAction* m_printAction = nullptr;
    // In the File menu, without pictures; the copies also in the page's context menu.
    QAction* m_sheetAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_forumCopyAction = nullptr;
    QAction* m_optionsAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_guideAction = nullptr; // the help menu's first item, on F1

    QMenuBar* m_menuBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_optionsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    // The menu's own items for the actions (see addMenuItem).
    QAction* m_calculateItem = nullptr;
    QAction* m_correctItem = nullptr;
    QAction* m_printItem = nullptr;
    QAction* m_quitItem = nullptr;
    QAction* m_optionsItem = nullptr;
    QAction* m_aboutItem = nullptr;

    RecipeMenu* m_recipeMenu = nullptr;
    TiledToolBar* m_toolBar = nullptr;
    QToolButton* m_optionsButton = nullptr;
    QToolButton* m_helpButton = nullptr;
    QWidget* m_panelGap = nullptr;
    QLabel* m_statusText = nullptr;     // the status bar's one text, across its whole width
    bool m_statusShowsOilTotal = false; // written last by the refresh, not by a hint

    QPointer<GuideWindow> m_guide; // made when first asked for

    QTimer* m_refreshTimer = nullptr; // one refresh of the picture after a burst of edits
};

} // namespace velimora
