#include "Application.h"
#include "EventGuard.h"
#include "HintLine.h"
#include "MainWindow.h"
#include "Printing.h"
#include "Startup.h"
#include "StartupProbe.h"

int main(int argc, char* argv[]) {
    velimora::Application app(argc, argv);
    velimora::setUpApplication(app);

    // An error while starting shows the error box, then the program ends normally.
    return velimora::guardedStartup([&app] {
        velimora::HintLine hintLine;
        velimora::ApplicationPrinter printer;
        velimora::MainWindow window(hintLine, printer, velimora::settingsFilePath());
        velimora::installStartupProbe(window);
        window.show();
        return app.exec();
    });
}
