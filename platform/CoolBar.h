#pragma once

#include <QPixmap>
#include <QWidget>

namespace velimora {

// A bar across the top of a window with a picture tiled under its one band.
class CoolBar : public QWidget {
    Q_OBJECT
public:
    explicit CoolBar(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The band's content, placed at `left` inside the band.
    void setBandChild(QWidget* child, int left, int width, int minHeight);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChild();

    QPixmap m_picture;
    QWidget* m_child = nullptr;
    int m_childLeft = 0;
    int m_childWidth = 0;
    int m_childHeight = 0;
    static constexpr int kBorderWidth = 1;
};

} // namespace velimora
