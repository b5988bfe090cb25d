/*
 * Exercises the on-screen report page: text attributes per line, clearing, keyboard selection and
 * copying, sideways scrolling and the capacity limit. The same sample report is written into the
 * widget and into an in-memory page, and the two are compared line by line. The capacity tests
 * first fill a page to just under its limit, then append a text that fits exactly or is one
 * character too long. Tests that need focus or layout show the widget and wait for the window
 * first.
 */
#include "PageView.h"
#include "Exceptions.h"
#include "PageRules.h"
#include "SampleReport.h"
#include "TextPage.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include <string>
#include <vector>

using namespace velimora;
using velimora::testing::TextPage;
using velimora::testing::writeSampleReport;

namespace {

// Lets a test fill the page to an exact length.
class FillablePage : public PageView {
public:
    using PageView::length;
};

// Appends lines until the page holds exactly `length` characters, counting one break after each
// line. The length must be at least 1, since the last line needs its break. For 3000, two lines of
// 1023 take 2048 and the last takes 951 characters plus its break.
void fillUpTo(PageView& page, std::size_t length) {
    const std::string full(1023, 'x');
    std::size_t filled = 0;
    // The strict comparison leaves between 1 and 1024 characters for the last line, so its size
    // below cannot drop under zero.
    while (length - filled > full.size() + 1) {
        page.appendLine(full);
        filled += full.size() + 1;
    }
    page.appendLine(std::string(length - filled - 1, 'y'));
}

} // namespace

class PageViewTest : public QObject {
    Q_OBJECT

private slots:
    void reportLinesKeepTheirAttributes();
    void reportLineChangesOnlyTheUnderline();
    void clearReturnsToBaseAttributes();
    void keyboardSelectAllCopiesPlainLines();
    void longLineScrollsSidewaysWithoutWrapping();
    void fullPageRefusesTheLineAndKeepsEarlierOnes_data();
    void fullPageRefusesTheLineAndKeepsEarlierOnes();
};

void PageViewTest::reportLinesKeepTheirAttributes() {
    PageView page;
    TextPage model;
    writeSampleReport(page);
    writeSampleReport(model);

    // lines() returns one entry per line with its text, size, style, colour and font families,
    // which is what the checks below read.
    const std::vector<PageView::Line> lines = page.lines();
    const QStringList texts{"Preparazione di ml 1000 di miscela al 15 % di olio",
                            "  10 % Olio di Ricino", "",
                            " 867.3 ml di Alcool (impuro) al 2 % di Olio già incluso", ""};
    QCOMPARE(lines.size(), std::size_t(texts.size()));
    // Each line must be a text block of its own, since a line break inside a block would give
    // fewer blocks than lines.
    QCOMPARE(page.document()->blockCount(), texts.size());

    // The window's page must show what the in-memory page holds.
    QCOMPARE(model.lines().size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PageView::Line& line = lines[i];
        const TextPage::Line& expected = model.lines()[i];
        QCOMPARE(line.text, texts[int(i)]);
        QCOMPARE(line.text, QString::fromStdString(expected.text));
        QCOMPARE(line.pointSize, qreal(expected.size));
        QVERIFY2(line.style == expected.style, qPrintable(QString("line %1 style").arg(i)));
        QCOMPARE(line.color, QColor(0, 0, 255));
        // value(0) gives an empty string when no family is set, so a missing font fails the
        // comparison instead of reading past the list.
        QCOMPARE(line.families.value(0), QString("Courier New"));
    }
    // These fixed values hold the report to its format even if both pages were to change in the
    // same way.
    QCOMPARE(lines[0].pointSize, 12.0);
    QVERIFY(lines[0].style.contains(FontStyle::Underline));
    QCOMPARE(lines[2].pointSize, 10.0);
    QVERIFY(lines[2].style == FontStyles{FontStyle::Bold});
}

void PageViewTest::reportLineChangesOnlyTheUnderline() {
    PageView page;
    // Two styles other than the default bold, so that a report line resetting the styles would
    // show up.
    page.setFontStyles({FontStyle::Italic, FontStyle::StrikeOut});
    page.appendLine("header", 12, true);
    // The leading line feed makes two lines of this one call, an empty one and "body", so the page
    // holds three and the loop below checks both.
    page.appendLine("\nbody", 10, false);

    const std::vector<PageView::Line> lines = page.lines();
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[0].pointSize, 12.0);
    QVERIFY(lines[0].style ==
            (FontStyles{FontStyle::Italic, FontStyle::StrikeOut, FontStyle::Underline}));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        QCOMPARE(lines[i].pointSize, 10.0);
        QVERIFY(lines[i].style == (FontStyles{FontStyle::Italic, FontStyle::StrikeOut}));
    }
    // The attributes stay in force for what is appended next.
    QVERIFY(page.fontStyles() == (FontStyles{FontStyle::Italic, FontStyle::StrikeOut}));
}

