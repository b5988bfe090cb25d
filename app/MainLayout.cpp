// The main window's controls, at their designed places (pixels at 96 dpi).
#include "Main.h"

#include "Fonts.h"
#include "Images.h"
#include "TCGauge.h"
#include "TCSpinEdit.h"
#include "TCoolBar.h"
#include "TMaskEdit.h"
#include "TRichEdit.h"
#include "TShape.h"
#include "TStatusBar.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// kOlive, kRed and kHeaderBlue tie the three components together: each colours one component's
// label, gauge and band. A change here alters all three at once; kRed also colours Label8, and
// kHeaderBlue the headings.
const QColor kHeaderBlue(0, 128, 255);
const QColor kOlive(128, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kSilver(192, 192, 192);
const QColor kTubeBody(255, 128, 64);

// Placed by fixed bounds, outside any layout, so text that outgrows them is cut off. The default
// colour is an invalid QColor, which keeps the inherited text colour.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& bounds,
                  const QColor& color = {}, bool wrap = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(bounds);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    return label;
}

// White on blue, bold, centred: the headings of the panels.
QLabel* MakeHeading(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(velimora::PixelFont("Verdana", 11, true));
    // A label does not fill its background by itself; without this the blue would be missing and
    // the white text would vanish on the white panel.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kHeaderBlue);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

QFrame* MakeLoweredFrame(QWidget* parent, const char* name, const QRect& bounds) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(bounds);
    // The frame spans the whole area of its group, so mouse events are let through to what lies
    // under it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

// A white panel with a sunken border and 4 pixels of inner border.
QFrame* MakePanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}

// The range bounds one field alone: 15 for CSEOlioAlcool, 99 for the others. How those others
// restrict each other is left to ApplyLimits().
velimora::TCSpinEdit* MakeSpinEdit(QWidget* parent, const char* name, const QRect& bounds,
                                   int maxValue, const QString& hint) {
    auto* edit = new velimora::TCSpinEdit(parent);
    edit->setObjectName(name);
    edit->SetMinValue(0);
    edit->SetMaxValue(maxValue);
    edit->setGeometry(bounds);
    edit->setToolTip(hint);
    return edit;
}

// Only the vertical place varies. Each gauge sits 16 pixels below the top of its label: CGRicino
// at 120 under Label12 at 104, whose height of 13 leaves a gap of 3.
velimora::TCGauge* MakeGauge(QWidget* parent, const char* name, int top, const QColor& bar) {
    auto* gauge = new velimora::TCGauge(parent);
    gauge->setObjectName(name);
    gauge->setGeometry(62, top, 113, 9);
    gauge->SetForeColor(bar);
    gauge->SetBackColor(kSilver);
    return gauge;
}

// The bands start on one shared rectangle, which ends at 257 + 100 = 357, the top of Shape1.
// UpdateGraph() later changes only the top and height of S2 to S4; S1 stays put, because its top
// is what the bands are computed from.
velimora::TShape* MakeBand(QWidget* parent, const char* name, const QColor& fill, bool visible) {
    auto* shape = new velimora::TShape(parent);
    shape->setObjectName(name);
    shape->setGeometry(78, 257, 24, 100);
    shape->SetBrush(fill, Qt::SolidPattern);
    shape->SetNoPen();
    shape->setVisible(visible);
    return shape;
}

} // namespace

