// The yardstick of the start-up benchmark: a plain Qt Widgets window of the size of the main
// window, with a menu bar, a tool bar, a status bar, a few spin boxes and a text view, built the
// way any Qt program would, on the default style and fonts.
#include "StartupProbe.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle("Bare window");

    QMenu* file = window.menuBar()->addMenu("&File");
    QAction* calculate = file->addAction("&Calcola");
    QAction* print = file->addAction("&Stampa...");
    file->addSeparator();
    QAction* quit = file->addAction("&Esci");
    QObject::connect(quit, &QAction::triggered, &window, &QWidget::close);
    window.menuBar()->addMenu("&Opzioni")->addAction("&Settings...");
    window.menuBar()->addMenu("&Help")->addAction("&About...");

    QToolBar* tools = window.addToolBar("Strumenti");
    tools->addAction(quit);
    tools->addAction(calculate);
    tools->addAction(print);

    auto* central = new QWidget;
    auto* inputs = new QVBoxLayout;
    for (const char* caption : {"ml", "% olio", "% ricino", "% sintetico", "% nitro"}) {
        inputs->addWidget(new QLabel(caption));
        inputs->addWidget(new QSpinBox);
    }
    inputs->addStretch();
    auto* layout = new QHBoxLayout(central);
    layout->addLayout(inputs);
    layout->addWidget(new QTextEdit, 1);
    window.setCentralWidget(central);
    window.statusBar()->showMessage("Pronto");

    window.resize(888, 660);
    velimora::installStartupProbe(window);
    window.show();
    return app.exec();
}
