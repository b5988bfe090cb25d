#pragma once

#include "ResultsPage.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextEdit>

#include <vector>

namespace velimora {

// The results page of the main window: a read-only rich-text view whose text can still be
// selected and copied. Each appended line is one paragraph with the size and style in force.
class PageView : public QTextEdit, public ResultsPage {
    Q_OBJECT

public:
    // One paragraph as shown, with the attributes it was appended with.
    struct Line {
        QString text;
        qreal pointSize = 0;
        FontStyles style;
        QColor colour;
        QStringList families;
    };

    static constexpr int kBaseSize = 9;
    static constexpr int kInnerMargin = 10;
    static QColor baseColour() { return QColor(0, 0, 255); }
    // Courier New where installed, its metric twin otherwise.
    static QStringList baseFamilies() {
        return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
    }

    explicit PageView(QWidget* parent = nullptr);

    void clearPage() override;
    void setFontSize(int points) override;
    FontStyles fontStyles() const override { return m_style; }
    void setFontStyles(FontStyles styles) override;

    std::vector<Line> lines() const;

protected:
    std::size_t length() const override { return m_length; }
    void addLine(std::string_view line) override;

private:
    void updateFormat();

    int m_size = kBaseSize;
    FontStyles m_style{FontStyle::Bold};
    QTextCharFormat m_format;
    // Kept by hand: counting the document's characters on each append would slow a full page.
    std::size_t m_length = 0;
};

} // namespace velimora
