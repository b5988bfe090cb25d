#include "Main.h"

#include "EventGuard.h"
#include "Fonts.h"
#include "HintLine.h"
#include "TApplication.h"
#include "ToolTipTiming.h"

int main(int argc, char* argv[]) {
    velimora::TApplication app(argc, argv);
    // The title names the taskbar button and captions the error box.
    QApplication::setApplicationName("Velimora");
    velimora::InstallFontSubstitutes();
    velimora::InstallToolTipTiming(app);

    // An error while starting shows the error box, then the program ends normally.
    return velimora::GuardedStartup([&app] {
        velimora::THintLine hintLine;
        TForm1 form(hintLine);
        Form1 = &form;
        form.show();
        return app.exec();
    });
}
