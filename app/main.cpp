/*
 * Hands the command line to runProgram() and returns its exit code.
 */
#include "Startup.h"

int main(int argc, char* argv[]) {
    return velimora::runProgram(argc, argv);
}
