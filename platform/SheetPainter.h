#pragma once

#include "MixingSheet.h"

#include <QRectF>

class QPainter;
class QPrinter;

namespace velimora {

// Draws a mixing sheet on one page: the title and the date, the mix, a row per pour with a box to
// tick, the nitromethane line (a warning in red), the cost and the safety block in a frame. A
// sheet taller than the area is drawn smaller, so it always fits one page.
class SheetPainter {
public:
    explicit SheetPainter(const MixingSheet& sheet) : m_sheet(sheet) {}

    // Draws within `area`, in the painter's device pixels.
    void paint(QPainter& painter, const QRectF& area) const;
    // The height the sheet takes at full size in an area `width` wide.
    qreal height(QPainter& painter, qreal width) const;

    // The sheet as one page on the printer's printable area, inside margins of kMarginMm (less
    // where the printer's own edges already take them).
    void print(QPrinter& printer) const;

    static constexpr qreal kMarginMm = 12;

private:
    // Lays the sheet out from the area's top; draws only when `draw`. Returns the height used.
    qreal layOut(QPainter& painter, const QRectF& area, bool draw) const;

    const MixingSheet& m_sheet;
};

} // namespace velimora
