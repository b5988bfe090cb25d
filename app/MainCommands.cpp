// The main window's actions, menu and commands.
#include "Main.h"

#include "EventGuard.h"
#include "HintLine.h"
#include "Images.h"
#include "MailLink.h"
#include "Printing.h"
#include "TCSpinEdit.h"
#include "TMaskEdit.h"
#include "TRichEdit.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

namespace {

// The address the credit line writes to.
const QString kAuthorMail = QStringLiteral("giulio.ferrante@velimora.example");

// `parent` owns the action and deletes it. An empty hint, as ActionSettings has, leaves no status
// tip, and Qt then uses the caption as the tooltip.
QAction* MakeAction(QObject* parent, const char* name, const QString& caption, const QString& hint,
                    int image) {
    auto* action = new QAction(images::ToolIcon(image), caption, parent);
    action->setObjectName(name);
    action->setIconText(caption); // Qt would drop the "..." under the tool bar's pictures
    // The hint shows as tooltip over tool buttons and in the status line over menu items.
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

// A menu item bound to an action: it shows the action's caption, hint and picture and runs it.
QAction* AddMenuItem(QMenu* menu, const char* name, QAction* action) {
    // The item is an action of its own, so its caption can take a "&" mnemonic without changing
    // the tool button's. Caption, picture and hint are copied once: a later change to the bound
    // action, or disabling it, does not show in the menu.
    auto* item = menu->addAction(action->icon(), action->text());
    item->setObjectName(name);
    item->setStatusTip(action->statusTip());
    QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    return item;
}

} // namespace

// Has to run before createMenus() and createToolBar(), which use these pointers; they are null
// until then.
void TForm1::createActions() {
    ActionEsci = MakeAction(this, "ActionEsci", "Esci", "Esci da Velimora", images::kEsci);
    ActionCalcola =
        MakeAction(this, "ActionCalcola", "Calcola", "Prepara una miscela", images::kCalcola);
    ActionStampa =
        MakeAction(this, "ActionStampa", "Stampa...", "Stampa la lista", images::kStampa);
    ActionSettings =
        MakeAction(this, "ActionSettings", "Settings...", QString(), images::kSettings);
}

void TForm1::createMenus() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");

    File1 = MainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    File1->menuAction()->setStatusTip("Prepara una miscela");
    Calcola1 = AddMenuItem(File1, "Calcola1", ActionCalcola);
    // Replaces the caption copied from the action, here "Calcola", with one that has a keyboard
    // mnemonic.
    Calcola1->setText("&Calcola");
    N1 = AddMenuItem(File1, "N1", ActionStampa);
    N1->setText("&Stampa...");
    File1->addSeparator()->setObjectName("N2");
    Exit1 = AddMenuItem(File1, "Exit1", ActionEsci);
    Exit1->setText("&Esci");

    Opzioni1 = MainMenu1->addMenu("&Opzioni");
    Opzioni1->setObjectName("Opzioni1");
    Parametri1 = AddMenuItem(Opzioni1, "Parametri1", ActionSettings);
    Parametri1->setText("&Settings...");

    Help1 = MainMenu1->addMenu("&Help");
    Help1->setObjectName("Help1");
    // Bound to no shared action, so it brings its own picture and caption and is connected in
    // createConnections().
    About1 = Help1->addAction(images::ToolIcon(images::kAbout), "&About...");
    About1->setObjectName("About1");

    // Comes after the menus are filled, so the bar already holds them when watching starts.
    m_hintLine.WatchMenuBar(MainMenu1);
}

void TForm1::createConnections() {
    using velimora::Guard;
    // One connection per action serves both its menu item and its tool button. Connecting such a
    // button's clicked signal as well would run the handler twice.
    connect(ActionCalcola, &QAction::triggered, this, Guard(this, &TForm1::ActionCalcolaExecute));
    connect(ActionStampa, &QAction::triggered, this, Guard(this, &TForm1::ActionStampaExecute));
    connect(ActionEsci, &QAction::triggered, this, Guard(this, &TForm1::ActionEsciExecute));
    connect(ActionSettings, &QAction::triggered, this, Guard(this, &TForm1::ActionSettingsExecute));
    // These two buttons have no default action, so their own clicks are connected.
    connect(ToolButton10, &QToolButton::clicked, this, Guard(this, &TForm1::ToolButton10Click));
    connect(ToolButton12, &QToolButton::clicked, this, Guard(this, &TForm1::ToolButton12Click));
    connect(About1, &QAction::triggered, this, Guard(this, &TForm1::About1Click));

    connect(MEQta, &velimora::TMaskEdit::changed, this, Guard(this, &TForm1::MEQtaChange));
    connect(CSERicino, &velimora::TCSpinEdit::changed, this, Guard(this, &TForm1::CSERicinoChange));
    connect(CSESintetico, &velimora::TCSpinEdit::changed, this,
            Guard(this, &TForm1::CSESinteticoChange));
    connect(CSENitrometano, &velimora::TCSpinEdit::changed, this,
            Guard(this, &TForm1::CSENitrometanoChange));
    connect(Timer1, &QTimer::timeout, this, Guard(this, &TForm1::Timer1Timer));

    // Each call places its second widget right after its first, so the pairs have to follow the
    // chain from MEQta to RichEdit1.
    setTabOrder(MEQta, CSEOlioAlcool);
    setTabOrder(CSEOlioAlcool, CSERicino);
    setTabOrder(CSERicino, CSESintetico);
    setTabOrder(CSESintetico, CSENitrometano);
    setTabOrder(CSENitrometano, RichEdit1);
}

// FInputs is the same record that the preview fills through CaptureInputs(), so both work on one
// set of values.
void TForm1::ActionCalcolaExecute() {
    velimora::Calculate(*this, *RichEdit1, FOptions, FInputs);
}

void TForm1::ToolButton10Click() {
    RichEdit1->Clear();
}

void TForm1::ActionStampaExecute() {
    PrintDialog1->Print(*RichEdit1->document(), this);
}

// close() goes through closeEvent(), as closing from the window frame does.
void TForm1::ActionEsciExecute() {
    close();
}

// Called from eventFilter(), not from a connection.
void TForm1::Label5Click() {
    velimora::OpenMailLink(kAuthorMail);
}

// The options dialog and the help window come with their own windows; until then these
// commands are present and do nothing.
void TForm1::ActionSettingsExecute() {}
void TForm1::ToolButton12Click() {}
void TForm1::About1Click() {
    ToolButton12Click();
}
