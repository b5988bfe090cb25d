// The options dialog's controls, at their designed places (pixels at 96 dpi).
#include "OptionsDialog.h"

#include "Pictures.h"

#include "Conversions.h"
#include "EventGuard.h"
#include "Fonts.h"
#include "LanguageSwitcher.h"
#include "MixWeights.h"
#include "NitroLimit.h"
#include "NumberFormat.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velimora {

namespace {

QString picturePath(const char* name) {
    return QStringLiteral(":/images/%1.png").arg(QLatin1String(name));
}

QIcon picture(const char* name) {
    return pictures::icon(picturePath(name));
}

constexpr int kCheckBoxWidth = 170;

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& text, int top) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    // Designed 13 high for a 13-pixel box; a style with a larger one would cut its lower edge.
    const int height =
        std::max(13, box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box));
    box->setGeometry(10, top, kCheckBoxWidth, height);
    return box;
}

// The designed width, or wider where a language's text needs it.
void setCheckBoxText(QCheckBox* box, const QString& text) {
    box->setText(text);
    box->resize(std::max(kCheckBoxWidth, box->sizeHint().width()), box->height());
}

SpinEdit* makeNumberField(QWidget* parent, const char* name, int top) {
    auto* edit = new SpinEdit(parent);
    edit->setObjectName(name);
    // Equal bounds mean none: any 32-bit number, negative ones too.
    edit->setMinValue(0);
    edit->setMaxValue(0);
    edit->setGeometry(16, top, 40, 22);
    return edit;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(at);
    label->adjustSize();
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QIcon& icon, int left) {
    auto* button = new QPushButton(icon, QString(), parent);
    button->setObjectName(name);
    button->setGeometry(left, 3, 82, 25);
    return button;
}

// The four components' figures in the order of the page's rows.
std::array<double*, 4> figures(ComponentValues& values) {
    return {&values.alcohol, &values.castor, &values.synthetic, &values.nitromethane};
}

// The decimal separator of the figures the page shows, as the interface's language writes a
// number: its translation says which. Italian and English keep the report's point.
QString figureSeparator() {
    return QCoreApplication::translate("velimora::OptionsDialog", ".",
                                       "The decimal separator the density and price fields show "
                                       "(either . or ,); the report keeps the point");
}

QString figureText(double value) {
    return QString::fromStdString(formatGeneral(value)).replace('.', figureSeparator());
}

// A number typed with a point or a comma, in any locale; none for anything else.
std::optional<double> typedNumber(const QLineEdit* field) {
    const auto value = parseTypedDecimal(field->text().toStdString());
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// What a figure field takes typed: the longest figure within the model's ranges as the page
// shows it ("1.23456789012345E-15").
constexpr int kFigureLength = 20;

QLineEdit* makeFigureField(QWidget* parent, const QString& name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setFixedWidth(56);
    field->setMaxLength(kFigureLength);
    return field;
}

// Shows `value` whole: a field cuts a longer text to its length, which OK would then store. A
// figure wider than the field shows its first digits, the end of it a scroll away.
void showFigure(QLineEdit* field, double value) {
    const QString text = figureText(value);
    field->setMaxLength(std::max(kFigureLength, int(text.size())));
    field->setText(text);
    field->setCursorPosition(0);
}

// Whether the field still shows the figure it was given: the user did not change it, and it is
// stored as it was, not as read back from its rounded text.
bool unchanged(const QLineEdit* field, double given) {
    // With either separator: one shown before a change of language still counts as shown.
    return QString(field->text()).replace(',', '.') == QString::fromStdString(formatGeneral(given));
}

// The model's ranges in the notation the fields take.
QString leastFigureText() {
    return QString::number(kLeastFigure, 'f', 15).replace('.', figureSeparator());
}

QString greatestFigureText() {
    return QString::number(kGreatestFigure, 'f', 0);
}

} // namespace

