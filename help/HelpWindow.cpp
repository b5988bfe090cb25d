#include "HelpWindow.h"

#include "AboutBox.h"
#include "BuildInfo.h"
#include "EventGuard.h"
#include "Fonts.h"
#include "LinkLabel.h"
#include "MailLink.h"
#include "Pictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>

namespace velimora {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kTextGround(255, 255, 128);

// The help text, a line for each line of the window.
const char* const kHelpText = QT_TRANSLATE_NOOP(
    "velimora::HelpWindow",
    "PROGRAMMA FREEWARE - Dedicato a tutti gli aeromodellisti \n"
    "\n"
    "Il programma calcola le quantità, in millilitri, dei vari componenti utilizzati\n"
    "per produrre un quantità definita di mischela per aeromodellismo.\n"
    "\n"
    "Descrizione dei campi:\n"
    "\n"
    "\n"
    " - ml miscela da preparare: si tratta della quantità espressa in millilitri\n"
    "                            di miscela complessiva da preparare.\n"
    " - % di olio già presente nell'alcool: solitamente l'alcool utilizzato non è\n"
    "                            mai puro e quindi si inserisce la percentuale di\n"
    "                            olio già presente nell'alcool. Questa sarà poi\n"
    "                            sottratta automaticamente dalla percentuale di\n"
    "                            olio inserita nei successivi campi. Esempio:\n"
    "                            1000 ml di miscela al 10% di Ricino e 5 di\n"
    "                            Sintetico. Se nell'alcool utilizzato per la miscela\n"
    "                            è presente il 2% di olio, il programma provvederà a\n"
    "                            ridurre a 9% la quantità di ricino ed al 4% quella\n"
    "                            dell'olio sintetico. Il risultato è una miscela\n"
    "                            complessiva al 15% di olio.\n"
    " - % Olio di Ricino: percentuale di olio di Ricino da aggiundere alla miscela\n"
    " - % Olio Sintetico: percentuale di olio Sintetico da aggiundere alla miscela\n"
    " - % Nitrometano: percentuale di Nitrometano da aggiundere alla miscela\n"
    "\n"
    "\n"
    " Formula utilizzata per il calcolo di una soluzione che non fa uso\n"
    " di Nitrometano. Per aggiungere Nitrometano bisogna fare il calcolo\n"
    " degli olii su un totale di soluzione meno la percentuale di Nitrometano.\n"
    "\n"
    "ml Soluzione Madre:  (Soluzione Finale * (100 - (Soluto Ricino +\n"
    "                        Soluto Sintetico)))/%Alcool\n"
    "ml Soluto Totale:     Soluzione Finale - Soluzione Madre\n"
    "ml Soluto Ricino:    (% Soluto Ricino * ml Soluto Totale)/\n"
    "                        (% Soluto Ricino + % Soluto Sintetico)\n"
    "ml Soluto Sintetico: (% Soluto Sintetico * ml Soluto Totale)/\n"
    "                        (% Soluto Ricino + % Soluto Sintetico)\n"
    "\n"
    "");

LinkLabel* makeMailLink(QWidget* parent, const char* name, const QString& address, QPoint at) {
    auto* link = new LinkLabel(address, parent);
    link->setObjectName(name);
    link->showAsLink(pixelFont("Verdana", 11));
    link->setToolTip(
        QCoreApplication::translate("velimora::HelpWindow", "Scrivi all'autore di Velimora"));
    // Only the address itself is the link.
    link->move(at);
    link->adjustSize();
    return link;
}

} // namespace

// The help text, its lines as the window shows them; written in Italian, in the language in use.
QString helpText() {
    return QCoreApplication::translate("velimora::HelpWindow", kHelpText);
}

QPoint centredOnDesktop(const QList<QRect>& screens, const QSize& window) {
    QRect desktop;
    for (const QRect& screen : screens)
        desktop |= screen;
    const int left = std::max(0, (desktop.width() - window.width()) / 2);
    const int top = std::max(0, (desktop.height() - window.height()) / 2);
    return desktop.topLeft() + QPoint(left, top);
}

QList<QRect> screenGeometries() {
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries << screen->geometry();
    return geometries;
}

HelpWindow::HelpWindow(QWidget* owner)
    : ProgramDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("helpWindow");
    setWindowTitle(tr("Velimora - Help"));
    setFixedSize(432, 298);
    setFont(pixelFont("Verdana", 10));
    // The icon is the owner's, the application's flask.

    createHeader();
    createHelpText();
    createButtonPanel();
    createConnections();
    m_helpText->setFocus();
    // Placed before the window exists, so the position is that of its frame (and the dialog no
    // longer centres itself over its owner). Centred again on its own frame once it is framed.
    move(centredOnDesktop(screenGeometries(), outerSize()));
}

