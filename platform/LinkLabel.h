#pragma once

#include <QLabel>

namespace velimora {

// A label that works as a link: hand cursor, and activated() for a left click, that is a left
// press on the label followed by a left release over it. Qt lacks this: a QLabel link reacts
// only over the glyphs of its anchor, where here the whole label is the link, a picture too. A
// press dragged off the label and released elsewhere, and any other button, do nothing; the second
// click of a double click does not count again.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // Looks like a link: the font underlined, the text blue.
    void showAsLink(QFont font);

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_leftPressed = false;
};

} // namespace velimora