OptionsDialog::OptionsDialog(QWidget* owner, MixOptions& options, WeightOptions& weights,
                             LanguageSwitcher& languages)
    : ProgramDialog(owner), m_options(options), m_weights(weights), m_languages(languages) {
    setObjectName("optionsDialog");
    setFixedSize(334, 354);
    setFont(pixelFont("Verdana", 11));

    createPages();
    createButtonPanel();
    createConnections();
    retranslate();
    m_pages->setFocus();
    // Placed before the window exists, so the position is that of its frame (and the dialog does
    // not centre itself over its owner).
    move(389, 181);
}

void OptionsDialog::createPages() {
    m_pagePanel = new QWidget(this);
    m_pagePanel->setObjectName("pagePanel");
    m_pagePanel->setGeometry(0, 0, 334, 319);

    m_pages = new QTabWidget(m_pagePanel);
    m_pages->setObjectName("pages");
    m_pages->setGeometry(12, 12, 310, 295);
    createGeneralPage();
    createValuesPage();
    createWeightsPage();
    m_pages->setCurrentWidget(m_generalPage);
}

void OptionsDialog::createGeneralPage() {
    m_generalPage = new QWidget;
    m_generalPage->setObjectName("generalPage");
    m_pages->addTab(m_generalPage, QString());

    // The page's size comes from the style's tab frame: the panel follows it.
    m_generalPanel = new QWidget(m_generalPage);
    m_generalPanel->setObjectName("generalPanel");
    auto* pageLayout = new QVBoxLayout(m_generalPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(m_generalPanel);

    m_generalGroup = new QGroupBox(m_generalPanel);
    m_generalGroup->setObjectName("generalGroup");
    m_generalGroup->setFixedHeight(74);
    auto* panelLayout = new QVBoxLayout(m_generalPanel);
    panelLayout->setContentsMargins(6, 6, 6, 6);
    panelLayout->addWidget(m_generalGroup);

    m_saveOnExitCheck = makeCheckBox(m_generalGroup, "saveOnExitCheck", QString(), 20);
    m_appendCheck = makeCheckBox(m_generalGroup, "appendCheck", QString(), 46);

    // Below the group: the interface's language, each named in its own language, and the units
    // the quantities are typed and reported in (named in retranslate), their lists one above the
    // other.
    auto* choices = new QGridLayout;
    choices->setContentsMargins(4, 8, 4, 0);
    choices->setVerticalSpacing(8);
    choices->setColumnStretch(1, 1);
    m_languageLabel = new QLabel(QStringLiteral("&Lingua / Language"), m_generalPanel);
    m_languageLabel->setObjectName("languageLabel");
    m_languageCombo = new QComboBox(m_generalPanel);
    m_languageCombo->setObjectName("languageCombo");
    for (const QString& language : m_languages.languages())
        m_languageCombo->addItem(m_languages.nativeName(language), language);
    m_languageLabel->setBuddy(m_languageCombo);
    choices->addWidget(m_languageLabel, 0, 0);
    choices->addWidget(m_languageCombo, 0, 1);

    m_unitsLabel = new QLabel(m_generalPanel);
    m_unitsLabel->setObjectName("unitsLabel");
    m_unitsCombo = new QComboBox(m_generalPanel);
    m_unitsCombo->setObjectName("unitsCombo");
    for (UnitSystem units : {UnitSystem::Millilitres, UnitSystem::Litres, UnitSystem::UsGallons,
                             UnitSystem::ImperialGallons})
        m_unitsCombo->addItem(QString(), static_cast<int>(units));
    m_unitsLabel->setBuddy(m_unitsCombo);
    choices->addWidget(m_unitsLabel, 1, 0);
    choices->addWidget(m_unitsCombo, 1, 1);
    panelLayout->addLayout(choices);
    panelLayout->addStretch();
}

void OptionsDialog::createValuesPage() {
    m_valuesPage = new QWidget;
    m_valuesPage->setObjectName("valuesPage");
    m_pages->addTab(m_valuesPage, QString());

    m_maxOilEdit = makeNumberField(m_valuesPage, "maxOilEdit", 23);
    m_maxOilLabel = makeLabel(m_valuesPage, "maxOilLabel", QString(), {62, 26});
    m_maxNitroEdit = makeNumberField(m_valuesPage, "maxNitroEdit", 55);
    m_maxNitroLabel = makeLabel(m_valuesPage, "maxNitroLabel", QString(), {62, 59});
    // Each field is named by its label.
    m_maxOilLabel->setBuddy(m_maxOilEdit);
    m_maxNitroLabel->setBuddy(m_maxNitroEdit);
}

void OptionsDialog::createWeightsPage() {
    m_weightsPage = new QWidget;
    m_weightsPage->setObjectName("weightsPage");
    m_pages->addTab(m_weightsPage, QString());

    // A row per component: its density and what it is, its price and in what.
    auto* grid = new QGridLayout(m_weightsPage);
    grid->setContentsMargins(12, 10, 12, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    m_weightsCaption = new QLabel(m_weightsPage);
    m_weightsCaption->setObjectName("weightsCaption");
    m_weightsCaption->setWordWrap(true);
    grid->addWidget(m_weightsCaption, 0, 0, 1, 4);
    const char* const names[] = {"alcohol", "castor", "synthetic", "nitro"};
    for (int i = 0; i < 4; ++i) {
        const QString name = QLatin1String(names[i]);
        m_densityEdits[i] = makeFigureField(m_weightsPage, name + "DensityEdit");
        m_componentLabels[i] = new QLabel(m_weightsPage);
        m_componentLabels[i]->setObjectName(name + "DensityLabel");
        m_componentLabels[i]->setBuddy(m_densityEdits[i]);
        m_priceEdits[i] = makeFigureField(m_weightsPage, name + "PriceEdit");
        m_priceLabels[i] = new QLabel(m_weightsPage);
        m_priceLabels[i]->setObjectName(name + "PriceLabel");
        m_priceLabels[i]->setBuddy(m_priceEdits[i]);
        grid->addWidget(m_densityEdits[i], i + 1, 0);
        grid->addWidget(m_componentLabels[i], i + 1, 1);
        grid->addWidget(m_priceEdits[i], i + 1, 2);
        grid->addWidget(m_priceLabels[i], i + 1, 3);
    }

    m_weightsInReportCheck = new QCheckBox(m_weightsPage);
    m_weightsInReportCheck->setObjectName("weightsInReportCheck");
    grid->addWidget(m_weightsInReportCheck, 5, 0, 1, 4);

    // Whose limit; the settings file keeps its figure alone, which names the law again.
    auto* jurisdictionRow = new QHBoxLayout;
    m_jurisdictionLabel = new QLabel(m_weightsPage);
    m_jurisdictionLabel->setObjectName("jurisdictionLabel");
    m_jurisdictionCombo = new QComboBox(m_weightsPage);
    m_jurisdictionCombo->setObjectName("jurisdictionCombo");
    for (NitroJurisdiction j : {NitroJurisdiction::EuropeanUnion, NitroJurisdiction::UnitedKingdom,
                                NitroJurisdiction::Other})
        m_jurisdictionCombo->addItem(QString(), int(j));
    m_jurisdictionLabel->setBuddy(m_jurisdictionCombo);
    jurisdictionRow->addWidget(m_jurisdictionLabel);
    jurisdictionRow->addWidget(m_jurisdictionCombo, 1);
    grid->addLayout(jurisdictionRow, 6, 0, 1, 4);

    m_maxNitroByWeightEdit = new SpinEdit(m_weightsPage);
    m_maxNitroByWeightEdit->setObjectName("maxNitroByWeightEdit");
    m_maxNitroByWeightEdit->setMinValue(0);
    m_maxNitroByWeightEdit->setMaxValue(100);
    m_maxNitroByWeightEdit->setFixedSize(40, 22);
    m_maxNitroByWeightLabel = new QLabel(m_weightsPage);
    m_maxNitroByWeightLabel->setObjectName("maxNitroByWeightLabel");
    m_maxNitroByWeightLabel->setBuddy(m_maxNitroByWeightEdit);
    grid->addWidget(m_maxNitroByWeightEdit, 7, 0);
    grid->addWidget(m_maxNitroByWeightLabel, 7, 1, 1, 3);

    // Why OK or Apply did not go through; empty otherwise.
    m_weightsMessage = makeProblemLabel(m_weightsPage, "weightsMessage");
    grid->addWidget(m_weightsMessage, 8, 0, 1, 4);
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(3, 1);
}

void OptionsDialog::retranslateWeightsPage() {
    m_pages->setTabText(m_pages->indexOf(m_weightsPage), tr("Pesi"));
    m_weightsCaption->setText(tr("Densità in g/ml a 20 °C e prezzi al litro"));
    const QString components[] = {tr("Alcool"), tr("Olio di Ricino"), tr("Olio Sintetico"),
                                  tr("Nitrometano")};
    const QString densityNames[] = {
        tr("Densità dell'Alcool in g/ml"), tr("Densità dell'Olio di Ricino in g/ml"),
        tr("Densità dell'Olio Sintetico in g/ml"), tr("Densità del Nitrometano in g/ml")};
    const QString densityHints[] = {
        tr("Densità dell'Alcool (metanolo) a 20 °C, in g/ml"),
        tr("Densità dell'Olio di Ricino a 20 °C, in g/ml"),
        tr("Densità dell'Olio Sintetico a 20 °C, in g/ml: quella della sua scheda tecnica"),
        tr("Densità del Nitrometano a 20 °C, in g/ml")};
    const QString priceNames[] = {
        tr("Prezzo dell'Alcool in € al litro"), tr("Prezzo dell'Olio di Ricino in € al litro"),
        tr("Prezzo dell'Olio Sintetico in € al litro"), tr("Prezzo del Nitrometano in € al litro")};
    const QString priceHints[] = {
        tr("Quanto costa un litro di Alcool, in €; 0 se non conta"),
        tr("Quanto costa un litro di Olio di Ricino, in €; 0 se non conta"),
        tr("Quanto costa un litro di Olio Sintetico, in €; 0 se non conta"),
        tr("Quanto costa un litro di Nitrometano, in €; 0 se non conta")};
    for (std::size_t i = 0; i < 4; ++i) {
        m_componentLabels[i]->setText(components[i]);
        m_densityEdits[i]->setAccessibleName(densityNames[i]);
        m_densityEdits[i]->setToolTip(densityHints[i]);
        m_priceLabels[i]->setText(tr("€ al litro"));
        m_priceEdits[i]->setAccessibleName(priceNames[i]);
        m_priceEdits[i]->setToolTip(priceHints[i]);
    }
    m_weightsInReportCheck->setText(tr("Aggiungi i pesi al rapporto"));
    m_weightsInReportCheck->setToolTip(
        tr("Dopo il rapporto di \"Calcola\": i grammi da pesare, le letture della bilancia, il "
           "Nitrometano in peso e il costo"));
    m_jurisdictionLabel->setText(tr("Limite di le&gge"));
    m_jurisdictionCombo->setItemText(0, tr("UE: %1 % in peso").arg(kEuNitroLimit));
    m_jurisdictionCombo->setItemText(1, tr("Regno Unito: %1 % in peso").arg(kUkNitroLimit));
    m_jurisdictionCombo->setItemText(2, tr("Altro: la cifra qui sotto"));
    m_jurisdictionCombo->setToolTip(
        tr("Di chi è il limite del Nitrometano in peso che il rapporto e la scheda controllano"));
    m_maxNitroByWeightLabel->setText(tr("Massima % di Nitrometano in peso"));
    m_maxNitroByWeightEdit->setToolTip(
        tr("Il limite di legge del Nitrometano in peso (16 % nell'Unione Europea); 0 non "
           "controlla"));
    reshowFigures();
}

void OptionsDialog::reshowFigures() {
    // After Apply changed the language, a figure the user left as it was takes the new separator;
    // no change of the user's, so Apply stays as it is.
    WeightOptions weights = m_weights;
    const auto densities = figures(weights.densities);
    const auto prices = figures(weights.prices);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::pair<QLineEdit*, double> shown[] = {{m_densityEdits[i], *densities[i]},
                                                       {m_priceEdits[i], *prices[i]}};
        for (const auto& [field, figure] : shown) {
            if (!unchanged(field, figure) || field->text() == figureText(figure))
                continue;
            const QSignalBlocker quiet(field);
            showFigure(field, figure);
        }
    }
}

void OptionsDialog::createButtonPanel() {
    m_buttonPanel = new QWidget(this);
    m_buttonPanel->setObjectName("buttonPanel");
    m_buttonPanel->setGeometry(0, 319, 334, 35);

    const QIcon tick = picture("check");
    m_okButton = makeButton(m_buttonPanel, "okButton", tick, 65);
    m_okButton->setDefault(true);
    m_cancelButton = makeButton(m_buttonPanel, "cancelButton", picture("cross"), 153);

    QIcon applyTick = tick;
    pictures::addTo(applyTick, picturePath("check-disabled"), QIcon::Disabled);
    m_applyButton = makeButton(m_buttonPanel, "applyButton", applyTick, 241);
    m_applyButton->setEnabled(false);
}

void OptionsDialog::createConnections() {
    connect(m_okButton, &QPushButton::clicked, this, guard(this, &OptionsDialog::confirm));
    connect(m_cancelButton, &QPushButton::clicked, this, guard(this, &OptionsDialog::reject));
    connect(m_applyButton, &QPushButton::clicked, this, guard(this, &OptionsDialog::apply));
    connect(m_saveOnExitCheck, &QCheckBox::toggled, this, guard(this, &OptionsDialog::enableApply));
    connect(m_appendCheck, &QCheckBox::toggled, this, guard(this, &OptionsDialog::enableApply));
    connect(m_maxOilEdit, &SpinEdit::changed, this, guard(this, &OptionsDialog::enableApply));
    connect(m_maxNitroEdit, &SpinEdit::changed, this, guard(this, &OptionsDialog::enableApply));
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this,
            guard(this, &OptionsDialog::enableApply));
    connect(m_unitsCombo, &QComboBox::currentIndexChanged, this,
            guard(this, &OptionsDialog::enableApply));
    for (QLineEdit* field : m_densityEdits)
        connect(field, &QLineEdit::textChanged, this, guard(this, &OptionsDialog::enableApply));
    for (QLineEdit* field : m_priceEdits)
        connect(field, &QLineEdit::textChanged, this, guard(this, &OptionsDialog::enableApply));
    connect(m_weightsInReportCheck, &QCheckBox::toggled, this,
            guard(this, &OptionsDialog::enableApply));
    connect(m_jurisdictionCombo, &QComboBox::currentIndexChanged, this,
            guard(this, &OptionsDialog::jurisdictionChosen));
    connect(m_maxNitroByWeightEdit, &SpinEdit::changed, this,
            guard(this, &OptionsDialog::enableApply));

    // A hidden page's controls drop out of the chain by themselves. On "Pesi" the densities down,
    // the prices down, then the report's box and the limit.
    setTabChain({m_pages,
                 m_saveOnExitCheck,
                 m_appendCheck,
                 m_languageCombo,
                 m_unitsCombo,
                 m_maxOilEdit,
                 m_maxNitroEdit,
                 m_densityEdits[0],
                 m_densityEdits[1],
                 m_densityEdits[2],
                 m_densityEdits[3],
                 m_priceEdits[0],
                 m_priceEdits[1],
                 m_priceEdits[2],
                 m_priceEdits[3],
                 m_weightsInReportCheck,
                 m_jurisdictionCombo,
                 m_maxNitroByWeightEdit,
                 m_okButton,
                 m_cancelButton,
                 m_applyButton});
}

