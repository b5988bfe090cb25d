#pragma once

#include <QWidget>

namespace velimora {

// A lowered frame, one pixel wide: its upper and left edges in the shadow color, its lower and
// right edges in the light color, nothing inside. Draws only; the mouse goes to what lies under.
class Bevel : public QWidget {
    Q_OBJECT

public:
    explicit Bevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velimora
