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
QString hintOf(const QWidget* widget);

// The part of a hint after its first "|", or the whole hint without one.
QString longHint(const QString& hint);

// The application's current hint, for the status line. Qt lacks it: status tips reach only the
// status bar of the window under the mouse, and a menu title highlighted shows none. It follows
// the mouse over every window of the application and the highlighted menu title or item.
// hintChanged fires only when the text actually changes.
// The mouse is followed once the events of a move are all delivered, so the
// enter and leave events of the widgets crossed on the way set nothing.
class HintLine : public QObject {
    Q_OBJECT

public:
    // Watches the mouse application-wide from construction on.
    explicit HintLine(QObject* parent = nullptr);

    const QString& hint() const { return m_hint; }
    void setHint(const QString& hint);

    // Titles and items of the bar's menus (and their submenus) show their
    // statusTip while highlighted; closing a menu empties the hint.
    // Call once the menus are built.
    void watchMenuBar(QMenuBar* menuBar);

signals:
    void hintChanged(const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchMenu(QMenu* menu, bool closesMenuChain);
    void showActionHint(QAction* action);
    void watchPointer(const QWidget* widget, QEvent* event);
    void followMouse(const QWidget* eventWidget, const QWidget* underPointer,
                     const QPoint& globalPos);
    void showPointedHint();

    QString m_hint;
    QPointer<const QWidget> m_pointedFrom; // the window whose events told where the pointer is
    QPointer<const QWidget> m_pointed;     // null: the pointer is on no window of ours
    QPoint m_pointedAt;
    bool m_pointedPending = false;
};

} // namespace velimora
