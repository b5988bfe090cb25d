// The guide through the real window: F1 and the Help menu's first item open it in the interface's
// language, its contents list the page's sections and take the page to each, and it follows a
// change of language while open. What the pages say is the guide examples' suite's.
#include "AppTestMain.h"
#include "WindowFixture.h"

#include "GuideWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

#include <algorithm>
#include <tuple>

using velimora::testing::WindowFixture;

namespace {

// The page's second-level headings, read from its HTML apart from the window.
QStringList headingsIn(const QString& page) {
    // An unreadable page gives an empty list instead of an error, so a caller must also check that
    // the list is not empty, or differs from another, before it proves anything.
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The non-greedy group stops at the nearest closing tag, so two headings on one line come out
    // as two entries. The dot does not match a line break, so a heading has to stand on one line.
    static const QRegularExpression heading(QStringLiteral("<h2>(.*?)</h2>"));
    QStringList headings;
    // The apostrophe's entity is replaced before the ampersand's, so that only one level is
    // decoded: "&amp;#39;" ends as "&#39;", not as an apostrophe.
    for (const QRegularExpressionMatch& match :
         heading.globalMatch(QString::fromUtf8(file.readAll())))
        headings << match.captured(1).replace("&#39;", "'").replace("&amp;", "&");
    return headings;
}

} // namespace

class GuideTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, even when a failed check has
    // returned early, so the next one opens its window afresh.
    void cleanup() { fixture.close(); }

    void helpMenuOpensWithTheGuideAboveAbout();
    void f1AndTheMenuItemOpenTheGuide_data();
    void f1AndTheMenuItemOpenTheGuide();
    void contentsTakeThePageToEachSection();
    void followsALanguageChangeWhileOpen();
    void controlsAreNamedByTheirLabels();

private:
    // Searched anew on each call and null until the guide has been opened, so the tests check the
    // pointer before they use it.
    velimora::GuideWindow* guide() { return fixture.find<velimora::GuideWindow>("guideWindow"); }

    WindowFixture fixture;
};

void GuideTest::helpMenuOpensWithTheGuideAboveAbout() {
    fixture.open();
    // Each entry is the text, a blank and the shortcut. An item without a shortcut therefore ends
    // in the blank, as "&About... " does, and an extra item or separator would make the lists
    // differ.
    QStringList items;
    for (QAction* item : fixture.find<QMenu>("helpMenu")->actions())
        items << item->text() + ' ' + item->shortcut().toString();
    QCOMPARE(items, QStringList({"&Guida di Velimora F1", "&About... "}));
}

void GuideTest::f1AndTheMenuItemOpenTheGuide_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("page");
    // The settings entry that makes the interface English. The rows with an empty file expect the
    // Italian guide.
    const QByteArray english = "[Interfaccia]\r\nLingua=en\r\n";
    QTest::newRow("F1") << QByteArray() << false << "Guida di Velimora"
                        << ":/guide/guide_it.html";
    QTest::newRow("Alt+H, G") << QByteArray() << true << "Guida di Velimora"
                              << ":/guide/guide_it.html";
    QTest::newRow("F1, English") << english << false << "Velimora guide"
                                 << ":/guide/guide_en.html";
    QTest::newRow("Alt+H, G, English") << english << true << "Velimora guide"
                                       << ":/guide/guide_en.html";
}

void GuideTest::f1AndTheMenuItemOpenTheGuide() {
    QFETCH(QByteArray, file);
    QFETCH(bool, byMenu);
    QFETCH(QString, title);
    QFETCH(QString, page);
    // The settings have to be in place before the window opens, since the language it starts in
    // comes from them.
    fixture.settingsBeforeOpen = file;
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    // No guide exists yet, so the one found below was made by the key or the menu item.
    QVERIFY(!guide());
    if (byMenu) {
        fixture.chooseFromMenu(Qt::Key_H, Qt::Key_G);
    } else {
        // A window's shortcut answers only while that window is active, so the key waits for the
        // activation.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.windowHandle(), Qt::Key_F1);
    }
    // Opening goes through the event loop, so this is retried; the pointer is tested first because
    // it may still be null.
    QTRY_VERIFY(guide() && guide()->isVisible());
    QVERIFY(!guide()->isModal());
    QCOMPARE(guide()->windowTitle(), title);
    QCOMPARE(guide()->sections(), headingsIn(page));
    // The fixed count keeps the comparison above from passing with two empty lists.
    QCOMPARE(guide()->sections().size(), 10);

    // Asked again, the same guide comes forward.
    velimora::GuideWindow* first = guide();
    // The guide may have taken the activation, and F1 is to be pressed in the main window again.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.windowHandle(), Qt::Key_F1);
    // The count rules out a second guide beside the first; the pointer compared next rules out a
    // replacement.
    QCOMPARE(w.findChildren<velimora::GuideWindow*>().size(), 1);
    QCOMPARE(guide(), first);
    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
}

