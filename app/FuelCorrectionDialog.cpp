/*
 * Builds a modal form of two groups, a mix on hand and a mix wanted, and passes what is typed to
 * the main form as plain text. The constructor creates the widgets without texts, lays them out,
 * lets retranslate() write the texts, connects the signals and fills the fields last. OK hands the
 * contents to MixForm::appendCorrection() with the wanted field edited last. An outcome with an
 * empty message closes the dialog; any other leaves it open and shows the message for the field
 * concerned. No number is parsed or checked here.
 */
#include "FuelCorrectionDialog.h"

#include "EventGuard.h"
#include "Fonts.h"
#include "MixForm.h"
#include "Pictures.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace velimora {

namespace {

// Line edits, also for whole numbers: a spin box silently puts back or refuses a number out of its
// range, where OK here says what the field takes; and the fuel's ml and the quantity start empty.
QLineEdit* makeField(QWidget* parent, const char* name, int width) {
    // The limit of 8 characters also cuts a text set by the program, so a longer value given to
    // setText() would lose its end. The largest amounts the tool tips name, "99999" and "99.99",
    // fit.
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setFixedWidth(width);
    field->setMaxLength(8);
    return field;
}

// The text stays empty until retranslate() sets it. The buddy must exist first, which is why
// createFields() makes each field before its label.
QLabel* makeLabel(QWidget* parent, const char* name, QWidget* buddy) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QString number(int value) {
    return QString::number(value);
}

} // namespace

// The order of the calls matters: createLayout() and retranslate() use the widgets of
// createFields() and createButtons() without a null check. The form and the page are kept by
// reference, so both must outlive the dialog.
FuelCorrectionDialog::FuelCorrectionDialog(QWidget* owner, MixForm& form, ReportPage& page)
    : ProgramDialog(owner), m_form(form), m_page(page) {
    setObjectName("fuelCorrectionDialog");
    setFont(pixelFont("Verdana", 11));

    createFields();
    createButtons();
    createLayout();
    retranslate();
    createConnections();
    fillFields();
}

