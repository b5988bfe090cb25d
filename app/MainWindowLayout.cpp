// The main window's controls, at their designed places (pixels at 96 dpi).
#include "MainWindow.h"

#include "BuildInfo.h"
#include "Fonts.h"
#include "Gauge.h"
#include "Images.h"
#include "LinkLabel.h"
#include "MaskEdit.h"
#include "PageView.h"
#include "Pictures.h"
#include "SpinEdit.h"
#include "TiledToolBar.h"
#include "TubeView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velimora {

namespace {

const QColor kHeaderBlue(0, 128, 255);
const QColor kOlive(128, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kSilver(192, 192, 192);

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& bounds,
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
QLabel* makeHeading(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(velimora::pixelFont("Verdana", 11, true));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kHeaderBlue);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

// A lowered frame one pixel wide, nothing inside; it draws only, the mouse goes to what lies under.
QFrame* makeLoweredFrame(QWidget* parent, const char* name, const QRect& bounds) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setGeometry(bounds);
    return frame;
}

// A white panel with a sunken border and 4 pixels of inner border.
QFrame* makePanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}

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

velimora::Gauge* makeGauge(QWidget* parent, const char* name, int top, const QColor& bar) {
    auto* gauge = new velimora::Gauge(parent);
    gauge->setObjectName(name);
    gauge->setGeometry(62, top, 113, 9);
    gauge->setBarColor(bar);
    gauge->setBackColor(kSilver);
    return gauge;
}

} // namespace

