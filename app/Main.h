#pragma once

// The main window. Where its handlers lead:
//   ActionCalcolaExecute      -> velimora::Calculate (clear unless appending, capture, report)
//   CSE...Change, Timer1Timer -> velimora::ApplyLimits, CaptureInputs, ComputeBands (the preview)
//   ActionStampaExecute       -> velimora::ApplicationPrinter (the run's printer, then the page)
//   ShowAppHint               <- velimora::THintLine (the control under the mouse, menu highlights)
// Every handler is connected through velimora::Guard, so an error ends only that handler and
// shows the error box.

#include "MixCalculation.h"
#include "MixTypes.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QToolButton;

namespace velimora {
class ApplicationPrinter;
class TCGauge;
class TCSpinEdit;
class TCoolBar;
class THintLine;
class TMaskEdit;
class TRichEdit;
class TShape;
class TStatusBar;
} // namespace velimora

class TForm1 : public QWidget, private velimora::MixFields {
    Q_OBJECT
public:
    explicit TForm1(velimora::THintLine& hintLine, QWidget* parent = nullptr);
    ~TForm1() override;

    velimora::TMixInputs FInputs;
    velimora::TMixOptions FOptions;

    // Controls, named as the window's designers know them.
    velimora::TCoolBar* CoolBar1 = nullptr;
    QWidget* ToolBar2 = nullptr;
    QFrame* Panel2 = nullptr;
    QWidget* Bevel1 = nullptr;
    QFrame* Panel1 = nullptr;
    velimora::TStatusBar* StatusBar1 = nullptr;

    QLabel* Label2 = nullptr;
    QFrame* Bevel2 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Bevel3 = nullptr;
    velimora::TMaskEdit* MEQta = nullptr;
    QLabel* Label6 = nullptr;
    velimora::TCSpinEdit* CSEOlioAlcool = nullptr;
    QLabel* Label8 = nullptr;
    velimora::TCSpinEdit* CSERicino = nullptr;
    QLabel* Label12 = nullptr;
    velimora::TCGauge* CGRicino = nullptr;
    velimora::TCSpinEdit* CSESintetico = nullptr;
    QLabel* Label13 = nullptr;
    velimora::TCGauge* CGSintetico = nullptr;
    velimora::TCSpinEdit* CSENitrometano = nullptr;
    QLabel* Label14 = nullptr;
    velimora::TCGauge* CGNitrometano = nullptr;
    velimora::TShape* S1 = nullptr;
    velimora::TShape* S2 = nullptr;
    velimora::TShape* S3 = nullptr;
    velimora::TShape* S4 = nullptr;
    velimora::TShape* Shape1 = nullptr;
    velimora::TShape* Shape2 = nullptr;
    QLabel* Label1 = nullptr;

    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    velimora::TRichEdit* RichEdit1 = nullptr;

    QTimer* Timer1 = nullptr;

    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QMenu* Opzioni1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Calcola1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Parametri1 = nullptr;
    QAction* About1 = nullptr;

    QAction* ActionEsci = nullptr;
    QAction* ActionCalcola = nullptr;
    QAction* ActionStampa = nullptr;
    QAction* ActionSettings = nullptr;

    QToolButton* ToolButton8 = nullptr;
    QToolButton* ToolButton9 = nullptr;
    QToolButton* ToolButton10 = nullptr;
    QToolButton* ToolButton11 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton12 = nullptr;

    // The printer chosen in this run, and the dialog that chooses it.
    std::unique_ptr<velimora::ApplicationPrinter> PrintDialog1;

    // Handlers.
    void FormCreate();
    void FormActivate();
    void ShowAppHint();
    void MEQtaChange();
    void CSERicinoChange(QObject* Sender);
    void CSESinteticoChange(QObject* Sender);
    void CSENitrometanoChange(QObject* Sender);
    void Timer1Timer();
    void ActionCalcolaExecute();
    void ActionStampaExecute();
    void ActionEsciExecute();
    void ActionSettingsExecute();
    void ToolButton10Click();
    void ToolButton12Click();
    void About1Click();
    void Label5Click();

    // Helper routines.
    void CaptureInputs();
    void ApplyLimits();
    void UpdateGraph();

protected:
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
    void createConnections();

    void PercentChanged(QObject* Sender);

    // What the calculation reads of the fields.
    std::string QuantityText() const override;
    velimora::PercentField& OlioAlcool() override;
    velimora::PercentField& Ricino() override;
    velimora::PercentField& Sintetico() override;
    velimora::PercentField& Nitrometano() override;

    velimora::THintLine& m_hintLine;
    QPointer<velimora::TCSpinEdit> FLastChanged;
    bool m_activated = false;
};

// The one main window of the run.
extern TForm1* Form1;
