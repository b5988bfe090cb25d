#pragma once

#include <QLineEdit>

namespace velimora {

// The quantity field: four positions, each a digit or a blank, always all four in Text().
// Typing overwrites the position at the caret; blanks may stand between digits.
// Load with SetText, not QLineEdit::setText.
class TMaskEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int Positions = 4;

    explicit TMaskEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // Keeps the first four characters, blanks anything but a digit and pads with leading
    // blanks, as the field's mask places optional digits: "0" becomes "   0".
    void SetText(const QString& value);

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void OnTextChanged(const QString& text);

private:
    void OverwriteSelection(const QString& characters);

    QString m_lastText;
};

} // namespace velimora
