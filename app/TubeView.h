#pragma once

#include "PreviewGeometry.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <array>

namespace velimora {

// The test tube of the live picture: the tube body, a band per component over it, the foot and
// the white hatch, painted in that order. It covers the whole input panel, because bands for
// values typed out of range run past the tube; the controls laid over it are painted after it,
// and the mouse goes through it to them and to the panel.
class TubeView : public QWidget {
    Q_OBJECT

public:
    enum class Band { Alcohol, Castor, Synthetic, Nitro };

    explicit TubeView(QWidget* parent = nullptr);

    // Where the tube's body stands, in the panel.
    static constexpr QRect kTube{78, kTubeTop, 24, 100};

    // Places the component bands; shows them all, with the body, from then on.
    void setBands(const TubeBands& bands);

    QRect bandGeometry(Band band) const;
    bool isBandShown(Band band) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shown {
        QRect bounds;
        QColor color;
        bool shown;
    };
    std::array<Shown, 4> m_bands;
};

} // namespace velimora
