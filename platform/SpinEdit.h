#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace velimora {

// An integer field with up and down buttons. Reading parses the text without clamping and puts
// kMinValue back over a text that is no whole number; writing clamps unless both bounds are
// equal. Not a QSpinBox: its validation and fixup would rewrite what the user types.
class SpinEdit : public QWidget {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int value();
    void setValue(int value);
    void selectAll();

    void setMinValue(int value) { m_minValue = value; }
    void setMaxValue(int value) { m_maxValue = value; }
    void setIncrement(int value) { m_increment = value; }

    QString text() const;
    // As if typed: no clamping; `changed` fires when the text differs.
    void setText(const QString& text);

    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

    QSize sizeHint() const override;

signals:
    // Every change of the text, typed or written by the program, at once.
    void changed(velimora::SpinEdit* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void stepUp();
    void stepDown();
    void focusEditor();
    void onTextChanged(const QString& text);
    void focusMoved(QWidget* old, QWidget* now);

private:
    // True when the event to the editor ends here.
    bool filterEditorEvent(QEvent* event);
    void stepBy(int steps);
    bool hasBounds() const { return m_minValue != m_maxValue; }
    // Leaving the field clamps it; the focus gone to a menu, a popup or another window has not
    // left it yet, so where it goes from there decides.
    void clampOnExit();
    void awaitExit();
    void placeButtons();

    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    QString m_lastText;
    QMetaObject::Connection m_exitWatch;
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_increment = 1;
};

} // namespace velimora
