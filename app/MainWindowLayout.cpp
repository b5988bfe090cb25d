// The main window's controls, at their designed places (pixels at 96 dpi).
#include "MainWindow.h"

#include "Bevel.h"
#include "BuildInfo.h"
#include "CoolBar.h"
#include "Fonts.h"
#include "Gauge.h"
#include "Images.h"
#include "LinkLabel.h"
#include "MaskEdit.h"
#include "PageView.h"
#include "Pictures.h"
#include "Shape.h"
#include "SpinEdit.h"
#include "StatusBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velimora {

namespace {

// These colours tie the controls of one component together: its caption, its gauge and its band
// take the same one, olive for castor, red for synthetic, header blue for nitro. Changing a
// constant recolours all of these at once, and kHeaderBlue the panel headings as well.
const QColor kHeaderBlue(0, 128, 255);
const QColor kOlive(128, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kSilver(192, 192, 192);
const QColor kTubeBody(255, 128, 64);

// The parent owns the label. The bounds are fixed and are not adjusted to the text, so a longer
// text needs a larger rectangle or wrap set.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& bounds,
                  const QColor& color = {}, bool wrap = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(bounds);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A default-constructed QColor is invalid: without a colour argument the label keeps the
    // palette it has from its parent.
    if (color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    return label;
}

// White on blue, bold, centred: the headings of the panels.
QLabel* makeHeading(QWidget* parent, const char* name, const QString& text) {
    // No geometry is set here: the input panel places its headings by hand, while the results
    // panel leaves its heading to a layout.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(velimora::pixelFont("Verdana", 11, true));
    // Without this the Window colour set below would not be painted, and the white text would
    // stand on the parent's background.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kHeaderBlue);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

velimora::Bevel* makeLoweredFrame(QWidget* parent, const char* name, const QRect& bounds) {
    auto* frame = new velimora::Bevel(parent);
    frame->setObjectName(name);
    frame->setGeometry(bounds);
    return frame;
}

// A white panel with a sunken border and 4 pixels of inner border.
QFrame* makePanel(QWidget* parent, const char* name) {
    // The style below gives only the sunken border. The 4 inner pixels are kept by the callers:
    // the input panel starts its controls at 4, 4 and the results panel sets layout margins of 4.
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}

// Values run from 0 to maxValue, which must be above 0: SpinEdit takes equal bounds as no bounds
// at all, as the number fields of the options dialog use it.
velimora::SpinEdit* makeSpinEdit(QWidget* parent, const char* name, const QRect& bounds,
                                 int maxValue, const QString& hint) {
    auto* edit = new velimora::SpinEdit(parent);
    edit->setObjectName(name);
    edit->setMinValue(0);
    edit->setMaxValue(maxValue);
    edit->setGeometry(bounds);
    edit->setToolTip(hint);
    return edit;
}

// The gauges share left edge and size, so only the top varies. It lies 16 pixels under the top of
// the gauge's caption: 104 and 120, 143 and 159, 182 and 198.
velimora::Gauge* makeGauge(QWidget* parent, const char* name, int top, const QColor& bar) {
    auto* gauge = new velimora::Gauge(parent);
    gauge->setObjectName(name);
    gauge->setGeometry(62, top, 113, 9);
    gauge->setBarColor(bar);
    gauge->setBackColor(kSilver);
    return gauge;
}

// The bands all start in one rectangle, x 78 to 102 and y 257 to 357, so the visible flag decides
// which of them shows at first. The lower edge, 357, is where the tube's base begins.
velimora::Shape* makeBand(QWidget* parent, const char* name, const QColor& fill, bool visible) {
    auto* shape = new velimora::Shape(parent);
    shape->setObjectName(name);
    shape->setGeometry(78, 257, 24, 100);
    shape->setBrush(fill, Qt::SolidPattern);
    shape->setNoPen();
    shape->setVisible(visible);
    return shape;
}

} // namespace

// The quit, calculate, print and options actions must exist before this runs: their buttons take
// text, icon, tooltip and enabled state from them.
void MainWindow::createToolBar() {
    m_coolBar = new velimora::CoolBar(this);
    m_coolBar->setObjectName("coolBar");
    m_coolBar->setPicture(velimora::pictures::pixmap(QStringLiteral(":/images/coolbar.png")));

    auto* toolBar = new QWidget;
    toolBar->setObjectName("toolBar");
    m_coolBar->setBandChild(toolBar, 9, 871, 38);

    // Buttons are 65 wide and placed edge to edge, with separators filling the gaps: 0 + 65 + 8 =
    // 73 for the second one, 333 + 10 = 343 for the last. A change to one width means moving
    // everything to its right.
    auto makeButton = [toolBar](const char* name, int left) {
        auto* button = new QToolButton(toolBar);
        button->setObjectName(name);
        button->setGeometry(left, 0, 65, 36);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setIconSize({16, 16});
        // A click leaves the keyboard focus where it was, so the field being edited does not lose
        // it to the tool bar.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    auto makeSeparator = [toolBar](const char* name, int left, int width) {
        auto* separator = new QFrame(toolBar);
        separator->setObjectName(name);
        // VLine draws its line in the middle of the rectangle, so the width passed in is the whole
        // gap between two buttons, not the thickness of the line.
        separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        separator->setGeometry(left, 2, width, 32);
    };

    makeButton("quitButton", 0)->setDefaultAction(m_quitAction);
    makeSeparator("quitSeparator", 65, 8);
    makeButton("calculateButton", 73)->setDefaultAction(m_calculateAction);
    // No action stands behind this button, so its text, icon and tooltip are set by hand; the same
    // goes for helpButton.
    m_clearButton = makeButton("clearButton", 138);
    m_clearButton->setText("Pulisci");
    m_clearButton->setIcon(pictures::toolIcon(pictures::kClear));
    m_clearButton->setToolTip("Svuota la pagina dei risultati");
    makeButton("printButton", 203)->setDefaultAction(m_printAction);
    QToolButton* optionsButton = makeButton("optionsButton", 268);
    // Setting the action copies its tooltip to the button, so the button's own has to be set
    // afterwards or it would be overwritten.
    optionsButton->setDefaultAction(m_optionsAction);
    optionsButton->setToolTip("Parametrizza i dati di calcolo"); // its own, not the action's
    makeSeparator("helpSeparator", 333, 10);
    m_helpButton = makeButton("helpButton", 343);
    m_helpButton->setText("About...");
    m_helpButton->setIcon(pictures::toolIcon(pictures::kAbout));
    m_helpButton->setToolTip("Informazioni su Velimora");
}

void MainWindow::createInputPanel() {
    m_inputPanel = makePanel(this, "inputPanel");
    // The width follows from the controls: 193 less the 2-pixel border on both sides leaves 189,
    // which is 4 + 181 + 4 for the headings and frames.
    m_inputPanel->setFixedWidth(193);
    // Children are placed in the panel's client area, inside its 2-pixel border.
    auto* client = new QWidget(m_inputPanel);
    client->setObjectName("inputPanelClient");
    auto* clientLayout = new QVBoxLayout(m_inputPanel);
    // With no margins the client fills the frame's contents rectangle. QFrame already keeps its
    // border out of that, so position 0, 0 in the client lies just inside the border.
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->addWidget(client);

    // Creation order is drawing order: later controls cover earlier ones.
    QLabel* componentsTitle = makeHeading(client, "componentsTitle", "Componenti");
    // Headings and frames stack without gaps: 4 + 18 = 22, 22 + 203 = 225, 225 + 18 = 243, and the
    // lower frame ends at 373. Changing one height shifts all that follows.
    componentsTitle->setGeometry(4, 4, 181, 18);
    makeLoweredFrame(client, "inputFrame", {4, 22, 181, 203});
    QLabel* graphTitle = makeHeading(client, "graphTitle", "Grafico delle %");
    graphTitle->setGeometry(4, 225, 181, 18);
    makeLoweredFrame(client, "graphFrame", {4, 243, 181, 130});

    // Made before the base and the hatching so that those are drawn over the bands. The nitro band
    // comes last and is the only one visible, filling the tube until the bands are changed.
    m_alcoholBand = makeBand(client, "alcoholBand", kTubeBody, false);
    m_castorBand = makeBand(client, "castorBand", kOlive, false);
    m_syntheticBand = makeBand(client, "syntheticBand", kRed, false);
    m_nitroBand = makeBand(client, "nitroBand", kHeaderBlue, true);

    makeLabel(client, "quantityCaption", "ml miscela da preparare", {64, 32, 83, 26}, kBlue, true);
    makeLabel(client, "alcoholOilCaption", "% di olio già presente nell'alcool", {62, 63, 115, 34},
              kRed, true);
    makeLabel(client, "castorCaption", "% Olio di Ricino", {62, 104, 90, 13}, kOlive);
    makeLabel(client, "syntheticCaption", "% Olio Sintetico", {62, 143, 91, 13}, kRed);
    makeLabel(client, "nitroCaption", "% Nitrometano", {62, 182, 86, 13}, kHeaderBlue);

    m_castorGauge = makeGauge(client, "castorGauge", 120, kOlive);
    m_syntheticGauge = makeGauge(client, "syntheticGauge", 159, kRed);
    m_nitroGauge = makeGauge(client, "nitroGauge", 198, kHeaderBlue);

    auto* tubeBase = new velimora::Shape(client);
    tubeBase->setObjectName("tubeBase");
    // Begins at 357, right where the bands end, and reaches 5 pixels past them on the left and 6
    // on the right.
    tubeBase->setGeometry(73, 357, 35, 3);
    tubeBase->setKind(velimora::Shape::Kind::RoundRect);
    tubeBase->setBrush(QColor(128, 128, 128), Qt::SolidPattern);
    tubeBase->setPen(Qt::black, 1);

    auto* tubeHatch = new velimora::Shape(client);
    tubeHatch->setObjectName("tubeHatch");
    // Overlaps the right 9 pixels of the bands, from x 93 to 102, and runs on to 111; it has to be
    // created after them to show.
    tubeHatch->setGeometry(93, 260, 18, 94);
    tubeHatch->setBrush(Qt::white, Qt::HorPattern);
    tubeHatch->setNoPen();

    m_tubeQuantityLabel = makeLabel(client, "tubeQuantityLabel", QString(), {110, 329, 67, 24});

    // The headings are drawn last, over the frames.
    componentsTitle->raise();
    graphTitle->raise();

    // The fields are created from top to bottom because Qt's default tab order follows creation
    // order. Inserting a field elsewhere in this sequence changes where Tab goes.
    m_quantityEdit = new velimora::MaskEdit(client);
    m_quantityEdit->setObjectName("quantityEdit");
    m_quantityEdit->setGeometry(8, 32, 48, 21);
    m_quantityEdit->setToolTip("Soluzione Madre di Alcool");

    // The oil already in the alcohol stops at 15, while the three percentages below go up to 99.
    m_alcoholOilEdit = makeSpinEdit(client, "alcoholOilEdit", {8, 64, 48, 22}, 15,
                                    "% Olio soluto nella Soluzione Madre");
    m_castorEdit = makeSpinEdit(client, "castorEdit", {8, 104, 49, 22}, 99, "% Soluto Olio Ricino");
    m_syntheticEdit =
        makeSpinEdit(client, "syntheticEdit", {8, 144, 49, 22}, 99, "% Soluto Olio Sintentico");
    m_nitroEdit = makeSpinEdit(client, "nitroEdit", {8, 184, 49, 22}, 99, "% Soluto Nitrometano");

    // A 4-pixel gap between the two panels.
    m_panelGap = new QWidget(this);
    m_panelGap->setObjectName("panelGap");
    m_panelGap->setFixedWidth(4);
}

void MainWindow::createResultsPanel() {
    m_resultsPanel = makePanel(this, "resultsPanel");
    auto* layout = new QVBoxLayout(m_resultsPanel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);

    QLabel* resultsTitle = makeHeading(m_resultsPanel, "resultsTitle", "Pagina dei risultati");
    resultsTitle->setFixedHeight(18);
    // The heading takes whatever width the panel has, and its text does not hold the panel open.
    resultsTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_resultsPage = new velimora::PageView(m_resultsPanel);
    m_resultsPage->setObjectName("resultsPage");

    m_creditLink = new velimora::LinkLabel("Velimora è freeware  -  scrivi all'autore: " +
                                               QString::fromUtf8(velimora::buildInfo::kAuthor),
                                           m_resultsPanel);
    m_creditLink->setObjectName("creditLink");
    m_creditLink->setFixedHeight(18);
    // Clipped, like every other control, when the window is made narrow: its text sets no
    // minimum width.
    m_creditLink->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_creditLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont credit = velimora::pixelFont("Verdana", 11);
    credit.setItalic(true);
    m_creditLink->showAsLink(credit);

    layout->addWidget(resultsTitle);
    // The only row with a stretch factor: the page takes all the height that the two 18-pixel rows
    // leave.
    layout->addWidget(m_resultsPage, 1);
    layout->addWidget(m_creditLink);
}

void MainWindow::createStatusBar() {
    m_statusBar = new velimora::StatusBar(this);
    m_statusBar->setObjectName("statusBar");
    // With its height fixed, the bar stays as it is when the window grows, and the middle row
    // takes the difference.
    m_statusBar->setFixedHeight(23);
}

// Runs after the other create methods, since it only arranges the widgets they have stored in
// members; the menu bar must exist by then too.
void MainWindow::createLayout() {
    // Created without a parent: addLayout below hands it to the window's layout, which then owns
    // it.
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    // No spacing here, because the gap between the panels is a widget of its own; any spacing
    // would be added on both sides of it.
    middle->setSpacing(0);
    middle->addWidget(m_inputPanel);
    middle->addWidget(m_panelGap);
    // Only the results panel stretches. In a window 800 wide inside, the input panel and the gap
    // keep 193 + 4 = 197 and the results get 603.
    middle->addWidget(m_resultsPanel, 1);

    auto* layout = new QVBoxLayout(this);
    // The window may be made as small as the window manager allows: the controls are clipped.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A layout's menu bar sits above its rows and outside its margins, so it is not added as a row
    // itself.
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_coolBar);
    layout->addLayout(middle, 1);
    layout->addWidget(m_statusBar);
}

} // namespace velimora
