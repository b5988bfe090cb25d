#include "StatusBar.h"

#include <QLabel>

namespace velimora {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent), m_text(new QLabel(this)) {
    m_text->setObjectName("SimpleText");
    m_text->setIndent(2);
    // A long hint is clipped; it does not hold the window wide.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(m_text, 1);
    setSizeGripEnabled(true);
}

QString StatusBar::simpleText() const {
    return m_text->text();
}

void StatusBar::setSimpleText(const QString& text) {
    m_text->setText(text);
}

} // namespace velimora