void FuelCorrectionDialog::createFields() {
    m_fuelGroup = new QGroupBox(this);
    m_fuelGroup->setObjectName("fuelGroup");
    m_fuelMlEdit = makeField(m_fuelGroup, "fuelMlEdit", 64);
    m_fuelMlLabel = makeLabel(m_fuelGroup, "fuelMlLabel", m_fuelMlEdit);
    m_fuelCastorEdit = makeField(m_fuelGroup, "fuelCastorEdit", 48);
    m_fuelCastorLabel = makeLabel(m_fuelGroup, "fuelCastorLabel", m_fuelCastorEdit);
    m_fuelSyntheticEdit = makeField(m_fuelGroup, "fuelSyntheticEdit", 48);
    m_fuelSyntheticLabel = makeLabel(m_fuelGroup, "fuelSyntheticLabel", m_fuelSyntheticEdit);
    m_fuelNitroEdit = makeField(m_fuelGroup, "fuelNitroEdit", 48);
    m_fuelNitroLabel = makeLabel(m_fuelGroup, "fuelNitroLabel", m_fuelNitroEdit);
    m_measureCombo = new QComboBox(m_fuelGroup);
    m_measureCombo->setObjectName("measureCombo");
    m_measureCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_measureCombo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Two empty items hold the places of volume (0) and weight (1), as setItemText() in
    // retranslate() has no effect on an index that does not exist. fillFields() and typedTexts()
    // rely on the same order.
    m_measureCombo->addItem(QString());
    m_measureCombo->addItem(QString());
    m_measureLabel = makeLabel(m_fuelGroup, "measureLabel", m_measureCombo);

    m_wantedGroup = new QGroupBox(this);
    m_wantedGroup->setObjectName("wantedGroup");
    m_wantedCastorEdit = makeField(m_wantedGroup, "wantedCastorEdit", 48);
    m_wantedCastorLabel = makeLabel(m_wantedGroup, "wantedCastorLabel", m_wantedCastorEdit);
    m_wantedSyntheticEdit = makeField(m_wantedGroup, "wantedSyntheticEdit", 48);
    m_wantedSyntheticLabel =
        makeLabel(m_wantedGroup, "wantedSyntheticLabel", m_wantedSyntheticEdit);
    m_wantedNitroEdit = makeField(m_wantedGroup, "wantedNitroEdit", 48);
    m_wantedNitroLabel = makeLabel(m_wantedGroup, "wantedNitroLabel", m_wantedNitroEdit);
    m_quantityEdit = makeField(m_wantedGroup, "quantityEdit", 64);
    m_quantityLabel = makeLabel(m_wantedGroup, "quantityLabel", m_quantityEdit);
    m_quantityNote = new QLabel(m_wantedGroup);
    m_quantityNote->setObjectName("quantityNote");
    m_quantityNote->setWordWrap(true);

    m_message = makeProblemLabel(this, "message");
    // Room for a message of three lines, so the dialog does not jump when one shows.
    m_message->setMinimumHeight(m_message->fontMetrics().lineSpacing() * 3);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FuelCorrectionDialog::createButtons() {
    m_okButton =
        new QPushButton(pictures::icon(QStringLiteral(":/images/check.png")), QString(), this);
    m_okButton->setObjectName("okButton");
    // The default button also answers Enter pressed in a line edit, so that key runs confirm()
    // too.
    m_okButton->setDefault(true);
    m_cancelButton =
        new QPushButton(pictures::icon(QStringLiteral(":/images/cross.png")), QString(), this);
    m_cancelButton->setObjectName("cancelButton");
    for (QPushButton* button : {m_okButton, m_cancelButton})
        button->setFixedSize(82, 25);
}

void FuelCorrectionDialog::createLayout() {
    auto* fuel = new QFormLayout(m_fuelGroup);
    fuel->addRow(m_fuelMlLabel, m_fuelMlEdit);
    fuel->addRow(m_fuelCastorLabel, m_fuelCastorEdit);
    fuel->addRow(m_fuelSyntheticLabel, m_fuelSyntheticEdit);
    fuel->addRow(m_fuelNitroLabel, m_fuelNitroEdit);
    fuel->addRow(m_measureLabel, m_measureCombo);

    auto* wanted = new QFormLayout(m_wantedGroup);
    wanted->addRow(m_wantedCastorLabel, m_wantedCastorEdit);
    wanted->addRow(m_wantedSyntheticLabel, m_wantedSyntheticEdit);
    wanted->addRow(m_wantedNitroLabel, m_wantedNitroEdit);
    wanted->addRow(m_quantityLabel, m_quantityEdit);
    // The empty label text puts the note in the field column, right under the quantity it
    // explains.
    wanted->addRow(QString(), m_quantityNote);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* dialog = new QVBoxLayout(this);
    dialog->setContentsMargins(12, 12, 12, 8);
    dialog->addWidget(m_fuelGroup);
    dialog->addWidget(m_wantedGroup);
    dialog->addWidget(m_message);
    dialog->addLayout(buttons);
    // As large as its contents, and not resizable.
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    // The dialog sizes itself to its contents: without a fixed width here, a long message could
    // make it grow sideways.
    m_message->setFixedWidth(330);
}

void FuelCorrectionDialog::createConnections() {
    connect(m_okButton, &QPushButton::clicked, this, guard(this, &FuelCorrectionDialog::confirm));
    connect(m_cancelButton, &QPushButton::clicked, this,
            guard(this, &FuelCorrectionDialog::reject));
    // textEdited comes from the user's typing and not from setText(), so neither fillFields() nor
    // showWanted() changes m_lastEdited. Typing castor and then nitromethane leaves Nitromethane
    // in it; with no edit at all it stays empty and confirm() passes it so. `which = wanted` makes
    // a copy because a lambda cannot capture a structured binding by name before C++20.
    for (const auto& [edit, wanted] : {std::pair{m_wantedCastorEdit, LimitedField::Castor},
                                       std::pair{m_wantedSyntheticEdit, LimitedField::Synthetic},
                                       std::pair{m_wantedNitroEdit, LimitedField::Nitromethane}})
        connect(edit, &QLineEdit::textEdited, this,
                [this, which = wanted] { guarded([&] { m_lastEdited = which; }); });

    setTabChain({m_fuelMlEdit, m_fuelCastorEdit, m_fuelSyntheticEdit, m_fuelNitroEdit,
                 m_measureCombo, m_wantedCastorEdit, m_wantedSyntheticEdit, m_wantedNitroEdit,
                 m_quantityEdit, m_okButton, m_cancelButton});
}

// Writes every text again without touching what is typed in the fields, so it can run at any time
// once the widgets exist.
void FuelCorrectionDialog::retranslate() {
    setWindowTitle(tr("Correggi una miscela"));
    m_fuelGroup->setTitle(tr("La miscela che hai"));
    // The two quantities in the units of the main window's field.
    const int units = static_cast<int>(m_form.options().units);
    // The number of the unit picks from these four arrays, each listed as ml, litres, US gallons,
    // imperial gallons. The enumerators must run from 0 to 3 in that order; a further unit with no
    // entry added to each array would read past the end.
    const QString fuelNames[] = {tr("ml di miscela che hai"), tr("litri di miscela che hai"),
                                 tr("galloni US di miscela che hai"),
                                 tr("galloni imperiali di miscela che hai")};
    const QString fuelHints[] = {
        tr("Quanti ml della miscela hai: da 1 a 99999"),
        tr("Quanti litri della miscela hai: da 0.01 a 99.99, con al più due decimali"),
        tr("Quanti galloni US della miscela hai: da 0.01 a 99.99, con al più due decimali"),
        tr("Quanti galloni imperiali della miscela hai: da 0.01 a 99.99, con al più due "
           "decimali")};
    const QString quantityNames[] = {tr("ml da preparare"), tr("litri da preparare"),
                                     tr("galloni US da preparare"),
                                     tr("galloni imperiali da preparare")};
    const QString quantityHints[] = {
        tr("Quanti ml di miscela preparare; vuoto per usare tutta la miscela che hai"),
        tr("Quanti litri di miscela preparare, da 0.01 a 99.99; vuoto per usare tutta la "
           "miscela che hai"),
        tr("Quanti galloni US di miscela preparare, da 0.01 a 99.99; vuoto per usare tutta la "
           "miscela che hai"),
        tr("Quanti galloni imperiali di miscela preparare, da 0.01 a 99.99; vuoto per usare "
           "tutta la miscela che hai")};
    m_fuelMlLabel->setText(fuelNames[units]);
    m_fuelCastorLabel->setText(tr("% Olio di Ricino"));
    m_fuelSyntheticLabel->setText(tr("% Olio Sintetico"));
    m_fuelNitroLabel->setText(tr("% Nitrometano"));
    m_measureLabel->setText(tr("Le percentuali sono"));
    m_measureCombo->setItemText(0, tr("in volume"));
    m_measureCombo->setItemText(1, tr("in peso"));
    m_wantedGroup->setTitle(tr("La miscela che vuoi"));
    m_wantedCastorLabel->setText(tr("% Olio di Ricino"));
    m_wantedSyntheticLabel->setText(tr("% Olio Sintetico"));
    m_wantedNitroLabel->setText(tr("% Nitrometano"));
    m_quantityLabel->setText(quantityNames[units]);
    m_quantityNote->setText(tr("Vuoto: tutta la miscela che hai"));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Annulla"));
    // 82 wide as designed, wider where a language's text needs it.
    for (QPushButton* button : {m_okButton, m_cancelButton})
        button->setFixedWidth(std::max(82, button->sizeHint().width()));

    // The same labels in both groups: the names a screen reader speaks say which mix.
    m_fuelMlEdit->setAccessibleName(fuelNames[units]);
    m_fuelCastorEdit->setAccessibleName(tr("% Olio di Ricino della miscela che hai"));
    m_fuelSyntheticEdit->setAccessibleName(tr("% Olio Sintetico della miscela che hai"));
    m_fuelNitroEdit->setAccessibleName(tr("% Nitrometano della miscela che hai"));
    m_measureCombo->setAccessibleName(tr("Le percentuali della miscela che hai sono"));
    m_wantedCastorEdit->setAccessibleName(tr("% Olio di Ricino della miscela voluta"));
    m_wantedSyntheticEdit->setAccessibleName(tr("% Olio Sintetico della miscela voluta"));
    m_wantedNitroEdit->setAccessibleName(tr("% Nitrometano della miscela voluta"));
    m_quantityEdit->setAccessibleName(quantityNames[units]);

    m_fuelMlEdit->setToolTip(fuelHints[units]);
    m_fuelCastorEdit->setToolTip(
        tr("% di Olio di Ricino della miscela che hai, come sull'etichetta (un decimale)"));
    m_fuelSyntheticEdit->setToolTip(
        tr("% di Olio Sintetico della miscela che hai, come sull'etichetta (un decimale)"));
    m_fuelNitroEdit->setToolTip(
        tr("% di Nitrometano della miscela che hai, come sull'etichetta (un decimale)"));
    m_measureCombo->setToolTip(tr("Come l'etichetta dà le percentuali: in volume, o in peso "
                                  "(convertite con le densità delle Opzioni)"));
    m_wantedCastorEdit->setToolTip(tr("% di Olio di Ricino che vuoi nella miscela"));
    m_wantedSyntheticEdit->setToolTip(tr("% di Olio Sintetico che vuoi nella miscela"));
    m_wantedNitroEdit->setToolTip(tr("% di Nitrometano che vuoi nella miscela"));
    m_quantityEdit->setToolTip(quantityHints[units]);
    m_okButton->setToolTip(tr("Scrive la correzione nella pagina dei risultati"));
    m_cancelButton->setToolTip(tr("Chiude senza scrivere nulla"));

    // The fields of both groups in one column, whatever the labels' lengths in this language.
    QLabel* const labels[] = {m_fuelMlLabel,          m_fuelCastorLabel,  m_fuelSyntheticLabel,
                              m_fuelNitroLabel,       m_measureLabel,     m_wantedCastorLabel,
                              m_wantedSyntheticLabel, m_wantedNitroLabel, m_quantityLabel};
    // Two passes: find the widest size hint, then make it the minimum of all nine labels. This has
    // to follow the setText() calls above, since the hints are measured from the texts. With hints
    // of 90, 140 and 120, each label becomes at least 140 wide.
    int widest = 0;
    for (QLabel* label : labels)
        widest = std::max(widest, label->sizeHint().width());
    for (QLabel* label : labels)
        label->setMinimumWidth(widest);
}

// Typing at once replaces the amount carried over from the last correction. The text is selected
// explicitly because QLineEdit does that by itself for focus by Tab or shortcut, but not for
// OtherFocusReason.
void FuelCorrectionDialog::aboutToShow() {
    m_fuelMlEdit->setFocus(Qt::OtherFocusReason);
    m_fuelMlEdit->selectAll();
}

void FuelCorrectionDialog::fillFields() {
    // The fuel on hand of the last correction; the mix wanted as the main window has it now.
    const CorrectionTexts& last = m_form.lastCorrection();
    m_fuelMlEdit->setText(QString::fromStdString(last.fuelMl));
    m_fuelCastorEdit->setText(QString::fromStdString(last.fuelCastor));
    m_fuelSyntheticEdit->setText(QString::fromStdString(last.fuelSynthetic));
    m_fuelNitroEdit->setText(QString::fromStdString(last.fuelNitro));
    m_measureCombo->setCurrentIndex(last.byWeight ? 1 : 0);
    showWanted(m_form.fieldPercents());
    m_quantityEdit->setText(QString::fromStdString(last.quantity));
}

// Copies the fields as they stand, with no trimming or range check: an empty or malformed entry
// goes on as text for the form to judge. The measure is read from the combo's index, so no
// translated text is compared.
CorrectionTexts FuelCorrectionDialog::typedTexts() const {
    CorrectionTexts texts;
    texts.fuelMl = m_fuelMlEdit->text().toStdString();
    texts.fuelCastor = m_fuelCastorEdit->text().toStdString();
    texts.fuelSynthetic = m_fuelSyntheticEdit->text().toStdString();
    texts.fuelNitro = m_fuelNitroEdit->text().toStdString();
    texts.byWeight = m_measureCombo->currentIndex() == 1;
    texts.wantedCastor = m_wantedCastorEdit->text().toStdString();
    texts.wantedSynthetic = m_wantedSyntheticEdit->text().toStdString();
    texts.wantedNitro = m_wantedNitroEdit->text().toStdString();
    texts.quantity = m_quantityEdit->text().toStdString();
    return texts;
}

void FuelCorrectionDialog::confirm() {
    const CorrectionOutcome outcome = m_form.appendCorrection(typedTexts(), m_lastEdited, m_page);
    // The empty message is the one sign of success tested; the outcome's other members are then
    // left unread. accept() ends the exec() in showFuelCorrectionDialog().
    if (outcome.message.empty()) {
        accept();
        return;
    }
    // The fields show what the limits left, as the main window's do.
    if (outcome.limitedWanted)
        showWanted(*outcome.limitedWanted);
    // A message that names no field is shown at the fuel amount. Any limited percentages are
    // written before this step, so the fields already hold them when the message appears.
    // m_lastEdited is kept: the next OK passes the same field unless the user edits another one.
    showFieldProblem(m_message, field(outcome.field.value_or(CorrectionField::FuelMl)),
                     QString::fromStdString(outcome.message));
}

void FuelCorrectionDialog::showWanted(const LimitedPercents& wanted) {
    m_wantedCastorEdit->setText(number(wanted.castor));
    m_wantedSyntheticEdit->setText(number(wanted.synthetic));
    m_wantedNitroEdit->setText(number(wanted.nitromethane));
}

// Turns the form's name for a field into the widget confirm() has to point at. Quantity leaves the
// switch for the return below it, so every path returns a field. With no default case, a compiler
// can warn about an enumerator added later and not handled here.
QLineEdit* FuelCorrectionDialog::field(CorrectionField which) const {
    switch (which) {
    case CorrectionField::FuelMl:
        return m_fuelMlEdit;
    case CorrectionField::FuelCastor:
        return m_fuelCastorEdit;
    case CorrectionField::FuelSynthetic:
        return m_fuelSyntheticEdit;
    case CorrectionField::FuelNitro:
        return m_fuelNitroEdit;
    case CorrectionField::WantedCastor:
        return m_wantedCastorEdit;
    case CorrectionField::WantedSynthetic:
        return m_wantedSyntheticEdit;
    case CorrectionField::WantedNitro:
        return m_wantedNitroEdit;
    case CorrectionField::Quantity:
        break;
    }
    return m_quantityEdit;
}

void showFuelCorrectionDialog(QWidget* owner, MixForm& form, ReportPage& page) {
    // Held by QPointer: should the owner go while the dialog is open, the dialog goes with it.
    QPointer<FuelCorrectionDialog> dialog = new FuelCorrectionDialog(owner, form, page);
    dialog->exec();
    // data() is null when the owner has already destroyed the dialog, and deleting null does
    // nothing. Without this delete a closed dialog would stay in memory as the owner's child, one
    // more for each opening.
    delete dialog.data();
}

} // namespace velimora
