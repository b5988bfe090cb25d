/*
 * Qt Test calls init() and cleanup() around every test function, and around every row of a
 * data-driven one, so each test starts with the shared fixture newly opened and leaves it to be
 * closed even when a check fails.
 */
#pragma once

#include "WindowFixture.h"

#include <QObject>

// The window, its commands and the error box, through the real TForm1.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }

    void startsWithTheDesignedStateAndTheCaretInTheQuantity();
    void calcolaWritesTheReportWithItsAttributes();
    void reportCanBeCopiedAsPlainText();
    void pulisciEmptiesThePage();
    void errorInAHandlerShowsTheBoxOnceAndTheWindowGoesOn();
    void esciRunsTheCloseEvent();
    void hintsFollowControlsAndMenus_data();
    void hintsFollowControlsAndMenus();
    void menuHintsAppearAndCloseEmptiesThem();
    void printingWithoutAPrinterReportsTheError();
    void printingGoesToTheChosenPrinter();
    void creditLinkOpensTheMailAddress();

private:
    WindowFixture fixture;
};