void OptionsDialog::aboutToShow() {
    fillControls();
}

void OptionsDialog::retranslate() {
    setWindowTitle(tr("Opzioni"));
    m_pages->setTabText(m_pages->indexOf(m_generalPage), tr("Generale"));
    m_pages->setTabText(m_pages->indexOf(m_valuesPage), tr("Valori"));
    setCheckBoxText(m_saveOnExitCheck, tr("Salva i dati in uscita"));
    setCheckBoxText(m_appendCheck, tr("Aggiungi alla lista"));
    m_languageCombo->setToolTip(tr("La lingua dei menu, dei messaggi e del rapporto"));
    m_unitsLabel->setText(tr("&Unità di misura"));
    const QString unitNames[] = {tr("millilitri"), tr("litri"), tr("galloni US e once fluide US"),
                                 tr("galloni imperiali e once fluide imperiali")};
    for (int i = 0; i < m_unitsCombo->count(); ++i)
        m_unitsCombo->setItemText(i, unitNames[i]);
    m_unitsCombo->setToolTip(
        tr("In che unità scrivi la quantità da preparare e leggi il rapporto; le ricette restano "
           "in millilitri"));
    m_maxOilLabel->setText(tr("Massima % di Olio ammessa"));
    m_maxOilLabel->adjustSize();
    m_maxNitroLabel->setText(tr("Massima % di Nitrometano ammessa"));
    m_maxNitroLabel->adjustSize();
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Annulla"));
    m_applyButton->setText(tr("&Applica"));
    placeButtons();
    retranslateWeightsPage();
}

