/*
 * The text lives in a label added as a normal widget, so a temporary QStatusBar message covers it
 * briefly and leaves it unchanged.
 */
#include "TStatusBar.h"

#include <QLabel>

namespace velimora {

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent), m_text(new QLabel(this)) {
    m_text->setObjectName("SimpleText");
    m_text->setIndent(2);
    addWidget(m_text, 1);
    setSizeGripEnabled(true);
}

QString TStatusBar::SimpleText() const {
    return m_text->text();
}

void TStatusBar::SetSimpleText(const QString& text) {
    m_text->setText(text);
}

} // namespace velimora
