// The options dialog, opened as the main window opens it and driven with mouse and keyboard.
#include "OptionsDialog.h"
#include "LanguageSwitcher.h"

#include "Application.h"
#include "Fonts.h"
#include "ModalWatchdog.h"
#include "OptionsText.h"
#include "SpinArrows.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>

using velimora::testing::describe;
using velimora::testing::ModalWatchdog;

using velimora::MixOptions;
using velimora::OptionsDialog;
using velimora::SpinEdit;

// Lets the tables hold whole MixOptions values in their columns and QFETCH take them out again.
// The macro has to stand outside any namespace, hence its place above the anonymous one.
Q_DECLARE_METATYPE(MixOptions)

namespace {

// The base of the expected values in the tables: a row names the fields that differ and the rest
// keep these defaults. The oil maximum starts at 20 and the nitro maximum at 10, so one step up
// gives 21 and one step down gives 9.
const MixOptions kDefaults{};

// Searches the whole tree below the dialog, pages not in front included, for a child with this
// object name and of type T. A missing control ends the run, so callers use the result without a
// null check.
template <class T> T* control(QWidget* dialog, const char* name) {
    auto* found = dialog->findChild<T*>(name);
    if (!found)
        qFatal("the dialog has no %s", name);
    return found;
}

// The named control that holds the focus: a number field for its editor, the pages for their tabs.
QString focusedControl() {
    // The widget with the focus may be an inner part that has no name or one given by Qt, such as
    // the tab bar's "qt_tabwidget_tabbar". Climbing to the first parent with a name of its own
    // turns that into "pages".
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            return w->objectName();
    // Empty when nothing has the focus, so a comparison with an expected name fails instead of
    // crashing.
    return {};
}

// The figure of a field of the page "Pesi", by the field's name.
double& figureOf(velimora::WeightOptions& w, const QString& field) {
    // The pairs point into the caller's w, so the reference returned can be read or assigned and
    // lives as long as w does. A new figure field needs its object name here before a table can
    // use it.
    const std::pair<const char*, double*> figures[] = {
        {"alcoholDensityEdit", &w.densities.alcohol},
        {"castorDensityEdit", &w.densities.castor},
        {"syntheticDensityEdit", &w.densities.synthetic},
        {"nitroDensityEdit", &w.densities.nitromethane},
        {"alcoholPriceEdit", &w.prices.alcohol},
        {"castorPriceEdit", &w.prices.castor},
        {"syntheticPriceEdit", &w.prices.synthetic},
        {"nitroPriceEdit", &w.prices.nitromethane}};
    for (const auto& [name, figure] : figures)
        if (field == name)
            return *figure;
    qFatal("no figure field %s", qPrintable(field));
    // Never reached, since qFatal ends the program; it gives the function a value on its last
    // path.
    return w.densities.alcohol;
}

// Brings a page to the front by clicking its tab: 0 is "Generale", 1 "Valori" and 2 "Pesi".
// Controls on a page behind the others are not visible and cannot take the focus, so this comes
// before using them.
void showPage(QWidget* dialog, int index) {
    QTabBar* tabs = control<QTabWidget>(dialog, "pages")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// Replaces the text of a number field as a user would: select it all and type over it.
void typeInto(SpinEdit* field, const QString& text) {
    // The clicks and keys go to the inner editor, the part that holds the text and the caret.
    QLineEdit* editor = field->lineEdit();
    QTest::mouseClick(editor, Qt::LeftButton);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string would send no key at all and leave the old text selected, so clearing
    // the field takes a Backspace.
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, text);
}

// One user action on a control, by the name the tables use.
void act(QWidget* dialog, const QString& action) {
    // The controls are found whichever page is in front, but each branch shows the right page
    // before touching one. That page stays in front afterwards and the control used keeps its
    // state, which several tests build on.
    auto* saveOnExit = control<QCheckBox>(dialog, "saveOnExitCheck");
    auto* append = control<QCheckBox>(dialog, "appendCheck");
    auto* maxOil = control<SpinEdit>(dialog, "maxOilEdit");
    auto* maxNitro = control<SpinEdit>(dialog, "maxNitroEdit");
    if (action == "click save on exit") {
        showPage(dialog, 0);
        QTest::mouseClick(saveOnExit, Qt::LeftButton);
    } else if (action == "click append") {
        showPage(dialog, 0);
        QTest::mouseClick(append, Qt::LeftButton);
    } else if (action == "space on append") {
        showPage(dialog, 0);
        // The focus is set directly because a click would already toggle the box, and the space
        // would then toggle it back.
        append->setFocus(Qt::TabFocusReason);
        QTest::keyClick(append, Qt::Key_Space);
    } else if (action == "type a digit after the oil maximum") {
        showPage(dialog, 1);
        QTest::mouseClick(maxOil->lineEdit(), Qt::LeftButton);
        // The click may leave the caret anywhere in the number. End moves it behind the last
        // digit, so 5 typed after 20 makes 205 and not 520 or 250.
        QTest::keyClick(maxOil->lineEdit(), Qt::Key_End);
        QTest::keyClick(maxOil->lineEdit(), Qt::Key_5);
    } else if (action == "type 150 as nitro maximum") {
        showPage(dialog, 1);
        typeInto(maxNitro, "150");
    } else if (action == "oil maximum up button") {
        showPage(dialog, 1);
        // The arrows are part of the number field and not of its editor, so the click goes to the
        // field itself, at the point spinArrow() gives for the up arrow.
        QTest::mouseClick(maxOil, Qt::LeftButton, {}, spinArrow(maxOil, true));
    } else if (action == "units Down key") {
        showPage(dialog, 0);
        auto* units = control<QComboBox>(dialog, "unitsCombo");
        units->setFocus(Qt::TabFocusReason);
        // Down on the closed list selects the next entry without opening it; from the default
        // units this is Litres.
        QTest::keyClick(units, Qt::Key_Down);
    } else if (action == "nitro maximum Down key") {
        showPage(dialog, 1);
        QTest::mouseClick(maxNitro->lineEdit(), Qt::LeftButton);
        // Down lowers the number by one, 10 to 9 from the defaults. The click before it leaves the
        // focus in the editor, where enterPressesOk() then sends its Enter.
        QTest::keyClick(maxNitro->lineEdit(), Qt::Key_Down);
    } else {
        // A misspelt action in a table stops the run here; otherwise the row would go on without
        // having done anything to the dialog.
        qFatal("unknown action %s", qPrintable(action));
    }
}

} // namespace

