#pragma once

#include "ProgramDialog.h"

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace velimora {

// The guide's page for a language, by its locale name: the language's own page, or the English
// one for a language without a page. A resource path.
QString guidePage(const QString& language);
// The languages that have a page of their own, by locale name.
QStringList guideLanguages();

// The guide: its sections listed beside the page, in the interface's language, following a
// change of language while it is open. Not modal: it stays open beside the main window.
class GuideWindow : public ProgramDialog {
    Q_OBJECT

public:
    using LanguageSource = std::function<QString()>;

    // `language` gives the interface's language by its locale name.
    GuideWindow(QWidget* owner, LanguageSource language);

    // The section headings of the page shown, in their order.
    QStringList sections() const;
    // Scrolls the page to the section's heading.
    void showSection(int index);

private:
    void retranslate() override;
    void loadPage();

    LanguageSource m_language;
    QString m_shownPage;
    QLabel* m_contentsLabel = nullptr;
    QListWidget* m_contents = nullptr;
    QLabel* m_pageLabel = nullptr;
    QTextBrowser* m_page = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace velimora
