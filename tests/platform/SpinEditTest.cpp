/*
 * Checks how SpinEdit turns edited text into a number and when it reports a change. Most tests are
 * table driven: a data slot fills the rows, and the slot of the same name builds a fresh Field per
 * row, attaches a spy to the changed signal, acts once, then compares text and signal count.
 * Together the tables separate two rules: reading resets only text that is no valid number, while
 * writing, stepping and losing focus also clamp to the limits. The remaining tests cover typing,
 * pasting, selection and a handler that writes back to its sender.
 */
#include "SpinEdit.h"

#include "SpinArrows.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

using velimora::SpinEdit;

namespace {

enum class Step { Write, KeyUp, KeyDown, ButtonUp, ButtonDown, WheelUp, Leave };

// A shown, active window holding the field and a second field to move the focus to.
struct Field {
    // Both widgets are children of the window member, so they are deleted with it and the raw
    // pointers need no cleanup. Limits are set before the text, and the text may lie outside them:
    // rows rely on "150" staying in a 0 to 99 field until something acts on it.
    Field(int minValue, int maxValue, const QString& text) {
        spin = new SpinEdit(&window);
        spin->setObjectName(QStringLiteral("castorEdit"));
        spin->setGeometry(8, 8, 48, 22);
        spin->setMinValue(minValue);
        spin->setMaxValue(maxValue);
        spin->setEditText(text);
        other = new QLineEdit(&window);
        other->setGeometry(8, 40, 48, 22);
        window.resize(120, 80);
        window.show();
        window.activateWindow();
    }
    QWidget window;
    SpinEdit* spin;
    QLineEdit* other;
};

} // namespace

// Lets the test table hold Step as a column type. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class SpinEditTest : public QObject {
    Q_OBJECT

private slots:
    void readRule_data();
    void readRule();
    void stepsAndWrites_data();
    void stepsAndWrites();
    void typedCharacters_data();
    void typedCharacters();
    void pasteBringsAnyTextUntilRead();
    void selectAllLetsTheNextKeyReplace();
    void changedNamesItsSender();
};

void SpinEditTest::readRule_data() {
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expectedValue");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedChanges");

    // clang-format off
    QTest::newRow("empty") << 0 << 99 << "" << 0 << "0" << 1;
    QTest::newRow("lone minus") << 0 << 99 << "-" << 0 << "0" << 1;
    QTest::newRow("decimal") << 0 << 99 << "1.5" << 0 << "0" << 1;
    QTest::newRow("word") << 0 << 99 << "abc" << 0 << "0" << 1;
    QTest::newRow("trailing blank") << 0 << 99 << "7 " << 0 << "0" << 1;
    // One more than the largest 32-bit int, 2147483647, so the text counts as unreadable and is
    // reset instead of wrapping to a negative value.
    QTest::newRow("overflow") << 0 << 99 << "2147483648" << 0 << "0" << 1;
    // The fallback is the field's own minimum, here 5, and not a fixed 0.
    QTest::newRow("resets to own minimum") << 5 << 15 << "x" << 5 << "5" << 1;
    QTest::newRow("above range unclamped") << 0 << 99 << "150" << 150 << "150" << 0;
    QTest::newRow("negative unclamped") << 0 << 99 << "-5" << -5 << "-5" << 0;
    // Leading blanks and a plus sign are accepted, unlike the trailing blank above. Text that can
    // be read is left exactly as typed, so no change is reported.
    QTest::newRow("leading blanks and sign") << 0 << 99 << "  +7" << 7 << "  +7" << 0;
    // Written as a subtraction because 2147483648 does not fit in an int, so the plain negated
    // literal would have a wider type than the int column.
    QTest::newRow("lowest 32-bit") << 0 << 0 << "-2147483648" << -2147483647 - 1 << "-2147483648" << 0;
    // clang-format on
}

void SpinEditTest::readRule() {
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(QString, text);
    QFETCH(int, expectedChanges);
    Field field(minValue, maxValue, text);
    QSignalSpy changes(field.spin, &SpinEdit::changed);

    // The read comes first because it may rewrite the text; the signal count and the text are
    // checked for that side effect.
    QTEST(field.spin->commitValue(), "expectedValue");
    QCOMPARE(changes.count(), qsizetype(expectedChanges));
    QTEST(field.spin->editText(), "expectedText");
}