// Each test sets m_options or m_weights if it needs other than the defaults, then calls open()
// with a function that works the dialog and closes it. Checks inside that function see the dialog
// while it is up; checks after open() see what it left in the two option objects. init() and
// cleanup() renew the owner, the options and the watchdog around each test and each table row.
class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWhereDesignedAsAFixedDialog();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void generalGroupAlongThePageTop();
    void pictures();
    void tabOrder_data();
    void tabOrder();

    void fillsFromTheOptionsWithApplyDisabled_data();
    void fillsFromTheOptionsWithApplyDisabled();
    void eachOpeningIsFreshWithGeneralInFront();
    void applyFollowsChanges_data();
    void applyFollowsChanges();
    void controlBackToItsValueLeavesApplyEnabled();
    void closingWithoutOkWritesNothingMore_data();
    void closingWithoutOkWritesNothingMore();
    void enterPressesOk_data();
    void enterPressesOk();
    void numberFieldStoresWhatItShows_data();
    void numberFieldStoresWhatItShows();
    void downButtonFromZeroGivesMinusOne();
    void leavingAFieldWithNoNumberShowsZero();
    void restoringFromMinimisedKeepsTheEdits();
    void aFigureShowsWholeAndStaysAsGivenUntilChanged_data();
    void aFigureShowsWholeAndStaysAsGivenUntilChanged();
    void theLimitNamesItsJurisdiction_data();
    void theLimitNamesItsJurisdiction();
    void aTypedFigureIsStoredOrRefused_data();
    void aTypedFigureIsStoredOrRefused();
    void germanFiguresShowADecimalCommaAndTakeEither();

private:
    // Opens the dialog on m_options as the main window does and gives it to `drive` while open.
    void open(const std::function<void(OptionsDialog*)>& drive);

    // Parent of the dialog, created by init() and deleted by cleanup().
    QWidget* m_owner = nullptr;
    // The dialog writes here on Apply and on OK, so a test can also read it while the dialog is
    // still open to see whether anything was written too early.
    MixOptions m_options;
    // Not renewed by init(): the language chosen in one test is still in use in the next, so a
    // test that changes it has to set it back.
    velimora::LanguageSwitcher m_languages;
    velimora::WeightOptions m_weights;
    // Hands the modal dialog to the function given to answerNext() and collects failures of its
    // own, which cleanup() turns into a failed test.
    ModalWatchdog* m_watchdog = nullptr;
};

void OptionsDialogTest::init() {
    m_owner = new QWidget;
    m_owner->setObjectName("owner");
    m_owner->resize(600, 400);
    m_owner->show();
    // open() later waits for the dialog to become the active window, so the test starts only once
    // its owner has been activated.
    QVERIFY(QTest::qWaitForWindowActive(m_owner));
    m_options = kDefaults;
    m_weights = {};
    m_watchdog = new ModalWatchdog;
}

void OptionsDialogTest::cleanup() {
    // The failures are taken while the watchdog still exists, and both objects are deleted before
    // the check. QVERIFY2 returns from the function when it fails, so a check placed first would
    // leave the owner and the watchdog behind for the next test.
    const QStringList failures = m_watchdog->takeFailures();
    delete m_watchdog;
    delete m_owner;
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
}

// showOptionsDialog() returns only when the dialog is closed, so `drive` is registered first and
// runs while that call is in progress. It has to close the dialog as its last act. A failed
// QVERIFY or QCOMPARE inside it leaves only that function: the failure is recorded, but the lines
// after open() in the test still run.
void OptionsDialogTest::open(const std::function<void(OptionsDialog*)>& drive) {
    // Tells a dialog that was handled from one that never came up. Without it the checks in
    // `drive` would simply not run and the test could pass without having tested anything.
    bool answered = false;
    m_watchdog->answerNext([&](QWidget* modal) {
        answered = true;
        auto* dialog = qobject_cast<OptionsDialog*>(modal);
        QVERIFY(dialog);
        // Keys reach the active window only, shortcuts included.
        // (QWindow counts a dialog active while its owner is, so ask the application.)
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
        drive(dialog);
    });
    velimora::showOptionsDialog(m_owner, m_options, m_weights, m_languages);
    QVERIFY(answered);
    // The dialog is a child of the owner, so one that was merely hidden on closing would still be
    // found here.
    QVERIFY2(m_owner->findChildren<OptionsDialog*>().isEmpty(), "not destroyed on closing");
}

