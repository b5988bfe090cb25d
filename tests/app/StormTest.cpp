// A seeded storm of random input on the real main window: keys, pastes, clicks, menu commands,
// the dialogs, printing, option changes, waits and closes, with what must always hold checked
// after every step and inside the handlers as they run.
//
// The actions of a step follow from the seed and the step number alone; where the 10 ms refresh
// lands among them follows the clock. A failure names the seed, the step and the last actions.
//   VELIMORA_STORM_SEED   another seed (decimal, or hexadecimal after 0x)
//   VELIMORA_STORM_STEPS  another number of steps
//
// Errors show in the real modal box, answered from inside its own event loop: that loop is where
// a refresh can fire under a box, and the box's own queue is what keeps boxes from nesting.
#include "AppTestMain.h"
#include "ModalResponder.h"
#include "OptionsText.h"
#include "WindowFixture.h"

#include "Conversions.h"
#include "ErrorBox.h"
#include "Exceptions.h"
#include "IniFile.h"
#include "IniValues.h"
#include "MemoryFields.h"
#include "MixCalculation.h"
#include "MixForm.h"
#include "PageView.h"
#include "SpinArrows.h"
#include "TextPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

using velimora::testing::describe;
using velimora::testing::ModalResponder;
using velimora::testing::report;
using velimora::testing::WindowFixture;

namespace {

constexpr quint64 kDefaultSeed = 20250611;
constexpr int kDefaultSteps = 5000;

// splitmix64: the same numbers on every platform, which the standard distributions do not promise.
class Rng {
public:
    explicit Rng(quint64 seed) : m_state(seed) {}
    quint64 next() {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % quint64(n)); }
    bool percent(int p) { return below(100) < p; }
    template <class T> const T& pick(const std::vector<T>& items) {
        return items[below(int(items.size()))];
    }

private:
    quint64 m_state;
};

// One stream per step, and one per answer within a step: what a step does depends on no number
// that an earlier step drew.
Rng streamOf(quint64 seed, quint64 step, quint64 stream) {
    Rng mix(seed ^ (step * 0xd1b54a32d192ed03ULL) ^ (stream * 0x8cb92ba72f3d8dd7ULL));
    return Rng(mix.next());
}

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Pasted into the fields: numbers at and beyond every limit, other scripts' digits, signs that
// are not ASCII, control characters, very long texts.
// clang-format off
const std::vector<QString> kPastes = {
    "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999",
    "150", "-5", "100", "16", "-0", "+7", "007", " 12", "12 ", "1 2", "3.5", "3,5", "1e3", "0x1F",
    "abc", "", " ", "\t9", "9\n", "1\r\n2", text("\x01" "5"), text("5\x7f"),
    text("\xd9\xa1\xd9\xa2"),         // Arabic-Indic 1 2
    text("\xef\xbc\x91\xef\xbc\x92"), // full-width 1 2
    text("\xe2\x88\x92" "5"),          // minus sign 5
    text("\xf0\x9f\x98\x80"), text("\xc3\xbc" "7"),
    text("\xe2\x80\x8b" "8"),          // zero-width space 8
    QString(300, '9'), QString(1000, 'x'),
    "1000", "9999", "0", " 500", "12345", "0000", "1 0 0 0", "-", "+",
};

// Typed key by key: only digits and signs reach a percentage field, digits and blanks the quantity.
const std::vector<QByteArray> kTyped = {
    "0", "5", "10", "15", "16", "20", "99", "100", "150", "-1", "-5", "2147483647", "2147483648",
    "12a", "--5", "1000", "250", " 7", "9 9",
};

const std::vector<int> kMaxima = {std::numeric_limits<int>::min(), -100, -1, 0, 1, 5, 10, 15,
                                  20, 25, 50, 99, 100, 150, std::numeric_limits<int>::max()};

const std::vector<QString> kOptionTexts = {
    "0", "5", "12", "20", "-1", "-50", "99", "150", "2147483647", "-2147483648", "2147483648",
    "abc", "", "1 2", "+30",
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const std::vector<Key> kKeys = {
    {Qt::Key_0, {}, "0"}, {Qt::Key_1, {}, "1"}, {Qt::Key_2, {}, "2"}, {Qt::Key_5, {}, "5"},
    {Qt::Key_7, {}, "7"}, {Qt::Key_9, {}, "9"}, {Qt::Key_Minus, {}, "-"}, {Qt::Key_Plus, {}, "+"},
    {Qt::Key_Space, {}, "Space"}, {Qt::Key_A, {}, "a"}, {Qt::Key_X, {}, "x"}, {Qt::Key_C, {}, "c"},
    {Qt::Key_S, {}, "s"}, {Qt::Key_E, {}, "e"},
    {Qt::Key_Backspace, {}, "Backspace"}, {Qt::Key_Delete, {}, "Delete"},
    {Qt::Key_Left, {}, "Left"}, {Qt::Key_Right, {}, "Right"},
    {Qt::Key_Home, {}, "Home"}, {Qt::Key_End, {}, "End"},
    {Qt::Key_Up, {}, "Up"}, {Qt::Key_Down, {}, "Down"},
    {Qt::Key_Tab, {}, "Tab"}, {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Return, {}, "Enter"}, {Qt::Key_Escape, {}, "Esc"},
    {Qt::Key_F, Qt::AltModifier, "Alt+F"}, {Qt::Key_O, Qt::AltModifier, "Alt+O"},
    {Qt::Key_H, Qt::AltModifier, "Alt+H"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"}, {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"}, {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
};

// In an open menu: moving, choosing, leaving. "e" (Esci) is left to the general keys, so that
// closing the window stays an occasional step.
const std::vector<Key> kMenuKeys = {
    {Qt::Key_Down, {}, "Down"}, {Qt::Key_Up, {}, "Up"}, {Qt::Key_Left, {}, "Left"},
    {Qt::Key_Right, {}, "Right"}, {Qt::Key_Return, {}, "Enter"}, {Qt::Key_Escape, {}, "Esc"},
    {Qt::Key_C, {}, "c"}, {Qt::Key_S, {}, "s"}, {Qt::Key_A, {}, "a"}, {Qt::Key_X, {}, "x"},
};
// clang-format on

struct FieldSpec {
    const char* name;
    int max;
};
constexpr std::array<FieldSpec, 4> kFields = {
    {{"alcoholOilEdit", 15}, {"castorEdit", 99}, {"syntheticEdit", 99}, {"nitroEdit", 99}}};
constexpr std::array<velimora::PercentField, 4> kPercentFields = {
    velimora::PercentField::AlcoholOil, velimora::PercentField::Castor,
    velimora::PercentField::Synthetic, velimora::PercentField::Nitromethane};
constexpr std::array<const char*, 4> kComponentKeys = {"Olio", "Ricino", "Sintetico",
                                                       "Nitrometano"};

int wholeOrZero(const QString& text) {
    return velimora::parseWholeNumber(text.toStdString()).value_or(0);
}

// The entries a save with saving on owns, read back through the settings layer; kMissing
// where the file has none.
struct SavedEntries {
    static constexpr int kMissing = std::numeric_limits<int>::min() + 1;
    int append = kMissing, maxOil = kMissing, maxNitro = kMissing, quantity = kMissing;
    std::array<double, 4> percents{};
    bool operator==(const SavedEntries&) const = default;

    static SavedEntries read(const QString& path) {
        const velimora::IniFile ini(path);
        SavedEntries e;
        e.append = ini.readInteger("Options", "Aggiungi", kMissing);
        e.maxOil = ini.readInteger("Options", "MaxOlio", kMissing);
        e.maxNitro = ini.readInteger("Options", "MaxNitro", kMissing);
        e.quantity = ini.readInteger("Components", "Qta", kMissing);
        for (std::size_t i = 0; i < 4; ++i)
            e.percents[i] = ini.readFloat("Components", kComponentKeys[i], -1e300);
        return e;
    }
    QString describe() const {
        return QString("{Aggiungi %1, MaxOlio %2, MaxNitro %3, Qta %4, Olio %5, Ricino %6, "
                       "Sintetico %7, Nitrometano %8}")
            .arg(append)
            .arg(maxOil)
            .arg(maxNitro)
            .arg(quantity)
            .arg(percents[0], 0, 'g', 17)
            .arg(percents[1], 0, 'g', 17)
            .arg(percents[2], 0, 'g', 17)
            .arg(percents[3], 0, 'g', 17);
    }
};

} // namespace

// Hands the mail links to the test instead of the desktop.
class MailRecorder : public QObject {
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl&) { ++opened; }
};

