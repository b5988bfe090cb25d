#pragma once

// main() for a Qt Test suite of the application's windows: the program's own application object
// and start-up, so the tests see what a user sees.

#include "Application.h"
#include "Startup.h"

#include <QTest>
#include <QTextStream>

namespace velimora::testing {

// Printed past the test log, which stops after its cap on messages: the offscreen platform warns
// on every window it is asked to raise.
inline void report(const QString& text) {
    QTextStream(stdout) << text << Qt::endl;
}

} // namespace velimora::testing

#define VELIMORA_APP_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char* argv[]) {                                                             \
        velimora::Application app(argc, argv);                                                     \
        velimora::setUpApplication(app);                                                           \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