void HelpWindow::aboutToShow() {
    windowHandle()->installEventFilter(this);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        guarded([this] { centreOnOwnFrame(); });
    }
    return QDialog::eventFilter(watched, event);
}

void HelpWindow::centreOnOwnFrame() {
    // Placed by the window itself: the widget's own record of the frame may still be stale.
    const QMargins frame = windowHandle()->frameMargins();
    const QPoint outer = centredOnDesktop(screenGeometries(), size().grownBy(frame));
    windowHandle()->setPosition(outer + QPoint(frame.left(), frame.top()));
}

void HelpWindow::createHeader() {
    m_headerPanel = new QWidget(this);
    m_headerPanel->setObjectName("headerPanel");
    m_headerPanel->setGeometry(0, 0, 432, 60);

    m_picture = new LinkLabel(m_headerPanel);
    m_picture->setObjectName("picture");
    m_picture->unsetCursor(); // a picture, not a link, to look at
    // Black line work on nothing: the ground shows through, as white would.
    m_picture->setPixmap(
        pictures::icon(":/images/transmitter.png").pixmap(QSize(64, 32), devicePixelRatioF()));
    m_picture->setGeometry(15, 15, 64, 32);
    m_picture->setAccessibleName(QStringLiteral("About Velimora")); // what a click on it opens

    m_headerLabel = new QLabel(tr("Velimora - di %1 - %2")
                                   .arg(QString::fromUtf8(buildInfo::kAuthor),
                                        QString::fromUtf8(buildInfo::kDevelopmentYears)),
                               m_headerPanel);
    m_headerLabel->setObjectName("headerLabel");
    m_headerLabel->move(86, 7);
    m_headerLabel->adjustSize();

    m_contactMailLink =
        makeMailLink(m_headerPanel, "contactMailLink", buildInfo::kContactMail, {86, 22});
    m_creditMailLink =
        makeMailLink(m_headerPanel, "creditMailLink", buildInfo::kCreditMail, {86, 38});
}

void HelpWindow::createHelpText() {
    m_helpText = new QTextEdit(this);
    m_helpText->setObjectName("helpText");
    m_helpText->setGeometry(0, 60, 432, 199);
    m_helpText->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    m_helpText->setFont(pixelFont("Verdana", 11, true));
    QPalette palette = m_helpText->palette();
    palette.setColor(QPalette::Base, kTextGround);
    palette.setColor(QPalette::Text, kBlue);
    m_helpText->setPalette(palette);
    m_helpText->setAcceptRichText(false);
    m_helpText->setLineWrapMode(QTextEdit::NoWrap);
    m_helpText->setPlainText(helpText());
    m_helpText->setReadOnly(true);
    m_helpText->setAccessibleName(windowTitle());
    m_helpText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void HelpWindow::createButtonPanel() {
    m_buttonPanel = new QWidget(this);
    m_buttonPanel->setObjectName("buttonPanel");
    m_buttonPanel->setGeometry(0, 259, 432, 39);

    m_okButton = new QPushButton(pictures::icon(":/images/check.png"), tr("OK"), m_buttonPanel);
    m_okButton->setObjectName("okButton");
    m_okButton->setGeometry(172, 8, 89, 25);
    m_okButton->setDefault(true);
}

void HelpWindow::createConnections() {
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_picture, &LinkLabel::activated, this, guard(this, &HelpWindow::showAbout));
    connect(m_contactMailLink, &LinkLabel::activated, this,
            guard(this, &HelpWindow::writeToContact));
    connect(m_creditMailLink, &LinkLabel::activated, this, guard(this, &HelpWindow::writeToCredit));
    setTabOrder(m_helpText, m_okButton);
}

void HelpWindow::writeToContact() {
    openMailLink(buildInfo::kContactMail);
}

void HelpWindow::writeToCredit() {
    openMailLink(buildInfo::kCreditMail);
}

void HelpWindow::showAbout() {
    // Owned, like the help window, by the main window.
    showAboutBox(parentWidget() ? parentWidget() : this, QStringLiteral("Velimora"),
                 tr("Copyright © %1\nAnni di sviluppo: %2")
                     .arg(QString::fromUtf8(buildInfo::kAuthor),
                          QString::fromUtf8(buildInfo::kDevelopmentYears)));
}

QSize HelpWindow::outerSize() const {
    // Until the window manager has framed the window its frame is unknown; the owner's stands in.
    QSize outer = frameGeometry().size();
    if (outer == size() && parentWidget()) {
        const QWidget* owner = parentWidget()->window();
        outer += owner->frameGeometry().size() - owner->size();
    }
    return outer;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // No close box and no cancel button: Esc does nothing, as in any such window.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showHelpWindow(QWidget* owner) {
    // Held by QPointer: should the owner go while the window is open, the window goes with it.
    QPointer<HelpWindow> window = new HelpWindow(owner);
    window->exec();
    delete window.data();
}

} // namespace velimora