namespace {

class Storm : public QObject {
public:
    Storm(quint64 seed, WindowFixture& fixture)
        : m_seed(seed), m_fixture(fixture),
          m_responder([this](QWidget* modal) { answer(modal); },
                      [this](QWidget* modal) { modalShown(modal); }) {
        QDesktopServices::setUrlHandler("mailto", &m_mail, "open");
        QCoreApplication::instance()->installEventFilter(this);
        attach();
    }

    ~Storm() override {
        QCoreApplication::instance()->removeEventFilter(this);
        QDesktopServices::unsetUrlHandler("mailto");
        detach();
    }

    // Runs the steps; the first broken rule ends the storm and is returned with where it happened.
    QString run(int steps) {
        for (m_step = 1; m_step <= steps; ++m_step) {
            Rng rng = streamOf(m_seed, quint64(m_step), 0);
            m_answers = 0;
            m_noPrinterOffered = m_printFailureOffered = false;
            // A box repeated for an action that is long gone can no longer happen.
            m_boxTexts.erase(m_boxTexts.begin(), m_boxTexts.lower_bound(m_action - 1000));
            reactivate();
            beginAction(); // what a step does without input (a focus moved, say) is its own
            doStep(rng);
            QCoreApplication::processEvents();
            checkStep();
            if (!m_violations.isEmpty())
                return failure();
        }
        m_step = steps;
        // The page once more in full, attributes included.
        comparePage(true);
        return m_violations.isEmpty() ? QString() : failure();
    }

