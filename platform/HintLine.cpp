#include "HintLine.h"

#include "EventGuard.h"

#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>

namespace velimora {

namespace {

QString actionHint(const QAction* action) {
    return action ? longHint(action->statusTip()) : QString();
}

// The hint of whatever the pointer is on. A menu bar has no hint of its own:
// over a title it shows that title's, as when the title is highlighted.
QString hintUnderPointer(const QWidget* widget, const QPoint& globalPos) {
    if (const auto* menuBar = qobject_cast<const QMenuBar*>(widget))
        return actionHint(menuBar->actionAt(menuBar->mapFromGlobal(globalPos)));
    return longHint(hintOf(widget));
}

// The window itself or a window it belongs to, following owners across windows.
bool isWithin(const QWidget* window, const QWidget* outer) {
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == outer)
            return true;
    return false;
}

// Message boxes and the print dialog hold the hint line still while they are open.
bool isSystemBox(const QWidget* window) {
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (qobject_cast<const QMessageBox*>(w) || qobject_cast<const QAbstractPrintDialog*>(w))
            return true;
    return false;
}

bool mouseRuleApplies(const QWidget* eventWidget) {
    // An open menu owns the hint until it closes.
    if (QApplication::activePopupWidget())
        return false;
    const QWidget* window = eventWidget->window();
    if (isSystemBox(window))
        return false;
    // Under a modal window only that window and those it owns follow the mouse.
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || isWithin(window, modal);
}

} // namespace

QString hintOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty())
            return w->toolTip();
        if (w->isWindow())
            break;
    }
    return {};
}

QString longHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

HintLine::HintLine(QObject* parent) : QObject(parent) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void HintLine::setHint(const QString& hint) {
    if (hint == m_hint)
        return;
    m_hint = hint;
    emit hintChanged(m_hint);
}

void HintLine::watchMenuBar(QMenuBar* menuBar) {
    connect(menuBar, &QMenuBar::hovered, this, guard(this, &HintLine::showActionHint));
    for (QAction* title : menuBar->actions())
        if (QMenu* menu = title->menu())
            watchMenu(menu, true);
}

void HintLine::watchMenu(QMenu* menu, bool closesMenuChain) {
    connect(menu, &QMenu::hovered, this, guard(this, &HintLine::showActionHint));
    // Only a menu opened from the bar empties the hint: a submenu closing
    // leaves its parent menu open, and the bar hides the old menu before it
    // highlights the next title, so that title's hint comes after.
    if (closesMenuChain)
        connect(menu, &QMenu::aboutToHide, this,
                [this] { guarded([this] { setHint(QString()); }); });
    for (QAction* item : menu->actions())
        if (QMenu* submenu = item->menu())
            watchMenu(submenu, false);
}

void HintLine::showActionHint(QAction* action) {
    setHint(actionHint(action));
}

bool HintLine::eventFilter(QObject* watched, QEvent* event) {
    // Only watched: every event goes on to its receiver.
    if (watched->isWidgetType())
        guarded([&] { watchPointer(static_cast<const QWidget*>(watched), event); });
    return false;
}

void HintLine::watchPointer(const QWidget* widget, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
        // Enter goes to each widget entered, outermost first: the last one is under the pointer.
        followMouse(widget, widget, static_cast<QEnterEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::Leave:
        // Leave goes to each widget left, innermost first: unless an Enter
        // follows, the pointer is on the parent of the last one.
        followMouse(widget, widget->isWindow() ? nullptr : widget->parentWidget(), QCursor::pos());
        break;
    case QEvent::MouseMove: {
        // A move a child ignored reaches its parents too; a move while a
        // button is held goes to the widget that grabbed the mouse.
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPoint local = move->position().toPoint();
        const QPoint globalPos = move->globalPosition().toPoint();
        const QWidget* under =
            widget->rect().contains(local) ? widget : QApplication::widgetAt(globalPos);
        if (under == widget)
            if (const QWidget* child = widget->childAt(local))
                under = child;
        followMouse(widget, under, globalPos);
        break;
    }
    default:
        break;
    }
}

void HintLine::followMouse(const QWidget* eventWidget, const QWidget* underPointer,
                           const QPoint& globalPos) {
    if (!mouseRuleApplies(eventWidget))
        return;
    m_pointedFrom = eventWidget->window();
    m_pointed = underPointer;
    m_pointedAt = globalPos;
    if (!m_pointedPending) {
        m_pointedPending = true;
        QMetaObject::invokeMethod(this, guard(this, &HintLine::showPointedHint),
                                  Qt::QueuedConnection);
    }
}

void HintLine::showPointedHint() {
    m_pointedPending = false;
    // A menu or a modal window may have opened since. A window that a modal
    // one blocks is told the pointer left it while the modal one is not yet
    // registered as such: this is where that leave is dropped.
    if (!m_pointedFrom || !mouseRuleApplies(m_pointedFrom))
        return;
    setHint(m_pointed ? hintUnderPointer(m_pointed, m_pointedAt) : QString());
}

} // namespace velimora
