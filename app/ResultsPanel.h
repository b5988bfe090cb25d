#pragma once

#include <QFrame>

namespace velimora {
class LinkLabel;
class PageView;

// The results panel: the page the reports are written on, under its heading, and the credit line
// that mails the author.
class ResultsPanel : public QFrame {
    Q_OBJECT

public:
    explicit ResultsPanel(QWidget* parent = nullptr);

    velimora::PageView* page() const { return m_page; }
    velimora::LinkLabel* creditLink() const { return m_creditLink; }

private:
    velimora::PageView* m_page = nullptr;
    velimora::LinkLabel* m_creditLink = nullptr;
};

} // namespace velimora