    QString summary(qint64 ms) const {
        QStringList kinds;
        for (const auto& [kind, count] : m_kindCounts)
            kinds << QString("%1 %2").arg(kind).arg(count);
        QStringList boxes;
        for (const auto& [kind, count] : m_boxKinds)
            boxes << QString("%1 %2").arg(kind).arg(count);
        return QString(
                   "storm: seed %1, %2 steps in %3 ms\n  steps: %4\n  error boxes: %5\n"
                   "  refreshes %6 (cycles %7), reports %8, closes %9, dialogs %10 (corrections "
                   "%11 made, %12 refused)")
            .arg(m_seed)
            .arg(m_step)
            .arg(ms)
            .arg(kinds.join(", "))
            .arg(boxes.isEmpty() ? "none" : boxes.join(", "))
            .arg(m_totalTicks)
            .arg(m_totalStarts)
            .arg(m_reports)
            .arg(m_closes)
            .arg(m_dialogs)
            .arg(m_correctionsMade)
            .arg(m_correctionsRefused);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_timer && watched == m_timer && event->type() == QEvent::Timer) {
            refreshTick(event);
            return true;
        }
        switch (event->type()) {
        case QEvent::Close:
            // The save runs in the close event, while the window still has its frame.
            if (m_window && watched == m_window)
                takeClosingState();
            break;
        case QEvent::FocusOut:
            // Menus and other windows take the focus without leaving the field it came from.
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::MenuBarFocusReason:
            case Qt::PopupFocusReason:
            case Qt::ActiveWindowFocusReason:
                if (auto* from = qobject_cast<QWidget*>(watched);
                    from && from->window() == m_window && !qobject_cast<QMenuBar*>(from))
                    m_awayFrom = from;
                break;
            default:
                break;
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Shortcut:
            // Every command starts from an input like these (or from a trigger of the storm's).
            beginAction();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // What the calculation reads, as it stood when the input that led to it arrived.
    struct Inputs {
        QString quantity;
        std::array<QString, 4> percents;
        velimora::MixOptions options;
        velimora::WeightOptions weights;
        velimora::MixInputs captured;
        int ticks = 0;
        std::size_t boxes = 0;
    };

    struct Box {
        QString text;
        int action;       // the input it answers
        bool fromRefresh; // shown from inside a refresh
    };

    velimora::MainWindow& window() { return m_fixture.window(); }
    velimora::SpinEdit* field(std::size_t i) { return m_fixture.field(kFields[i].name); }
    velimora::PageView* page() { return m_fixture.page(); }
    QAction* action(const char* name) { return m_fixture.find<QAction>(name); }
    QToolButton* button(const char* name) { return m_fixture.find<QToolButton>(name); }

    // --- Hooks on the window -------------------------------------------------------------------

    void attach() {
        velimora::setErrorBoxPresenter({}); // the real box
        m_fixture.defaultPrinter = [this](QPrinter&) {
            const bool has = answerRng().percent(70);
            m_noPrinterOffered |= !has;
            return has;
        };
        m_fixture.printDialog = [this](QPrinter& printer, QWidget*) {
            const int choice = answerRng().below(10);
            if (choice < 3)
                return false; // cancelled
            printer.setOutputFormat(QPrinter::PdfFormat);
            if (choice == 9) {
                printer.setOutputFileName("/proc/velimora-storm/report.pdf");
                m_printFailureOffered = true;
            } else {
                printer.setOutputFileName(m_scratch.filePath("report.pdf"));
            }
            return true;
        };

        m_window = &window();
        m_timer = m_fixture.refreshTimer();
        // The start-up load may have changed a field and started the first cycle.
        m_cyclePending = m_timer->isActive();
        m_cycleAction = m_action;
        m_totalStarts += m_cyclePending;
        for (std::size_t i = 1; i < kFields.size(); ++i)
            m_connections << connect(field(i), &velimora::SpinEdit::changed, this,
                                     [this](velimora::SpinEdit* f) { percentChanged(f); });
        m_connections << connect(action("calculateAction"), &QAction::triggered, this,
                                 [this] { checkCalculation(); });
        m_connections << connect(button("clearButton"), &QToolButton::clicked, this, [this] {
            m_shadow.clearPage();
            comparePage(true);
        });
        m_shadow.clearPage();
        m_savedAtOpen = SavedEntries::read(m_fixture.settingsPath());
        takeInputs();
    }

    void detach() {
        for (const QMetaObject::Connection& c : std::as_const(m_connections))
            disconnect(c);
        m_connections.clear();
        m_timer = nullptr;
        m_window = nullptr;
        m_cyclePending = false;
    }

    // The handler after the window's own: the refresh timer is on whenever a cycle is open.
    void percentChanged(velimora::SpinEdit* changed) {
        if (!m_cyclePending) {
            m_cyclePending = true;
            m_cycleAction = m_action;
            ++m_totalStarts;
            log(QString("  refresh cycle from %1 \"%2\" (action %3)")
                    .arg(changed->objectName(), changed->editText())
                    .arg(m_action));
        }
        if (!m_timer->isActive())
            violation("a percentage change left the refresh timer off");
    }

    // Runs the refresh timer's tick itself, to know which boxes a refresh shows and that each
    // cycle of changes gives one refresh that switches the timer off.
    void refreshTick(QEvent* event) {
        if (!m_cyclePending)
            violation("a second refresh in one timer cycle, with no percentage change since "
                      "the last");
        ++m_totalTicks;
        ++m_ticks;
        m_boxesInTick = 0;
        ++m_inRefresh;
        QPointer<QTimer> timer = m_timer;
        timer->event(event);
        --m_inRefresh;
        if (timer && timer->isActive())
            violation("the refresh left its timer running");
        m_cyclePending = false;
    }

    void beginAction() {
        ++m_action;
        if (m_timer) // between two windows there is nothing to take
            takeInputs();
    }

    void takeInputs() {
        m_inputs.quantity = m_fixture.quantityEdit()->text();
        for (std::size_t i = 0; i < kFields.size(); ++i)
            m_inputs.percents[i] = field(i)->editText();
        m_inputs.options = window().options();
        m_inputs.weights = window().weightOptions();
        m_inputs.captured = window().inputs();
        m_inputs.ticks = m_ticks;
        m_inputs.boxes = m_boxes.size();
    }

    // What the save is to write: a refresh still due runs after it, on the hidden window.
    void takeClosingState() {
        velimora::MainWindow& w = window();
        const QWindow* handle = w.windowHandle();
        m_closing.outer = handle ? handle->frameGeometry() : w.frameGeometry();
        m_closing.maximized = w.isMaximized();
        m_closing.options = w.options();
        m_closing.inputs = w.inputs();
        m_closing.castor = field(1)->editText();
        m_closing.synthetic = field(2)->editText();
    }

    // --- Modal windows ---------------------------------------------------------------------

    Rng answerRng() { return streamOf(m_seed, quint64(m_step), quint64(++m_answers)); }

    void modalShown(QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        const QString shown = box->text();
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != box && other->isVisible() && qobject_cast<QMessageBox*>(other))
                violation("an error box inside another: \"" + shown + "\" over \"" +
                          static_cast<QMessageBox*>(other)->text() + "\"");
        const bool fromRefresh = m_inRefresh > 0;
        const int owner = fromRefresh ? m_cycleAction : m_action;
        if (fromRefresh && ++m_boxesInTick > 1)
            violation("two error boxes from one refresh: \"" + shown + "\"");
        QStringList& texts = m_boxTexts[owner];
        if (texts.contains(shown))
            violation(QString("the error box twice for action %1: \"%2\"; the fields hold %3, "
                              "the focus is on %4")
                          .arg(owner)
                          .arg(shown, fieldTexts(), nameOf(QApplication::focusWidget())));
        texts << shown;
        if (const QString why = unexpectedBox(shown, fromRefresh); !why.isEmpty())
            violation(why);
        m_boxes.push_back({shown, owner, fromRefresh});
        log(QString("  error box \"%1\" from %2 (action %3)")
                .arg(shown, fromRefresh ? "the refresh" : "the command")
                .arg(owner));
    }

    // Empty when the program defines this message for where it was shown.
    QString unexpectedBox(const QString& shown, bool fromRefresh) {
        const QString quantity = m_fixture.quantityEdit()->text();
        const QString wholeError = "'" + quantity.trimmed() + "' is not a valid integer value.";
        const QString decimalError = "'" + quantity + "' is not a valid floating point value.";
        QString kind;
        if (shown == wholeError)
            kind = "quantity not whole";
        else if (!fromRefresh && shown == decimalError)
            kind = "quantity blank";
        else if (!fromRefresh && shown == "Floating point division by zero.")
            kind = "division by zero";
        else if (!fromRefresh && shown == "RichEdit line insertion error.")
            kind = "page full";
        else if (!fromRefresh && m_noPrinterOffered &&
                 shown == "There is no default printer currently selected.")
            kind = "no printer";
        else if (!fromRefresh && m_printFailureOffered && shown.startsWith("Printing failed: "))
            kind = "print failed";
        if (kind.isEmpty())
            return QString("an error box the program does not define%1: \"%2\"")
                .arg(fromRefresh ? " for a refresh" : "", shown);
        ++m_boxKinds[kind];
        return {};
    }

    void answer(QWidget* modal) {
        ++m_dialogs;
        // Now and then read for a while first: timers fire under the window meanwhile.
        if (Rng rng = answerRng(); rng.percent(30))
            QTest::qWait(1 + rng.below(30));
        if (!modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::Ok)->click(); // not an input: the action goes on
        } else if (modal->objectName() == "optionsDialog") {
            answerOptions(modal);
        } else if (modal->objectName() == "fuelCorrectionDialog") {
            answerCorrection(modal);
        } else if (modal->objectName() == "helpWindow") {
            Rng rng = answerRng();
            if (rng.percent(30))
                QTest::keyClick(modal->windowHandle(), Qt::Key_Escape); // does nothing here
            if (modal->isVisible())
                click(modal->findChild<QPushButton*>("okButton"));
        } else if (modal->objectName() == "mixingSheetPreview") {
            // Only looked at here: the sheet's PDF and its printing have their own suite.
            click(modal->findChild<QPushButton*>("sheetCloseButton"));
        } else if (modal->objectName() == "recipeSaveDialog") {
            // The recipes are not the storm's: a save the keys reach in their menu is cancelled,
            // so no recipe is ever there to load or delete.
            QTest::keyClick(modal, Qt::Key_Escape);
        } else {
            violation(QString("an unexpected modal window: %1 \"%2\"")
                          .arg(modal->metaObject()->className(), modal->windowTitle()));
            modal->close();
        }
    }

