#pragma once

// What the window's two panels share: the white sunken panel and its blue headings.

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace velimora {

// The headings' background, also the nitromethane's color in the input panel.
inline const QColor kHeadingBlue(0, 128, 255);

// White, with a sunken border.
void styleAsWhitePanel(QFrame& panel);

// White on blue, bold, centred.
QLabel* makeHeading(QWidget* parent, const char* name, const QString& text);

} // namespace velimora
