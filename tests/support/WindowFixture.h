#pragma once

// A fresh main window per test: its settings file in a temporary folder, errors recorded instead
// of shown in a modal box, the printer's two system calls replaceable, and a modal watchdog.

#include "ErrorBox.h"
#include "HintLine.h"
#include "LanguageSwitcher.h"
#include "MainWindow.h"
#include "ModalWatchdog.h"
#include "PageView.h"
#include "Printing.h"
#include "QuantityEdit.h"
#include "SpinEdit.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace velimora::testing {

class WindowFixture {
public:
    QStringList errors; // texts the error box would have shown

    // What the window's printer does; tests may replace them at any time.
    velimora::ApplicationPrinter::DefaultPrinterSetup defaultPrinter =
        velimora::ApplicationPrinter::setUpSystemDefault;
    velimora::ApplicationPrinter::PrintDialogRunner printDialog =
        velimora::ApplicationPrinter::runPrintDialog;

    // Set before open(): the settings file the window finds (none when null), and another place
    // for it than the fixture's temporary folder.
    QByteArray settingsBeforeOpen;
    QString settingsPathOverride;

    void open() {
        errors.clear();
        velimora::setErrorBoxPresenter([this](const QString& text) { errors << text; });
        m_watchdog = std::make_unique<ModalWatchdog>();
        m_settingsFolder = std::make_unique<QTemporaryDir>();
        if (!settingsBeforeOpen.isNull()) {
            QFile file(settingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settingsBeforeOpen);
        }
        m_hintLine = std::make_unique<velimora::HintLine>();
        m_printer = std::make_unique<velimora::ApplicationPrinter>(
            [this](QPrinter& p) { return defaultPrinter(p); },
            [this](QPrinter& p, QWidget* owner) { return printDialog(p, owner); });
        m_languages = std::make_unique<velimora::LanguageSwitcher>();
        m_window = std::make_unique<velimora::MainWindow>(*m_hintLine, *m_printer, *m_languages,
                                                          settingsPath());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void close() {
        const QStringList failures = m_watchdog ? m_watchdog->takeFailures() : QStringList();
        m_window.reset();
        m_languages.reset();
        m_printer.reset();
        m_hintLine.reset();
        m_watchdog.reset();
        m_settingsFolder.reset();
        velimora::setErrorBoxPresenter({});
        settingsBeforeOpen = QByteArray();
        settingsPathOverride.clear();
        defaultPrinter = velimora::ApplicationPrinter::setUpSystemDefault;
        printDialog = velimora::ApplicationPrinter::runPrintDialog;
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

    velimora::MainWindow& window() { return *m_window; }
    ModalWatchdog& watchdog() { return *m_watchdog; }
    velimora::LanguageSwitcher& languages() { return *m_languages; }
    QString settingsPath() const {
        return settingsPathOverride.isEmpty() ? m_settingsFolder->filePath("velimora.INI")
                                              : settingsPathOverride;
    }
    // The settings file as it stands; empty when there is none.
    QByteArray settingsFile() const {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A control of the window by its object name; null when there is none of that kind.
    template <class T> T* find(const char* name) const { return m_window->findChild<T*>(name); }

    velimora::QuantityEdit* quantityEdit() const {
        return find<velimora::QuantityEdit>("quantityEdit");
    }
    velimora::SpinEdit* field(const char* name) const { return find<velimora::SpinEdit>(name); }
    QTimer* refreshTimer() const { return find<QTimer>("refreshTimer"); }
    velimora::PageView* page() const { return find<velimora::PageView>("resultsPage"); }
    // The results page's lines, their texts alone.
    QStringList pageTexts() const {
        QStringList texts;
        for (const auto& line : page()->lines())
            texts << line.text;
        return texts;
    }

    // Types into the fields as a user would: each text change fires its event.
    void setInputs(const QString& quantity, int alcoholOil, int castor, int synthetic, int nitro) {
        quantityEdit()->setMaskedText(quantity);
        field("alcoholOilEdit")->setEditText(QString::number(alcoholOil));
        field("castorEdit")->setEditText(QString::number(castor));
        field("syntheticEdit")->setEditText(QString::number(synthetic));
        field("nitroEdit")->setEditText(QString::number(nitro));
    }

    // Waits until the refresh timer has run out (it is switched off by the refresh).
    bool waitForRefresh() {
        return QTest::qWaitFor([this] { return !refreshTimer()->isActive(); }, 2000);
    }

    // Picks a menu item from the keyboard, as a user would: Alt+menuKey opens the menu, itemKey
    // picks the item.
    void chooseFromMenu(Qt::Key menuKey, Qt::Key itemKey) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), menuKey, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), itemKey);
    }

    // Picks the menu item from the keyboard and hands the dialog it opens to `drive`, active.
    void withDialogFromMenu(Qt::Key menuKey, Qt::Key itemKey,
                            const std::function<void(QWidget*)>& drive) {
        bool answered = false;
        m_watchdog->answerNext([&](QWidget* dialog) {
            answered = true;
            QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
            drive(dialog);
        });
        chooseFromMenu(menuKey, itemKey);
        QTRY_VERIFY(answered);
    }

private:
    std::unique_ptr<ModalWatchdog> m_watchdog;
    std::unique_ptr<QTemporaryDir> m_settingsFolder;
    std::unique_ptr<velimora::HintLine> m_hintLine;
    std::unique_ptr<velimora::ApplicationPrinter> m_printer;
    std::unique_ptr<velimora::LanguageSwitcher> m_languages;
    std::unique_ptr<velimora::MainWindow> m_window;
};

} // namespace velimora::testing