void MainWindow::createToolBar() {
    m_toolBar = new velimora::TiledToolBar(this);
    m_toolBar->setObjectName("toolBar");
    m_toolBar->setPicture(velimora::pictures::pixmap(QStringLiteral(":/images/coolbar.png")));

    // The buttons at their designed places.
    auto* toolBar = new QWidget;
    toolBar->setObjectName("toolButtons");
    m_toolBar->setContent(toolBar, 9, 871, 38);

    auto makeButton = [toolBar](const char* name, int left) {
        auto* button = new QToolButton(toolBar);
        button->setObjectName(name);
        button->setGeometry(left, 0, 65, 36);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setIconSize({16, 16});
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    auto makeSeparator = [toolBar](const char* name, int left, int width) {
        auto* separator = new QFrame(toolBar);
        separator->setObjectName(name);
        separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        separator->setGeometry(left, 2, width, 32);
    };

    makeButton("quitButton", 0)->setDefaultAction(m_quitAction);
    makeSeparator("quitSeparator", 65, 8);
    makeButton("calculateButton", 73)->setDefaultAction(m_calculateAction);
    m_clearButton = makeButton("clearButton", 138);
    m_clearButton->setText("Pulisci");
    m_clearButton->setIcon(pictures::toolIcon(pictures::kClear));
    m_clearButton->setToolTip("Svuota la pagina dei risultati");
    makeButton("printButton", 203)->setDefaultAction(m_printAction);
    QToolButton* optionsButton = makeButton("optionsButton", 268);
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
    m_inputPanel->setFixedWidth(193);
    // Children are placed in the panel's client area, inside its 2-pixel border.
    auto* client = new QWidget(m_inputPanel);
    client->setObjectName("inputPanelClient");
    auto* clientLayout = new QVBoxLayout(m_inputPanel);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->addWidget(client);

    // Creation order is drawing order: later controls cover earlier ones.
    QLabel* componentsTitle = makeHeading(client, "componentsTitle", "Componenti");
    componentsTitle->setGeometry(4, 4, 181, 18);
    makeLoweredFrame(client, "inputFrame", {4, 22, 181, 203});
    QLabel* graphTitle = makeHeading(client, "graphTitle", "Grafico delle %");
    graphTitle->setGeometry(4, 225, 181, 18);
    makeLoweredFrame(client, "graphFrame", {4, 243, 181, 130});

    // Over the whole panel, as bands typed out of range run past the tube.
    m_tubeView = new velimora::TubeView(client);
    m_tubeView->setObjectName("tubeView");
    m_tubeView->setAccessibleName(graphTitle->text());
    auto* tubeLayout = new QVBoxLayout(client);
    tubeLayout->setContentsMargins(0, 0, 0, 0);
    tubeLayout->addWidget(m_tubeView);

    QLabel* quantityCaption = makeLabel(client, "quantityCaption", "ml miscela da preparare",
                                        {64, 32, 83, 26}, kBlue, true);
    QLabel* alcoholOilCaption =
        makeLabel(client, "alcoholOilCaption", "% di olio già presente nell'alcool",
                  {62, 63, 115, 34}, kRed, true);
    QLabel* castorCaption =
        makeLabel(client, "castorCaption", "% Olio di Ricino", {62, 104, 90, 13}, kOlive);
    QLabel* syntheticCaption =
        makeLabel(client, "syntheticCaption", "% Olio Sintetico", {62, 143, 91, 13}, kRed);
    QLabel* nitroCaption =
        makeLabel(client, "nitroCaption", "% Nitrometano", {62, 182, 86, 13}, kHeaderBlue);

    // Each gauge is named by the caption above it.
    m_castorGauge = makeGauge(client, "castorGauge", 120, kOlive);
    m_castorGauge->setAccessibleName(castorCaption->text());
    m_syntheticGauge = makeGauge(client, "syntheticGauge", 159, kRed);
    m_syntheticGauge->setAccessibleName(syntheticCaption->text());
    m_nitroGauge = makeGauge(client, "nitroGauge", 198, kHeaderBlue);
    m_nitroGauge->setAccessibleName(nitroCaption->text());

    m_tubeQuantityLabel = makeLabel(client, "tubeQuantityLabel", QString(), {110, 329, 67, 24});

    // The headings are drawn last, over the frames.
    componentsTitle->raise();
    graphTitle->raise();

    m_quantityEdit = new velimora::MaskEdit(client);
    m_quantityEdit->setObjectName("quantityEdit");
    m_quantityEdit->setGeometry(8, 32, 48, 21);
    m_quantityEdit->setToolTip("Soluzione Madre di Alcool");

    m_alcoholOilEdit = makeSpinEdit(client, "alcoholOilEdit", {8, 64, 48, 22}, 15,
                                    "% Olio soluto nella Soluzione Madre");
    m_castorEdit = makeSpinEdit(client, "castorEdit", {8, 104, 49, 22}, 99, "% Soluto Olio Ricino");
    m_syntheticEdit =
        makeSpinEdit(client, "syntheticEdit", {8, 144, 49, 22}, 99, "% Soluto Olio Sintentico");
    m_nitroEdit = makeSpinEdit(client, "nitroEdit", {8, 184, 49, 22}, 99, "% Soluto Nitrometano");

    // Each field is named by its caption.
    quantityCaption->setBuddy(m_quantityEdit);
    alcoholOilCaption->setBuddy(m_alcoholOilEdit);
    castorCaption->setBuddy(m_castorEdit);
    syntheticCaption->setBuddy(m_syntheticEdit);
    nitroCaption->setBuddy(m_nitroEdit);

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
    resultsTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_resultsPage = new velimora::PageView(m_resultsPanel);
    m_resultsPage->setObjectName("resultsPage");
    m_resultsPage->setAccessibleName(resultsTitle->text());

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
    layout->addWidget(m_resultsPage, 1);
    layout->addWidget(m_creditLink);
}

void MainWindow::createStatusBar() {
    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName("statusBar");
    statusBar->setFixedHeight(23);
    statusBar->setSizeGripEnabled(true);
    m_statusText = new QLabel(statusBar);
    m_statusText->setObjectName("statusText");
    m_statusText->setIndent(2);
    // A long hint is clipped; it does not hold the window wide.
    m_statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar->addWidget(m_statusText, 1);
    setStatusBar(statusBar);
}

void MainWindow::createLayout() {
    // The window may be made as small as the window manager allows: the controls are clipped.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMenuBar(m_menuBar);
    addToolBar(m_toolBar);

    auto* central = new QWidget;
    central->setObjectName("centralPanels");
    auto* panels = new QHBoxLayout(central);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(0);
    panels->addWidget(m_inputPanel);
    panels->addWidget(m_panelGap);
    panels->addWidget(m_resultsPanel, 1);
    setCentralWidget(central);
}

} // namespace velimora
