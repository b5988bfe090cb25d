/*
 * Checks the help window as a user meets it: its text, fixed layout, place on the desktop, modal
 * openings, mail links and the picture that leads to the about box. Qt Test runs init before and
 * cleanup after every test and every data row, so each starts with a new owner window and an empty
 * list of opened addresses. Tests that only look at or click the window use openModeless or build
 * a HelpWindow themselves. Tests that enter a modal loop must call answerNextModal first, because
 * the opening call returns only once the window is closed. A watchdog timer ends a loop that no
 * answer has ended.
 */
#include "HelpWindow.h"
#include "ButtonGlyphsStyle.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSysInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

using velimora::HelpWindow;

namespace {

// Follows whether a modal window keeps the watched window from input.
class BlockWatch : public QObject {
public:
    // Holds the state after the latest event only, so a test that needs an earlier moment must
    // copy it at that moment.
    bool blocked = false;

protected:
    // Qt sends WindowBlocked to a window when a modal one shuts it off and WindowUnblocked when it
    // is free again, so the last of the two tells the present state.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (event->type() == QEvent::WindowUnblocked)
            blocked = false;
        // False passes the event on, so watching the owner does not change how it behaves.
        return false;
    }
};

} // namespace

// Lets a list of rectangles travel in a QVariant, which the "screens" column of
// centredOnTheWholeDesktop_data needs.
Q_DECLARE_METATYPE(QList<QRect>)

class HelpWindowTest : public QObject {
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name and with a QUrl, so it has to stay a slot with this
    // signature, and a new name must also go into init. It is public, unlike the slots below,
    // which Qt Test runs as tests.
    void openUrl(const QUrl& url) { m_opened << url; }

private slots:
    void init();
    void cleanup();

    void helpTextLine_data();
    void helpTextLine();
    void helpTextHasNoMoreLines();
    void helpTextIsReadOnlyButSelectable();
    void longLinesScrollSideways();

    void fixedToolWindowWithoutCloseBox();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void centredOnTheWholeDesktop_data();
    void centredOnTheWholeDesktop();
    void centredOnItsOwnFrame();

    void eachOpeningIsAFreshModalWindow();
    void okClosesEscapeDoesNot();
    void mailLinkOpensItsAddress_data();
    void mailLinkOpensItsAddress();
    void pictureOpensTheAboutBox();
    void windowsShareOnePicture();

private:
    // Calls `answer` with the next modal window to open, from inside its event loop.
    void answerNextModal(std::function<void(QWidget*)> answer);
    // The window belongs to m_owner and goes with it in cleanup, so the pointer is good for the
    // current test only.
    HelpWindow* openModeless();

    QWidget* m_owner = nullptr;
    HelpWindow* m_modeless = nullptr;
    QList<QUrl> m_opened;
    QTimer* m_watchdog = nullptr;
    // Set in the middle of a test but judged in cleanup, since the watchdog fires inside a modal
    // loop where the test cannot fail directly.
    bool m_watchdogFired = false;
};

void HelpWindowTest::init() {
    m_owner = new QWidget;
    m_owner->setObjectName("owner");
    m_owner->resize(600, 400);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner));
    m_opened.clear();
    // The handler is global to the program: while it is set, mailto addresses land in m_opened and
    // no mail program starts. Cleanup has to take it away again.
    QDesktopServices::setUrlHandler("mailto", this, "openUrl");

    // A modal window the test forgot would hang the run: close it and fail instead.
    m_watchdogFired = false;
    m_watchdog = new QTimer(this);
    connect(m_watchdog, &QTimer::timeout, this, [this] {
        // The timer also runs inside the event loop of a modal window, which is why it can end a
        // loop the test is stuck in. A QVERIFY that fails inside an answer callback is one way to
        // get there: it leaves the callback before the click that would close the window.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            m_watchdogFired = true;
            modal->close();
        }
    });
    m_watchdog->start(20000);
}

void HelpWindowTest::cleanup() {
    delete m_watchdog;
    QDesktopServices::unsetUrlHandler("mailto");
    // The help window made by openModeless is among them, so m_modeless is only reset, never
    // deleted by itself.
    delete m_owner; // and the windows it owns
    m_modeless = nullptr;
    // Comes last because a failing QVERIFY2 returns at once, and the clearing up above must be
    // done by then.
    QVERIFY2(!m_watchdogFired, "a modal window was left open");
}

