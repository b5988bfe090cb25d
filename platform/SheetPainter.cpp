/*
 * Lays out a one-page sheet of tick-box steps with amounts, weights, notes and a framed safety
 * block, and paints it on a painter or a printer. One routine, layOut, both measures and draws, so
 * the height found beforehand is that of the sheet drawn. A cursor carries the vertical position
 * through it. Painting measures first, then draws at full size or shrinks the whole sheet to fit;
 * printing works out the area from the paper and its margins and wraps this in one job.
 */
#include "SheetPainter.h"

#include "PageView.h"
#include "PrinterError.h"
#include "Printing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QString>

#include <algorithm>
#include <string>

namespace velimora {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// DejaVu Sans has the tick box, the euro sign and every letter of the languages offered.
QFont sheetFont(qreal points, bool bold = false, bool italic = false) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

const QString kTickBox = QStringLiteral("\u2610");

// Draws lines top-down from `top`, each wrapped to the area's width.
class Cursor {
public:
    // With draw false nothing is painted but the cursor moves exactly as when drawing. Keep every
    // move outside the draw checks, or the measured height will no longer match the painted one.
    Cursor(QPainter& painter, const QRectF& area, bool draw)
        : m_painter(painter), m_area(area), m_draw(draw), m_top(area.top()) {}

    qreal top() const { return m_top; }
    void skip(qreal height) { m_top += height; }
    // The height of `points` text, for gaps that follow the type's size.
    qreal lineHeight(const QFont& font) const {
        // Measured for the painter's device, so point sizes become heights at the printer's
        // resolution and not the screen's.
        return QFontMetricsF(font, m_painter.device()).lineSpacing();
    }

    void line(const QString& s, const QFont& font, const QColor& color = Qt::black,
              qreal indent = 0) {
        // An empty text takes no height, so optional notes of the sheet leave no blank line.
        if (s.isEmpty())
            return;
        // The height is practically unlimited: only the width wraps the text, and nothing is cut
        // off at the foot.
        const QRectF box(m_area.left() + indent, m_top, m_area.width() - indent, 1e9);
        const QFontMetricsF metrics(font, m_painter.device());
        const QRectF used = metrics.boundingRect(box, Qt::TextWordWrap, s);
        if (m_draw) {
            m_painter.setFont(font);
            m_painter.setPen(color);
            m_painter.drawText(box, Qt::TextWordWrap, s);
        }
        m_top += used.height();
    }

    // Text in [left, right) of the row at the cursor, wrapped there; moves nothing. Returns the
    // height it takes, at least a line's.
    qreal cell(const QString& s, const QFont& font, qreal left, qreal right, Qt::Alignment align,
               const QColor& color = Qt::black) {
        const QRectF box(m_area.left() + left, m_top, right - left, 1e9);
        const QFontMetricsF metrics(font, m_painter.device());
        const int flags = int(align) | Qt::AlignTop | Qt::TextWordWrap;
        if (m_draw && !s.isEmpty()) {
            m_painter.setFont(font);
            m_painter.setPen(color);
            m_painter.drawText(box, flags, s);
        }
        return std::max(metrics.lineSpacing(), metrics.boundingRect(box, flags, s).height());
    }

    void rule(qreal width) {
        if (m_draw) {
            m_painter.setPen(QPen(Qt::black, width));
            m_painter.drawLine(QPointF(m_area.left(), m_top), QPointF(m_area.right(), m_top));
        }
    }

private:
    QPainter& m_painter;
    QRectF m_area;
    bool m_draw;
    qreal m_top;
};

} // namespace

