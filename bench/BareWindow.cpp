// The yardstick of the start-up benchmark: a plain Qt Widgets window of the size of the main
// window, with a menu bar, a tool bar, a status bar, a few spin boxes and a text view, built the
// way any Qt program would, on the default style and fonts.
//   bare_window [WIDTHxHEIGHT]   the size of the window's client area, 888x660 unless given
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

#include <cstdio>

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

    // The start-up benchmark gives it the program's own size: painting grows with the area.
    int width = 888;
    int height = 660;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2)
        return 2;
    window.resize(width, height);
    velimora::installStartupProbe(window);
    window.show();
    return app.exec();
}