void OptionsDialogTest::opensWhereDesignedAsAFixedDialog() {
    open([&](OptionsDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), "Opzioni");
        QCOMPARE(dialog->parentWidget(), m_owner);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        // A top-level window's position is in screen coordinates, so this is a fixed place on the
        // screen and does not depend on where the owner stands.
        QCOMPARE(dialog->pos(), QPoint(389, 181));
        QCOMPARE(dialog->size(), QSize(334, 354));
        // The same size as minimum and as maximum is what keeps the user from resizing the dialog.
        QCOMPARE(dialog->minimumSize(), QSize(334, 354));
        QCOMPARE(dialog->maximumSize(), QSize(334, 354));
        QVERIFY(!dialog->isSizeGripEnabled());

        // windowType() is the type part of the flags alone; the title bar's buttons are separate
        // bits, tested one by one below.
        QCOMPARE(dialog->windowType(), Qt::Dialog);
        const Qt::WindowFlags flags = dialog->windowFlags();
        for (const Qt::WindowType present :
             {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint})
            QVERIFY2(flags.testFlag(present), qPrintable(QString::number(present, 16)));
        for (const Qt::WindowType absent :
             {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
              Qt::WindowContextHelpButtonHint})
            QVERIFY2(!flags.testFlag(absent), qPrintable(QString::number(absent, 16)));

        QCOMPARE(dialog->font().family(), "Verdana");
        QCOMPARE(dialog->font().pixelSize(), 11);
        // The dialog opens with the focus on the tabs, which focusedControl() reports by the name
        // of the tab widget around them.
        QCOMPARE(focusedControl(), "pages");
        // Closes the dialog so that open() can return. The other tests end their function in the
        // same way, or with OK, Annulla, Enter or the close box.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

// Each rectangle is relative to the control's own parent: the check boxes count from their group,
// not from the dialog. The two panels stack to the dialog's height, 319 + 35 = 354, and the pages
// leave 12 pixels on each side, 12 + 310 + 12 = 334. The text is compared for buttons and labels
// only; the other rows leave it empty.
void OptionsDialogTest::controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // An empty size: placed by its top-left corner and as large as its text.
    // clang-format off
    QTest::newRow("page panel") << "pagePanel" << QRect(0, 0, 334, 319) << "";
    QTest::newRow("pages") << "pages" << QRect(12, 12, 310, 295) << "";
    QTest::newRow("save on exit") << "saveOnExitCheck" << QRect(10, 20, 170, 13) << "Salva i dati in uscita";
    QTest::newRow("append") << "appendCheck" << QRect(10, 46, 170, 13) << "Aggiungi alla lista";
    QTest::newRow("oil maximum") << "maxOilEdit" << QRect(16, 23, 40, 22) << "";
    QTest::newRow("oil maximum label") << "maxOilLabel" << QRect(62, 26, 0, 0) << "Massima % di Olio ammessa";
    QTest::newRow("nitro maximum") << "maxNitroEdit" << QRect(16, 55, 40, 22) << "";
    QTest::newRow("nitro maximum label") << "maxNitroLabel" << QRect(62, 59, 0, 0) << "Massima % di Nitrometano ammessa";
    QTest::newRow("button panel") << "buttonPanel" << QRect(0, 319, 334, 35) << "";
    QTest::newRow("OK") << "okButton" << QRect(65, 3, 82, 25) << "OK";
    QTest::newRow("Annulla") << "cancelButton" << QRect(153, 3, 82, 25) << "Annulla";
    QTest::newRow("Applica") << "applyButton" << QRect(241, 3, 82, 25) << "&Applica";
    // clang-format on
}

