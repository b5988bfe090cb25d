#pragma once

// For as long as it lives, the application's style puts glyphs on dialog buttons, as some desktop
// themes do (the offscreen platform's does not), so a test can see that a box keeps them off.

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

class ButtonGlyphsStyle {
public:
    ButtonGlyphsStyle() : m_before(QApplication::style()->name()) {
        QApplication::setStyle(new Style(QStyleFactory::create(m_before)));
    }
    ~ButtonGlyphsStyle() { QApplication::setStyle(m_before); }
    ButtonGlyphsStyle(const ButtonGlyphsStyle&) = delete;
    ButtonGlyphsStyle& operator=(const ButtonGlyphsStyle&) = delete;

private:
    class Style : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* data) const override {
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    };

    const QString m_before;
};