void OptionsDialog::placeButtons() {
    // Right-aligned at their designed places, 82 wide; one whose text needs more room widens and
    // moves those on its left.
    int right = 323;
    for (QPushButton* button : {m_applyButton, m_cancelButton, m_okButton}) {
        const int width = std::max(82, button->sizeHint().width());
        button->setGeometry(right - width, 3, width, 25);
        right -= width + 6;
    }
}

void OptionsDialog::fillControls() {
    // Each step may notify a change, which enables Apply; the last one disables it again.
    m_saveOnExitCheck->setChecked(m_options.saveOnExit);
    m_appendCheck->setChecked(m_options.append);
    m_maxOilEdit->setValue(m_options.maxOil);
    m_maxNitroEdit->setValue(m_options.maxNitro);
    m_languageCombo->setCurrentIndex(m_languageCombo->findData(m_languages.current()));
    m_unitsCombo->setCurrentIndex(m_unitsCombo->findData(static_cast<int>(m_options.units)));
    WeightOptions weights = m_weights;
    const auto densities = figures(weights.densities);
    const auto prices = figures(weights.prices);
    for (std::size_t i = 0; i < 4; ++i) {
        showFigure(m_densityEdits[i], *densities[i]);
        showFigure(m_priceEdits[i], *prices[i]);
    }
    m_weightsInReportCheck->setChecked(weights.inReport);
    m_jurisdictionCombo->setCurrentIndex(
        m_jurisdictionCombo->findData(int(jurisdictionOf(weights.maxNitroByWeight))));
    // Unclamped, as stored: a limit above the field's 100 shows as it is, not as 100.
    m_maxNitroByWeightEdit->setEditText(QString::number(weights.maxNitroByWeight));
    m_maxNitroByWeightEdit->setEnabled(jurisdiction() == NitroJurisdiction::Other);
    m_applyButton->setEnabled(false);
}