void TForm1::createToolBar() {
    CoolBar1 = new velimora::TCoolBar(this);
    CoolBar1->setObjectName("CoolBar1");
    CoolBar1->SetBitmap(QPixmap(":/images/coolbar.png"));

    ToolBar2 = new QWidget;
    ToolBar2->setObjectName("ToolBar2");
    CoolBar1->SetBandChild(ToolBar2, 9, 871, 38);

    // The buttons are placed by hand, each left being the one before plus its width: 0 + 65 = 65
    // for the first separator, 65 + 8 = 73 for ToolButton9, 73 + 65 = 138 for ToolButton10. A
    // wider or added one moves those that follow.
    auto makeButton = [this](const char* name, int left) {
        auto* button = new QToolButton(ToolBar2);
        button->setObjectName(name);
        button->setGeometry(left, 0, 65, 36);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setIconSize({16, 16});
        // A click leaves the keyboard focus in the field being edited.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    auto makeSeparator = [this](const char* name, int left, int width) {
        auto* separator = new QFrame(ToolBar2);
        separator->setObjectName(name);
        separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        separator->setGeometry(left, 2, width, 32);
    };

    ToolButton8 = makeButton("ToolButton8", 0);
    ToolButton8->setDefaultAction(ActionEsci);
    makeSeparator("ToolButton14", 65, 8);
    ToolButton9 = makeButton("ToolButton9", 73);
    ToolButton9->setDefaultAction(ActionCalcola);
    ToolButton10 = makeButton("ToolButton10", 138);
    // Without a default action the button needs its own caption, picture and tooltip.
    ToolButton10->setText("Pulisci");
    ToolButton10->setIcon(images::ToolIcon(images::kPulisci));
    ToolButton10->setToolTip("Svuota la pagina dei risultati");
    ToolButton11 = makeButton("ToolButton11", 203);
    ToolButton11->setDefaultAction(ActionStampa);
    ToolButton1 = makeButton("ToolButton1", 268);
    ToolButton1->setDefaultAction(ActionSettings);
    // Has to follow setDefaultAction(), which copies the action's tooltip onto the button and
    // would overwrite this one.
    ToolButton1->setToolTip("Parametrizza i dati di calcolo");
    makeSeparator("ToolButton13", 333, 10);
    ToolButton12 = makeButton("ToolButton12", 343);
    ToolButton12->setText("About...");
    ToolButton12->setIcon(images::ToolIcon(images::kAbout));
    ToolButton12->setToolTip("Informazioni su Velimora");
}

