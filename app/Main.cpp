/*
 * Puts the main window together, routes its events to handlers and hands its input fields to the
 * calculation. The constructor creates the actions before the menus and tool bar that use them,
 * and connects the handlers once the controls and the timer exist. Hints arrive by signal, while
 * the first activation and clicks on the credit line come through the event overrides.
 * CaptureInputs() passes the window itself, whose private overrides supply the quantity text and
 * the percent fields.
 */
#include "Main.h"

#include "EventGuard.h"
#include "Fonts.h"
#include "HintLine.h"
#include "Images.h"
#include "Printing.h"
#include "TCSpinEdit.h"
#include "TCoolBar.h"
#include "TMaskEdit.h"
#include "TRichEdit.h"
#include "TStatusBar.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

TForm1* Form1 = nullptr;

TForm1::TForm1(velimora::THintLine& hintLine, QWidget* parent)
    : QWidget(parent), m_hintLine(hintLine) {
    images::Load();
    setObjectName("Form1");
    setWindowTitle("Velimora");
    setWindowIcon(images::AppIcon());
    setFont(velimora::PixelFont("Verdana", 11));

    createActions();
    createMenus();
    createToolBar();
    createInputPanel();
    createResultsPanel();
    createStatusBar();

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(Panel2);
    middle->addWidget(Bevel1);
    middle->addWidget(Panel1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(CoolBar1);
    layout->addLayout(middle, 1);
    layout->addWidget(StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(10);

    PrintDialog1 = std::make_unique<velimora::ApplicationPrinter>();

    // Designed placement: a client area of 888 x 637 below the menu bar.
    move(194, 110);
    resize(888, 637 + MainMenu1->sizeHint().height());

    // Handlers are attached once the controls hold their designed values, so building the
    // window raises no change events.
    createConnections();
    FormCreate();
}

TForm1::~TForm1() {
    // Only the window Form1 points at clears it, so destroying another one leaves the pointer
    // alone.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate() {
    connect(&m_hintLine, &velimora::THintLine::HintChanged, this,
            velimora::Guard(this, &TForm1::ShowAppHint));
}

// The preview writes its oil total to this same line, so whichever ran last is what shows.
void TForm1::ShowAppHint() {
    StatusBar1->SetSimpleText(m_hintLine.Hint());
}

void TForm1::FormActivate() {
    MEQta->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
}

bool TForm1::event(QEvent* event) {
    // The status line belongs to the hint line and the preview; Qt's own status tips stay out.
    if (event->type() == QEvent::StatusTip)
        return true;
    // m_activated is set before the call, so FormActivate() runs once even if it fails, and later
    // activations do not move the focus back to MEQta.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        velimora::Guarded([this] { FormActivate(); });
    }
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A QLabel has no clicked signal, so the release of a mouse button over the credit line stands
    // in for one.
    if (watched == Label5 && event->type() == QEvent::MouseButtonRelease) {
        velimora::Guarded([this] { Label5Click(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

std::string TForm1::QuantityText() const {
    return MEQta->Text().toStdString();
}
velimora::PercentField& TForm1::OlioAlcool() {
    return *CSEOlioAlcool;
}
velimora::PercentField& TForm1::Ricino() {
    return *CSERicino;
}
velimora::PercentField& TForm1::Sintetico() {
    return *CSESintetico;
}
velimora::PercentField& TForm1::Nitrometano() {
    return *CSENitrometano;
}

// The qualified call reaches the free function; the plain name would find this member.
void TForm1::CaptureInputs() {
    velimora::CaptureInputs(*this, FInputs);
}
