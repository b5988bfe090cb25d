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
    // Read in this order: a text that is no number is put back to 0 as it is read.
    const velimora::LimitedPercents read{m_castorEdit->value(), m_syntheticEdit->value(),
                                         m_nitroEdit->value()};
    std::optional<velimora::LimitedField> last;
    if (m_lastChanged == m_castorEdit)
        last = velimora::LimitedField::Castor;
    else if (m_lastChanged == m_syntheticEdit)
        last = velimora::LimitedField::Synthetic;
    else if (m_lastChanged == m_nitroEdit)
        last = velimora::LimitedField::Nitromethane;

    const velimora::LimitedResult limited = velimora::applyLimits(read, last, m_options);
    // A rewrite that leaves the text as it was fires no change, but selects the text all the same.
    // A change it fires finds the timer on, so it starts no second refresh.
    for (auto [field, rewritten, value] :
         {std::tuple{m_castorEdit, limited.castorRewritten, limited.values.castor},
          std::tuple{m_syntheticEdit, limited.syntheticRewritten, limited.values.synthetic},
          std::tuple{m_nitroEdit, limited.nitromethaneRewritten, limited.values.nitromethane}}) {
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
    captureInputs(m_quantityEdit->text().toStdString(), percents);
    for (auto [value, gauge] : {std::pair{percents.castor, m_castorGauge},
                                std::pair{percents.synthetic, m_syntheticGauge},
                                std::pair{percents.nitromethane, m_nitroGauge}}) {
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

} // namespace velimora
