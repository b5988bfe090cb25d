#include "MailLink.h"

#include <QDesktopServices>
#include <QtTest>

using namespace velimora;

class MailLinkTest : public QObject {
    Q_OBJECT

public slots:
    void Open(const QUrl& url) { FOpened << url; }

private slots:
    void init() { QDesktopServices::setUrlHandler("mailto", this, "Open"); }
    void cleanup() {
        QDesktopServices::unsetUrlHandler("mailto");
        FOpened.clear();
    }

    void opensExactlyTheMailtoLink_data();
    void opensExactlyTheMailtoLink();

private:
    QList<QUrl> FOpened;
};

void MailLinkTest::opensExactlyTheMailtoLink_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("link");
    QTest::newRow("plain address") << "autore@example.org"
                                   << "mailto:autore@example.org";
    // Whatever the address holds, it stays the recipient: no headers or fragment sneak in.
    QTest::newRow("query and fragment stay in the address")
        << "a@example.org?subject=x#y"
        << "mailto:a@example.org%3Fsubject=x%23y";
}

void MailLinkTest::opensExactlyTheMailtoLink() {
    QFETCH(QString, address);
    QFETCH(QString, link);
    OpenMailLink(address);
    QCOMPARE(FOpened.size(), 1);
    QCOMPARE(FOpened.first().toString(QUrl::FullyEncoded), link);
    QVERIFY(!FOpened.first().hasQuery());
    QVERIFY(!FOpened.first().hasFragment());
}

QTEST_MAIN(MailLinkTest)
#include "MailLinkTest.moc"
