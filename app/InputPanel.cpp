/*
 * Places the fields, captions, gauges and test tube of the mix at fixed pixel positions and keeps
 * their texts in step with the language and the units. The constructor creates all children
 * without texts, then retranslate() fills them in and the signals are connected. Edits go out as
 * quantityEdited() and percentEdited(); values come in through the MixFields overrides and
 * showPreview(). Two members steer the texts: m_units chooses the quantity's caption, and
 * m_previewShown tells whether the tube's accessible name is its heading or a description of the
 * mix.
 */
#include "InputPanel.h"

#include "EventGuard.h"
#include "Gauge.h"
#include "MixForm.h"
#include "PanelStyle.h"
#include "QuantityEdit.h"
#include "SpinEdit.h"
#include "TubeView.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace velimora {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kSilver(192, 192, 192);

// A default-constructed QColor is invalid and stands for "keep the inherited colour". Otherwise
// the label's own palette is copied and only its text colour changed, so the other roles stay as
// they were.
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

SpinEdit* makeSpinEdit(QWidget* parent, const char* name, const QRect& bounds, int maxValue) {
    auto* edit = new SpinEdit(parent);
    edit->setObjectName(name);
    edit->setMinValue(0);
    edit->setMaxValue(maxValue);
    edit->setGeometry(bounds);
    return edit;
}

// The three gauges share left edge, width and height; only the top differs. Each sits 16 pixels
// below the top of its caption: 104 and 120, 143 and 159, 182 and 198.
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
    m_componentsTitle = makeHeading(client, "componentsTitle", QString());
    m_componentsTitle->setGeometry(4, 4, 181, 18);
    // The areas meet without a gap: the title takes 4 to 22, this frame 22 to 225, the second
    // title 225 to 243. Moving one means moving those below it.
    makeLoweredFrame(client, "inputFrame", {4, 22, 181, 203});
    m_graphTitle = makeHeading(client, "graphTitle", QString());
    m_graphTitle->setGeometry(4, 225, 181, 18);
    makeLoweredFrame(client, "graphFrame", {4, 243, 181, 130});

    // Over the whole panel, as bands typed out of range run past the tube.
    m_tubeView = new TubeView(client);
    m_tubeView->setObjectName("tubeView");
    // The layout manages the tube view alone and stretches it over the client; the other children
    // keep the geometry they are given. Those created from here on lie above the tube.
    auto* tubeLayout = new QVBoxLayout(client);
    tubeLayout->setContentsMargins(0, 0, 0, 0);
    tubeLayout->addWidget(m_tubeView);

    m_quantityCaption =
        makeLabel(client, "quantityCaption", QString(), {64, 32, 83, 26}, kBlue, true);
    m_alcoholOilCaption =
        makeLabel(client, "alcoholOilCaption", QString(), {62, 63, 115, 34}, kRed, true);
    m_castorCaption = makeLabel(client, "castorCaption", QString(), {62, 104, 90, 13}, kOlive);
    m_syntheticCaption = makeLabel(client, "syntheticCaption", QString(), {62, 143, 91, 13}, kRed);
    m_nitroCaption = makeLabel(client, "nitroCaption", QString(), {62, 182, 86, 13}, kHeadingBlue);

    // Fixes the designed width as the minimum, which is what stops resize() in retranslate() from
    // going below it: a size hint of 60 leaves the castor caption at 90, one of 110 widens it to
    // 110. It must therefore run before the first retranslate().
    for (QLabel* caption : {m_castorCaption, m_syntheticCaption, m_nitroCaption})
        caption->setMinimumWidth(caption->width());

    m_castorGauge = makeGauge(client, "castorGauge", 120, kOlive);
    m_syntheticGauge = makeGauge(client, "syntheticGauge", 159, kRed);
    m_nitroGauge = makeGauge(client, "nitroGauge", 198, kHeadingBlue);

    m_tubeQuantityLabel = makeLabel(client, "tubeQuantityLabel", QString(), {110, 329, 67, 24});

    // The headings are drawn last, over the frames.
    m_componentsTitle->raise();
    m_graphTitle->raise();

    m_quantityEdit = new QuantityEdit(client);
    m_quantityEdit->setObjectName("quantityEdit");
    m_quantityEdit->setGeometry(8, 32, 48, 21);

    m_alcoholOilEdit = makeSpinEdit(client, "alcoholOilEdit", {8, 64, 48, 22}, 15);
    m_castorEdit = makeSpinEdit(client, "castorEdit", {8, 104, 49, 22}, 99);
    m_syntheticEdit = makeSpinEdit(client, "syntheticEdit", {8, 144, 49, 22}, 99);
    m_nitroEdit = makeSpinEdit(client, "nitroEdit", {8, 184, 49, 22}, 99);

    // Each field is named by its caption.
    m_quantityCaption->setBuddy(m_quantityEdit);
    m_alcoholOilCaption->setBuddy(m_alcoholOilEdit);
    m_castorCaption->setBuddy(m_castorEdit);
    m_syntheticCaption->setBuddy(m_syntheticEdit);
    m_nitroCaption->setBuddy(m_nitroEdit);
    // Uses nearly every child without a null check, so it cannot run before they are all created.
    retranslate();

    setTabOrder(m_quantityEdit, m_alcoholOilEdit);
    setTabOrder(m_alcoholOilEdit, m_castorEdit);
    setTabOrder(m_castorEdit, m_syntheticEdit);
    setTabOrder(m_syntheticEdit, m_nitroEdit);

    connect(m_quantityEdit, &QuantityEdit::changed, this, &InputPanel::quantityEdited);
    // `field` is captured by value, as the loop variable is gone by the time the signal comes.
    for (PercentField field : {PercentField::AlcoholOil, PercentField::Castor,
                               PercentField::Synthetic, PercentField::Nitromethane})
        connect(percentEdit(field), &SpinEdit::changed, this,
                [this, field] { emit percentEdited(field); });
}

