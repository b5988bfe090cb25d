/*
 * Sets tooltip timing from two sides: a proxy style answers the query for the delay, and an event
 * filter on the application writes the duration into a widget as its ToolTip event arrives.
 * Windows need no registration for either.
 */
#include "ToolTipTiming.h"

#include "EventGuard.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QWidget>

namespace velimora {

namespace {

constexpr int kToolTipDelayMs = 500;
constexpr int kToolTipDurationMs = 2500;

class ToolTipDelayStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return kToolTipDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Gives the duration to a widget just before it shows its tooltip, unless
// the widget has chosen one itself.
class ToolTipDurationFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            guarded([&] {
                auto* widget = static_cast<QWidget*>(watched);
                // A negative duration is Qt's default, which derives the time from the text's
                // length.
                if (widget->toolTipDuration() < 0)
                    widget->setToolTipDuration(kToolTipDurationMs);
            });
        }
        // The event must go on to the widget, which has yet to show the tooltip.
        return false;
    }
};

} // namespace

void installToolTipTiming(QApplication& app) {
    // Given a name, the proxy creates its own base style. QApplication takes ownership of the
    // proxy.
    QApplication::setStyle(new ToolTipDelayStyle(QApplication::style()->name()));
    app.installEventFilter(new ToolTipDurationFilter(&app));
}

} // namespace velimora