bool OptionsDialog::readWeightControls(WeightOptions& weights) {
    // A field the user left as it was keeps its figure; only what was typed is read and checked.
    const auto densities = figures(weights.densities);
    for (std::size_t i = 0; i < 4; ++i) {
        if (unchanged(m_densityEdits[i], *densities[i]))
            continue;
        const auto value = typedNumber(m_densityEdits[i]);
        if (!value || *value <= 0.0) {
            refuseWeightField(m_densityEdits[i],
                              tr("%1: la densità deve essere un numero maggiore di 0, in g/ml "
                                 "(per esempio 0.7918).")
                                  .arg(m_componentLabels[i]->text()));
            return false;
        }
        if (!isDensity(*value)) {
            refuseWeightField(m_densityEdits[i], tr("%1: la densità deve essere tra %2 e %3 g/ml.")
                                                     .arg(m_componentLabels[i]->text(),
                                                          leastFigureText(), greatestFigureText()));
            return false;
        }
        *densities[i] = *value;
    }
    const auto prices = figures(weights.prices);
    for (std::size_t i = 0; i < 4; ++i) {
        if (unchanged(m_priceEdits[i], *prices[i]))
            continue;
        // An empty price is none.
        const auto value = m_priceEdits[i]->text().trimmed().isEmpty()
                               ? std::optional<double>(0.0)
                               : typedNumber(m_priceEdits[i]);
        if (!value || *value < 0.0) {
            refuseWeightField(m_priceEdits[i],
                              tr("%1: il prezzo deve essere un numero da 0 in su, in € al litro.")
                                  .arg(m_componentLabels[i]->text()));
            return false;
        }
        if (!isPrice(*value)) {
            refuseWeightField(
                m_priceEdits[i],
                tr("%1: il prezzo deve essere 0 o tra %2 e %3 € al litro.")
                    .arg(m_componentLabels[i]->text(), leastFigureText(), greatestFigureText()));
            return false;
        }
        *prices[i] = *value;
    }
    weights.inReport = m_weightsInReportCheck->isChecked();
    weights.maxNitroByWeight = jurisdiction() == NitroJurisdiction::Other
                                   ? m_maxNitroByWeightEdit->commitValue()
                                   : limitOf(jurisdiction(), 0);
    return true;
}