    // Random edits, then OK, Annulla, Esc or Applica (and on); what OK and Applica take is what
    // the controls show, a field that holds no whole number giving 0.
    void answerOptions(QWidget* dialog) {
        Rng rng = answerRng();
        auto* saveOnExit = dialog->findChild<QCheckBox*>("saveOnExitCheck");
        auto* append = dialog->findChild<QCheckBox*>("appendCheck");
        auto* maxOil = dialog->findChild<velimora::SpinEdit*>("maxOilEdit");
        auto* maxNitro = dialog->findChild<velimora::SpinEdit*>("maxNitroEdit");
        auto* ok = dialog->findChild<QPushButton*>("okButton");
        auto* cancel = dialog->findChild<QPushButton*>("cancelButton");
        auto* apply = dialog->findChild<QPushButton*>("applyButton");
        if (!saveOnExit || !append || !maxOil || !maxNitro || !ok || !cancel || !apply) {
            violation("the options dialog lacks a control");
            dialog->close();
            return;
        }
        velimora::MixOptions written = window().options();
        const auto shown = [&] {
            return velimora::MixOptions{saveOnExit->isChecked(), append->isChecked(),
                                        wholeOrZero(maxOil->editText()),
                                        wholeOrZero(maxNitro->editText())};
        };
        if (shown() != written || maxOil->editText() != QString::number(written.maxOil))
            violation("the options dialog opened on other values than the window's: " +
                      describe(shown()) + " for " + describe(written));
        for (int round = 0; round < 4 && dialog->isVisible(); ++round) {
            if (rng.percent(25))
                click(saveOnExit);
            if (rng.percent(40))
                click(append);
            for (velimora::SpinEdit* number : {maxOil, maxNitro}) {
                if (!rng.percent(50))
                    continue;
                if (rng.percent(50)) {
                    number->setEditText(rng.pick(kOptionTexts));
                } else {
                    click(number->lineEdit());
                    QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
                    for (char c : rng.pick(kTyped))
                        QTest::keyClick(dialog->windowHandle(), c);
                }
            }
            const velimora::MixOptions controls = shown();
            switch (rng.below(5)) {
            case 0:
                click(ok);
                written = controls;
                break;
            case 1:
                click(cancel);
                break;
            case 2:
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
                break;
            default:
                if (apply->isEnabled()) {
                    click(apply);
                    written = controls;
                } else if (controls != written) {
                    violation("Applica is disabled while the controls differ from the options: " +
                              describe(controls) + " against " + describe(written));
                }
                break;
            }
        }
        if (dialog->isVisible())
            click(cancel);
        if (dialog->isVisible()) {
            violation("the options dialog did not close");
            dialog->close();
        }
        m_expectedOptions = written;
    }

    // Typed fuel on hand, some of it out of range, then Esc, Annulla or OK. What OK puts on the
    // page, or the message it gives instead, is what the form in memory makes of the same texts.
    void answerCorrection(QWidget* dialog) {
        Rng rng = answerRng();
        const char* const names[] = {"fuelMlEdit", "fuelCastorEdit", "fuelSyntheticEdit",
                                     "fuelNitroEdit", "quantityEdit"};
        QList<QLineEdit*> fields;
        for (const char* name : names)
            fields << dialog->findChild<QLineEdit*>(name);
        auto* measure = dialog->findChild<QComboBox*>("measureCombo");
        auto* message = dialog->findChild<QLabel*>("message");
        auto* cancel = dialog->findChild<QPushButton*>("cancelButton");
        if (fields.contains(nullptr) || !measure || !message || !cancel) {
            violation("the correction dialog lacks a control");
            dialog->close();
            return;
        }
        static const std::vector<std::array<QString, 4>> kFuels = {{"1000", "4", "14", "5"},
                                                                   {"5000", "4", "14", "8"},
                                                                   {"750", "10", "8", "16,0"},
                                                                   {"250", "0", "0", "0"},
                                                                   {"99999", "12.5", "0", "30"}};
        static const std::vector<QString> kFuelTexts = {"1000", "4",  "14", "12,5", "0",     "99.9",
                                                        "100",  "-1", "",   "abc",  "100000"};
        static const std::vector<QString> kQuantity = {"", "", "1000", "250", "0", "x"};
        if (rng.percent(60)) {
            const std::array<QString, 4>& fuel = rng.pick(kFuels);
            for (int i = 0; i < 4; ++i)
                fields[i]->setText(fuel[std::size_t(i)]);
        } else {
            for (int i = 0; i < 4; ++i)
                if (rng.percent(50))
                    fields[i]->setText(rng.pick(kFuelTexts));
        }
        if (rng.percent(30))
            measure->setCurrentIndex(1 - measure->currentIndex());
        if (rng.percent(40))
            fields[4]->setText(rng.pick(kQuantity));
        switch (rng.below(4)) {
        case 0:
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
            break;
        case 1:
            click(cancel);
            break;
        default:
            confirmCorrection(dialog, fields, measure->currentIndex() == 1, message);
            break;
        }
        if (dialog->isVisible())
            click(cancel);
        if (dialog->isVisible()) {
            violation("the correction dialog did not close");
            dialog->close();
        }
    }

    void confirmCorrection(QWidget* dialog, const QList<QLineEdit*>& fields, bool byWeight,
                           QLabel* message) {
        velimora::CorrectionTexts texts;
        texts.fuelMl = fields[0]->text().toStdString();
        texts.fuelCastor = fields[1]->text().toStdString();
        texts.fuelSynthetic = fields[2]->text().toStdString();
        texts.fuelNitro = fields[3]->text().toStdString();
        texts.byWeight = byWeight;
        texts.quantity = fields[4]->text().toStdString();
        texts.wantedCastor =
            dialog->findChild<QLineEdit*>("wantedCastorEdit")->text().toStdString();
        texts.wantedSynthetic =
            dialog->findChild<QLineEdit*>("wantedSyntheticEdit")->text().toStdString();
        texts.wantedNitro = dialog->findChild<QLineEdit*>("wantedNitroEdit")->text().toStdString();
        velimora::testing::MemoryMixFields unused;
        velimora::MixForm form(unused);
        form.options() = window().options();
        form.weightOptions() = window().weightOptions();
        const std::size_t boxes = m_boxes.size();
        velimora::CorrectionOutcome expected;
        bool full = false;
        try {
            expected = form.appendCorrection(texts, std::nullopt, m_shadow);
        } catch (const velimora::OutOfResources&) {
            full = true;
        }
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        // A refresh may show its own box under the dialog meanwhile.
        const bool boxShown = std::any_of(m_boxes.begin() + std::ptrdiff_t(boxes), m_boxes.end(),
                                          [](const Box& box) { return !box.fromRefresh; });
        if (full != boxShown)
            violation(
                QString("OK on the correction %1 the error box, the model %2")
                    .arg(boxShown ? "showed" : "did not show", full ? "fills the page" : "not"));
        if (!expected.message.empty() &&
            (!dialog->isVisible() || message->text() != QString::fromStdString(expected.message)))
            violation("the correction dialog says \"" + message->text() + "\", the model \"" +
                      QString::fromStdString(expected.message) + "\"");
        if (expected.message.empty() && !full && dialog->isVisible())
            violation("the correction dialog stayed open on a correction the model makes");
        ++(expected.message.empty() ? m_correctionsMade : m_correctionsRefused);
        comparePage(true);
    }

