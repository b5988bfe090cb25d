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
class TRichEdit : public QTextEdit, public ResultsPage {
    Q_OBJECT

public:
    // One paragraph as shown, with the attributes it was appended with.
    struct Line {
        QString text;
        qreal pointSize = 0;
        TFontStyles style;
        QColor colour;
        QStringList families;
    };

    static constexpr int kBaseSize = 9;
    static constexpr int kInnerMargin = 10;
    static QColor BaseColour() { return QColor(0, 0, 255); }
    // Courier New where installed, its metric twin otherwise.
    static QStringList BaseFamilies() {
        return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
    }

    explicit TRichEdit(QWidget* parent = nullptr);

    void Clear() override;
    void SetSize(int points) override;
    TFontStyles Style() const override { return m_style; }
    void SetStyle(TFontStyles style) override;

    // What printing lays out: the page's text with its formatting.
    const QTextDocument& Document() const { return *document(); }
    std::vector<Line> Lines() const;

protected:
    std::size_t Length() const override { return m_length; }
    void AddLine(std::string_view line) override;

private:
    void UpdateFormat();

    int m_size = kBaseSize;
    TFontStyles m_style{fsBold};
    QTextCharFormat m_format;
    // Kept by hand: counting the document's characters on each append would slow a full page.
    std::size_t m_length = 0;
};

} // namespace velimora