void SpinEditTest::stepsAndWrites_data() {
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Step>("step");
    // Used by the Write rows alone; the other steps pass 0 as a filler.
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedChanges");

    // clang-format off
    QTest::newRow("write clamps high") << 0 << 99 << "0" << Step::Write << 150 << "99" << 1;
    QTest::newRow("write clamps low") << 0 << 99 << "5" << Step::Write << -3 << "0" << 1;
    QTest::newRow("write same text") << 0 << 99 << "42" << Step::Write << 42 << "42" << 0;
    // 150 clamps to 99, which is already shown, so nothing is reported.
    QTest::newRow("clamped to shown text") << 0 << 99 << "99" << Step::Write << 150 << "99" << 0;
    // The comparison is by text, not by value: "+7" and "7" are the same number, yet the write
    // replaces the text and reports one change.
    QTest::newRow("write normalises text") << 0 << 99 << "+7" << Step::Write << 7 << "7" << 1;
    // A minimum equal to the maximum means no limits, so -1 and 500 both pass a 0 to 0 field.
    QTest::newRow("equal bounds take -1") << 0 << 0 << "0" << Step::Write << -1 << "-1" << 1;
    QTest::newRow("equal bounds take 500") << 0 << 0 << "0" << Step::Write << 500 << "500" << 1;
    // clang-format on

    // clang-format off
    QTest::newRow("up key") << 0 << 99 << "5" << Step::KeyUp << 0 << "6" << 1;
    QTest::newRow("up key at max") << 0 << 99 << "99" << Step::KeyUp << 0 << "99" << 0;
    // Stepping starts from the unclamped 150; the result is then limited to 99, with a single
    // change for the whole step.
    QTest::newRow("up key from typed 150") << 0 << 99 << "150" << Step::KeyUp << 0 << "99" << 1;
    QTest::newRow("down key at min") << 0 << 99 << "0" << Step::KeyDown << 0 << "0" << 0;
    QTest::newRow("up button") << 0 << 99 << "5" << Step::ButtonUp << 0 << "6" << 1;
    QTest::newRow("down button") << 0 << 15 << "15" << Step::ButtonDown << 0 << "14" << 1;
    // The read resets the word (one change); stepping below 0 then clamps back to "0".
    QTest::newRow("down button on a word") << 0 << 99 << "abc" << Step::ButtonDown << 0 << "0" << 1;
    QTest::newRow("wheel up") << 0 << 99 << "5" << Step::WheelUp << 0 << "6" << 1;
    // clang-format on

    // clang-format off
    QTest::newRow("leaving clamps 150") << 0 << 99 << "150" << Step::Leave << 0 << "99" << 1;
    QTest::newRow("leaving clamps -5") << 0 << 99 << "-5" << Step::Leave << 0 << "0" << 1;
    QTest::newRow("leaving keeps 50") << 0 << 99 << "50" << Step::Leave << 0 << "50" << 0;
    QTest::newRow("leaving unbounded keeps 150") << 0 << 0 << "150" << Step::Leave << 0 << "150" << 0;
    QTest::newRow("leaving resets a word") << 0 << 99 << "abc" << Step::Leave << 0 << "0" << 1;
    // clang-format on
}

