/*
 * Stacks a heading, a page view and a link in one white frame, and forwards the page calls to the
 * view, which holds the text. The constructor creates all three children before it calls
 * retranslate(), which writes through their pointers. A language change runs retranslate() again;
 * it renews the captions and leaves the lines already on the page alone.
 */
#include "ResultsPanel.h"

#include "BuildInfo.h"
#include "EventGuard.h"
#include "Fonts.h"
#include "LinkLabel.h"
#include "PageView.h"
#include "PanelStyle.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <string_view>

namespace velimora {

ResultsPanel::ResultsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("resultsPanel");
    styleAsWhitePanel(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);

    m_title = makeHeading(this, "resultsTitle", QString());
    m_title->setFixedHeight(18);
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_page = new PageView(this);
    m_page->setObjectName("resultsPage");

    m_creditLink = new LinkLabel(this);
    m_creditLink->setObjectName("creditLink");
    m_creditLink->setFixedHeight(18);
    // Clipped, like every other control, when the window is made narrow: its text sets no
    // minimum width.
    m_creditLink->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_creditLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont credit = pixelFont("Verdana", 11);
    credit.setItalic(true);
    m_creditLink->showAsLink(credit);

    layout->addWidget(m_title);
    // Stretch 1 gives the page the spare height; heading and link stay 18 pixels high.
    layout->addWidget(m_page, 1);
    layout->addWidget(m_creditLink);

    // Signal to signal: the panel only relays the click.
    connect(m_creditLink, &LinkLabel::activated, this, &ResultsPanel::creditActivated);
    retranslate();
}

void ResultsPanel::retranslate() {
    m_title->setText(tr("Pagina dei risultati"));
    // Read back from the heading, so it must follow the setText() above or it would keep the
    // previous language.
    m_page->setAccessibleName(m_title->text());
    m_creditLink->setText(tr("Velimora è freeware  -  scrivi all'autore: %1")
                              .arg(QString::fromUtf8(buildInfo::kAuthor)));
}

void ResultsPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        guarded([this] { retranslate(); });
    QFrame::changeEvent(event);
}

void ResultsPanel::clearPage() {
    m_page->clearPage();
}

void ResultsPanel::appendLine(std::string_view text, int points, bool underlined) {
    m_page->appendLine(text, points, underlined);
}

void ResultsPanel::appendWarning(std::string_view text, int points, bool underlined) {
    m_page->appendWarningLine(text, points, underlined);
}

void ResultsPanel::addPageActions(const QList<QAction*>& actions) {
    m_page->addContextActions(actions);
}

const QTextDocument& ResultsPanel::document() const {
    // The view's own document, not a copy, so the reference must not outlive the panel.
    return *m_page->document();
}

} // namespace velimora
