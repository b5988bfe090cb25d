#pragma once

#include <QPixmap>
#include <QPointer>
#include <QToolBar>

namespace velimora {

// A tool bar fixed in place, with a picture tiled under its content instead of the style's panel.
// Its content is one widget whose buttons stand where the design puts them, placed by the bar
// itself: QToolBar's layout would space the buttons by the style and fold those that do not fit
// into an extension menu, where a narrow window is to clip them.
class TiledToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit TiledToolBar(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The content, `left` pixels in from the bar's border; the bar sizes itself to it.
    void setContent(QWidget* content, int left, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeContent();

    QPixmap m_picture;
    QPointer<QWidget> m_content;
    QRect m_contentBounds;
    static constexpr int kBorderWidth = 1;
};

} // namespace velimora