// By keyboard: Alt+S puts the focus in the list, each arrow key brings its section's heading to
// the top of the page.
void GuideTest::contentsTakeThePageToEachSection() {
    fixture.open();
    QTest::keyClick(fixture.window().windowHandle(), Qt::Key_F1);
    // Being visible is not enough here: the Alt+S below needs the guide to be the active window.
    QTRY_VERIFY(guide() && guide()->isActiveWindow());
    auto* contents = guide()->findChild<QListWidget*>("guideContents");
    auto* page = guide()->findChild<QTextBrowser*>("guidePage");
    QTest::keyClick(guide(), Qt::Key_S, Qt::AltModifier);
    QVERIFY(contents->hasFocus());

    // Tops are measured in the document's own pixels, the unit of the scroll bar's value, and cut
    // to whole numbers as that value is.
    QList<int> headingTops;
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 2)
            headingTops << int(page->document()->documentLayout()->blockBoundingRect(block).top());
    // One heading for each row also keeps the index into headingTops within range in the loop.
    QCOMPARE(headingTops.size(), contents->count());
    QScrollBar* scroll = page->verticalScrollBar();
    for (int section = 0; section < contents->count(); ++section) {
        // Home reaches row 0 whatever row was current, and each Down then moves on by one.
        QTest::keyClick(contents, section == 0 ? Qt::Key_Home : Qt::Key_Down);
        QCOMPARE(contents->currentRow(), section);
        // A heading near the end cannot reach the top, as the page stops scrolling first: with a
        // heading at 1200 and a maximum of 1000, the value expected is 1000.
        QCOMPARE(scroll->value(), std::min(headingTops[section], scroll->maximum()));
    }
    // On a page short enough not to scroll, each expected value above would be 0 and the loop
    // would prove nothing.
    QVERIFY(scroll->value() > 0);
}

void GuideTest::followsALanguageChangeWhileOpen() {
    fixture.open();
    QTest::keyClick(fixture.window().windowHandle(), Qt::Key_F1);
    QTRY_VERIFY(guide() && guide()->isVisible());
    const QStringList italian = headingsIn(":/guide/guide_it.html");
    const QStringList english = headingsIn(":/guide/guide_en.html");
    // If both pages had the same headings, or neither could be read, the switch below could not be
    // seen in them.
    QVERIFY(italian != english);
    QCOMPARE(guide()->sections(), italian);

    // The change reaches the widgets through posted events, so the title is awaited first and the
    // sections are compared once it has turned.
    fixture.languages().use("en");
    QTRY_COMPARE(guide()->windowTitle(), QString("Velimora guide"));
    QCOMPARE(guide()->sections(), english);
    // The list has to be refilled, not added to: rows left from the Italian page would raise the
    // count.
    QCOMPARE(guide()->findChild<QListWidget*>("guideContents")->count(), english.size());
    fixture.languages().use("it");
    QTRY_COMPARE(guide()->windowTitle(), QString("Guida di Velimora"));
    QCOMPARE(guide()->sections(), italian);
}

// A screen reader names the list and the page after their labels, whose keys reach them.
void GuideTest::controlsAreNamedByTheirLabels() {
    fixture.open();
    QTest::keyClick(fixture.window().windowHandle(), Qt::Key_F1);
    QTRY_VERIFY(guide() && guide()->isActiveWindow());
    for (auto [name, label, key] : {std::tuple{"guideContents", "Sezioni", Qt::Key_S},
                                    std::tuple{"guidePage", "Testo", Qt::Key_T}}) {
        auto* control = guide()->findChild<QWidget*>(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        // Only the start of the name is compared, so the label's text may go on after this word.
        QVERIFY2(accessible->text(QAccessible::Name).startsWith(label), name);
        QVERIFY(!control->statusTip().isEmpty());
        // On the second pass the focus is still in the list from the first, so Alt+T has to move
        // it to the page.
        QTest::keyClick(guide(), key, Qt::AltModifier);
        QVERIFY2(control->hasFocus(), name);
    }
}

VELIMORA_APP_TEST_MAIN(GuideTest)
#include "GuideTest.moc"
