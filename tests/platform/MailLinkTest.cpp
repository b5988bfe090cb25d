/*
 * Checks which URL openMailLink() hands to the desktop for a given address. The test object
 * registers itself as the handler for mailto links, so no mail program starts and the URLs collect
 * in m_opened. Registration and clearing happen around each data row, which lets the test demand
 * exactly one URL.
 */
#include "MailLink.h"

#include <QDesktopServices>
#include <QtTest>

using namespace velimora;

class MailLinkTest : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl& url) { m_opened << url; }

private slots:
    // The handler is called by its name, so open has to remain a slot with that spelling.
    void init() { QDesktopServices::setUrlHandler("mailto", this, "open"); }
    void cleanup() {
        QDesktopServices::unsetUrlHandler("mailto");
        m_opened.clear();
    }

    void opensExactlyTheMailtoLink_data();
    void opensExactlyTheMailtoLink();

private:
    QList<QUrl> m_opened;
};

void MailLinkTest::opensExactlyTheMailtoLink_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("link");
    // clang-format off
    QTest::newRow("plain address") << "autore@example.org" << "mailto:autore@example.org";
    // Whatever the address holds, it stays the recipient: no headers or fragment sneak in.
    QTest::newRow("query and fragment stay in the address") << "a@example.org?subject=x#y" << "mailto:a@example.org%3Fsubject=x%23y";
    // clang-format on
}

void MailLinkTest::opensExactlyTheMailtoLink() {
    QFETCH(QString, address);
    QFETCH(QString, link);
    openMailLink(address);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().toString(QUrl::FullyEncoded), link);
    // In the second row, a bare ? or # in the URL would be parsed as a query or fragment.
    QVERIFY(!m_opened.first().hasQuery());
    QVERIFY(!m_opened.first().hasFragment());
}

QTEST_MAIN(MailLinkTest)
#include "MailLinkTest.moc"