qreal SheetPainter::layOut(QPainter& painter, const QRectF& area, bool draw) const {
    Cursor at(painter, area, draw);
    const QFont title = sheetFont(20, true);
    const QFont body = sheetFont(11);
    const QFont mix = sheetFont(13, true);
    const QFont step = sheetFont(15);
    const QFont heading = sheetFont(9, false, true);
    const QFont small = sheetFont(10);
    const QColor grey(90, 90, 90);
    const qreal gap = at.lineHeight(body);

    // The title, the date at the right of it.
    const qreal dateWidth =
        QFontMetricsF(body, painter.device()).horizontalAdvance(text(m_sheet.date) + "  ");
    // cell moves nothing, so the date and the title share a row; the title's height alone then
    // moves the cursor.
    at.cell(text(m_sheet.date), body, area.width() - dateWidth, area.width(), Qt::AlignRight);
    at.skip(at.cell(text(m_sheet.title), title, 0, area.width() - dateWidth, Qt::AlignLeft));
    at.skip(gap / 4);
    // The rule is a twelfth of a text line thick but at least one unit: a line of 24 gives 2, a
    // line of 6 gives 1 instead of 0.5.
    at.rule(std::max<qreal>(1, at.lineHeight(body) / 12));
    at.skip(gap / 2);
    at.line(text(m_sheet.mix), mix);
    at.line(text(m_sheet.alcoholNote), body);
    at.skip(gap);

    at.line(text(m_sheet.stepsHeading), body);
    at.skip(gap / 2);
    const QFontMetricsF stepMetrics(step, painter.device());
    const qreal boxWidth = stepMetrics.horizontalAdvance(kTickBox + "  ");
    // The widest amount sets the column: fluid ounces of a large batch need more than millilitres.
    qreal amountWidth = stepMetrics.horizontalAdvance("9999.9 ml");
    for (const SheetStep& s : m_sheet.steps)
        amountWidth = std::max(amountWidth, stepMetrics.horizontalAdvance(text(s.amount)));
    const qreal amountRight = boxWidth + amountWidth;
    const qreal whatLeft = amountRight + stepMetrics.horizontalAdvance("   ");
    const qreal readingRight = area.width();
    // The readings take the right quarter: on a width of 1000 they span 750 to 1000 and the
    // weights end at 750.
    const qreal weightRight = readingRight - area.width() * 0.25;
    const bool weighed = !m_sheet.weightHeading.empty();
    if (weighed && !m_sheet.steps.empty()) {
        at.cell(text(m_sheet.weightHeading), heading, whatLeft, weightRight, Qt::AlignRight, grey);
        at.cell(text(m_sheet.readingHeading), heading, weightRight, readingRight, Qt::AlignRight,
                grey);
        at.skip(at.lineHeight(heading));
    }
    // A name too long for its column takes a second line.
    qreal weightWidth = stepMetrics.horizontalAdvance("99999.9 g  ");
    for (const SheetStep& s : m_sheet.steps)
        weightWidth = std::max(weightWidth, stepMetrics.horizontalAdvance(text(s.weight) + "  "));
    // Names stop where the widest weight could begin, as both share the space up to weightRight.
    // Without a weight heading they may run to the right edge.
    const qreal whatRight = weighed ? weightRight - weightWidth : area.width();
    for (const SheetStep& s : m_sheet.steps) {
        at.cell(kTickBox, step, 0, boxWidth, Qt::AlignLeft);
        at.cell(text(s.amount), step, boxWidth, amountRight, Qt::AlignRight);
        // The name sets the row's height, since it is the text expected to wrap; an empty one
        // still counts as one line.
        qreal row = at.cell(text(s.what), step, whatLeft, whatRight, Qt::AlignLeft);
        at.cell(text(s.weight), step, whatLeft, weightRight, Qt::AlignRight);
        at.cell(text(s.reading), step, weightRight, readingRight, Qt::AlignRight);
        if (!s.millilitres.empty()) {
            // Under the amount, smaller: a second reading for a jug marked in millilitres.
            const qreal amountHeight = stepMetrics.lineSpacing();
            // The cursor steps down one line for the small reading and back up after it, so the
            // row is still measured from its top. With a step line of 20 and a small line of 13
            // the row becomes 33, unless the name already takes 40 on two lines.
            at.skip(amountHeight);
            row = std::max(row, amountHeight + at.cell(text(s.millilitres), small, boxWidth,
                                                       amountRight, Qt::AlignRight, grey));
            at.skip(-amountHeight);
        }
        at.skip(row + stepMetrics.lineSpacing() * 0.6);
    }
    at.line(text(m_sheet.impossible), mix, PageView::warningColor());
    at.skip(gap / 2);

    at.line(text(m_sheet.nitroShare), body);
    at.line(text(m_sheet.warning), sheetFont(11, true), PageView::warningColor());
    at.line(text(m_sheet.cost), body);
    at.skip(gap);

    // The safety block, framed.
    const qreal frameTop = at.top();
    const qreal pad = gap / 2;
    at.skip(pad);
    at.line(text(m_sheet.safetyHeading), sheetFont(11, true), Qt::black, pad);
    for (const std::string& s : m_sheet.safety)
        at.line(QStringLiteral("\u2022 ") + text(s), small, Qt::black, pad);
    at.skip(pad / 2);
    at.line(text(m_sheet.safetySource), sheetFont(8, false, true), grey, pad);
    at.skip(pad);
    // The frame comes last because its height is known only once the text is laid out; without a
    // brush it does not paint over that text.
    if (draw) {
        painter.setPen(QPen(Qt::black, std::max<qreal>(1, gap / 12)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(area.left(), frameTop, area.width(), at.top() - frameTop));
    }
    return at.top() - area.top();
}

qreal SheetPainter::height(QPainter& painter, qreal width) const {
    // The area's height can be 0 because layOut reads only its position and width. The painter is
    // needed for its device's metrics.
    return layOut(painter, QRectF(0, 0, width, 0), false);
}

void SheetPainter::paint(QPainter& painter, const QRectF& area) const {
    const qreal needed = height(painter, area.width());
    painter.save();
    if (needed > area.height()) {
        // Smaller rather than on two sheets: the sheet is one page on the bench.
        const qreal scale = area.height() / needed;
        // Moving before scaling keeps the corner in unscaled units; the other way round the offset
        // would shrink too.
        painter.translate(area.topLeft());
        painter.scale(scale, scale);
        // The width is enlarged by the same factor, so the shrunken sheet still fills the area. If
        // 1200 is needed and 1000 available, the scale is about 0.83 and a width of 700 is laid
        // out as 840; the wider lines wrap no more than before, so the result fits.
        layOut(painter, QRectF(0, 0, area.width() / scale, area.height() / scale), true);
    } else {
        layOut(painter, area, true);
    }
    painter.restore();
}

void SheetPainter::print(QPrinter& printer) const {
    // Painted from the sheet's corner, so the margins are measured from the paper's edges.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterError("Printing failed: the print job could not be started");
    const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
    // Millimetres to pixels: at 600 dpi, a margin of 10 mm would be about 236 pixels.
    const qreal margin = kMarginMm * printer.resolution() / 25.4;
    // On each edge the larger of the margin and the printer's unprintable strip counts: with a
    // margin of 236 and a strip of 300, the area starts at 300.
    const QRectF area =
        paper.adjusted(margin, margin, -margin, -margin).intersected(printableArea(printer));
    paint(painter, area);
    if (!painter.end())
        throw PrinterError("Printing failed: the print job could not be completed");
}

} // namespace velimora
