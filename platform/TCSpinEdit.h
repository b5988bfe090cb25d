#pragma once

#include "PercentField.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace velimora {

// An integer field with up and down buttons. Reading parses the text without clamping and puts
// MinValue back over a text that is no whole number; writing clamps unless both bounds are
// equal. Not a QSpinBox: its validation and fixup would rewrite what the user types.
class TCSpinEdit : public QWidget, public PercentField {
    Q_OBJECT

public:
    explicit TCSpinEdit(QWidget* parent = nullptr);

    int Value() override;
    void SetValue(int value) override;
    void SelectAll() override;
    std::string Name() const override;

    int MinValue() const { return m_minValue; }
    int MaxValue() const { return m_maxValue; }
    int Increment() const { return m_increment; }
    void SetMinValue(int value) { m_minValue = value; }
    void SetMaxValue(int value) { m_maxValue = value; }
    void SetIncrement(int value) { m_increment = value; }

    QString Text() const;
    // As if typed: no clamping; `changed` fires when the text differs.
    void SetText(const QString& text);

    QLineEdit* LineEdit() const { return m_edit; }
    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

    QSize sizeHint() const override;

signals:
    // Every change of the text, typed or written by the program, at once.
    void changed(velimora::TCSpinEdit* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void StepUp();
    void StepDown();
    void FocusEditor();
    void OnTextChanged(const QString& text);

private:
    void StepBy(int steps);
    bool HasBounds() const { return m_minValue != m_maxValue; }
    void ClampOnExit();
    void PlaceButtons();

    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    QString m_lastText;
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_increment = 1;
};

} // namespace velimora