void TForm1::createInputPanel() {
    Panel2 = MakePanel(this, "Panel2");
    // 193 less the border of 2 on either side leaves 189, which the headings fill as 4 + 181 + 4.
    Panel2->setFixedWidth(193);
    // Children are placed in the panel's client area, inside its 2-pixel border.
    auto* client = new QWidget(Panel2);
    client->setObjectName("Panel2Client");
    auto* clientLayout = new QVBoxLayout(Panel2);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->addWidget(client);

    // Creation order is drawing order: later controls cover earlier ones.
    Label2 = MakeHeading(client, "Label2", "Componenti");
    Label2->setGeometry(4, 4, 181, 18);
    Bevel2 = MakeLoweredFrame(client, "Bevel2", {4, 22, 181, 203});
    Label3 = MakeHeading(client, "Label3", "Grafico delle %");
    Label3->setGeometry(4, 225, 181, 18);
    Bevel3 = MakeLoweredFrame(client, "Bevel3", {4, 243, 181, 130});

    // S1 is the lowest, and S2 to S4 are drawn over it. Only S4 is visible at first, so the tube
    // appears in one colour until Timer1Timer() places the bands and shows all four.
    S1 = MakeBand(client, "S1", kTubeBody, false);
    S2 = MakeBand(client, "S2", kOlive, false);
    S3 = MakeBand(client, "S3", kRed, false);
    S4 = MakeBand(client, "S4", kHeaderBlue, true);

    Label6 = MakeLabel(client, "Label6", "ml miscela da preparare", {64, 32, 83, 26}, kBlue, true);
    Label8 = MakeLabel(client, "Label8", "% di olio già presente nell'alcool", {62, 63, 115, 34},
                       kRed, true);
    Label12 = MakeLabel(client, "Label12", "% Olio di Ricino", {62, 104, 90, 13}, kOlive);
    Label13 = MakeLabel(client, "Label13", "% Olio Sintetico", {62, 143, 91, 13}, kRed);
    Label14 = MakeLabel(client, "Label14", "% Nitrometano", {62, 182, 86, 13}, kHeaderBlue);

    CGRicino = MakeGauge(client, "CGRicino", 120, kOlive);
    CGSintetico = MakeGauge(client, "CGSintetico", 159, kRed);
    CGNitrometano = MakeGauge(client, "CGNitrometano", 198, kHeaderBlue);

    Shape1 = new velimora::TShape(client);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(73, 357, 35, 3);
    Shape1->SetShape(velimora::TShape::Kind::RoundRect);
    Shape1->SetBrush(QColor(128, 128, 128), Qt::SolidPattern);
    Shape1->SetPen(Qt::black, 1);

    Shape2 = new velimora::TShape(client);
    Shape2->setObjectName("Shape2");
    // Covers the right 9 pixels of the bands, 93 to 102, and goes 9 beyond; being created later,
    // it is drawn over them. Its height of 94 leaves 3 pixels free at either end of the tube.
    Shape2->setGeometry(93, 260, 18, 94);
    Shape2->SetBrush(Qt::white, Qt::HorPattern);
    Shape2->SetNoPen();

    // Empty at first: MEQtaChange() shows the typed text at once, and Timer1Timer() replaces it
    // with the caption made from the captured inputs.
    Label1 = MakeLabel(client, "Label1", QString(), {110, 329, 67, 24});

    // The headings are drawn last, over the frames.
    Label2->raise();
    Label3->raise();

    MEQta = new velimora::TMaskEdit(client);
    MEQta->setObjectName("MEQta");
    MEQta->setGeometry(8, 32, 48, 21);
    MEQta->setToolTip("Soluzione Madre di Alcool");

    CSEOlioAlcool = MakeSpinEdit(client, "CSEOlioAlcool", {8, 64, 48, 22}, 15,
                                 "% Olio soluto nella Soluzione Madre");
    CSERicino = MakeSpinEdit(client, "CSERicino", {8, 104, 49, 22}, 99, "% Soluto Olio Ricino");
    CSESintetico =
        MakeSpinEdit(client, "CSESintetico", {8, 144, 49, 22}, 99, "% Soluto Olio Sintentico");
    CSENitrometano =
        MakeSpinEdit(client, "CSENitrometano", {8, 184, 49, 22}, 99, "% Soluto Nitrometano");

    // An empty strip that keeps the two panels apart. With Panel2 fixed as well, Panel1 takes up
    // any change in the window's width.
    Bevel1 = new QWidget(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFixedWidth(4);
}

void TForm1::createResultsPanel() {
    Panel1 = MakePanel(this, "Panel1");
    auto* layout = new QVBoxLayout(Panel1);
    // The inner border of 4 pixels comes from this layout; in Panel2 the controls' coordinates
    // leave it.
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);

    Label4 = MakeHeading(Panel1, "Label4", "Pagina dei risultati");
    Label4->setFixedHeight(18);

    RichEdit1 = new velimora::TRichEdit(Panel1);
    RichEdit1->setObjectName("RichEdit1");

    Label5 = new QLabel("Velimora è freeware  -  scrivi all'autore: Giulio Ferrante", Panel1);
    Label5->setObjectName("Label5");
    Label5->setFixedHeight(18);
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont credit = velimora::PixelFont("Verdana", 11);
    credit.setItalic(true);
    credit.setUnderline(true);
    Label5->setFont(credit);
    QPalette palette = Label5->palette();
    palette.setColor(QPalette::WindowText, kBlue);
    Label5->setPalette(palette);
    Label5->setCursor(Qt::PointingHandCursor);
    // Lets the window see the label's events first, which is how a click on it reaches
    // Label5Click().
    Label5->installEventFilter(this);

    layout->addWidget(Label4);
    // The stretch gives the results all the height that the two 18-pixel lines leave.
    layout->addWidget(RichEdit1, 1);
    layout->addWidget(Label5);
}

void TForm1::createStatusBar() {
    StatusBar1 = new velimora::TStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setFixedHeight(23);
}
