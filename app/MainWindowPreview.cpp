// The live picture of the mix: limits first, then gauges, test tube, quantity and oil total.
#include "MainWindow.h"

#include "Gauge.h"
#include "InputPanel.h"
#include "MaskEdit.h"
#include "PercentLimits.h"
#include "PreviewGeometry.h"
#include "SpinEdit.h"
#include "TubeView.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

#include <optional>
#include <tuple>
#include <utility>

namespace velimora {

void MainWindow::percentChanged(velimora::SpinEdit* field) {
    m_lastChanged = field;
    // One refresh covers a whole burst of edits: a running timer is not restarted.
    if (!m_refreshTimer->isActive())
        m_refreshTimer->start();
}

velimora::LimitedPercents MainWindow::applyLimits() {
    velimora::SpinEdit* castor = m_inputPanel->castorEdit();
    velimora::SpinEdit* synthetic = m_inputPanel->syntheticEdit();
    velimora::SpinEdit* nitro = m_inputPanel->nitroEdit();
    // Read in this order: a text that is no number is put back to 0 as it is read.
    const velimora::LimitedPercents read{castor->value(), synthetic->value(), nitro->value()};
    std::optional<velimora::LimitedField> last;
    if (m_lastChanged == castor)
        last = velimora::LimitedField::Castor;
    else if (m_lastChanged == synthetic)
        last = velimora::LimitedField::Synthetic;
    else if (m_lastChanged == nitro)
        last = velimora::LimitedField::Nitromethane;

    const velimora::LimitedResult limited = velimora::applyLimits(read, last, m_options);
    // A rewrite that leaves the text as it was fires no change, but selects the text all the same.
    // A change it fires finds the timer on, so it starts no second refresh.
    for (auto [field, rewritten, value] :
         {std::tuple{castor, limited.castorRewritten, limited.values.castor},
          std::tuple{synthetic, limited.syntheticRewritten, limited.values.synthetic},
          std::tuple{nitro, limited.nitromethaneRewritten, limited.values.nitromethane}}) {
        if (rewritten) {
            field->setValue(value);
            field->selectAll();
        }
    }
    return limited.values;
}

void MainWindow::refreshPreview() {
    // Off when the refresh ends, also by an error: the timer is off before the error box shows,
    // so a failing refresh reports once.
    const auto switchOff = qScopeGuard([this] { m_refreshTimer->stop(); });
    const velimora::LimitedPercents percents = applyLimits();
    captureInputs(m_inputPanel->quantityEdit()->text().toStdString(), percents);
    for (auto [value, gauge] : {std::pair{percents.castor, m_inputPanel->castorGauge()},
                                std::pair{percents.synthetic, m_inputPanel->syntheticGauge()},
                                std::pair{percents.nitromethane, m_inputPanel->nitroGauge()}}) {
        if (value >= 0)
            gauge->setProgress(value);
    }
    updatePreview();
    m_inputPanel->tubeQuantityLabel()->setText(
        QString::fromStdString(velimora::quantityCaption(m_inputs)));
    m_statusText->setText(QString::fromStdString(velimora::oilTotalText(m_inputs)));
}

void MainWindow::updatePreview() {
    velimora::TubeView* tube = m_inputPanel->tubeView();
    tube->setBands(velimora::tubeBands(velimora::TubeView::kTube.top(), m_inputs));
    // What the picture shows, for a screen reader.
    tube->setAccessibleName(QStringLiteral("Grafico delle %: Olio di Ricino %1 %, Olio Sintetico "
                                           "%2 %, Nitrometano %3 %")
                                .arg(int(m_inputs.castor))
                                .arg(int(m_inputs.synthetic))
                                .arg(int(m_inputs.nitromethane)));
}

void MainWindow::quantityChanged() {
    m_inputPanel->tubeQuantityLabel()->setText("ml " + m_inputPanel->quantityEdit()->text());
}

} // namespace velimora