// Polls every 10 ms, starting before the modal window exists, and returns at once. The caller then
// opens the window, whose event loop drives the timer. Callbacks may capture the test's locals by
// reference because that opening call keeps them alive until the window has closed. Since a
// callback might never run, tests set a flag in it and check the flag afterwards.
void HelpWindowTest::answerNextModal(std::function<void(QWidget*)> answer) {
    // The window that is modal already does not count as the next one. This lets a callback wait
    // for a second window on top of its own, as pictureOpensTheAboutBox does.
    QWidget* before = QApplication::activeModalWidget();
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before || !modal->isVisible())
            return;
        // Stopped before the answer, which may itself start another event loop; the callback must
        // run once only.
        poll->stop();
        // Deleting the timer directly would destroy this lambda, and `answer` with it, while it is
        // still running.
        poll->deleteLater();
        answer(modal);
    });
    poll->start(10);
}

HelpWindow* HelpWindowTest::openModeless() {
    m_modeless = new HelpWindow(m_owner);
    m_modeless->show();
    // Only a warning, because QVERIFY returns without a value and so cannot stand in a function
    // that returns a pointer.
    if (!QTest::qWaitForWindowExposed(m_modeless))
        qWarning("help window not exposed");
    return m_modeless;
}

// Each row is named after its line number, counted from 1, and helpTextLine reads the number back
// from that name. Leading blanks are counted apart from the text, so that a change of indent is
// easy to see: row 10 is 28 blanks followed by its words. Empty rows stand for empty lines and
// keep the numbers in step.
void HelpWindowTest::helpTextLine_data() {
    QTest::addColumn<int>("blanks");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("1") << 0 << QString("PROGRAMMA FREEWARE - Dedicato a tutti gli aeromodellisti ");
    QTest::newRow("2") << 0 << QString("");
    QTest::newRow("3") << 0 << QString("Il programma calcola le quantità, in millilitri, dei vari componenti utilizzati");
    QTest::newRow("4") << 0 << QString("per produrre un quantità definita di mischela per aeromodellismo.");
    QTest::newRow("5") << 0 << QString("");
    QTest::newRow("6") << 0 << QString("Descrizione dei campi:");
    QTest::newRow("7") << 0 << QString("");
    QTest::newRow("8") << 0 << QString("");
    QTest::newRow("9") << 1 << QString("- ml miscela da preparare: si tratta della quantità espressa in millilitri");
    QTest::newRow("10") << 28 << QString("di miscela complessiva da preparare.");
    QTest::newRow("11") << 1 << QString("- % di olio già presente nell'alcool: solitamente l'alcool utilizzato non è");
    QTest::newRow("12") << 28 << QString("mai puro e quindi si inserisce la percentuale di");
    QTest::newRow("13") << 28 << QString("olio già presente nell'alcool. Questa sarà poi");
    QTest::newRow("14") << 28 << QString("sottratta automaticamente dalla percentuale di");
    QTest::newRow("15") << 28 << QString("olio inserita nei successivi campi. Esempio:");
    QTest::newRow("16") << 28 << QString("1000 ml di miscela al 10% di Ricino e 5 di");
    QTest::newRow("17") << 28 << QString("Sintetico. Se nell'alcool utilizzato per la miscela");
    QTest::newRow("18") << 28 << QString("è presente il 2% di olio, il programma provvederà a");
    QTest::newRow("19") << 28 << QString("ridurre a 9% la quantità di ricino ed al 4% quella");
    QTest::newRow("20") << 28 << QString("dell'olio sintetico. Il risultato è una miscela");
    QTest::newRow("21") << 28 << QString("complessiva al 15% di olio.");
    QTest::newRow("22") << 1 << QString("- % Olio di Ricino: percentuale di olio di Ricino da aggiundere alla miscela");
    QTest::newRow("23") << 1 << QString("- % Olio Sintetico: percentuale di olio Sintetico da aggiundere alla miscela");
    QTest::newRow("24") << 1 << QString("- % Nitrometano: percentuale di Nitrometano da aggiundere alla miscela");
    QTest::newRow("25") << 0 << QString("");
    QTest::newRow("26") << 0 << QString("");
    QTest::newRow("27") << 1 << QString("Formula utilizzata per il calcolo di una soluzione che non fa uso");
    QTest::newRow("28") << 1 << QString("di Nitrometano. Per aggiungere Nitrometano bisogna fare il calcolo");
    QTest::newRow("29") << 1 << QString("degli olii su un totale di soluzione meno la percentuale di Nitrometano.");
    QTest::newRow("30") << 0 << QString("");
    QTest::newRow("31") << 0 << QString("ml Soluzione Madre:  (Soluzione Finale * (100 - (Soluto Ricino +");
    QTest::newRow("32") << 24 << QString("Soluto Sintetico)))/%Alcool");
    QTest::newRow("33") << 0 << QString("ml Soluto Totale:     Soluzione Finale - Soluzione Madre");
    QTest::newRow("34") << 0 << QString("ml Soluto Ricino:    (% Soluto Ricino * ml Soluto Totale)/");
    QTest::newRow("35") << 24 << QString("(% Soluto Ricino + % Soluto Sintetico)");
    QTest::newRow("36") << 0 << QString("ml Soluto Sintetico: (% Soluto Sintetico * ml Soluto Totale)/");
    QTest::newRow("37") << 24 << QString("(% Soluto Ricino + % Soluto Sintetico)");
    QTest::newRow("38") << 0 << QString("");
    QTest::newRow("39") << 0 << QString("");
    // clang-format on
}