void OptionsDialog::refuseWeightField(QLineEdit* field, const QString& message) {
    m_pages->setCurrentWidget(m_weightsPage);
    showFieldProblem(m_weightsMessage, field, message);
}

bool OptionsDialog::writeOptions() {
    // Densities and prices are checked before anything is written; the other values are not: any
    // whole number is taken, and a field that holds none reads as 0.
    WeightOptions weights = m_weights;
    if (!readWeightControls(weights))
        return false;
    clearFieldProblem(m_weightsMessage);
    m_options.saveOnExit = m_saveOnExitCheck->isChecked();
    m_options.append = m_appendCheck->isChecked();
    m_options.maxOil = m_maxOilEdit->commitValue();
    m_options.maxNitro = m_maxNitroEdit->commitValue();
    m_options.units = static_cast<UnitSystem>(m_unitsCombo->currentData().toInt());
    m_weights = weights;
    // Every open window takes the language at once.
    m_languages.use(m_languageCombo->currentData().toString());
    return true;
}

void OptionsDialog::confirm() {
    if (writeOptions())
        accept();
}

void OptionsDialog::apply() {
    if (writeOptions())
        m_applyButton->setEnabled(false);
}

void OptionsDialog::enableApply() {
    m_applyButton->setEnabled(true);
}

NitroJurisdiction OptionsDialog::jurisdiction() const {
    return NitroJurisdiction(m_jurisdictionCombo->currentData().toInt());
}

void OptionsDialog::jurisdictionChosen() {
    const NitroJurisdiction chosen = jurisdiction();
    if (chosen != NitroJurisdiction::Other)
        m_maxNitroByWeightEdit->setValue(limitOf(chosen, 0));
    m_maxNitroByWeightEdit->setEnabled(chosen == NitroJurisdiction::Other);
    enableApply();
}

void showOptionsDialog(QWidget* owner, MixOptions& options, WeightOptions& weights,
                       LanguageSwitcher& languages) {
    // Held by QPointer: should the owner go while the dialog is open, the dialog goes with it.
    QPointer<OptionsDialog> dialog = new OptionsDialog(owner, options, weights, languages);
    dialog->exec();
    delete dialog.data();
}

} // namespace velimora
