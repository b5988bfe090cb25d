#pragma once

#include "ReportPage.h"

#include <QFrame>
#include <QList>

#include <string_view>

class QAction;
class QLabel;
class QTextDocument;

namespace velimora {
class LinkLabel;
class PageView;

// The results panel: the page the reports are written on, under its heading, and the credit line
// that mails the author.
class ResultsPanel : public QFrame, public ReportPage {
    Q_OBJECT

public:
    explicit ResultsPanel(QWidget* parent = nullptr);

    void clearPage() override;
    void appendLine(std::string_view text, int points, bool underlined) override;
    void appendWarning(std::string_view text, int points, bool underlined) override;
    // The page's text with its formatting, as it is printed.
    const QTextDocument& document() const;
    // Commands offered in the page's context menu after its own.
    void addPageActions(const QList<QAction*>& actions);

signals:
    // The credit line was clicked.
    void creditActivated();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_title = nullptr;
    PageView* m_page = nullptr;
    LinkLabel* m_creditLink = nullptr;
};

} // namespace velimora
