#include "TubeView.h"

#include "EventGuard.h"
#include "PanelStyle.h"

#include <QPainter>

namespace velimora {

namespace {

// A shape without outline fills its bounds less the last row and column, as GDI does: a band for
// p % is p + 1 high and shows p rows.
QRect filledPart(const QRect& bounds) {
    return {bounds.topLeft(), bounds.size() - QSize(1, 1)};
}

} // namespace

TubeView::TubeView(QWidget* parent)
    : QWidget(parent), m_bands{{{kTube, QColor(255, 128, 64), false},
                                {kTube, kOlive, false},
                                {kTube, kRed, false},
                                // Until the first refresh the whole tube shows in its color.
                                {kTube, kHeadingBlue, true}}} {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TubeView::setBands(const TubeBands& bands) {
    auto place = [this](Band band, BandSpan placed) {
        QRect& bounds = m_bands[std::size_t(band)].bounds;
        bounds.setTop(placed.top);
        bounds.setHeight(placed.height);
    };
    place(Band::Castor, bands.castor);
    place(Band::Synthetic, bands.synthetic);
    place(Band::Nitro, bands.nitro);
    for (Shown& band : m_bands)
        band.shown = true;
    update();
}

QRect TubeView::bandGeometry(Band band) const {
    return m_bands[std::size_t(band)].bounds;
}

bool TubeView::isBandShown(Band band) const {
    return m_bands[std::size_t(band)].shown;
}

void TubeView::paintEvent(QPaintEvent*) {
    guarded([&] {
        QPainter painter(this);
        for (const Shown& band : m_bands) {
            const QRect filled = filledPart(band.bounds);
            if (band.shown && filled.isValid())
                painter.fillRect(filled, band.color);
        }

        // The foot: grey, with a black outline along its border.
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(QColor(128, 128, 128));
        painter.drawRect(filledPart({73, 357, 35, 3}));

        // White lines across the right part of the tube, the bands showing between them.
        const QRect hatch = filledPart({93, 260, 18, 94});
        painter.setPen(Qt::NoPen);
        painter.setBrushOrigin(hatch.topLeft());
        painter.setBrush(QBrush(Qt::white, Qt::HorPattern));
        painter.drawRect(hatch);
    });
}

} // namespace velimora
