#include "InputPanel.h"

#include "EventGuard.h"
#include "Gauge.h"
#include "MixForm.h"
#include "PanelStyle.h"
#include "QuantityEdit.h"
#include "SpinEdit.h"
#include "TubeView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velimora {

namespace {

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

SpinEdit* makeSpinEdit(QWidget* parent, const char* name, const QRect& bounds, int maxValue,
                       const QString& hint) {
    auto* edit = new SpinEdit(parent);
    edit->setObjectName(name);
    edit->setMinValue(0);
    edit->setMaxValue(maxValue);
    edit->setGeometry(bounds);
    edit->setToolTip(hint);
    return edit;
}

Gauge* makeGauge(QWidget* parent, const char* name, int top, const QColor& bar) {
    auto* gauge = new Gauge(parent);
    gauge->setObjectName(name);
    gauge->setGeometry(62, top, 113, 9);
    gauge->setBarColor(bar);
    gauge->setBackColor(kSilver);
    return gauge;
}

} // namespace

InputPanel::InputPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("inputPanel");
    styleAsWhitePanel(*this);
    setFixedWidth(193);
    // Children are placed in the panel's client area, inside its 2-pixel border.
    auto* client = new QWidget(this);
    client->setObjectName("inputPanelClient");
    auto* clientLayout = new QVBoxLayout(this);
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
    m_tubeView = new TubeView(client);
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
        makeLabel(client, "nitroCaption", "% Nitrometano", {62, 182, 86, 13}, kHeadingBlue);

    // Each gauge is named by the caption above it.
    m_castorGauge = makeGauge(client, "castorGauge", 120, kOlive);
    m_castorGauge->setAccessibleName(castorCaption->text());
    m_syntheticGauge = makeGauge(client, "syntheticGauge", 159, kRed);
    m_syntheticGauge->setAccessibleName(syntheticCaption->text());
    m_nitroGauge = makeGauge(client, "nitroGauge", 198, kHeadingBlue);
    m_nitroGauge->setAccessibleName(nitroCaption->text());

    m_tubeQuantityLabel = makeLabel(client, "tubeQuantityLabel", QString(), {110, 329, 67, 24});

    // The headings are drawn last, over the frames.
    componentsTitle->raise();
    graphTitle->raise();

    m_quantityEdit = new QuantityEdit(client);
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

    setTabOrder(m_quantityEdit, m_alcoholOilEdit);
    setTabOrder(m_alcoholOilEdit, m_castorEdit);
    setTabOrder(m_castorEdit, m_syntheticEdit);
    setTabOrder(m_syntheticEdit, m_nitroEdit);

    connect(m_quantityEdit, &QuantityEdit::changed, this, &InputPanel::quantityEdited);
    for (PercentField field : {PercentField::AlcoholOil, PercentField::Castor,
                               PercentField::Synthetic, PercentField::Nitromethane})
        connect(percentEdit(field), &SpinEdit::changed, this,
                [this, field] { emit percentEdited(field); });
}

SpinEdit* InputPanel::percentEdit(PercentField field) const {
    switch (field) {
    case PercentField::AlcoholOil:
        return m_alcoholOilEdit;
    case PercentField::Castor:
        return m_castorEdit;
    case PercentField::Synthetic:
        return m_syntheticEdit;
    case PercentField::Nitromethane:
        break;
    }
    return m_nitroEdit;
}

std::string InputPanel::quantityText() const {
    return m_quantityEdit->text().toStdString();
}

void InputPanel::writeQuantity(int quantity) {
    m_quantityEdit->setMaskedText(QString::number(quantity));
}

int InputPanel::readPercent(PercentField field) {
    return percentEdit(field)->commitValue();
}

void InputPanel::writePercent(PercentField field, int value) {
    percentEdit(field)->setValue(value);
}

void InputPanel::selectPercent(PercentField field) {
    percentEdit(field)->lineEdit()->selectAll();
}

void InputPanel::showPreview(const MixPreview& preview) {
    for (auto [value, gauge] : {std::pair{preview.castorGauge, m_castorGauge},
                                std::pair{preview.syntheticGauge, m_syntheticGauge},
                                std::pair{preview.nitroGauge, m_nitroGauge}}) {
        if (value)
            gauge->setProgress(*value);
    }
    m_tubeView->setBands(preview.bands);
    m_tubeView->setAccessibleName(QString::fromStdString(preview.tubeDescription));
    showQuantityCaption(preview.quantityCaption);
}

void InputPanel::showQuantityCaption(const std::string& caption) {
    m_tubeQuantityLabel->setText(QString::fromStdString(caption));
}

void InputPanel::focusQuantity() {
    m_quantityEdit->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace velimora