void HelpWindowTest::helpTextLine() {
    QFETCH(int, blanks);
    QFETCH(QString, text);
    const int line = QString(QTest::currentDataTag()).toInt();
    auto* helpText = openModeless()->findChild<QTextEdit*>("helpText");
    // Blocks are numbered from 0, so row "1" is block 0. With no wrapping, one block is one line
    // on the screen.
    QCOMPARE(helpText->document()->findBlockByNumber(line - 1).text(), QString(blanks, ' ') + text);
}

void HelpWindowTest::helpTextHasNoMoreLines() {
    auto* helpText = openModeless()->findChild<QTextEdit*>("helpText");
    QCOMPARE(helpText->document()->blockCount(), 39);
}

void HelpWindowTest::helpTextIsReadOnlyButSelectable() {
    auto* helpText = openModeless()->findChild<QTextEdit*>("helpText");
    const QString before = helpText->toPlainText();
    helpText->setFocus();
    // In an editable field each of these keys would leave a mark: the letters go in at the start,
    // and Delete takes the character after them.
    QTest::keyClicks(helpText, "xy");
    QTest::keyClick(helpText, Qt::Key_Delete);
    QTest::keyClick(helpText, Qt::Key_Backspace);
    QCOMPARE(helpText->toPlainText(), before);

    // The cursor is still at the start of the text, so Shift+End selects exactly the first line,
    // with its trailing blank. Read-only must not mean that text cannot be selected for copying.
    QTest::keyClick(helpText, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(helpText->textCursor().selectedText(),
             "PROGRAMMA FREEWARE - Dedicato a tutti gli aeromodellisti ");
}

void HelpWindowTest::longLinesScrollSideways() {
    auto* helpText = openModeless()->findChild<QTextEdit*>("helpText");
    QCOMPARE(helpText->lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(helpText->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(helpText->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(helpText->verticalScrollBar()->isVisible());
    QVERIFY(helpText->horizontalScrollBar()->isVisible());

    // Scrolled fully right, no line runs past the view, and the widest one ends at its edge.
    const int viewWidth = helpText->viewport()->width();
    // cursorRect gives positions within the view, so the result depends on this bar. At 0 it is
    // the line's true end; at the maximum it is that end less the maximum.
    QScrollBar* sideways = helpText->horizontalScrollBar();
    int widestEnd = 0;
    for (QTextBlock line = helpText->document()->begin(); line.isValid(); line = line.next()) {
        QTextCursor end(line);
        end.movePosition(QTextCursor::EndOfBlock);
        // Measured unscrolled first, for the widest end, then fully scrolled, to see that the
        // line's end has come into view.
        sideways->setValue(0);
        widestEnd = std::max(widestEnd, helpText->cursorRect(end).right());
        sideways->setValue(sideways->maximum());
        QVERIFY2(helpText->cursorRect(end).right() <= viewWidth, qPrintable(line.text()));
    }
    // Without a line wider than the view, the checks in the loop would hold with no scrolling at
    // all.
    QVERIFY(widestEnd > viewWidth);
    // The scroll range must not be too long either, leaving less than 8 pixels empty past the
    // widest line. With a view of 400 and a maximum of 90, that line has to end between 483 and
    // 490.
    QVERIFY(widestEnd - sideways->maximum() > viewWidth - 8);
}

void HelpWindowTest::fixedToolWindowWithoutCloseBox() {
    HelpWindow window(m_owner);
    QCOMPARE(window.windowTitle(), "Velimora - Help");
    // Compared as a whole type, because Qt::Tool shares bits with Qt::Dialog and Qt::Popup and a
    // test of single flags could mistake one for another.
    QCOMPARE(window.windowType(), Qt::Tool);
    const Qt::WindowFlags flags = window.windowFlags();
    // This hint turns off Qt's default title bar buttons, so that only the hints given explicitly
    // count. The loop below then checks that none of the unwanted ones was given.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType absent :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY2(!flags.testFlag(absent), qPrintable(QString::number(absent, 16)));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(window.minimumSize(), QSize(432, 298));
    QCOMPARE(window.maximumSize(), QSize(432, 298));
    QCOMPARE(window.font().pixelSize(), 10);
    QCOMPARE(window.parentWidget(), m_owner);
}

void HelpWindowTest::controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // The header, the help text and the button panel lie one under the other and fill the fixed
    // height exactly: 60 + 199 + 39 = 298. A change to one height needs a change to another.
    QTest::newRow("header") << "headerPanel" << QRect(0, 0, 432, 60);
    QTest::newRow("picture") << "picture" << QRect(15, 15, 64, 32);
    QTest::newRow("help text") << "helpText" << QRect(0, 60, 432, 199);
    QTest::newRow("button panel") << "buttonPanel" << QRect(0, 259, 432, 39);
    QTest::newRow("OK") << "okButton" << QRect(172, 8, 89, 25);
}

void HelpWindowTest::controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // Never shown, so the controls must have their places as soon as the constructor is done.
    HelpWindow window(m_owner);
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control);
    // geometry() is measured from the control's own parent, so moving a control to another parent
    // changes the figures expected here.
    QCOMPARE(control->geometry(), geometry);
}

// The window is centred on the rectangle around all screens, not on one of them. One 1920 x 1080
// screen gives (1920 - 440) / 2 = 740 and (1080 - 330) / 2 = 375. Two side by side give (3840 -
// 440) / 2 = 1700, across the seam. With the second on the left the rectangle starts at -1920, so
// x is -1920 + 1700 = -220, and a negative result is right there. An axis too short for the window
// gives the edge instead: 400 - 440 is below zero, so x is 0.
void HelpWindowTest::centredOnTheWholeDesktop_data() {
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("topLeft");
    const QSize window(440, 330);
    // clang-format off
    QTest::newRow("one screen") << QList<QRect>{{0, 0, 1920, 1080}} << window << QPoint(740, 375);
    QTest::newRow("halves truncate") << QList<QRect>{{0, 0, 1025, 769}} << QSize(432, 298) << QPoint(296, 235);
    QTest::newRow("screen smaller than the window") << QList<QRect>{{0, 0, 400, 300}} << window << QPoint(0, 0);
    QTest::newRow("narrower only") << QList<QRect>{{0, 0, 400, 1080}} << window << QPoint(0, 375);
    QTest::newRow("two side by side, straddling") << QList<QRect>{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}} << window << QPoint(1700, 375);
    QTest::newRow("two of different sizes") << QList<QRect>{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}} << window << QPoint(1380, 375);
    QTest::newRow("second screen on the left") << QList<QRect>{{0, 0, 1920, 1080}, {-1920, 0, 1920, 1080}} << window << QPoint(-220, 375);
    QTest::newRow("smaller screen on the left") << QList<QRect>{{0, 0, 1920, 1080}, {-1280, 56, 1280, 1024}} << window << QPoint(100, 375);
    QTest::newRow("second screen above") << QList<QRect>{{0, 0, 1920, 1080}, {0, -1080, 1920, 1080}} << window << QPoint(740, -165);
    // clang-format on
}