void SpinEditTest::stepsAndWrites() {
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(QString, text);
    QFETCH(Step, step);
    QFETCH(int, written);
    QFETCH(int, expectedChanges);
    Field field(minValue, maxValue, text);
    // Keyboard focus is given only in an active window, so the focus checks below would fail
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&field.window));
    field.spin->setFocus();
    QVERIFY(field.spin->lineEdit()->hasFocus());
    // Attached after setup and focusing, so the count covers the step alone.
    QSignalSpy changes(field.spin, &SpinEdit::changed);

    QLineEdit* edit = field.spin->lineEdit();
    switch (step) {
    case Step::Write:
        field.spin->setValue(written);
        break;
    case Step::KeyUp:
        QTest::keyClick(edit, Qt::Key_Up);
        break;
    case Step::KeyDown:
        QTest::keyClick(edit, Qt::Key_Down);
        break;
    case Step::ButtonUp:
        QTest::mouseClick(field.spin, Qt::LeftButton, {}, spinArrow(field.spin, true));
        break;
    case Step::ButtonDown:
        QTest::mouseClick(field.spin, Qt::LeftButton, {}, spinArrow(field.spin, false));
        break;
    case Step::WheelUp: {
        const QPointF at(edit->geometry().center());
        // An angle delta of 120 is one notch of a common mouse wheel, which gives one step, from 5
        // to 6.
        QWheelEvent wheel(at, field.spin->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(field.spin, &wheel);
        break;
    }
    case Step::Leave:
        field.other->setFocus(Qt::TabFocusReason);
        QVERIFY(field.other->hasFocus());
        break;
    }

    QTEST(field.spin->editText(), "expectedText");
    QCOMPARE(changes.count(), qsizetype(expectedChanges));
}

void SpinEditTest::typedCharacters_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expectedText");

    // clang-format off
    QTest::newRow("digits") << "150" << "150";
    QTest::newRow("signs") << "-5+" << "-5+";
    QTest::newRow("letters refused") << "a1b2" << "12";
    QTest::newRow("separators refused") << "1.5,2 " << "152";
    // clang-format on
}

// Typing takes digits and signs only and is never clamped or reset while it goes on.
void SpinEditTest::typedCharacters() {
    QFETCH(QString, keys);
    Field field(0, 99, QString());
    QSignalSpy changes(field.spin, &SpinEdit::changed);

    QTest::keyClicks(field.spin->lineEdit(), keys);

    QTEST(field.spin->editText(), "expectedText");
    // The field starts empty and each accepted character reports one change, so the count equals
    // the final length. "a1b2" leaves "12" and two changes; refused characters report none.
    QCOMPARE(changes.count(), field.spin->editText().size());
}

void SpinEditTest::pasteBringsAnyTextUntilRead() {
    Field field(0, 99, QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    // With "12" fully selected, the paste replaces it in one change instead of adding to it.
    field.spin->lineEdit()->selectAll();
    QSignalSpy changes(field.spin, &SpinEdit::changed);

    QTest::keySequence(field.spin->lineEdit(), QKeySequence::Paste);
    QCOMPARE(field.spin->editText(), QStringLiteral("abc"));
    QCOMPARE(changes.count(), 1);

    QCOMPARE(field.spin->commitValue(), 0);
    QCOMPARE(field.spin->editText(), QStringLiteral("0"));
    QCOMPARE(changes.count(), 2);
}

void SpinEditTest::selectAllLetsTheNextKeyReplace() {
    Field field(0, 99, QStringLiteral("42"));
    field.spin->lineEdit()->selectAll();
    QCOMPARE(field.spin->lineEdit()->selectedText(), QStringLiteral("42"));

    // Without the selection the digit would join the existing text, as "5" joins "3" in the next
    // test.
    QTest::keyClick(field.spin->lineEdit(), Qt::Key_7);
    QCOMPARE(field.spin->editText(), QStringLiteral("7"));
}

// Handlers identify the field by the argument; a write inside the handler
// (as the limits do) is reported, nested, before the outer change returns.
void SpinEditTest::changedNamesItsSender() {
    Field field(0, 99, QStringLiteral("3"));
    QList<QString> seen;
    // Declared after the list, so it is destroyed first and the connection ends before the
    // captured list goes away.
    QObject context;
    QObject::connect(field.spin, &SpinEdit::changed, &context, [&](SpinEdit* sender) {
        seen << sender->objectName() + '=' + sender->editText();
        // The nested call sees 20, which is not above 20, so the recursion stops after one write.
        if (sender->commitValue() > 20)
            sender->setValue(20);
    });

    QTest::keyClicks(field.spin->lineEdit(), "5");

    // Typing 5 after 3 gives 35, recorded before the handler writes 20; that write enters the
    // handler again and adds the second entry.
    const QList<QString> expected{"castorEdit=35", "castorEdit=20"};
    QCOMPARE(seen, expected);
    QCOMPARE(field.spin->editText(), QStringLiteral("20"));
}

QTEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
