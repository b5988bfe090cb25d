#pragma once

// What the window's two panels share: the white sunken panel, its blue headings and the
// components' colors.

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace velimora {

// The headings' background, also the nitromethane's color in the input panel.
inline const QColor kHeadingBlue(0, 128, 255);
// The castor's and the synthetic's colors in the input panel: captions, gauges and tube bands.
inline const QColor kOlive(128, 128, 0);
inline const QColor kRed(255, 0, 0);

// White, with a sunken border.
void styleAsWhitePanel(QFrame& panel);

// White on blue, bold, centred.
QLabel* makeHeading(QWidget* parent, const char* name, const QString& text);

} // namespace velimora
