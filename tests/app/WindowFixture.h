#pragma once

// A fresh main window per test, with errors recorded instead of shown in a modal box, and a
// watchdog that fails the test if a modal window is left open.

#include "ErrorBox.h"
#include "HintLine.h"
#include "Main.h"
#include "TCSpinEdit.h"
#include "TMaskEdit.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

class WindowFixture {
public:
    QStringList errors; // texts the error box would have shown

    void open() {
        errors.clear();
        velimora::SetErrorBoxPresenter([this](const QString& text) { errors << text; });
        m_hintLine = std::make_unique<velimora::THintLine>();
        m_form = std::make_unique<TForm1>(*m_hintLine);
        Form1 = m_form.get();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void close() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal)
            modal->close();
        m_form.reset();
        m_hintLine.reset();
        velimora::SetErrorBoxPresenter({});
        QVERIFY2(!modal, "a modal window was left open");
    }

    TForm1& form() { return *m_form; }

    // Types into the fields as a user would: each text change fires its event.
    void setInputs(const QString& quantity, int olio, int ricino, int sintetico, int nitrometano) {
        m_form->MEQta->SetText(quantity);
        m_form->CSEOlioAlcool->SetText(QString::number(olio));
        m_form->CSERicino->SetText(QString::number(ricino));
        m_form->CSESintetico->SetText(QString::number(sintetico));
        m_form->CSENitrometano->SetText(QString::number(nitrometano));
    }

    // Waits until the refresh timer has run out (it is switched off by the refresh).
    bool waitForRefresh() {
        return QTest::qWaitFor([this] { return !m_form->Timer1->isActive(); }, 2000);
    }

private:
    std::unique_ptr<velimora::THintLine> m_hintLine;
    std::unique_ptr<TForm1> m_form;
};