void PageViewTest::clearReturnsToBaseAttributes() {
    PageView page;
    // Size and styles are moved away from the base values first, so that clearPage() has something
    // to undo.
    page.setFontSize(20);
    page.setFontStyles({FontStyle::Italic, FontStyle::StrikeOut});
    page.appendLine("first report");

    page.clearPage();
    QVERIFY(page.lines().empty());
    QVERIFY(page.document()->isEmpty());
    QVERIFY(page.fontStyles() == FontStyles{FontStyle::Bold});

    // Starting with a line feed: the empty first line takes the base attributes too.
    page.appendLine("\nafter clear");
    const std::vector<PageView::Line> lines = page.lines();
    QCOMPARE(lines.size(), std::size_t(2));
    QCOMPARE(lines[0].text, QString());
    QCOMPARE(lines[1].text, QString("after clear"));
    for (const PageView::Line& line : lines) {
        QCOMPARE(line.pointSize, 9.0);
        QVERIFY(line.style == FontStyles{FontStyle::Bold});
        QCOMPARE(line.color, QColor(0, 0, 255));
    }
    // The base font resolves to the installed monospace family, 12 px at 96 dpi.
    const QFont shown = page.document()->lastBlock().begin().fragment().charFormat().font();
    QVERIFY(QFontInfo(shown).fixedPitch());
    // Points are 1/72 inch, so the base size of 9 points gives 9 * 96 / 72 = 12 pixels.
    QCOMPARE(qRound(shown.pointSizeF() * 96 / 72), 12);
    QCOMPARE(page.document()->documentMargin(), 10.0);
}

void PageViewTest::keyboardSelectAllCopiesPlainLines() {
    QWidget window;
    // The tab order follows the order of creation, so the field made before the page is the one
    // from which Tab leads into it.
    auto* before = new QLineEdit(&window);
    auto* page = new PageView(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(page);
    window.show();
    // Keyboard focus belongs to the active window, so the test has to wait for activation and not
    // just for the window to appear.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    writeSampleReport(*page);
    // Kept as the reference that typing and Delete must leave unchanged.
    const QString shown = page->toPlainText();

    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page);

    // Typing must not change the report.
    QTest::keyClicks(page, "zz");
    QTest::keyClick(page, Qt::Key_Delete);
    QCOMPARE(page->toPlainText(), shown);

    // Selecting with the keyboard alone.
    QTest::keyClick(page, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(page, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(page, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QString("Preparazione di ml 1000 di miscela al 15 % di olio\n"));

    // Emptied so that a second copy that does nothing leaves no text from the first one to look
    // at.
    QApplication::clipboard()->clear();
    QTest::keyClick(page, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QString("Preparazione di ml 1000 di miscela al 15 % di olio\n"
                     "  10 % Olio di Ricino\n"
                     "\n"
                     " 867.3 ml di Alcool (impuro) al 2 % di Olio già incluso\n"));
}

void PageViewTest::longLineScrollsSidewaysWithoutWrapping() {
    PageView page;
    page.resize(200, 120);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // 300 characters are far wider than the 200 pixel page, so wrapping would split the block into
    // several layout lines.
    page.appendLine(std::string(300, 'w'));
    QCOMPARE(page.document()->firstBlock().layout()->lineCount(), 1);
    // The scroll range can be updated after the append, so this check is retried while events are
    // processed.
    QTRY_VERIFY(page.horizontalScrollBar()->maximum() > 0);
    // A single unwrapped line fits in the height of 120, so a vertical range would mean that it
    // had wrapped.
    QCOMPARE(page.verticalScrollBar()->maximum(), 0);
}

void PageViewTest::fullPageRefusesTheLineAndKeepsEarlierOnes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");

    // The page is filled to 10 characters below its capacity; the break after a line counts.
    // clang-format off
    QTest::newRow("line filling the page exactly") << "123456789" << true;
    // Ten characters and the break make 11, one more than the room left.
    QTest::newRow("line one over") << "1234567890" << false;
    // 4 + 1 + 4 + 1 = 10: the break inside the text and the one after it both count.
    QTest::newRow("two lines filling it exactly") << "1234\n5678" << true;
    QTest::newRow("two lines one over") << "1234\n56789" << false;
    // clang-format on
}

void PageViewTest::fullPageRefusesTheLineAndKeepsEarlierOnes() {
    QFETCH(QString, text);
    QFETCH(bool, fits);
    const std::string line = text.toStdString();

    FillablePage page;
    fillUpTo(page, kPageCapacity - 10);
    // Confirms the starting point, as the rows mean nothing unless exactly 10 characters are free.
    QCOMPARE(page.length(), kPageCapacity - 10);
    const std::vector<PageView::Line> before = page.lines();

    if (fits) {
        page.appendLine(line);
        QCOMPARE(page.length(), kPageCapacity);
        // section() with -1 takes what follows the last line feed, so the two-line row expects
        // "5678".
        QCOMPARE(page.lines().back().text, text.section('\n', -1));
        // Not even an empty line fits now.
        QVERIFY_THROWS_EXCEPTION(OutOfResources, page.appendLine(""));
        return;
    }

    try {
        page.appendLine(line);
        QFAIL("a full page took the line");
    } catch (const OutOfResources& e) {
        QCOMPARE(QString(e.what()), QString("RichEdit line insertion error"));
    }
    // The text must be refused as a whole: for "1234\n56789" not even the first line, which would
    // fit alone, may stay behind.
    const std::vector<PageView::Line> after = page.lines();
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.back().text, before.back().text);
    // The document is checked too, so that a refused append cannot leave an empty block that the
    // list of lines does not show.
    QCOMPARE(page.document()->blockCount(), int(before.size()));

    // A cleared page has all its room again.
    page.clearPage();
    page.appendLine(line);
    // One line more than there are line feeds: 1 for "1234567890" and 2 for "1234\n56789".
    QCOMPARE(page.lines().size(), std::size_t(text.count('\n') + 1));
}

QTEST_MAIN(PageViewTest)
#include "PageViewTest.moc"