    QString fieldTexts() {
        QStringList texts;
        for (std::size_t i = 0; i < kFields.size(); ++i)
            texts << "\"" + field(i)->editText() + "\"";
        return texts.join(" / ");
    }

    // --- Steps -------------------------------------------------------------------------------

    void log(const QString& what) {
        m_log.push_back(QString("step %1: %2").arg(m_step).arg(what));
        if (m_log.size() > 24)
            m_log.pop_front();
    }

    void violation(const QString& what) {
        if (m_violations.size() < 8)
            m_violations << what;
    }

    QString failure() const {
        QStringList lines;
        lines << QString("storm seed %1 failed at step %2 (VELIMORA_STORM_SEED=%1 "
                         "VELIMORA_STORM_STEPS=%2 reproduce the actions):")
                     .arg(m_seed)
                     .arg(m_step);
        for (const QString& v : m_violations)
            lines << "  " + v;
        lines << "last actions:";
        for (const QString& a : m_log)
            lines << "  " + a;
        return lines.join('\n');
    }

    QString nameOf(const QObject* object) const {
        if (!object)
            return "nothing";
        for (const QObject* o = object; o; o = o->parent())
            if (!o->objectName().isEmpty())
                return o == object ? o->objectName()
                                   : QString("%1 in %2")
                                         .arg(object->metaObject()->className(), o->objectName());
        return object->metaObject()->className();
    }

    // A window manager gives the activation back to the main window when a menu or a dialog
    // goes; the offscreen platform leaves it where it was.
    void reactivate() {
        if (QApplication::activePopupWidget() || QApplication::activeWindow() == &window())
            return;
        window().activateWindow();
        QCoreApplication::processEvents();
    }

