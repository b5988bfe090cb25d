#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QAction;
class QEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace velimora {

// The hint of a widget: its own tooltip, else that of the nearest enclosing
// widget of the same window that has one, else empty.
QString HintOf(const QWidget* widget);

// The part of a hint after its first "|", or the whole hint without one.
QString LongHint(const QString& hint);

// The application's current hint, for the status line. It follows the mouse
// over every window of the application and the highlighted menu title or item.
// HintChanged fires only when the text actually changes.
// The mouse is followed once the events of a move are all delivered, so the
// enter and leave events of the widgets crossed on the way set nothing.
class THintLine : public QObject {
    Q_OBJECT

public:
    // Watches the mouse application-wide from construction on.
    explicit THintLine(QObject* parent = nullptr);

    const QString& Hint() const { return FHint; }
    void SetHint(const QString& hint);

    // Titles and items of the bar's menus (and their submenus) show their
    // statusTip while highlighted; closing a menu empties the hint.
    // Call once the menus are built.
    void WatchMenuBar(QMenuBar* menuBar);

signals:
    void HintChanged(const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchMenu(QMenu* menu, bool closesMenuChain);
    void ShowActionHint(QAction* action);
    void FollowMouse(const QWidget* eventWidget, const QWidget* underPointer,
                     const QPoint& globalPos);
    void ShowPointedHint();

    QString FHint;
    QPointer<const QWidget> FPointedFrom; // the window whose events told where the pointer is
    QPointer<const QWidget> FPointed;     // null: the pointer is on no window of ours
    QPoint FPointedAt;
    bool FPointedPending = false;
};

} // namespace velimora
