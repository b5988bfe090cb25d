#include "ResultsPanel.h"

#include "BuildInfo.h"
#include "Fonts.h"
#include "LinkLabel.h"
#include "PageView.h"
#include "PanelStyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velimora {

ResultsPanel::ResultsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("resultsPanel");
    styleAsWhitePanel(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);

    QLabel* title = makeHeading(this, "resultsTitle", "Pagina dei risultati");
    title->setFixedHeight(18);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_page = new velimora::PageView(this);
    m_page->setObjectName("resultsPage");
    m_page->setAccessibleName(title->text());

    m_creditLink = new velimora::LinkLabel("Velimora è freeware  -  scrivi all'autore: " +
                                               QString::fromUtf8(velimora::buildInfo::kAuthor),
                                           this);
    m_creditLink->setObjectName("creditLink");
    m_creditLink->setFixedHeight(18);
    // Clipped, like every other control, when the window is made narrow: its text sets no
    // minimum width.
    m_creditLink->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_creditLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont credit = velimora::pixelFont("Verdana", 11);
    credit.setItalic(true);
    m_creditLink->showAsLink(credit);

    layout->addWidget(title);
    layout->addWidget(m_page, 1);
    layout->addWidget(m_creditLink);
}

} // namespace velimora
