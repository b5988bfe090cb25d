#pragma once

#include <QFrame>

class QLabel;

namespace velimora {
class Gauge;
class MaskEdit;
class SpinEdit;
class TubeView;

// The input panel: the quantity and the four percentages with their captions, a gauge under each
// of the three components and the test tube of the mix, at their designed places (pixels at
// 96 dpi). The window wires the controls; the panel only builds them.
class InputPanel : public QFrame {
    Q_OBJECT

public:
    explicit InputPanel(QWidget* parent = nullptr);

    velimora::MaskEdit* quantityEdit() const { return m_quantityEdit; }
    velimora::SpinEdit* alcoholOilEdit() const { return m_alcoholOilEdit; }
    velimora::SpinEdit* castorEdit() const { return m_castorEdit; }
    velimora::SpinEdit* syntheticEdit() const { return m_syntheticEdit; }
    velimora::SpinEdit* nitroEdit() const { return m_nitroEdit; }

    velimora::Gauge* castorGauge() const { return m_castorGauge; }
    velimora::Gauge* syntheticGauge() const { return m_syntheticGauge; }
    velimora::Gauge* nitroGauge() const { return m_nitroGauge; }

    velimora::TubeView* tubeView() const { return m_tubeView; }
    QLabel* tubeQuantityLabel() const { return m_tubeQuantityLabel; }

private:
    velimora::MaskEdit* m_quantityEdit = nullptr;
    velimora::SpinEdit* m_alcoholOilEdit = nullptr;
    velimora::SpinEdit* m_castorEdit = nullptr;
    velimora::SpinEdit* m_syntheticEdit = nullptr;
    velimora::SpinEdit* m_nitroEdit = nullptr;
    velimora::Gauge* m_castorGauge = nullptr;
    velimora::Gauge* m_syntheticGauge = nullptr;
    velimora::Gauge* m_nitroGauge = nullptr;
    velimora::TubeView* m_tubeView = nullptr;
    QLabel* m_tubeQuantityLabel = nullptr;
};

} // namespace velimora