void InputPanel::retranslate() {
    m_componentsTitle->setText(tr("Componenti"));
    m_graphTitle->setText(tr("Grafico delle %"));
    // The caption depends on the units as well as the language, which is why showUnits() also ends
    // in a call to this method.
    switch (m_units) {
    case UnitSystem::Millilitres:
        m_quantityCaption->setText(tr("ml miscela da preparare"));
        break;
    case UnitSystem::Litres:
        m_quantityCaption->setText(tr("litri di miscela da preparare"));
        break;
    case UnitSystem::UsGallons:
        m_quantityCaption->setText(tr("galloni US di miscela da preparare"));
        break;
    case UnitSystem::ImperialGallons:
        m_quantityCaption->setText(tr("galloni imperiali di miscela da preparare"));
        break;
    }
    m_alcoholOilCaption->setText(tr("% di olio già presente nell'alcool"));
    m_castorCaption->setText(tr("% Olio di Ricino"));
    m_syntheticCaption->setText(tr("% Olio Sintetico"));
    m_nitroCaption->setText(tr("% Nitrometano"));
    // A caption on one line may run wider than designed in another language, never narrower.
    for (QLabel* caption : {m_castorCaption, m_syntheticCaption, m_nitroCaption})
        caption->resize(caption->sizeHint().width(), caption->height());
    m_quantityEdit->setToolTip(tr("Soluzione Madre di Alcool"));
    m_alcoholOilEdit->setToolTip(tr("% Olio soluto nella Soluzione Madre"));
    m_castorEdit->setToolTip(tr("% Soluto Olio Ricino"));
    m_syntheticEdit->setToolTip(tr("% Soluto Olio Sintentico"));
    m_nitroEdit->setToolTip(tr("% Soluto Nitrometano"));
    // Each gauge is named by the caption above it; the tube by its heading until a refresh
    // describes what it shows.
    m_castorGauge->setAccessibleName(m_castorCaption->text());
    m_syntheticGauge->setAccessibleName(m_syntheticCaption->text());
    m_nitroGauge->setAccessibleName(m_nitroCaption->text());
    // After the first preview the name describes the mix, and a language change must not put the
    // heading back over it. The description keeps its old wording until showPreview() or
    // describeTube() brings a new one.
    if (!m_previewShown)
        m_tubeView->setAccessibleName(m_graphTitle->text());
}

void InputPanel::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed. The base class still gets it
    // afterwards, like every other change event.
    if (event->type() == QEvent::LanguageChange)
        guarded([this] { retranslate(); });
    QFrame::changeEvent(event);
}

// Nitromethane leaves the switch for the final return, so the result is one of the four edits on
// every path.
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

void InputPanel::writeQuantityText(const std::string& text) {
    // The field itself says which way of writing applies, so showUnits() has to come before a text
    // in the new units.
    if (m_quantityEdit->usesDecimals())
        m_quantityEdit->setText(QString::fromStdString(text));
    else
        m_quantityEdit->setMaskedText(QString::fromStdString(text));
}

void InputPanel::showUnits(UnitSystem units) {
    if (units == m_units)
        return;
    // Set before retranslate() below, which reads it to choose the caption; the other way round
    // the old unit's caption would stay.
    m_units = units;
    m_quantityEdit->useDecimals(units != UnitSystem::Millilitres);
    // The large units' captions run to three lines at the millilitres' width; the room beside
    // the field takes them in two.
    const bool ml = units == UnitSystem::Millilitres;
    // Both shapes end above the next caption, whose top is 63: 32 + 26 = 58 for millilitres, 29 +
    // 30 = 59 for the others.
    m_quantityCaption->setGeometry(ml ? QRect(64, 32, 83, 26) : QRect(62, 29, 119, 30));
    // "gal imp. 99.99" is wider than the room beside the tube: the unit and the number may take
    // a line each.
    m_tubeQuantityLabel->setWordWrap(!ml);
    m_tubeQuantityLabel->setGeometry(ml ? QRect(110, 329, 67, 24) : QRect(110, 322, 71, 36));
    retranslate();
}

int InputPanel::readPercent(PercentField field) {
    return percentEdit(field)->commitValue();
}

void InputPanel::writePercent(PercentField field, int value) {
    percentEdit(field)->setValue(value);
}

// Selects the text without moving the focus to the field.
void InputPanel::selectPercent(PercentField field) {
    percentEdit(field)->lineEdit()->selectAll();
}

void InputPanel::showPreview(const MixPreview& preview) {
    for (auto [value, gauge] : {std::pair{preview.castorGauge, m_castorGauge},
                                std::pair{preview.syntheticGauge, m_syntheticGauge},
                                std::pair{preview.nitroGauge, m_nitroGauge}}) {
        // The test is for a value being there, not for its size: a gauge value of 0 is shown,
        // while an absent one leaves the gauge at its last progress.
        if (value)
            gauge->setProgress(*value);
    }
    m_tubeView->setBands(preview.bands);
    // Must be set before describeTube(), which ignores its text until a preview has been shown.
    m_previewShown = true;
    describeTube(preview.tubeDescription);
    showQuantityCaption(preview.quantityCaption);
}

void InputPanel::describeTube(const std::string& description) {
    if (m_previewShown)
        m_tubeView->setAccessibleName(QString::fromStdString(description));
}

void InputPanel::showQuantityCaption(const std::string& caption) {
    m_tubeQuantityLabel->setText(QString::fromStdString(caption));
}

void InputPanel::focusQuantity() {
    m_quantityEdit->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace velimora
