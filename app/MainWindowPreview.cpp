// The live picture of the mix: limits first, then gauges, test tube, quantity and oil total.
#include "MainWindow.h"

#include "Gauge.h"
#include "MaskEdit.h"
#include "PercentLimits.h"
#include "PreviewGeometry.h"
#include "SpinEdit.h"
#include "TubeView.h"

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
    m_tubeQuantityLabel->setText(QString::fromStdString(velimora::quantityCaption(m_inputs)));
    m_statusText->setText(QString::fromStdString(velimora::oilTotalText(m_inputs)));
}

void MainWindow::updatePreview() {
    m_tubeView->setBands(velimora::tubeBands(velimora::TubeView::kTube.top(), m_inputs));
    // What the picture shows, for a screen reader.
    m_tubeView->setAccessibleName(QStringLiteral("Grafico delle %: Olio di Ricino %1 %, Olio "
                                                 "Sintetico %2 %, Nitrometano %3 %")
                                      .arg(int(m_inputs.castor))
                                      .arg(int(m_inputs.synthetic))
                                      .arg(int(m_inputs.nitromethane)));
}

void MainWindow::quantityChanged() {
    m_tubeQuantityLabel->setText("ml " + m_quantityEdit->text());
}
