/*
 * Colors widgets by changing a copy of their own palette and setting it back, so the roles not
 * named here keep their colors.
 */
#include "PanelStyle.h"

#include "Fonts.h"

#include <QFrame>
#include <QLabel>

namespace velimora {

void styleAsWhitePanel(QFrame& panel) {
    panel.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Without this a child widget leaves its background unpainted, and the white set below would
    // not show.
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel.setPalette(palette);
}

QLabel* makeHeading(QWidget* parent, const char* name, const QString& text) {
    // A non-null parent owns the label and deletes it.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(pixelFont("Verdana", 11, true));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kHeadingBlue);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace velimora
