#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace velimora {

// Places a top-level window by its outer rectangle, frame and title bar included, as the settings
// file stores it. The frame is known only once the window manager has framed the window, so the
// window is placed again when it is first exposed.
class WindowPlacement : public QObject {
    Q_OBJECT

public:
    explicit WindowPlacement(QWidget* window);

    // Call once the window has its native window, before it is shown.
    void place(const QRect& outer);
    // The outer rectangle as it stands now.
    QRect outerRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitPending();

    QPointer<QWidget> m_window;
    QRect m_pending; // the outer rectangle to reach once the window manager frames the window
};

} // namespace velimora
