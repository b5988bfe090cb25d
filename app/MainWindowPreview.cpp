// The live picture of the mix: limits first, then gauges, test tube, quantity and oil total.
#include "MainWindow.h"

#include "Gauge.h"
#include "MaskEdit.h"
#include "PercentLimits.h"
#include "PreviewGeometry.h"
#include "Shape.h"
#include "SpinEdit.h"
#include "StatusBar.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

void MainWindow::percentChanged(velimora::SpinEdit* field) {
    m_lastChanged = field;
    // One refresh covers a whole burst of edits: a running timer is not restarted.
    if (!m_refreshTimer->isActive())
        m_refreshTimer->start();
}

void MainWindow::applyLimits() {
    velimora::applyLimits(*m_castorEdit, *m_syntheticEdit, *m_nitroEdit, m_lastChanged.data(),
                          m_options);
}

void MainWindow::refreshPreview() {
    // Off when the refresh ends, also by an error: the timer is off before the error box shows,
    // so a failing refresh reports once.
    const auto switchOff = qScopeGuard([this] { m_refreshTimer->stop(); });
    applyLimits();
    captureInputs();
    for (auto [field, gauge] :
         {std::pair{m_castorEdit, m_castorGauge}, std::pair{m_syntheticEdit, m_syntheticGauge},
          std::pair{m_nitroEdit, m_nitroGauge}}) {
        const int value = field->value();
        if (value >= 0)
            gauge->setProgress(value);
    }
    updatePreview();
    for (velimora::Shape* band : {m_alcoholBand, m_castorBand, m_syntheticBand, m_nitroBand})
        band->show();
    m_tubeQuantityLabel->setText(QString::fromStdString(velimora::quantityCaption(m_inputs)));
    m_statusBar->setSimpleText(QString::fromStdString(velimora::oilTotalText(m_inputs)));
}

void MainWindow::updatePreview() {
    const velimora::TubeBands bands = velimora::tubeBands(m_alcoholBand->y(), m_inputs);
    auto place = [](velimora::Shape* shape, velimora::Band band) {
        shape->setGeometry(shape->x(), band.top, shape->width(), band.height);
    };
    place(m_castorBand, bands.castor);
    place(m_syntheticBand, bands.synthetic);
    place(m_nitroBand, bands.nitro);
}

void MainWindow::quantityChanged() {
    m_tubeQuantityLabel->setText("ml " + m_quantityEdit->text());
}
