// The live picture of the mix: limits first, then gauges, test tube, quantity and oil total.
#include "Main.h"

#include "PercentLimits.h"
#include "PreviewGeometry.h"
#include "TCGauge.h"
#include "TCSpinEdit.h"
#include "TMaskEdit.h"
#include "TShape.h"
#include "TStatusBar.h"

#include <QLabel>
#include <QTimer>

void TForm1::CSERicinoChange(QObject* Sender) {
    PercentChanged(Sender);
}
void TForm1::CSESinteticoChange(QObject* Sender) {
    PercentChanged(Sender);
}
void TForm1::CSENitrometanoChange(QObject* Sender) {
    PercentChanged(Sender);
}

void TForm1::PercentChanged(QObject* Sender) {
    FLastChanged = qobject_cast<velimora::TCSpinEdit*>(Sender);
    // One refresh covers a whole burst of edits: a running timer is not restarted.
    if (!Timer1->isActive())
        Timer1->start();
}

void TForm1::ApplyLimits() {
    velimora::ApplyLimits(*CSERicino, *CSESintetico, *CSENitrometano, FLastChanged.data(),
                          FOptions);
}

void TForm1::Timer1Timer() {
    try {
        ApplyLimits();
        CaptureInputs();
        for (auto [field, gauge] :
             {std::pair{CSERicino, CGRicino}, std::pair{CSESintetico, CGSintetico},
              std::pair{CSENitrometano, CGNitrometano}}) {
            const int value = field->Value();
            if (value >= 0)
                gauge->SetProgress(value);
        }
        UpdateGraph();
        for (velimora::TShape* band : {S1, S2, S3, S4})
            band->show();
        Label1->setText(QString::fromStdString(velimora::QuantityCaption(FInputs)));
    } catch (...) {
        // A failing refresh reports once: the timer is off before the error box shows.
        Timer1->stop();
        throw;
    }
    Timer1->stop();
    StatusBar1->SetSimpleText(QString::fromStdString(velimora::OilTotalText(FInputs)));
}

void TForm1::UpdateGraph() {
    const velimora::PreviewBands bands = velimora::ComputeBands(S1->y(), FInputs);
    auto place = [](velimora::TShape* shape, velimora::Band band) {
        shape->setGeometry(shape->x(), band.top, shape->width(), band.height);
    };
    place(S2, bands.ricino);
    place(S3, bands.sintetico);
    place(S4, bands.nitrometano);
}

void TForm1::MEQtaChange() {
    Label1->setText("ml " + MEQta->Text());
}
