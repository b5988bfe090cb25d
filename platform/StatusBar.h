#pragma once

#include <QStatusBar>

class QLabel;

namespace velimora {

// A status bar showing one text across its whole width, with a size grip.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    QString simpleText() const;
    void setSimpleText(const QString& text);

private:
    QLabel* m_text;
};

} // namespace velimora
