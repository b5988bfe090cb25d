// The options dialog's controls, at their designed places (pixels at 96 dpi).
#include "OptionsDialog.h"

#include "Pictures.h"

#include "EventGuard.h"
#include "Fonts.h"
#include "LanguageSwitcher.h"
#include "SpinEdit.h"
#include "WindowTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velimora {

namespace {

QString picturePath(const char* name) {
    return QStringLiteral(":/images/%1.png").arg(QLatin1String(name));
}

QIcon picture(const char* name) {
    return pictures::icon(picturePath(name));
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& text, int top) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    // Designed 13 high for a 13-pixel box; a style with a larger one would cut its lower edge.
    const int height =
        std::max(13, box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box));
    box->setGeometry(10, top, 170, height);
    return box;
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

} // namespace

OptionsDialog::OptionsDialog(QWidget* owner, MixOptions& options, LanguageSwitcher& languages)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      m_options(options), m_languages(languages) {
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

    // Below the group: the interface's language, each named in its own language.
    auto* languageRow = new QHBoxLayout;
    languageRow->setContentsMargins(4, 8, 4, 0);
    m_languageLabel = new QLabel(QStringLiteral("&Lingua / Language"), m_generalPanel);
    m_languageLabel->setObjectName("languageLabel");
    m_languageCombo = new QComboBox(m_generalPanel);
    m_languageCombo->setObjectName("languageCombo");
    m_languageCombo->addItem(QStringLiteral("Italiano"),
                             QVariant::fromValue(int(InterfaceLanguage::Italian)));
    m_languageCombo->addItem(QStringLiteral("English"),
                             QVariant::fromValue(int(InterfaceLanguage::English)));
    m_languageLabel->setBuddy(m_languageCombo);
    languageRow->addWidget(m_languageLabel);
    languageRow->addWidget(m_languageCombo, 1);
    panelLayout->addLayout(languageRow);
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

    // A hidden page's controls drop out of the chain by themselves.
    setTabOrder(m_pages, m_saveOnExitCheck);
    setTabOrder(m_saveOnExitCheck, m_appendCheck);
    setTabOrder(m_appendCheck, m_languageCombo);
    setTabOrder(m_languageCombo, m_maxOilEdit);
    setTabOrder(m_maxOilEdit, m_maxNitroEdit);
    setTabOrder(m_maxNitroEdit, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_applyButton);
}

void OptionsDialog::showEvent(QShowEvent* event) {
    // Only when the program shows the dialog: the window system's show, on restoring it from
    // minimised, must not overwrite what the user has typed.
    if (!event->spontaneous())
        guarded([this] {
            askForNoMinimizeBox(*this);
            fillControls();
        });
    QDialog::showEvent(event);
}

void OptionsDialog::retranslate() {
    setWindowTitle(tr("Opzioni"));
    m_pages->setTabText(m_pages->indexOf(m_generalPage), tr("Generale"));
    m_pages->setTabText(m_pages->indexOf(m_valuesPage), tr("Valori"));
    m_saveOnExitCheck->setText(tr("Salva i dati in uscita"));
    m_appendCheck->setText(tr("Aggiungi alla lista"));
    m_languageCombo->setToolTip(tr("La lingua dei menu, dei messaggi e del rapporto"));
    m_maxOilLabel->setText(tr("Massima % di Olio ammessa"));
    m_maxOilLabel->adjustSize();
    m_maxNitroLabel->setText(tr("Massima % di Nitrometano ammessa"));
    m_maxNitroLabel->adjustSize();
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Annulla"));
    m_applyButton->setText(tr("&Applica"));
}

void OptionsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        guarded([this] { retranslate(); });
    QDialog::changeEvent(event);
}

void OptionsDialog::fillControls() {
    // Each step may notify a change, which enables Apply; the last one disables it again.
    m_saveOnExitCheck->setChecked(m_options.saveOnExit);
    m_appendCheck->setChecked(m_options.append);
    m_maxOilEdit->setValue(m_options.maxOil);
    m_maxNitroEdit->setValue(m_options.maxNitro);
    m_languageCombo->setCurrentIndex(
        m_languageCombo->findData(QVariant::fromValue(int(m_languages.current()))));
    m_applyButton->setEnabled(false);
}

void OptionsDialog::writeOptions() {
    // No checks: any whole number is taken, and a field that holds none reads as 0.
    m_options.saveOnExit = m_saveOnExitCheck->isChecked();
    m_options.append = m_appendCheck->isChecked();
    m_options.maxOil = m_maxOilEdit->commitValue();
    m_options.maxNitro = m_maxNitroEdit->commitValue();
    // Every open window takes the language at once.
    m_languages.use(InterfaceLanguage(m_languageCombo->currentData().toInt()));
}

void OptionsDialog::confirm() {
    writeOptions();
    accept();
}

void OptionsDialog::apply() {
    writeOptions();
    m_applyButton->setEnabled(false);
}

void OptionsDialog::enableApply() {
    m_applyButton->setEnabled(true);
}

void showOptionsDialog(QWidget* owner, MixOptions& options, LanguageSwitcher& languages) {
    // Held by QPointer: should the owner go while the dialog is open, the dialog goes with it.
    QPointer<OptionsDialog> dialog = new OptionsDialog(owner, options, languages);
    dialog->exec();
    delete dialog.data();
}

} // namespace velimora