void OptionsDialogTest::controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    open([&](OptionsDialog* dialog) {
        auto* widget = control<QWidget>(dialog, qPrintable(name));
        // Check boxes are tested first, since their height depends on the style while position and
        // width are fixed.
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            // As high as the style's box needs, at least as designed.
            QStyleOptionButton option;
            // Gives the style the box's own state, size and font, from which it works out where
            // the indicator goes.
            option.initFrom(box);
            const QRect indicator =
                box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            QVERIFY2(box->rect().contains(indicator), "the box is cut");
            QCOMPARE(box->pos(), geometry.topLeft());
            QCOMPARE(box->width(), geometry.width());
            // The designed height is 13. With a style whose indicator is 18 pixels high the box
            // has to be max(13, 18) = 18; with one of 12 it stays at 13.
            QCOMPARE(box->height(), std::max(geometry.height(), indicator.height()));
        } else if (geometry.isEmpty()) {
            // The label rows have a width and height of 0, which makes the rectangle empty. Only
            // the corner is taken from the table, and the size has to be the label's own size
            // hint, which changes with its text and font.
            QCOMPARE(widget->pos(), geometry.topLeft());
            QCOMPARE(widget->size(), widget->sizeHint());
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        // QAbstractButton covers both the check boxes and the push buttons. The "&" of "&Applica"
        // is part of text(), so the table has it too.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text(), text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), text);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

void OptionsDialogTest::generalGroupAlongThePageTop() {
    open([&](OptionsDialog* dialog) {
        auto* pages = control<QTabWidget>(dialog, "pages");
        QCOMPARE(pages->count(), 3);
        QCOMPARE(pages->tabText(0), "Generale");
        QCOMPARE(pages->tabText(1), "Valori");
        QCOMPARE(pages->tabText(2), "Pesi");
        QCOMPARE(pages->widget(0)->objectName(), "generalPage");
        QCOMPARE(pages->widget(1)->objectName(), "valuesPage");
        QCOMPARE(pages->widget(2)->objectName(), "weightsPage");

        QWidget* page = pages->widget(0);
        auto* panel = control<QWidget>(dialog, "generalPanel");
        QCOMPARE(panel->parentWidget(), page);
        // The panel's geometry is in the page's coordinates and rect() starts at 0, 0, so the two
        // are equal only when the panel covers the page exactly.
        QCOMPARE(panel->geometry(), page->rect());
        auto* group = control<QGroupBox>(dialog, "generalGroup");
        QCOMPARE(group->title(), "");
        // Six pixels are left free at the left, the top and the right, hence the page's width less
        // 12. The width is worked out from the page because the tab widget's frame decides how
        // wide the page is.
        QCOMPARE(group->geometry(), QRect(6, 6, page->width() - 12, 74));
        QCOMPARE(control<QWidget>(dialog, "saveOnExitCheck")->parentWidget(), group);
        QCOMPARE(control<QWidget>(dialog, "maxOilEdit")->parentWidget(), pages->widget(1));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

void OptionsDialogTest::pictures() {
    open([&](OptionsDialog* dialog) {
        auto* ok = control<QPushButton>(dialog, "okButton");
        auto* cancel = control<QPushButton>(dialog, "cancelButton");
        auto* apply = control<QPushButton>(dialog, "applyButton");
        // As the default button, OK is the one that Enter presses from another control;
        // enterPressesOk() depends on it.
        QVERIFY(ok->isDefault());
        const QSize size = ok->iconSize();
        // The pixel ratio is given as 1.0 so that the pictures compared have the same number of
        // pixels on any screen.
        const QImage tick = ok->icon().pixmap(size, 1.0).toImage();
        const QImage cross = cancel->icon().pixmap(size, 1.0).toImage();
        QVERIFY(!tick.isNull() && !cross.isNull());
        // If both icons were the same picture, the comparisons with the tick below would prove
        // little.
        QVERIFY(tick != cross);
        // Apply shows the tick, and a grey one while disabled.
        QCOMPARE(apply->icon().pixmap(size, 1.0).toImage(), tick);
        const QImage grey = apply->icon().pixmap(size, 1.0, QIcon::Disabled).toImage();
        QVERIFY(grey != tick);
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x) {
                // A grey pixel has equal red, green and blue. Checking each one catches a disabled
                // picture that is only paler but still coloured.
                const QColor c = grey.pixelColor(x, y);
                QVERIFY(c.red() == c.green() && c.green() == c.blue());
            }
        // Sharp on a high-density screen (the suite runs a second time at twice the scale): a
        // picture of twice the pixels, not one scaled up.
        if (qApp->devicePixelRatio() > 1.0) {
            // The size passed is in logical pixels and the ratio doubles it: 16 by 16 asked at 2.0
            // comes back as 32 by 32.
            const QPixmap doubled = ok->icon().pixmap(size, 2.0);
            QCOMPARE(doubled.size(), size * 2);
            // An icon holding the small picture only could give no more than an enlargement of it,
            // so a difference from the scaled tick shows that a larger picture was used.
            QVERIFY(doubled.toImage() != tick.scaled(size * 2));
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

// Each chain starts after the tabs and ends on them again, so it is one full turn. It holds the
// controls of the page in front and then the buttons; the controls of the other pages must not
// appear. A disabled Apply is passed over, which makes the "Valori" turn five stops instead of
// six.
void OptionsDialogTest::tabOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("applyEnabled");
    QTest::addColumn<QStringList>("chain");
    // clang-format off
    QTest::newRow("Generale") << 0 << true << QStringList{"saveOnExitCheck", "appendCheck", "languageCombo", "unitsCombo", "okButton", "cancelButton", "applyButton", "pages"};
    QTest::newRow("Valori") << 1 << true << QStringList{"maxOilEdit", "maxNitroEdit", "okButton", "cancelButton", "applyButton", "pages"};
    QTest::newRow("Apply disabled") << 1 << false << QStringList{"maxOilEdit", "maxNitroEdit", "okButton", "cancelButton", "pages"};
    // clang-format on
}

void OptionsDialogTest::tabOrder() {
    QFETCH(int, page);
    QFETCH(bool, applyEnabled);
    QFETCH(QStringList, chain);
    open([&](OptionsDialog* dialog) {
        // Any change enables Apply. This one leaves "Valori" in front, so the row's page is chosen
        // afterwards.
        if (applyEnabled)
            act(dialog, "oil maximum up button");
        showPage(dialog, page);
        // The turn starts from the tabs whatever the clicks before left focused.
        control<QWidget>(dialog, "pages")->setFocus(Qt::TabFocusReason);
        QStringList seen;
        for (int i = 0; i < chain.size(); ++i) {
            // Tab goes to whichever widget has the focus at that moment, so each press carries on
            // from where the last one ended. There are as many presses as names in the chain, and
            // the last must be back at "pages".
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << focusedControl();
        }
        QCOMPARE(seen, chain);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

void OptionsDialogTest::fillsFromTheOptionsWithApplyDisabled_data() {
    QTest::addColumn<MixOptions>("options");
    // clang-format off
    QTest::newRow("defaults") << kDefaults;
    // The value of each control differs from its default, so one that is not filled from the
    // options shows. The numbers lie outside 0 to 100, which the fields must not cut to a range.
    QTest::newRow("every control changed") << MixOptions{.saveOnExit = false, .append = true, .maxOil = -1, .maxNitro = 150, .units = velimora::UnitSystem::ImperialGallons};
    // The smallest and largest int have to come through the text of the field and back unchanged.
    QTest::newRow("32-bit extremes") << MixOptions{.maxOil = std::numeric_limits<int>::min(), .maxNitro = std::numeric_limits<int>::max()};
    // clang-format on
}

void OptionsDialogTest::fillsFromTheOptionsWithApplyDisabled() {
    QFETCH(MixOptions, options);
    m_options = options;
    open([&](OptionsDialog* dialog) {
        QCOMPARE(control<QCheckBox>(dialog, "saveOnExitCheck")->isChecked(), options.saveOnExit);
        QCOMPARE(control<QCheckBox>(dialog, "appendCheck")->isChecked(), options.append);
        QCOMPARE(control<SpinEdit>(dialog, "maxOilEdit")->editText(),
                 QString::number(options.maxOil));
        QCOMPARE(control<SpinEdit>(dialog, "maxNitroEdit")->editText(),
                 QString::number(options.maxNitro));
        QCOMPARE(control<QComboBox>(dialog, "unitsCombo")->currentData().toInt(),
                 static_cast<int>(options.units));
        // Filling the controls also changes them, but must not count as a change by the user.
        QVERIFY(!control<QPushButton>(dialog, "applyButton")->isEnabled());
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    });
    // OK on an unchanged dialog writes back what it was given.
    QCOMPARE(describe(m_options), describe(options));
}

void OptionsDialogTest::eachOpeningIsFreshWithGeneralInFront() {
    // A QPointer becomes null when its object is destroyed, so it can be asked after open()
    // whether the first dialog still exists.
    QPointer<OptionsDialog> first;
    open([&](OptionsDialog* dialog) {
        first = dialog;
        QCOMPARE(control<QTabWidget>(dialog, "pages")->currentIndex(), 0);
        // Leaves a changed number and another page in front, the two things the second opening
        // must not take over.
        act(dialog, "oil maximum up button");
        QCOMPARE(control<QTabWidget>(dialog, "pages")->currentIndex(), 1);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(first.isNull());

    m_options.maxOil = 33; // as if changed elsewhere in between
    open([&](OptionsDialog* dialog) {
        QCOMPARE(control<QTabWidget>(dialog, "pages")->currentIndex(), 0);
        // The number comes from the options as they are now, 33, and neither from the 21 left in
        // the first dialog nor from the 20 it was opened with.
        QCOMPARE(control<SpinEdit>(dialog, "maxOilEdit")->editText(), "33");
        QVERIFY(!control<QPushButton>(dialog, "applyButton")->isEnabled());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

// `applied` is the complete set of options expected, with the defaults in the fields not named, so
// a row also fails when its action changes something else. The rows with altA press Apply from the
// keyboard, the others with the mouse.
void OptionsDialogTest::applyFollowsChanges_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("altA");
    QTest::addColumn<MixOptions>("applied");
    // clang-format off
    QTest::newRow("click save on exit") << "click save on exit" << false << MixOptions{.saveOnExit = false};
    QTest::newRow("click append") << "click append" << false << MixOptions{.append = true};
    QTest::newRow("space on append, Alt+A") << "space on append" << true << MixOptions{.append = true};
    QTest::newRow("typed oil maximum") << "type a digit after the oil maximum" << false << MixOptions{.maxOil = 205};
    QTest::newRow("oil up button, Alt+A") << "oil maximum up button" << true << MixOptions{.maxOil = 21};
    QTest::newRow("typed nitro maximum") << "type 150 as nitro maximum" << false << MixOptions{.maxNitro = 150};
    QTest::newRow("nitro Down key") << "nitro maximum Down key" << false << MixOptions{.maxNitro = 9};
    QTest::newRow("units Down key, Alt+A") << "units Down key" << true << MixOptions{.units = velimora::UnitSystem::Litres};
    // clang-format on
}

void OptionsDialogTest::applyFollowsChanges() {
    QFETCH(QString, action);
    QFETCH(bool, altA);
    QFETCH(MixOptions, applied);
    open([&](OptionsDialog* dialog) {
        auto* apply = control<QPushButton>(dialog, "applyButton");
        QVERIFY(!apply->isEnabled());
        act(dialog, action);
        QVERIFY(apply->isEnabled());
        QCOMPARE(describe(m_options), describe(kDefaults)); // nothing written yet

        if (altA) {
            // The spy is set up before the key is pressed, since the click may come at once.
            // wait() sees only later signals, so the count is looked at first; waiting alone would
            // time out on a click already made.
            QSignalSpy clicked(apply, &QPushButton::clicked);
            // Alt+A is sent to the control the action left focused, as a user's key would be, and
            // finds the button through the "&A" in its text.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
            // The mnemonic shows the button pressed for a moment, then clicks it.
            QVERIFY(clicked.count() == 1 || clicked.wait());
        } else {
            QTest::mouseClick(apply, Qt::LeftButton);
        }
        // Apply turns itself off once everything is written and keeps the dialog open, unlike OK.
        QVERIFY(!apply->isEnabled());
        QVERIFY(dialog->isVisible());
        QCOMPARE(describe(m_options), describe(applied));

        // Annulla after Apply: what Apply wrote stays.
        QTest::mouseClick(control<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    });
    // Compared again after closing, since Annulla must neither undo the applied change nor write
    // anything.
    QCOMPARE(describe(m_options), describe(applied));
}

// Apply is enabled by the act of changing a control, not by comparing the controls with the stored
// options. Two clicks on the box, or 20 to 21 and back to 20, leave it enabled although there is
// nothing new to write, and writing then gives the same options.
void OptionsDialogTest::controlBackToItsValueLeavesApplyEnabled() {
    open([&](OptionsDialog* dialog) {
        auto* apply = control<QPushButton>(dialog, "applyButton");
        act(dialog, "click save on exit");
        act(dialog, "click save on exit");
        QVERIFY(apply->isEnabled());
        // Turns Apply off again, so the second half starts from a disabled button.
        QTest::mouseClick(apply, Qt::LeftButton);

        act(dialog, "oil maximum up button");
        QTest::keyClick(control<SpinEdit>(dialog, "maxOilEdit")->lineEdit(), Qt::Key_Down);
        QVERIFY(apply->isEnabled());
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    });
    QCOMPARE(describe(m_options), describe(kDefaults));
}

void OptionsDialogTest::closingWithoutOkWritesNothingMore_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Annulla") << "Annulla";
    QTest::newRow("Esc in a check box") << "Esc in a check box";
    QTest::newRow("Esc in a number field") << "Esc in a number field";
    QTest::newRow("close box") << "close box";
}

void OptionsDialogTest::closingWithoutOkWritesNothingMore() {
    QFETCH(QString, way);
    // What the first two changes write: the box off and 20 raised to 21.
    const MixOptions applied{.saveOnExit = false, .maxOil = 21};
    open([&](OptionsDialog* dialog) {
        // Changes applied, then more changes that are not.
        act(dialog, "click save on exit");
        act(dialog, "oil maximum up button");
        QTest::mouseClick(control<QPushButton>(dialog, "applyButton"), Qt::LeftButton);
        // The second batch touches both a field already applied and fields never applied: the box
        // goes back on, append is set, nitro becomes 150 and oil 22. If the dialog wrote any of it
        // before or on closing, the comparison with `applied` would show it.
        act(dialog, "click append");
        act(dialog, "click save on exit");
        act(dialog, "type 150 as nitro maximum");
        act(dialog, "oil maximum up button");
        QCOMPARE(describe(m_options), describe(applied));

        if (way == "Annulla") {
            QTest::mouseClick(control<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        } else if (way == "Esc in a check box") {
            // The last action left "Valori" in front, so the check box's page has to be shown
            // before it can take the focus.
            showPage(dialog, 0);
            auto* append = control<QCheckBox>(dialog, "appendCheck");
            append->setFocus(Qt::TabFocusReason);
            QTest::keyClick(append, Qt::Key_Escape);
        } else if (way == "Esc in a number field") {
            // Escape in the number field must reach the dialog and close it, not just end the
            // editing of the number.
            QTest::keyClick(control<SpinEdit>(dialog, "maxOilEdit")->lineEdit(), Qt::Key_Escape);
        } else {
            // What the window system does for the close box.
            dialog->windowHandle()->close();
        }
        QVERIFY(!dialog->isVisible());
        // The close box has to give the same result as Annulla and Escape. The dialog object can
        // still be asked here, because it is destroyed only after this function has returned.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    });
    QCOMPARE(describe(m_options), describe(applied));
}

// Enter is pressed while the focus is in a check box or a number field, not on OK, and must still
// accept the dialog with the change just made. The key is kept as an int for its column and turned
// back into a Qt::Key on use.
void OptionsDialogTest::enterPressesOk_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<MixOptions>("written");
    // clang-format off
    QTest::newRow("check box") << "space on append" << int(Qt::Key_Return) << MixOptions{.append = true};
    QTest::newRow("number field") << "type 150 as nitro maximum" << int(Qt::Key_Return) << MixOptions{.maxNitro = 150};
    QTest::newRow("number field, keypad Enter") << "nitro maximum Down key" << int(Qt::Key_Enter) << MixOptions{.maxNitro = 9};
    // clang-format on
}

void OptionsDialogTest::enterPressesOk() {
    QFETCH(QString, action);
    QFETCH(int, key);
    QFETCH(MixOptions, written);
    open([&](OptionsDialog* dialog) {
        act(dialog, action);
        // Qt reports the Enter key of the number pad with the keypad modifier, and QDialog accepts
        // Key_Enter with that modifier as a press of the default button. Return is sent without
        // one.
        const Qt::KeyboardModifiers keypad =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), keypad);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    });
    QCOMPARE(describe(m_options), describe(written));
}

// The field takes any 32-bit number, with no lower or upper limit of its own. Text that is no such
// number counts as 0 and is not brought to the nearest limit: 2147483648, one more than the
// largest int, is stored as 0 and not as 2147483647.
void OptionsDialogTest::numberFieldStoresWhatItShows_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("negative") << "-1" << -1 << "-1";
    QTest::newRow("above 100") << "150" << 150 << "150";
    QTest::newRow("largest") << "2147483647" << std::numeric_limits<int>::max() << "2147483647";
    QTest::newRow("smallest") << "-2147483648" << std::numeric_limits<int>::min() << "-2147483648";
    QTest::newRow("cleared") << "" << 0 << "0";
    QTest::newRow("sign alone") << "-" << 0 << "0";
    QTest::newRow("beyond 32 bits") << "2147483648" << 0 << "0";
    // clang-format on
}

void OptionsDialogTest::numberFieldStoresWhatItShows() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    open([&](OptionsDialog* dialog) {
        showPage(dialog, 1);
        auto* maxOil = control<SpinEdit>(dialog, "maxOilEdit");
        typeInto(maxOil, typed);
        // While the user types, the text stays as typed, even a lone "-" or a number too large; it
        // is put right only when the field is read or left.
        QCOMPARE(maxOil->editText(), typed);
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        // OK also rewrites the field with the number it stored. The dialog is closed by now but
        // not yet destroyed, so its text can still be read.
        QCOMPARE(maxOil->editText(), shown);
    });
    QCOMPARE(m_options.maxOil, stored);
    // Reading one field as 0 must not spill over into the other.
    QCOMPARE(m_options.maxNitro, kDefaults.maxNitro);
}

void OptionsDialogTest::downButtonFromZeroGivesMinusOne() {
    // Set before open(), since the dialog fills its fields from the options when it opens.
    m_options.maxOil = 0;
    open([&](OptionsDialog* dialog) {
        showPage(dialog, 1);
        auto* maxOil = control<SpinEdit>(dialog, "maxOilEdit");
        // The lower arrow must not stop at 0, as -1 is a value the options accept.
        QTest::mouseClick(maxOil, Qt::LeftButton, {}, spinArrow(maxOil, false));
        QCOMPARE(maxOil->editText(), "-1");
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    });
    QCOMPARE(m_options.maxOil, -1);
}

void OptionsDialogTest::leavingAFieldWithNoNumberShowsZero() {
    open([&](OptionsDialog* dialog) {
        showPage(dialog, 1);
        auto* maxOil = control<SpinEdit>(dialog, "maxOilEdit");
        auto* apply = control<QPushButton>(dialog, "applyButton");
        typeInto(maxOil, "");
        // Moving on with Tab is enough to turn an empty field into 0, and the Tab must still reach
        // the next field.
        QTest::keyClick(maxOil->lineEdit(), Qt::Key_Tab);
        QCOMPARE(maxOil->editText(), "0");
        QCOMPARE(focusedControl(), "maxNitroEdit");
        // The 0 is so far only in the field; leaving it does not write to the options.
        QCOMPARE(describe(m_options), describe(kDefaults));

        // Apply reads the same way, and is disabled after its own rewrite of the field.
        typeInto(maxOil, "-");
        QTest::mouseClick(apply, Qt::LeftButton);
        QCOMPARE(maxOil->editText(), "0");
        QVERIFY(!apply->isEnabled());
        QCOMPARE(m_options.maxOil, 0);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

void OptionsDialogTest::restoringFromMinimisedKeepsTheEdits() {
    open([&](OptionsDialog* dialog) {
        act(dialog, "oil maximum up button");
        // Minimising and restoring can make the dialog be shown a second time. Filling the
        // controls again at that point would put the stored 20 back in place of the 21 and disable
        // Apply.
        dialog->setWindowState(Qt::WindowMinimized);
        dialog->setWindowState(Qt::WindowNoState);
        QVERIFY(dialog->isVisible());
        QCOMPARE(control<SpinEdit>(dialog, "maxOilEdit")->editText(), "21");
        QVERIFY(control<QPushButton>(dialog, "applyButton")->isEnabled());
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    });
    QCOMPARE(m_options.maxOil, 21);
}

// Each field shows the whole figure it was given, however long; OK without a change writes back
// that very figure, not one read back from its text (which rounds to 15 digits or, cut, to less).
void OptionsDialogTest::aFigureShowsWholeAndStaysAsGivenUntilChanged_data() {
    // The fields show at most 15 significant digits, so the text can be less than the figure:
    // 1234567890123456 has 16 digits and shows as 1.23456789012346E+15, which read back would be
    // 1234567890123460, four too many. The long rows are there to catch both that rounding and a
    // field too short for the text.
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("figure");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("15 digits, large") << "alcoholDensityEdit" << 1234567890123456.0 << "1.23456789012346E+15";
    QTest::newRow("15 digits, small") << "castorDensityEdit" << 0.000123456789012345 << "0.000123456789012345";
    QTest::newRow("17 digits") << "nitroDensityEdit" << 0.79180000000000006 << "0.7918";
    QTest::newRow("least") << "syntheticDensityEdit" << 1e-15 << "1E-15";
    QTest::newRow("greatest price") << "nitroPriceEdit" << 1e16 << "1E+16";
    QTest::newRow("plain price") << "alcoholPriceEdit" << 2.5 << "2.5";
    // clang-format on
}

void OptionsDialogTest::aFigureShowsWholeAndStaysAsGivenUntilChanged() {
    QFETCH(QString, field);
    QFETCH(double, figure);
    QFETCH(QString, shown);
    // Puts the row's figure into the member behind the field named in the table; the other figures
    // keep their defaults.
    figureOf(m_weights, field) = figure;
    m_weights.maxNitroByWeight = 150; // above the field's 100
    // A copy, because the dialog writes to m_weights itself and would otherwise be compared with
    // its own result.
    const velimora::WeightOptions given = m_weights;
    open([&](OptionsDialog* dialog) {
        showPage(dialog, 2);
        QCOMPARE(control<QLineEdit>(dialog, qPrintable(field))->text(), shown);
        QCOMPARE(control<SpinEdit>(dialog, "maxNitroByWeightEdit")->editText(), "150");
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    });
    // The comparison is of the figures themselves and not of their texts, so a value that had gone
    // through its 15 digits would fail even though both show alike.
    QVERIFY(m_weights == given);
}

// What the user types is read with a point or a comma and stored as the field shows it; beyond
// the ranges, which the field's length now reaches, it is refused with the range in the message.
// The settings file keeps the limit's figure alone: 16 shows as the EU's and 30 as the United
// Kingdom's, with the figure field fixed; any other is the user's own, in the field. Chosen by
// keyboard (Alt+G, then the arrows), a law stores its figure.
void OptionsDialogTest::theLimitNamesItsJurisdiction_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown"); // 0 EU, 1 United Kingdom, 2 another
    QTest::addColumn<int>("moves"); // Down presses; Up below 0
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("written");
    // `shown` is the index expected on opening, and the arrows start from there. In "EU to one of
    // the user's" two presses of Down go from 0 to 2, the figure field opens and 25 is typed; in
    // "the user's to the UK" one press of Up goes from 2 to 1 and 30 replaces the 20. A stored 0
    // is neither law's figure, so it shows as the third entry and stays 0.
    QTest::newRow("EU, kept") << 16 << 0 << 0 << QString() << 16;
    QTest::newRow("EU to the UK") << 16 << 0 << 1 << QString() << 30;
    QTest::newRow("UK to the EU") << 30 << 1 << -1 << QString() << 16;
    QTest::newRow("EU to one of the user's") << 16 << 0 << 2 << "25" << 25;
    QTest::newRow("the user's to the UK") << 20 << 2 << -1 << QString() << 30;
    QTest::newRow("no limit, kept") << 0 << 2 << 0 << QString() << 0;
}

void OptionsDialogTest::theLimitNamesItsJurisdiction() {
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, moves);
    QFETCH(QString, typed);
    QFETCH(int, written);
    m_weights.maxNitroByWeight = stored;
    open([&](OptionsDialog* dialog) {
        showPage(dialog, 2);
        auto* combo = control<QComboBox>(dialog, "jurisdictionCombo");
        auto* field = control<SpinEdit>(dialog, "maxNitroByWeightEdit");
        QCOMPARE(combo->currentIndex(), shown);
        QCOMPARE(field->editText(), QString::number(stored));
        // The figure can be edited only under the third entry; under a law it is shown but fixed.
        QCOMPARE(field->isEnabled(), shown == 2);
        QTest::keyClick(dialog, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), combo);
        // Each press moves the closed list by one entry, so the size of `moves` is the number of
        // presses and its sign the direction.
        for (int i = 0; i < std::abs(moves); ++i)
            QTest::keyClick(combo, moves > 0 ? Qt::Key_Down : Qt::Key_Up);
        // The field has to follow the choice at once, before OK or Apply, or nothing could be
        // typed into it below.
        QCOMPARE(field->isEnabled(), combo->currentIndex() == 2);
        if (!typed.isEmpty())
            typeInto(field, typed);
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    });
    QCOMPARE(m_weights.maxNitroByWeight, written);
}

// Both kinds of figure run from 1e-15 to 1e16, ends included, but a price may also be 0 and a
// density may not. The refused rows lie just outside or well beyond: 0.0000000000000001 is a tenth
// of the least and 99999999999999999 almost ten times the greatest. Their `stored` is a filler
// that the test does not read.
void OptionsDialogTest::aTypedFigureIsStoredOrRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("message"); // empty when stored
    const QString density = QString::fromUtf8(
        "%1: la densità deve essere tra 0.000000000000001 e 10000000000000000 g/ml.");
    const QString price = QString::fromUtf8(
        "%1: il prezzo deve essere 0 o tra 0.000000000000001 e 10000000000000000 € al litro.");
    // clang-format off
    QTest::newRow("comma") << "alcoholDensityEdit" << "0,000123" << 0.000123 << "";
    QTest::newRow("least") << "castorDensityEdit" << ".000000000000001" << 1e-15 << "";
    QTest::newRow("greatest") << "nitroPriceEdit" << "10000000000000000" << 1e16 << "";
    // Twenty characters, "0." and 18 digits, all of which the field has to take in.
    QTest::newRow("20 characters") << "syntheticDensityEdit" << "0.123456789012345678" << 0.123456789012345678 << "";
    QTest::newRow("density too large") << "alcoholDensityEdit" << "99999999999999999" << 0.0 << density.arg("Alcool");
    QTest::newRow("density too small") << "castorDensityEdit" << "0.0000000000000001" << 0.0 << density.arg("Olio di Ricino");
    QTest::newRow("price too small") << "nitroPriceEdit" << "0.0000000000000001" << 0.0 << price.arg("Nitrometano");
    QTest::newRow("price too large") << "syntheticPriceEdit" << "12345678901234567890" << 0.0 << price.arg("Olio Sintetico");
    // clang-format on
}

void OptionsDialogTest::aTypedFigureIsStoredOrRefused() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, message);
    const velimora::WeightOptions before = m_weights;
    open([&](OptionsDialog* dialog) {
        showPage(dialog, 2);
        auto* edit = control<QLineEdit>(dialog, qPrintable(field));
        // A line edit that gets the focus by Tab selects its whole text, so the keys that follow
        // replace the figure instead of being added to it.
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, typed);
        // Fails if the field cuts a long figure, which would otherwise be stored, or refused, as a
        // different number.
        QCOMPARE(edit->text(), typed);
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(dialog, "weightsMessage")->text(), message);
        // A figure that is accepted closes the dialog; a refused one keeps it open, with the focus
        // back in the field to be corrected.
        QCOMPARE(dialog->isVisible(), !message.isEmpty());
        if (dialog->isVisible()) {
            QCOMPARE(focusedControl(), field);
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    // Starts from the weights before the dialog, so a refused figure must leave everything as it
    // was and an accepted one may change its own field and no other.
    velimora::WeightOptions expected = before;
    if (message.isEmpty())
        figureOf(expected, field) = stored;
    QVERIFY(m_weights == expected);
}

// German shows the page's figures with a decimal comma, reads a point or a comma, and counts a
// figure shown before Apply changed the language as unchanged; Italian keeps the point.
void OptionsDialogTest::germanFiguresShowADecimalCommaAndTakeEither() {
    // More digits than the field shows, so that a figure read back from its text could be told
    // from the one given.
    m_weights.densities.alcohol = 0.79180000000000006;
    m_weights.prices.castor = 12.5;
    const velimora::WeightOptions given = m_weights;
    open([&](OptionsDialog* dialog) {
        showPage(dialog, 2);
        auto* alcohol = control<QLineEdit>(dialog, "alcoholDensityEdit");
        auto* price = control<QLineEdit>(dialog, "castorPriceEdit");
        QCOMPARE(alcohol->text(), "0.7918");
        auto* combo = control<QComboBox>(dialog, "languageCombo");
        // The entry is looked up by its language code and not by its name or its place in the
        // list.
        combo->setCurrentIndex(combo->findData("de"));
        QTest::mouseClick(control<QPushButton>(dialog, "applyButton"), Qt::LeftButton);
        // Waits for the new title, as the change of language may need a turn of the event loop;
        // the texts below are read after that.
        QTRY_COMPARE(dialog->windowTitle(), "Optionen");
        QCOMPARE(alcohol->text(), "0,7918");
        QCOMPARE(price->text(), "12,5");
        // Changing "0.7918" to "0,7918" rewrites the text of the fields. That must not count as an
        // edit, or Apply would come on again and OK would store figures read back from 15 digits.
        QVERIFY(!control<QPushButton>(dialog, "applyButton")->isEnabled());
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    });
    QVERIFY(m_weights == given);

    // A second dialog opens in German from the start, since m_languages still holds that choice.
    open([&](OptionsDialog* dialog) {
        showPage(dialog, 2);
        QCOMPARE(control<QLineEdit>(dialog, "alcoholDensityEdit")->text(), "0,7918");
        auto* castor = control<QLineEdit>(dialog, "castorDensityEdit");
        // The field already shows a density; with the text selected the typed one replaces it.
        castor->selectAll();
        QTest::keyClicks(castor, "0.0000000000000001");
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        // The figure was typed with a point, but the message writes its range as German does, with
        // a comma.
        QCOMPARE(control<QLabel>(dialog, "weightsMessage")->text(),
                 QString::fromUtf8("Rizinusöl: Die Dichte muss zwischen 0,000000000000001 und "
                                   "10000000000000000 g/ml liegen."));
        // The refusal left the dialog open, so the same field is simply corrected. This one is
        // given with a point and the next with a comma, and both have to be read as decimals: 0.95
        // and 1.02, not 102.
        castor->selectAll();
        QTest::keyClicks(castor, "0.95");
        auto* synthetic = control<QLineEdit>(dialog, "syntheticDensityEdit");
        synthetic->selectAll();
        QTest::keyClicks(synthetic, "1,02");
        QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    });
    // The alcohol density and the castor price were only shown, in German this time, and have to
    // keep their exact values.
    velimora::WeightOptions expected = given;
    expected.densities.castor = 0.95;
    expected.densities.synthetic = 1.02;
    QVERIFY(m_weights == expected);
    // The other tests compare Italian texts, and init() does not reset the language.
    m_languages.use("it");
}

int main(int argc, char* argv[]) {
    velimora::Application app(argc, argv);
    // The application object has to exist first, and the substitutes have to be in place before
    // any widget is made, because the tests compare the font's family and sizes that follow from
    // it.
    velimora::installFontSubstitutes();
    OptionsDialogTest test;
    // Returns the number of failed tests, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "OptionsDialogTest.moc"
