// The watchdog the window tests rely on: a forgotten modal window must end the test quickly.
#include "ModalWatchdog.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTest>

using velimora::testing::ModalWatchdog;

class ModalWatchdogTest : public QObject {
    Q_OBJECT

private slots:
    void answersTheNextModalWindow() {
        ModalWatchdog watchdog(2000);
        QString seen;
        // The answer has to be registered before exec(), which blocks until the dialog is closed.
        watchdog.answerNext([&seen](QWidget* modal) {
            seen = modal->windowTitle();
            static_cast<QDialog*>(modal)->accept();
        });
        QDialog dialog;
        dialog.setWindowTitle("Opzioni");
        // Accepted can come only from the answer, because closing a dialog rejects it.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(seen, QString("Opzioni"));
        QVERIFY(watchdog.takeFailures().isEmpty());
    }

    void closesAndReportsAModalWindowLeftOpen() {
        ModalWatchdog watchdog(300);
        QDialog forgotten;
        forgotten.setWindowTitle("Velimora - Help");
        QElapsedTimer elapsed;
        elapsed.start();
        forgotten.exec(); // nobody answers it
        // The bound is far above the 300 ms limit to allow for slow machines, yet still shows that
        // exec() was ended early.
        QVERIFY(elapsed.elapsed() < 5000);
        const QStringList failures = watchdog.takeFailures();
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures[0].contains("Velimora - Help"), qPrintable(failures[0]));
    }

    void reportsAnExpectedWindowThatNeverOpened() {
        ModalWatchdog watchdog(100);
        watchdog.answerNext([](QWidget* modal) { modal->close(); });
        // The wait runs the event loop past the 100 ms limit, and with no window opened the unused
        // answer is what has to be reported.
        QTest::qWait(300);
        QCOMPARE(watchdog.takeFailures().size(), 1);
    }
};

QTEST_MAIN(ModalWatchdogTest)
#include "ModalWatchdogTest.moc"
