#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>

class QWidget;

namespace velimora {

// Where a top-level window stands, as its outer rectangle, frame and title bar included. Qt
// places a window by its inner rectangle and learns the frame only once the window manager has
// framed the window, so an outer rectangle is reached in steps, as the window's events come.
class WindowPlacement : public QObject {
    Q_OBJECT

public:
    explicit WindowPlacement(QWidget& window);

    // The outer rectangle now; its position means something only when positionKnown().
    QRect outerRect() const;
    // Whether the window is told where it stands. A Wayland compositor places windows itself and
    // keeps their position to itself: a move is ignored, and the position reads back as 0,0.
    bool positionKnown() const;
    // Places the window at the outer rectangle, once more when the window is first exposed.
    void placeOuterRect(const QRect& outer);
    // Maximizes the window; first restored, it takes the outer rectangle given.
    void maximize(const QRect& restoredOuter);
    // Called on each state change, move and resize of the window.
    void fitRestoredPlacement();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitPendingOuterRect();

    QWidget& m_window;
    QRect m_pendingOuterRect;  // the outer rectangle to reach once the window manager frames us
    QRect m_restoredOuterRect; // the outer rectangle to take when first restored from maximized
    QRect m_maximizedGeometry; // where the window manager last put the maximized window
    QElapsedTimer m_restoredSince;
    int m_restoreRequests = 0;
};

} // namespace velimora
