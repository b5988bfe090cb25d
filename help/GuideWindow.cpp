/*
 * Shows the guide as an HTML page from the compiled-in resources, with a list of its second-level
 * headings beside it. The constructor builds the widgets, connects them and ends in retranslate(),
 * which sets the texts and calls loadPage(). That asks the language source for a locale name,
 * loads the matching page and refills the list from the headings found in the loaded document. A
 * chosen row goes to showSection(), which walks the same headings in the same order, so row number
 * and section index agree.
 */
#include "GuideWindow.h"

#include "EventGuard.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRectF>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

// Resources compiled into a static library need an explicit start.
static void initGuideResources() {
    // Called from outside the namespace because the macro declares a function that has to be found
    // at global scope.
    Q_INIT_RESOURCE(guide);
}

namespace velimora {

namespace {

void loadPages() {
    // The static's initialiser runs once, on the first call; the comma expression exists only to
    // give it a value.
    static const bool loaded = (initGuideResources(), true);
    (void)loaded;
}

const QString kPageFolder = QStringLiteral(":/guide");

QString pageOf(const QString& language) {
    return QStringLiteral("%1/guide_%2.html").arg(kPageFolder, language);
}

// The sections are the page's second-level headings.
constexpr int kSectionLevel = 2;

} // namespace

// The resources must be registered before exists() is asked, or even a language with its own page
// would get the English one.
QString guidePage(const QString& language) {
    loadPages();
    const QString own = pageOf(language);
    return QFile::exists(own) ? own : pageOf(QStringLiteral("en"));
}

QStringList guideLanguages() {
    loadPages();
    QStringList languages;
    // Cuts the 6 characters of "guide_" and the 5 of ".html": "guide_it.html" has 13, so mid(6, 2)
    // leaves "it".
    for (const QString& file :
         QDir(kPageFolder).entryList({QStringLiteral("guide_*.html")}, QDir::Files, QDir::Name))
        languages << file.mid(6, file.size() - 6 - 5);
    return languages;
}

GuideWindow::GuideWindow(QWidget* owner, LanguageSource language)
    : ProgramDialog(owner), m_language(std::move(language)) {
    setObjectName("guideWindow");
    // Read beside the main window: it takes what room the user gives it.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setSizeGripEnabled(true);

    m_contentsLabel = new QLabel(this);
    m_contentsLabel->setObjectName("guideContentsLabel");
    m_contents = new QListWidget(this);
    m_contents->setObjectName("guideContents");
    m_contentsLabel->setBuddy(m_contents);

    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName("guidePageLabel");
    m_page = new QTextBrowser(this);
    m_page->setObjectName("guidePage");
    m_pageLabel->setBuddy(m_page);

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName("guideCloseButton");
    // Otherwise Enter pressed in the list or the page could press this button and close the guide.
    m_closeButton->setAutoDefault(false);

    auto* contentsColumn = new QVBoxLayout;
    contentsColumn->addWidget(m_contentsLabel);
    contentsColumn->addWidget(m_contents, 1);
    auto* pageColumn = new QVBoxLayout;
    pageColumn->addWidget(m_pageLabel);
    pageColumn->addWidget(m_page, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(contentsColumn);
    columns->addLayout(pageColumn, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    setTabChain({m_contents, m_page, m_closeButton});
    connect(m_contents, &QListWidget::currentRowChanged, this,
            guard(this, &GuideWindow::showSection));
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);

    resize(980, 640);
    // Comes last, since it uses every widget created above and calls the language source for the
    // first page.
    retranslate();
}

void GuideWindow::retranslate() {
    setWindowTitle(tr("Guida di Velimora"));
    m_contentsLabel->setText(tr("&Sezioni:"));
    m_contents->setToolTip(tr("Le sezioni della guida: scegline una per leggerla"));
    m_contents->setStatusTip(m_contents->toolTip());
    m_pageLabel->setText(tr("&Testo:"));
    m_page->setToolTip(tr("La guida, con un esempio per sezione"));
    m_page->setStatusTip(m_page->toolTip());
    // A list and a page take no name from their labels: a screen reader gets them here.
    for (QLabel* label : {m_contentsLabel, m_pageLabel})
        label->buddy()->setAccessibleName(label->text().remove('&').remove(':'));
    m_closeButton->setText(tr("&Chiudi"));
    m_closeButton->setToolTip(tr("Chiude la guida"));
    m_closeButton->setStatusTip(m_closeButton->toolTip());
    loadPage();
}

void GuideWindow::loadPage() {
    const QString page = guidePage(m_language());
    // Reloading the same page would lose the reader's place, for instance on a change between two
    // languages that both fall back to English.
    if (page == m_shownPage)
        return;
    m_shownPage = page;
    // "qrc" before ":/guide/guide_it.html" gives the URL form, "qrc:/guide/guide_it.html".
    m_page->setSource(QUrl(QStringLiteral("qrc") + page));

    // Clearing and filling can move the current row; unblocked, that would reach showSection() and
    // scroll the new page.
    const QSignalBlocker quiet(m_contents);
    m_contents->clear();
    // Needs the document setSource() has just loaded.
    m_contents->addItems(sections());
    // Every heading whole, in either language.
    m_contents->setFixedWidth(m_contents->sizeHintForColumn(0) + 2 * m_contents->frameWidth() +
                              m_contents->verticalScrollBar()->sizeHint().width());
}

QStringList GuideWindow::sections() const {
    QStringList headings;
    for (QTextBlock block = m_page->document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == kSectionLevel)
            headings << block.text();
    return headings;
}

void GuideWindow::showSection(int index) {
    int found = -1;
    for (QTextBlock block = m_page->document()->begin(); block.isValid(); block = block.next()) {
        // Only section headings advance the count, as the level is tested first. For index 1 the
        // first heading makes it 0 and the second 1, a match. An index of -1, no current row,
        // matches nothing and leaves the page where it is.
        if (block.blockFormat().headingLevel() != kSectionLevel || ++found != index)
            continue;
        // The caret there too, so the keys go on reading from the section.
        m_page->setTextCursor(QTextCursor(block));
        const QRectF place = m_page->document()->documentLayout()->blockBoundingRect(block);
        // Follows the caret move, which scrolls only far enough to show the caret; this brings the
        // heading to the top, or as near as the scroll bar's maximum allows.
        m_page->verticalScrollBar()->setValue(static_cast<int>(place.top()));
        return;
    }
}

} // namespace velimora
