/*
 * Paints four edge lines in the palette's colors inside the event guard, following the widget's
 * current size.
 */
#include "Bevel.h"

#include "EventGuard.h"

#include <QPainter>

namespace velimora {

Bevel::Bevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*) {
    guarded([&] {
        const int right = width() - 1;
        const int bottom = height() - 1;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(0, 0, 0, bottom);
        // Drawn second, the light lines take the top-right and bottom-left corner pixels they
        // share with the dark ones.
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, bottom, right, bottom);
        painter.drawLine(right, 0, right, bottom);
    });
}

} // namespace velimora