    // A command is reached with the menus closed: Esc until they are.
    void closeMenus() {
        for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i)
            press({Qt::Key_Escape, {}, "Esc"});
    }

    // A command run directly, as a shortcut would.
    void trigger(const char* name) {
        closeMenus();
        log(QString("trigger %1").arg(name));
        beginAction();
        action(name)->trigger();
    }

    // Keys go where the platform sends them: the open menu, else the window's focus.
    void press(const Key& key) {
        log(QString("key %1 -> %2")
                .arg(key.name,
                     nameOf(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                              : QApplication::focusWidget())));
        QTest::keyClick(window().windowHandle(), key.key, key.modifiers);
    }

    // A click where the widget is: whatever lies there, or the open menu, takes it.
    void click(QWidget* widget, QPoint at = {}) {
        if (!widget)
            return;
        if (at.isNull())
            at = widget->rect().center();
        QWidget* top = widget->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, at));
    }

    void clickLogged(QWidget* widget, QPoint at = {}) {
        log("click " + nameOf(widget));
        click(widget, at);
    }

    void doStep(Rng& rng) {
        struct Kind {
            const char* name;
            int weight;
            void (Storm::*run)(Rng&);
        };
        static const std::vector<Kind> kKinds = {
            {"key", 330, &Storm::pressKey},
            {"typing", 70, &Storm::typeNumber},
            {"paste", 80, &Storm::paste},
            {"click", 150, &Storm::clickControl},
            {"menu", 60, &Storm::menuCommand},
            {"calculate", 60, &Storm::calculate},
            {"clear", 15, &Storm::clear},
            {"print", 8, &Storm::print},
            {"options", 12, &Storm::openOptions},
            {"about", 6, &Storm::openHelp},
            {"focus", 60, &Storm::moveFocus},
            {"wait", 80, &Storm::wait},
            {"option change", 25, &Storm::changeOption},
            {"close", 5, &Storm::close},
            {"maximize", 3, &Storm::toggleMaximized},
            {"held arrow", 1, &Storm::holdArrow},
            {"fill the page", 1, &Storm::fillPage},
            {"credit link", 3, &Storm::clickCredit},
        };
        static const int kTotal = [] {
            int sum = 0;
            for (const Kind& k : kKinds)
                sum += k.weight;
            return sum;
        }();
        int roll = rng.below(kTotal);
        for (const Kind& kind : kKinds) {
            if (roll < kind.weight) {
                ++m_kindCounts[kind.name];
                (this->*kind.run)(rng);
                return;
            }
            roll -= kind.weight;
        }
    }

    void pressKey(Rng& rng) {
        press(QApplication::activePopupWidget() && rng.percent(70) ? rng.pick(kMenuKeys)
                                                                   : rng.pick(kKeys));
    }

    void typeNumber(Rng& rng) {
        const QByteArray typed = rng.pick(kTyped);
        log(QString("type \"%1\" -> %2").arg(typed, nameOf(QApplication::focusWidget())));
        for (char c : typed)
            QTest::keyClick(window().windowHandle(), c);
    }

    QWidget* inputField(Rng& rng) {
        const int i = rng.below(5);
        return i == 4 ? static_cast<QWidget*>(m_fixture.quantityEdit())
                      : field(std::size_t(i))->lineEdit();
    }

    void paste(Rng& rng) {
        QWidget* target = inputField(rng);
        const QString pasted = rng.pick(kPastes);
        QApplication::clipboard()->setText(pasted);
        clickLogged(target, QPoint(3, target->height() / 2));
        if (rng.percent(60))
            press({Qt::Key_A, Qt::ControlModifier, "Ctrl+A"});
        log(QString("paste \"%1\"").arg(pasted.left(40).toHtmlEscaped()));
        QTest::keyClick(window().windowHandle(), Qt::Key_V, Qt::ControlModifier);
    }

    void clickControl(Rng& rng) {
        // Each control with the area to click in; a spin box's arrows are areas of the box.
        std::vector<std::pair<QWidget*, QRect>> targets;
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_fixture.quantityEdit(), page(),
                                             button("calculateButton"), button("clearButton")})
            targets.emplace_back(w, w->rect());
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            velimora::SpinEdit* f = field(i);
            targets.emplace_back(f->lineEdit(), f->lineEdit()->rect());
            targets.emplace_back(f, spinArrowRect(f, true));
            targets.emplace_back(f, spinArrowRect(f, false));
        }
        const auto& [target, area] = rng.pick(targets);
        const QPoint at(area.left() + 1 + rng.below(std::max(1, area.width() - 2)),
                        area.top() + 1 + rng.below(std::max(1, area.height() - 2)));
        clickLogged(target, at);
    }

    // The menus by trigger, from the keyboard, or with the mouse.
    void menuCommand(Rng& rng) {
        struct Item {
            const char* menu;
            Qt::Key menuKey;
            const char* item;
            Qt::Key itemKey;
        };
        static const std::vector<Item> kItems = {
            {"fileMenu", Qt::Key_F, "calculateItem", Qt::Key_C},
            {"fileMenu", Qt::Key_F, "calculateItem", Qt::Key_C},
            {"fileMenu", Qt::Key_F, "printItem", Qt::Key_S},
            {"fileMenu", Qt::Key_F, "correctItem", Qt::Key_R},
            {"optionsMenu", Qt::Key_O, "optionsItem", Qt::Key_S},
            {"helpMenu", Qt::Key_H, "aboutItem", Qt::Key_A},
        };
        const Item& item = rng.pick(kItems);
        const int route = rng.below(3);
        if (route == 0) {
            trigger(item.item);
        } else if (route == 1) {
            press({item.menuKey, Qt::AltModifier, "Alt+menu"});
            if (QApplication::activePopupWidget())
                press({item.itemKey, {}, "item key"});
        } else {
            auto* menuBar = m_fixture.find<QMenuBar>("menuBar");
            auto* menu = m_fixture.find<QMenu>(item.menu);
            clickLogged(menuBar, menuBar->actionGeometry(menu->menuAction()).center());
            if (QApplication::activePopupWidget() == menu)
                clickLogged(menu, menu->actionGeometry(action(item.item)).center());
        }
    }

    void calculate(Rng& rng) {
        if (rng.percent(50)) {
            clickLogged(button("calculateButton"));
        } else {
            trigger("calculateAction");
        }
    }

    void clear(Rng&) { clickLogged(button("clearButton")); }

    void print(Rng& rng) {
        if (rng.percent(50)) {
            clickLogged(m_fixture.find<QToolButton>("printButton"));
        } else {
            trigger("printAction");
        }
    }

    void openOptions(Rng& rng) {
        if (rng.percent(50)) {
            clickLogged(button("optionsButton"));
        } else {
            trigger("optionsItem");
        }
    }

    void openHelp(Rng& rng) {
        if (rng.percent(50)) {
            clickLogged(button("helpButton"));
        } else {
            trigger("aboutItem");
        }
    }

    void moveFocus(Rng& rng) {
        if (QApplication::activePopupWidget())
            return wait(rng);
        // Moves within the window; activation, menus and popups bring their own reasons.
        static const std::vector<Qt::FocusReason> kReasons = {
            Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::MouseFocusReason, Qt::OtherFocusReason,
            Qt::ShortcutFocusReason};
        if (rng.percent(15)) {
            // As the program could: the focus of a control, not of the menu bar, taken away.
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus->window() == &window() && !qobject_cast<QMenuBar*>(focus)) {
                log("clear focus of " + nameOf(focus));
                focus->clearFocus();
            }
            return;
        }
        QWidget* target = rng.percent(80) ? inputField(rng) : static_cast<QWidget*>(page());
        const Qt::FocusReason reason = rng.pick(kReasons);
        log(QString("focus %1, reason %2").arg(nameOf(target)).arg(int(reason)));
        target->setFocus(reason);
    }

    void wait(Rng& rng) {
        const int ms = rng.below(30);
        log(QString("wait %1 ms").arg(ms));
        QTest::qWait(ms);
    }

    void changeOption(Rng& rng) {
        velimora::MixOptions& options = window().options();
        velimora::WeightOptions& weights = window().weightOptions();
        switch (rng.below(4)) {
        case 0:
            options.append = !options.append;
            break;
        case 1:
            options.maxOil = rng.pick(kMaxima);
            break;
        case 2:
            options.maxNitro = rng.pick(kMaxima);
            break;
        default:
            weights.inReport = !weights.inReport;
            break;
        }
        log("options " + describe(options) + (weights.inReport ? " with weights" : ""));
    }

    void close(Rng& rng) {
        switch (rng.below(3)) {
        case 0:
            clickLogged(button("quitButton"));
            break;
        case 1:
            trigger("quitItem");
            break;
        default:
            log("close the window");
            beginAction();
            window().close();
            break;
        }
    }

    void toggleMaximized(Rng&) {
        log("toggle maximized");
        window().setWindowState(window().windowState() ^ Qt::WindowMaximized);
    }

    // Held long enough to repeat: every step is a change, and a failing refresh ends the press.
    void holdArrow(Rng& rng) {
        velimora::SpinEdit* held = field(1 + std::size_t(rng.below(3)));
        const bool up = rng.percent(50);
        log(QString("hold %1 arrow of %2").arg(up ? "up" : "down", held->objectName()));
        QWidget* top = held->window();
        const QPoint at = held->mapTo(top, spinArrow(held, up));
        QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, at);
        QTest::qWait(350 + rng.below(300));
        QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, at);
    }

    // Appends reports until the page takes no more.
    void fillPage(Rng&) {
        closeMenus();
        window().options().append = true;
        log("append on; Calcola until the page is full");
        for (int i = 0; i < 2000; ++i) {
            const std::size_t before = m_boxes.size();
            beginAction();
            action("calculateAction")->trigger();
            if (m_boxes.size() != before || !m_violations.isEmpty())
                break;
        }
    }

    void clickCredit(Rng&) {
        const int before = m_mail.opened;
        const bool menuOpen = QApplication::activePopupWidget(); // the click only closes it
        auto* link = m_fixture.find<QLabel>("creditLink");
        clickLogged(link, QPoint(link->width() - 20, link->height() / 2));
        if (m_mail.opened != before + (menuOpen ? 0 : 1))
            violation(QString("the credit link opened %1 mails").arg(m_mail.opened - before));
    }

    // --- Checks ------------------------------------------------------------------------------

    // The same command run by the form on fields in memory with the same texts writes the same
    // page and says the same.
    void checkCalculation() {
        const Inputs& in = m_inputs;
        velimora::testing::MemoryMixFields fields;
        fields.quantity = in.quantity.toStdString();
        for (std::size_t i = 0; i < kFields.size(); ++i)
            fields.percent(kPercentFields[i]).text = in.percents[i].toStdString();
        velimora::MixForm form(fields, velimora::italian(), in.captured);
        form.options() = in.options;
        form.weightOptions() = in.weights;
        QString expected;
        try {
            form.calculate(m_shadow);
            ++m_reports;
        } catch (const std::exception& error) {
            expected = velimora::errorBoxText(QString::fromUtf8(error.what()));
        }
        QString shown;
        for (std::size_t i = in.boxes; i < m_boxes.size(); ++i)
            if (!m_boxes[i].fromRefresh) {
                shown = m_boxes[i].text;
                break;
            }
        if (shown != expected)
            violation(QString("Calcola on \"%1\" %2: the model says \"%3\", the window \"%4\"")
                          .arg(in.quantity,
                               QStringList(in.percents.begin(), in.percents.end()).join(" / "))
                          .arg(expected, shown));
        // Unless a refresh came between, the capture and the fields are the model's too.
        if (m_ticks == in.ticks) {
            const velimora::MixInputs& got = window().inputs();
            const velimora::MixInputs& captured = form.inputs();
            if (got.quantity != captured.quantity || got.alcoholOil != captured.alcoholOil ||
                got.castor != captured.castor || got.synthetic != captured.synthetic ||
                got.nitromethane != captured.nitromethane)
                violation("Calcola captured other inputs than the model");
            for (std::size_t i = 0; i < kFields.size(); ++i) {
                const std::string& model = fields.percent(kPercentFields[i]).text;
                if (field(i)->editText() != QString::fromStdString(model))
                    violation(QString("Calcola left %1 at \"%2\", the model at \"%3\"")
                                  .arg(kFields[i].name, field(i)->editText(),
                                       QString::fromStdString(model)));
            }
        }
        // Without appending, a report that was written stands alone on the page (a header, at
        // most three percentages, the empty line, the alcohol and at most three amounts, the
        // closing empty line), its weights after it when asked for (the densities, at most four
        // weights, the batch, the warning, the scale's heading and four readings, the cost, the
        // closing empty line).
        if (!in.options.append && expected.isEmpty()) {
            QTextDocument* document = page()->document();
            const int most = in.weights.inReport ? 10 + 14 : 10;
            if (!document->firstBlock().text().startsWith("Preparazione di ml ") ||
                document->blockCount() > most)
                violation(QString("Calcola without appending left %1 lines, from \"%2\"")
                              .arg(document->blockCount())
                              .arg(document->firstBlock().text()));
        }
        comparePage(m_shadow.lines().size() <= 200 || m_reports % 64 == 0);
        takeInputs();
    }

    // The page against the model's; when not in full, the number of lines and the last report.
    void comparePage(bool full) {
        const auto& want = m_shadow.lines();
        QTextDocument* document = page()->document();
        if (full) {
            const auto got = page()->lines();
            if (got.size() != want.size()) {
                violation(QString("the page holds %1 lines, the model's %2")
                              .arg(got.size())
                              .arg(want.size()));
            } else {
                for (std::size_t i = 0; i < got.size(); ++i) {
                    const QString line = QString::fromStdString(want[i].text);
                    if (got[i].text != line || got[i].pointSize != want[i].size ||
                        got[i].style != want[i].style) {
                        violation(QString("page line %1 is \"%2\" (%3 pt), the model's \"%4\" "
                                          "(%5 pt)")
                                      .arg(i)
                                      .arg(got[i].text)
                                      .arg(got[i].pointSize)
                                      .arg(line)
                                      .arg(want[i].size));
                        break;
                    }
                }
            }
        } else {
            const int lines = int(want.size());
            if (document->blockCount() != lines) {
                violation(QString("the page holds %1 lines, the model's %2")
                              .arg(document->blockCount())
                              .arg(lines));
            } else {
                QTextBlock block = document->lastBlock();
                for (int i = lines - 1; i >= std::max(0, lines - 10) && block.isValid(); --i) {
                    if (block.text() != QString::fromStdString(want[std::size_t(i)].text)) {
                        violation(QString("page line %1 is \"%2\", the model's \"%3\"")
                                      .arg(i)
                                      .arg(block.text(),
                                           QString::fromStdString(want[std::size_t(i)].text)));
                        break;
                    }
                    block = block.previous();
                }
            }
        }
        m_pageBlocks = document->blockCount();
        m_pageCharacters = document->characterCount();
    }

    void checkStep() {
        if (m_expectedOptions) {
            if (window().options() != *m_expectedOptions)
                violation("after the options dialog the window holds " +
                          describe(window().options()) + ", not " + describe(*m_expectedOptions));
            m_expectedOptions.reset();
        }
        if (QWidget* modal = QApplication::activeModalWidget())
            violation("a modal window stayed open: " + nameOf(modal));
        if (!window().isVisible()) {
            reopen();
            return;
        }

        // A percentage field that does not have the focus holds a whole number in its range.
        // The focus away in the menu bar or a menu is still the field's it came from.
        const QWidget* focus = window().focusWidget();
        if (focus && (qobject_cast<const QMenuBar*>(focus) || focus->window() != &window()))
            focus = m_awayFrom;
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            velimora::SpinEdit* f = field(i);
            if (f == focus || f->lineEdit() == focus)
                continue;
            const auto value = velimora::parseWholeNumber(f->editText().toStdString());
            if (!value || *value < 0 || *value > kFields[i].max)
                violation(QString("%1 holds \"%2\" without the focus (the focus is on %3)")
                              .arg(kFields[i].name, f->editText(), nameOf(focus)));
        }
        // No press outlives its step: a spin arrow left down would go on stepping by itself.
        for (const QAbstractButton* held : window().findChildren<QAbstractButton*>())
            if (held->isDown())
                violation(nameOf(held) + " is still held down");
        const QString quantity = m_fixture.quantityEdit()->text();
        static const QRegularExpression fourPositions("^[0-9 ]{4}$");
        if (!fourPositions.match(quantity).hasMatch())
            violation("the quantity field holds \"" + quantity + "\"");

        QTextDocument* document = page()->document();
        if (document->blockCount() != m_pageBlocks ||
            document->characterCount() != m_pageCharacters)
            violation("the page changed without Calcola or Pulisci");
    }

    // The close wrote the settings file: read it back, then start again on it as the next run
    // of the program would.
    void reopen() {
        ++m_closes;
        const QString path = m_fixture.settingsPath();
        const velimora::IniFile ini(path);
        const Closing& w = m_closing;
        const QRect outer = w.outer;
        const int missing = SavedEntries::kMissing;
        const std::vector<std::pair<const char*, std::pair<int, int>>> placement = {
            {"Form/Top", {ini.readInteger("Form", "Top", missing), outer.top()}},
            {"Form/Left", {ini.readInteger("Form", "Left", missing), outer.left()}},
            {"Form/Height", {ini.readInteger("Form", "Height", missing), outer.height()}},
            {"Form/Width", {ini.readInteger("Form", "Width", missing), outer.width()}},
            {"Form/Maximized", {ini.readInteger("Form", "Maximized", missing), w.maximized}},
            {"Opitons/Loaded",
             {ini.readInteger("Opitons", "Loaded", missing), w.options.saveOnExit}},
        };
        for (const auto& [entry, values] : placement)
            if (values.first != values.second)
                violation(QString("the close wrote %1=%2, the window had %3")
                              .arg(entry)
                              .arg(values.first)
                              .arg(values.second));

        const SavedEntries saved = SavedEntries::read(path);
        SavedEntries expected = m_savedAtOpen; // saving off leaves them as they were
        if (w.options.saveOnExit) {
            const velimora::MixInputs& in = w.inputs;
            expected.append = w.options.append;
            expected.maxOil = w.options.maxOil;
            expected.maxNitro = w.options.maxNitro;
            expected.quantity = in.quantity;
            // A text that is no whole number reads, and so saves, as the field's minimum, 0.
            expected.percents = {in.alcoholOil, double(wholeOrZero(w.castor)),
                                 double(wholeOrZero(w.synthetic)), in.nitromethane};
        }
        if (!(saved == expected))
            violation("the close wrote " + saved.describe() + ", the window had " +
                      expected.describe());
        if (!m_violations.isEmpty())
            return;

        // Another run of the program on that file.
        const QByteArray file = m_fixture.settingsFile();
        detach();
        m_fixture.close();
        if (QTest::currentTestFailed())
            return violation("closing the window reported a failure (see above)");
        m_fixture.settingsBeforeOpen = file;
        m_fixture.open();
        if (QTest::currentTestFailed())
            return violation("opening the window again failed (see above)");
        if (!m_fixture.errors.isEmpty())
            return violation("loading the settings showed \"" + m_fixture.errors.join("\", \"") +
                             "\"");
        attach();
        log("closed; opened again on " + QString::fromLatin1(file).simplified());
        checkLoaded();
        window().activateWindow();
        QCoreApplication::processEvents();
        comparePage(true);
    }

    // The new window shows what the file holds (the program's defaults for what it lacks), the
    // fields clamped into their ranges, and then the limits that the load's changes set off.
    void checkLoaded() {
        const velimora::IniFile ini(m_fixture.settingsPath());
        const velimora::MixOptions options{
            ini.readBool("Opitons", "Loaded", true), ini.readBool("Options", "Aggiungi", false),
            ini.readInteger("Options", "MaxOlio", 20), ini.readInteger("Options", "MaxNitro", 10)};
        if (window().options() != options)
            violation("the new window has options " + describe(window().options()) + ", the file " +
                      describe(options));
        if (window().weightOptions().inReport != ini.readBool("Pesi", "Rapporto", false))
            violation("the new window adds the weights to the report or not, against the file");
        if (window().isMaximized() != ini.readBool("Form", "Maximized", false))
            violation("the new window's maximized state is not the file's");

        const int quantity = ini.readInteger("Components", "Qta", 0);
        const QString shownQuantity =
            QString::number(quantity >= 0 && quantity <= 9999 ? quantity : 0).rightJustified(4);
        if (m_fixture.quantityEdit()->text() != shownQuantity)
            violation(QString("the new window shows the quantity \"%1\", the file %2")
                          .arg(m_fixture.quantityEdit()->text())
                          .arg(quantity));

        // The form on fields in memory loads the same file, and runs the refresh it asks for.
        velimora::testing::MemoryMixFields model;
        velimora::MixForm form(model);
        form.options() = options;
        bool refreshAsked = false;
        model.onPercentEdited(
            [&](velimora::PercentField f) { refreshAsked |= form.percentEdited(f); });
        std::array<int, 4> stored{};
        for (std::size_t i = 0; i < stored.size(); ++i)
            stored[i] =
                velimora::truncateToInt32(ini.readFloat("Components", kComponentKeys[i], 0));
        form.load(quantity, {stored[0], stored[1], stored[2], stored[3]});
        if (refreshAsked)
            form.refresh();
        if (!m_fixture.waitForRefresh())
            violation("the new window's refresh never ran");
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            const std::string& loaded = model.percent(kPercentFields[i]).text;
            if (field(i)->editText() != QString::fromStdString(loaded))
                violation(QString("the new window shows %1 \"%2\", the file and the limits \"%3\"")
                              .arg(kFields[i].name, field(i)->editText(),
                                   QString::fromStdString(loaded)));
        }
    }

    const quint64 m_seed;
    WindowFixture& m_fixture;
    ModalResponder m_responder;
    QTemporaryDir m_scratch;
    MailRecorder m_mail;
    QList<QMetaObject::Connection> m_connections;

    int m_step = 0;
    int m_answers = 0;
    std::deque<QString> m_log;
    QStringList m_violations;

    QPointer<velimora::MainWindow> m_window; // null between two windows

    // The refresh cycle.
    QPointer<QTimer> m_timer;
    bool m_cyclePending = false;
    int m_cycleAction = 0;
    int m_inRefresh = 0;
    int m_ticks = 0;
    int m_boxesInTick = 0;

    QPointer<QWidget> m_awayFrom;

    struct Closing {
        QRect outer;
        bool maximized = false;
        velimora::MixOptions options;
        velimora::MixInputs inputs;
        QString castor, synthetic;
    } m_closing;

    // Inputs and the error boxes they led to.
    int m_action = 0;
    Inputs m_inputs;
    std::vector<Box> m_boxes;
    std::map<int, QStringList> m_boxTexts; // by the action they answer
    bool m_noPrinterOffered = false;
    bool m_printFailureOffered = false;

    // The model's page, and what the window's page held when last compared with it.
    velimora::testing::TextPage m_shadow;
    int m_pageBlocks = 1;
    int m_pageCharacters = 1;

    std::optional<velimora::MixOptions> m_expectedOptions;
    SavedEntries m_savedAtOpen;

    std::map<QString, int> m_kindCounts;
    std::map<QString, int> m_boxKinds;
    int m_totalTicks = 0, m_totalStarts = 0, m_reports = 0, m_closes = 0, m_dialogs = 0;
    int m_correctionsMade = 0, m_correctionsRefused = 0;
};

quint64 seedFromEnvironment() {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("VELIMORA_STORM_SEED").toULongLong(&ok, 0);
    return ok ? seed : kDefaultSeed;
}

int stepsFromEnvironment() {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("VELIMORA_STORM_STEPS", &ok);
    return ok && steps > 0 ? steps : kDefaultSteps;
}

} // namespace

class StormTest : public QObject {
    Q_OBJECT

private slots:
    void randomInputKeepsEveryRule();
};

void StormTest::randomInputKeepsEveryRule() {
    WindowFixture fixture;
    fixture.open();
    if (QTest::currentTestFailed())
        return;
    QString failure;
    {
        Storm storm(seedFromEnvironment(), fixture);
        QElapsedTimer clock;
        clock.start();
        failure = storm.run(stepsFromEnvironment());
        report(storm.summary(clock.elapsed()));
    }
    fixture.close();
    if (!failure.isEmpty())
        report(failure); // in full: the test log shortens long messages
    QVERIFY2(failure.isEmpty(), qPrintable(failure.section('\n', 0, 1)));
}

VELIMORA_APP_TEST_MAIN(StormTest)
#include "StormTest.moc"
