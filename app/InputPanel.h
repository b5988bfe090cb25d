#pragma once

#include "MixFields.h"

#include <QFrame>

#include <string>

class QLabel;

namespace velimora {
class Gauge;
class QuantityEdit;
class SpinEdit;
class TubeView;
struct MixPreview;

// The input panel: the quantity and the four percentages with their captions, a gauge under each
// of the three components and the test tube of the mix, at their designed places (pixels at
// 96 dpi). It tells what the user edits and shows what it is given; the fields are the form's,
// read and written through MixFields.
class InputPanel : public QFrame, public MixFields {
    Q_OBJECT

public:
    explicit InputPanel(QWidget* parent = nullptr);

    std::string quantityText() const override;
    void writeQuantity(int quantity) override;
    void writeQuantityText(const std::string& text) override;
    void showUnits(UnitSystem units) override;
    int readPercent(PercentField field) override;
    void writePercent(PercentField field, int value) override;
    void selectPercent(PercentField field) override;

    // The gauges, the tube and the quantity beside it after a refresh.
    void showPreview(const MixPreview& preview);
    // The caption beside the tube alone, as the quantity is typed.
    void showQuantityCaption(const std::string& caption);
    // What the tube tells a screen reader, once a refresh has drawn the mix.
    void describeTube(const std::string& description);
    // Puts the caret in the quantity field.
    void focusQuantity();

protected:
    void changeEvent(QEvent* event) override;

signals:
    // Every change of a field's text, typed or written by the program, at once. (Signal
    // arguments are named in full, as moc records them.)
    void quantityEdited();
    void percentEdited(velimora::PercentField field);

private:
    void retranslate();
    SpinEdit* percentEdit(PercentField field) const;

    QLabel* m_componentsTitle = nullptr;
    QLabel* m_graphTitle = nullptr;
    QLabel* m_quantityCaption = nullptr;
    QLabel* m_alcoholOilCaption = nullptr;
    QLabel* m_castorCaption = nullptr;
    QLabel* m_syntheticCaption = nullptr;
    QLabel* m_nitroCaption = nullptr;

    QuantityEdit* m_quantityEdit = nullptr;
    SpinEdit* m_alcoholOilEdit = nullptr;
    SpinEdit* m_castorEdit = nullptr;
    SpinEdit* m_syntheticEdit = nullptr;
    SpinEdit* m_nitroEdit = nullptr;
    Gauge* m_castorGauge = nullptr;
    Gauge* m_syntheticGauge = nullptr;
    Gauge* m_nitroGauge = nullptr;
    TubeView* m_tubeView = nullptr;
    QLabel* m_tubeQuantityLabel = nullptr;
    bool m_previewShown = false; // the tube describes the mix, not its heading
    UnitSystem m_units = UnitSystem::Millilitres;
};

} // namespace velimora
