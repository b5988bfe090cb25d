// The program the start-up benchmark times: the start-up users run (app/Startup.h), with the
// first-paint probe on the main window, as the bare window it is compared with carries it.
#include "Startup.h"
#include "StartupProbe.h"

int main(int argc, char* argv[]) {
    return velimora::runProgram(argc, argv, velimora::installStartupProbe);
}
