#pragma once

#include <QStatusBar>

class QLabel;

namespace velimora {

// A status bar showing one text across its whole width, with a size grip.
class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    QString SimpleText() const;
    void SetSimpleText(const QString& text);

private:
    QLabel* m_text;
};

} // namespace velimora