void HelpWindowTest::centredOnTheWholeDesktop() {
    QFETCH(QList<QRect>, screens);
    QFETCH(QSize, window);
    QFETCH(QPoint, topLeft);
    QCOMPARE(velimora::centredOnDesktop(screens, window), topLeft);
}

// Not on the owner's frame, which the window only stands in for until it is framed itself.
void HelpWindowTest::centredOnItsOwnFrame() {
    // Frameless, so that its margins differ from those of the help window and the two possible
    // results can be told apart.
    QWidget owner(nullptr, Qt::FramelessWindowHint);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    HelpWindow help(&owner);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QWindow* window = help.windowHandle();
    // If both had the same margins, the comparison below would pass even with the owner's frame
    // used by mistake.
    QVERIFY(window->frameMargins() != owner.windowHandle()->frameMargins());
    // Retried, because a window system may report the frame only some time after the window is
    // exposed. Both sides are worked out anew on each try.
    QTRY_COMPARE(
        window->frameGeometry().topLeft(),
        velimora::centredOnDesktop(velimora::screenGeometries(), window->frameGeometry().size()));
}

void HelpWindowTest::eachOpeningIsAFreshModalWindow() {
    BlockWatch owner;
    m_owner->installEventFilter(&owner);
    bool ownerBlocked = false;
    // A QPointer turns null when its object is destroyed, which is how the test sees the deletion
    // after the window has closed.
    QPointer<QWidget> first;
    answerNextModal([&](QWidget* modal) {
        first = modal;
        QVERIFY(qobject_cast<HelpWindow*>(modal));
        QCOMPARE(modal->parentWidget(), m_owner);
        QCOMPARE(modal->windowModality(), Qt::ApplicationModal);
        // Copied while the window is open, as closing it sets the watch back to false.
        ownerBlocked = owner.blocked;
        // For a top-level window pos() includes the frame, hence the frame's size and not the
        // inner one.
        QCOMPARE(modal->pos(), velimora::centredOnDesktop(velimora::screenGeometries(),
                                                          modal->frameGeometry().size()));
        QCOMPARE(modal->focusWidget(), modal->findChild<QTextEdit*>("helpText"));
        auto* helpText = modal->findChild<QTextEdit*>("helpText");
        // Both bars are left at their ends so that the second opening would show it if the old
        // window, or its scroll position, were used again.
        helpText->verticalScrollBar()->setValue(helpText->verticalScrollBar()->maximum());
        helpText->horizontalScrollBar()->setValue(helpText->horizontalScrollBar()->maximum());
        QTest::mouseClick(modal->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    velimora::showHelpWindow(m_owner);
    QVERIFY(first.isNull()); // destroyed on closing
    QVERIFY(ownerBlocked);
    QVERIFY(!owner.blocked);

    bool answered = false;
    answerNextModal([&](QWidget* modal) {
        answered = true;
        auto* helpText = modal->findChild<QTextEdit*>("helpText");
        QCOMPARE(helpText->verticalScrollBar()->value(), 0);
        QCOMPARE(helpText->horizontalScrollBar()->value(), 0);
        QTest::mouseClick(modal->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    velimora::showHelpWindow(m_owner);
    QVERIFY(answered);
    // Both windows were children of the owner; if either had only been hidden, it would still be
    // found here.
    QVERIFY(m_owner->findChildren<HelpWindow*>().isEmpty());
}

void HelpWindowTest::okClosesEscapeDoesNot() {
    // Lives on the stack, so a HelpWindow must not delete itself on closing; the deletion seen
    // after showHelpWindow has to come from that function.
    HelpWindow window(m_owner);
    bool openAfterEscape = false;
    answerNextModal([&](QWidget* modal) {
        auto* ok = modal->findChild<QPushButton*>("okButton");
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->icon().isNull());
        // Escape is sent to the text and to the button, as each could handle the key in its own
        // way before the dialog gets it. A plain QDialog closes on Escape.
        QTest::keyClick(modal->findChild<QTextEdit*>("helpText"), Qt::Key_Escape);
        QTest::keyClick(ok, Qt::Key_Escape);
        // Kept for later, since the click on OK hides the window in either case.
        openAfterEscape = modal->isVisible();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QCOMPARE(window.exec(), int(QDialog::Accepted));
    QVERIFY(openAfterEscape);
    QVERIFY(!window.isVisible());
}

void HelpWindowTest::mailLinkOpensItsAddress_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::newRow("first address") << "contactMailLink"
                                   << "mailto:scrivimi@velimora.example";
    // The address of the main window's credit line.
    QTest::newRow("second address") << "creditMailLink"
                                    << "mailto:giulio.ferrante@velimora.example";
}

void HelpWindowTest::mailLinkOpensItsAddress() {
    QFETCH(QString, name);
    QFETCH(QString, link);
    auto* label = openModeless()->findChild<QLabel*>(name);
    QVERIFY(label);
    // Drops "mailto:", which is 7 characters long, leaving the bare address.
    QCOMPARE(label->text(), link.mid(7));
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label->toolTip(), "Scrivi all'autore di Velimora");
    QVERIFY(label->font().underline());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // The right button goes first, while the list is still empty, so a wrong opening cannot be
    // confused with the one the left button causes.
    QTest::mouseClick(label, Qt::RightButton);
    QVERIFY(m_opened.isEmpty());
    QTest::mouseClick(label, Qt::LeftButton);
    // The whole list is compared, so an address opened twice from one click fails as well.
    QCOMPARE(m_opened, QList<QUrl>{QUrl(link)});
    QVERIFY(m_modeless->isVisible());
}

void HelpWindowTest::pictureOpensTheAboutBox() {
    ButtonGlyphsStyle glyphs;
    bool aboutAnswered = false;
    bool helpOpenAfterAbout = false;
    answerNextModal([&](QWidget* help) {
        // Has to be set up before the click on the picture, which does not come back until the
        // about box is closed. The help window is modal at this point and is therefore passed over
        // by the poll.
        answerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            aboutAnswered = true;
            // The box belongs to the main window, not to the help window it was opened from.
            QCOMPARE(box->parentWidget(), m_owner);
            QCOMPARE(box->windowTitle(), "About Velimora");
            QCOMPARE(box->text(), "Velimora");
            const QString details = box->informativeText();
            QVERIFY2(details.startsWith("Version 2.0.0.15\n"), qPrintable(details));
            QVERIFY2(details.contains("Copyright © Giulio Ferrante\nAnni di sviluppo: 2001-2003"),
                     qPrintable(details));
            QVERIFY2(details.contains(QSysInfo::prettyProductName()), qPrintable(details));
            QVERIFY(box->button(QMessageBox::Ok)->icon().isNull()); // a plain "OK"
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(help->findChild<QWidget*>("picture"), Qt::LeftButton);
        // Visible alone would not do: the help window must also be the active modal window again,
        // with the about box gone.
        helpOpenAfterAbout = help->isVisible() && QApplication::activeModalWidget() == help;
        QTest::mouseClick(help->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    velimora::showHelpWindow(m_owner);
    QVERIFY(aboutAnswered);
    QVERIFY(helpOpenAfterAbout);
}

// Each opening is a new window; its picture must not be a new copy, which would stay behind in
// the pixmap cache after the window is gone.
void HelpWindowTest::windowsShareOnePicture() {
    const auto picture = [this] {
        // The window is destroyed on return, while the pixmap lives on in the result, as copies of
        // a QPixmap share their data and their cache key.
        HelpWindow window(m_owner);
        return window.findChild<QLabel*>("picture")->pixmap();
    };
    const QPixmap first = picture();
    QVERIFY(!first.isNull());
    // A pixmap loaded or drawn anew would have a key of its own, so equal keys mean one shared
    // picture.
    QCOMPARE(picture().cacheKey(), first.cacheKey());
}

// The widgets need a QApplication, which this macro creates. The .moc include after it is needed
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
