#pragma once

#include "WindowFixture.h"

#include <QObject>

// The limits and the live picture, through the real window and its refresh timer.
class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }

    void startsWithTheWholeTubeInNitromethaneBlue();
    void refreshDrawsTheMix_data();
    void refreshDrawsTheMix();
    void aBurstOfEditsGivesOneRefresh();
    void limitsApplyAtTheRefreshWithoutStartingAnother();
    void blankQuantityKeepsTheLastCapture();
    void conversionErrorIsReportedOnce();
    void quantityLabelFollowsEachKeystroke();

private:
    WindowFixture fixture;
};
