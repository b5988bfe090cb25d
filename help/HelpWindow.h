#pragma once

#include "ProgramDialog.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

class QLabel;
class QPushButton;
class QTextEdit;

namespace velimora {

class LinkLabel;

// The help text, its lines as the window shows them, in the language in use.
QString helpText();

// The top-left corner that centres a window of `window` size (frame included) on the desktop that
// the screens make together, their united geometry. A window larger than the desktop keeps to its
// left or top edge.
QPoint centredOnDesktop(const QList<QRect>& screens, const QSize& window);

// The geometry of every screen.
QList<QRect> screenGeometries();

// The program's about box and only documentation: a header with a picture and the author's mail
// links, the help text and an OK button. Clicking the picture opens the About box.
class HelpWindow : public ProgramDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Its texts are set once: modal, it is closed before the options can change the language.
    void retranslate() override {}
    void aboutToShow() override;

    void createHeader();
    void createHelpText();
    void createButtonPanel();
    void createConnections();

    void writeToContact();
    void writeToCredit();
    void showAbout();

    QSize outerSize() const;
    void centreOnOwnFrame();

    QWidget* m_headerPanel = nullptr;
    LinkLabel* m_picture = nullptr;
    QLabel* m_headerLabel = nullptr;
    LinkLabel* m_contactMailLink = nullptr;
    LinkLabel* m_creditMailLink = nullptr;
    QTextEdit* m_helpText = nullptr;
    QWidget* m_buttonPanel = nullptr;
    QPushButton* m_okButton = nullptr;
};

// Opens a help window owned by `owner`, shows it modally and destroys it once it is closed.
void showHelpWindow(QWidget* owner);

} // namespace velimora
