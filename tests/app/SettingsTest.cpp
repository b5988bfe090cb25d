// The settings file through the real window: what its first show loads, what its close writes.
#include "AppTestMain.h"
#include "SmallFilesystem.h"
#include "WindowFixture.h"

#include "IniFile.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QWindow>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

using velimora::testing::WindowFixture;

namespace {

// The system's fsync, seen through this executable's own: it can make the syncs of folders fail
// as a failing disk would, and it notes the cursor that a save shows while it syncs.
std::atomic<bool> failFolderSyncs = false;
std::atomic<int> folderSyncs = 0;
std::atomic<int> cursorAtSync = -1;

} // namespace

extern "C" int fsync(int fd) {
    struct stat info {};
    if (qApp && QThread::currentThread() == qApp->thread()) {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        cursorAtSync = cursor ? cursor->shape() : -1;
    }
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ++folderSyncs;
        if (failFolderSyncs) {
            errno = EIO;
            return -1;
        }
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

// Acting as another user while it lives, where the test runs as root: the ids the process checks
// files with are that user's, as if the user ran the program. Without root, the test's own user.
class ActingAsUser {
public:
    static constexpr uid_t kUser = 4242;
    static constexpr uid_t kOtherUser = 4243;

    ActingAsUser() {
        if (::geteuid() != 0)
            return;
        const int groups = ::getgroups(0, nullptr);
        if (groups < 0)
            return;
        m_groups.resize(static_cast<std::size_t>(groups));
        if (::getgroups(groups, m_groups.data()) < 0)
            return;
        m_acting = ::setgroups(0, nullptr) == 0 && ::setegid(kUser) == 0 && ::seteuid(kUser) == 0;
    }
    ~ActingAsUser() {
        // Back to root's ids; should one step fail, the next ones have nothing to stand on.
        if (::geteuid() != 0 && ::seteuid(0) == 0 && ::setegid(0) == 0 &&
            ::setgroups(m_groups.size(), m_groups.data()) != 0)
            qWarning("the test could not take back its supplementary groups");
    }
    ActingAsUser(const ActingAsUser&) = delete;
    ActingAsUser& operator=(const ActingAsUser&) = delete;

    bool acting() const { return m_acting || ::geteuid() != 0; }
    static uid_t user() { return ::geteuid() == 0 ? kUser : ::geteuid(); }

private:
    std::vector<gid_t> m_groups;
    bool m_acting = false;
};

QByteArray lines(std::initializer_list<const char*> texts) {
    QByteArray file;
    for (const char* text : texts)
        file += QByteArray(text) + "\r\n";
    return file;
}

// The entries of the file, in order, as "Section/Key=Value".
QStringList entries(const QByteArray& file) {
    QStringList found;
    QString section;
    for (const QByteArray& raw : file.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith('['))
            section = line.mid(1, line.indexOf(']') - 1);
        else if (line.contains('='))
            found << section + '/' + line;
    }
    return found;
}

// Why a save is refused, in the order of the messages' table.
enum class Refusal { ReadOnlyFile, OtherUsersLink, HeldLock, UnconfirmedSync };

struct Loaded {
    bool maximized;
    bool saveOnExit, append;
    int maxOil, maxNitro;
    QString quantity;
    QStringList percentages; // oil in alcohol, castor, synthetic, nitromethane
};

} // namespace

Q_DECLARE_METATYPE(Loaded)
Q_DECLARE_METATYPE(Refusal)

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { fixture.close(); }

    void firstShowLoadsTheFile_data();
    void firstShowLoadsTheFile();
    void noFileOpensAtTheDefaultPlacement();
    void maximizedKeepsTheDesignedPlacementForRestoring();
    void restoringFromMaximizedGivesTheDesignedPlacement();
    void storedPlacementOpensAndSavesAsItStands_data();
    void storedPlacementOpensAndSavesAsItStands();
    void closeWritesEveryEntryFromItsSource();
    void closeWithSavingOffWritesOnlyPlacementAndTheFlag();
    void saveKeepsEverythingItDoesNotOwn();
    void refusedSaveKeepsTheWindowOpen();
    void optionsDialogEditsTheWindowsOptions();
    void aFileWeRefuseDoesNotTrapTheWindow();
    void fullDiskKeepsTheFileAndTheWindowOpen();
    void refusedSaveKeepsTheWindowUntilAnAllowedClose_data();
    void refusedSaveKeepsTheWindowUntilAnAllowedClose();

private:
    QString fieldText(const char* name) { return fixture.field(name)->editText(); }

    WindowFixture fixture;
};

void SettingsTest::firstShowLoadsTheFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Loaded>("loaded");

    const QStringList zeros{"0", "0", "0", "0"};
    const Loaded defaults{false, true, false, 20, 10, "   0", zeros};
    auto with = [&](auto change) {
        Loaded l = defaults;
        change(l);
        return l;
    };
    // The number rule follows the user's locale: this suite runs under a period and a comma.
    const bool comma = QLocale::system().decimalPoint() == QStringLiteral(",");

    // clang-format off
    QTest::newRow("no file") << QByteArray() << defaults;
    QTest::newRow("empty file") << QByteArray("") << defaults;
    QTest::newRow("Maximized 1") << lines({"[Form]", "Maximized=1", "Top=300"}) << with([](Loaded& l) { l.maximized = true; });
    QTest::newRow("Maximized 2") << lines({"[Form]", "Maximized=2"}) << with([](Loaded& l) { l.maximized = true; });
    QTest::newRow("Maximized -1") << lines({"[Form]", "Maximized=-1"}) << with([](Loaded& l) { l.maximized = true; });
    QTest::newRow("Maximized as a word") << lines({"[Form]", "Maximized=yes"}) << defaults;
    QTest::newRow("options") << lines({"[Opitons]", "Loaded=0", "[Options]", "Aggiungi=1", "MaxOlio=25", "MaxNitro=15"}) << with([](Loaded& l) { l.saveOnExit = false; l.append = true; l.maxOil = 25; l.maxNitro = 15; });
    QTest::newRow("hexadecimal after 0x") << lines({"[Options]", "MaxOlio=0x1E"}) << with([](Loaded& l) { l.maxOil = 30; });
    QTest::newRow("hexadecimal after $") << lines({"[Options]", "MaxOlio=$1E"}) << with([](Loaded& l) { l.maxOil = 30; });
    QTest::newRow("negative maximum") << lines({"[Options]", "MaxNitro=-5"}) << with([](Loaded& l) { l.maxNitro = -5; });
    // Loading starts the refresh, whose limits then reduce the field loaded last (synthetic) to 20 - 99.
    QTest::newRow("the fields clamp") << lines({"[Components]", "Olio=20", "Ricino=150", "Sintetico=7", "Nitrometano=-5"}) << with([](Loaded& l) { l.percentages = {"15", "99", "0", "0"}; });
    QTest::newRow("the limits follow loading") << lines({"[Components]", "Ricino=15", "Sintetico=10", "Nitrometano=30"}) << with([](Loaded& l) { l.percentages = {"0", "15", "5", "10"}; });
    QTest::newRow("truncated toward zero") << lines({"[Components]", "Ricino=2.9"}) << with([&](Loaded& l) { l.percentages[1] = comma ? "0" : "2"; });
    QTest::newRow("Olio 2,5") << lines({"[Components]", "Olio=2,5"}) << with([&](Loaded& l) { l.percentages[0] = comma ? "2" : "0"; });
    QTest::newRow("beyond 32 bits") << lines({"[Components]", "Olio=-1E20", "Ricino=1E20", "Sintetico=99999999999"}) << with([](Loaded& l) { l.percentages = {"0", "99", "0", "0"}; });
    QTest::newRow("quantity") << lines({"[Components]", "Qta=1000"}) << with([](Loaded& l) { l.quantity = "1000"; });
    QTest::newRow("quantity of five digits") << lines({"[Components]", "Qta=12345"}) << defaults;
    QTest::newRow("negative quantity") << lines({"[Components]", "Qta=-5"}) << defaults;
    QTest::newRow("keys in other case, blanks, LF") << QByteArray("[components]\n  qta = 250 \n[OPTIONS]\nmaxolio=12\n") << with([](Loaded& l) { l.quantity = " 250"; l.maxOil = 12; });
    QTest::newRow("section named twice: the first wins") << lines({"[Options]", "MaxOlio=11", "[Options]", "MaxOlio=33", "MaxNitro=3"}) << with([](Loaded& l) { l.maxOil = 11; });
    // clang-format on
}

void SettingsTest::firstShowLoadsTheFile() {
    QFETCH(QByteArray, file);
    QFETCH(Loaded, loaded);
    fixture.settingsBeforeOpen = file;
    fixture.open();
    // Checked once the refresh that loading starts has run, so that no timing decides the result.
    QVERIFY(fixture.waitForRefresh());

    velimora::MainWindow& w = fixture.window();
    QCOMPARE(w.isMaximized(), loaded.maximized);
    QCOMPARE(w.options().saveOnExit, loaded.saveOnExit);
    QCOMPARE(w.options().append, loaded.append);
    QCOMPARE(w.options().maxOil, loaded.maxOil);
    QCOMPARE(w.options().maxNitro, loaded.maxNitro);
    QCOMPARE(fixture.quantityEdit()->text(), loaded.quantity);
    QCOMPARE((QStringList{fieldText("alcoholOilEdit"), fieldText("castorEdit"),
                          fieldText("syntheticEdit"), fieldText("nitroEdit")}),
             loaded.percentages);
    // The inputs are captured at the end of loading, and again by the refresh.
    QCOMPARE(w.inputs().quantity, loaded.quantity.trimmed().toInt());
    QCOMPARE(w.inputs().castor, loaded.percentages[1].toFloat());
}

void SettingsTest::noFileOpensAtTheDefaultPlacement() {
    fixture.open();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTRY_COMPARE(fixture.window().frameGeometry(),
                 QRect(10, 10, screen.width() * 5 / 6, screen.height() * 5 / 6));
}

void SettingsTest::maximizedKeepsTheDesignedPlacementForRestoring() {
    fixture.settingsBeforeOpen =
        lines({"[Form]", "Top=300", "Left=300", "Height=200", "Width=200", "Maximized=1"});
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    QVERIFY(w.isMaximized());

    // Closing while maximized says so, with the maximized window's bounds.
    w.close();
    const QStringList saved = entries(fixture.settingsFile());
    QVERIFY(saved.contains("Form/Maximized=1"));
    QVERIFY(saved.contains(QString("Form/Width=%1").arg(w.frameGeometry().width())));
}

// Restored, the window takes the designed outer rectangle, frame included, and the close saves it.
void SettingsTest::restoringFromMaximizedGivesTheDesignedPlacement() {
    fixture.settingsBeforeOpen =
        lines({"[Form]", "Maximized=1", "Top=33", "Left=44", "Height=400", "Width=500"});
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    QTRY_VERIFY(w.isMaximized());
    w.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(w.windowHandle()->frameGeometry(), QRect(194, 110, 896, 683));

    w.close();
    const QStringList saved = entries(fixture.settingsFile()).filter("Form/");
    QCOMPARE(saved, QStringList({"Form/Maximized=0", "Form/Top=110", "Form/Left=194",
                                 "Form/Height=683", "Form/Width=896"}));
}

// Applied as they stand: neither the layouts' minimum size nor the screen changes them.
void SettingsTest::storedPlacementOpensAndSavesAsItStands_data() {
    QTest::addColumn<QRect>("outer");
    QTest::newRow("smaller than the controls") << QRect(60, 50, 200, 150);
    QTest::newRow("past the screen's edges") << QRect(900, 700, 1500, 1000);
}

void SettingsTest::storedPlacementOpensAndSavesAsItStands() {
    QFETCH(QRect, outer);
    fixture.settingsBeforeOpen = lines({"[Form]", qPrintable(QString("Top=%1").arg(outer.top())),
                                        qPrintable(QString("Left=%1").arg(outer.left())),
                                        qPrintable(QString("Height=%1").arg(outer.height())),
                                        qPrintable(QString("Width=%1").arg(outer.width()))});
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    QTRY_COMPARE(w.windowHandle()->frameGeometry(), outer);

    w.close();
    const QStringList saved = entries(fixture.settingsFile()).filter("Form/");
    QCOMPARE(saved, QStringList({QString("Form/Top=%1").arg(outer.top()),
                                 QString("Form/Left=%1").arg(outer.left()),
                                 QString("Form/Height=%1").arg(outer.height()),
                                 QString("Form/Width=%1").arg(outer.width()), "Form/Maximized=0"}));
}

// Quantity, oil in the alcohol and nitromethane as last captured; castor and synthetic as their
// fields show them at the close.
void SettingsTest::closeWritesEveryEntryFromItsSource() {
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    w.options().append = true;
    w.options().maxOil = 30;
    fixture.setInputs("1000", 2, 10, 5, 3);
    QVERIFY(fixture.waitForRefresh()); // captures
    fixture.quantityEdit()->setMaskedText("2000");
    fixture.field("alcoholOilEdit")->setEditText("4");
    fixture.field("nitroEdit")->setEditText("6");
    fixture.field("castorEdit")->setEditText("12");
    fixture.field("syntheticEdit")->setEditText("x7"); // no whole number: saved as 0, shown as "0"
    w.close();

    QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join('\n')));
    const QRect outer = w.frameGeometry();
    const QStringList expected = {
        QString("Form/Top=%1").arg(outer.top()),
        QString("Form/Left=%1").arg(outer.left()),
        QString("Form/Height=%1").arg(outer.height()),
        QString("Form/Width=%1").arg(outer.width()),
        "Form/Maximized=0",
        "Opitons/Loaded=1",
        "Options/Aggiungi=1",
        "Options/MaxOlio=30",
        "Options/MaxNitro=10",
        "Components/Qta=1000",
        "Components/Olio=2",
        "Components/Ricino=12",
        "Components/Sintetico=0",
        "Components/Nitrometano=3",
    };
    QCOMPARE(entries(fixture.settingsFile()), expected);
    QCOMPARE(fieldText("syntheticEdit"), QString("0"));
}

void SettingsTest::closeWithSavingOffWritesOnlyPlacementAndTheFlag() {
    fixture.settingsBeforeOpen = lines({"[Options]", "Aggiungi=0", "MaxOlio=25"});
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    w.options().saveOnExit = false;
    w.options().append = true; // lost: saving is off
    fixture.setInputs("1000", 2, 10, 5, 3);
    w.close();

    QStringList saved = entries(fixture.settingsFile());
    QCOMPARE(saved.filter("Form/").size(), 5);
    saved.removeIf([](const QString& e) { return e.startsWith("Form/"); });
    QCOMPARE(saved, QStringList({"Options/Aggiungi=0", "Options/MaxOlio=25", "Opitons/Loaded=0"}));
}

// Comments, blank lines, unknown sections and keys, and the file's own spelling stay as they were.
void SettingsTest::saveKeepsEverythingItDoesNotOwn() {
    const QByteArray before = "; written by hand\n"
                              "\n"
                              "[FORM]\n"
                              "top=5\n"
                              "Colour=blue\n"
                              "\n"
                              "[Other]\n"
                              "Key=\xe0\xe8 value\n"
                              "[Components]\n"
                              "Qta=50\n";
    fixture.settingsBeforeOpen = before;
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    w.close();
    const QByteArray after = fixture.settingsFile();
    QVERIFY2(after.startsWith("; written by hand\n\n[FORM]\ntop=5\nColour=blue\n"),
             after.constData());
    QVERIFY(after.contains("\n[Other]\nKey=\xe0\xe8 value\n[Components]\nQta=50\n"));
    QVERIFY(!after.contains('\r')); // the file keeps its own line ends
}

void SettingsTest::refusedSaveKeepsTheWindowOpen() {
    fixture.settingsPathOverride = "/proc/velimora/velimora.INI";
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QVERIFY(!w.close());
        QCOMPARE(fixture.errors.size(), attempt);
        QCOMPARE(fixture.errors.last(), QString("Unable to write to /proc/velimora/velimora.INI."));
        QVERIFY(w.isVisible());
    }
    // Still usable.
    fixture.setInputs("1000", 0, 0, 0, 0);
    QTest::mouseClick(fixture.find<QToolButton>("calculateButton"), Qt::LeftButton);
    QCOMPARE(fixture.errors.size(), 2);
}

// A file the system would take but we refuse, since it would grow too large to read back: the box
// says so, the file stays as it was byte for byte, and a second close in a row closes without
// saving.
void SettingsTest::aFileWeRefuseDoesNotTrapTheWindow() {
    QByteArray file = lines({"[Form]", "Top=100", "Left=100", "Height=400", "Width=500",
                             "Maximized=0", "[Opitons]", "Loaded=1"});
    file += ';' + QByteArray(velimora::IniFile::kMaxFileSize - file.size() - 12, 'x') + "\r\n";
    QCOMPARE(file.size(), velimora::IniFile::kMaxFileSize - 9);
    fixture.settingsBeforeOpen = file;
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    w.move(200, 100);

    QVERIFY(!w.close());
    QCOMPARE(fixture.errors,
             QStringList{"Unable to write to " + fixture.settingsPath() +
                         ": the file would grow larger than 16 MB. Close the window again to "
                         "exit without saving the settings."});
    QVERIFY(fixture.settingsFile() == file);
    QVERIFY(w.isVisible());

    QVERIFY(w.close());
    QCOMPARE(fixture.errors.size(), 1);
    QVERIFY(fixture.settingsFile() == file);
}

// A full disk, on a small tmpfs: the box names the file, the window stays open and the file is
// as it was; once there is room again, the next close saves and closes.
void SettingsTest::fullDiskKeepsTheFileAndTheWindowOpen() {
    velimora::testing::SmallFilesystem disk;
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    fixture.settingsPathOverride = disk.filePath("velimora.INI");
    const QByteArray before =
        lines({"; kept by hand", "[Form]", "Top=100", "Left=100", "[Options]", "MaxOlio=25"});
    fixture.settingsBeforeOpen = before;
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    QVERIFY(disk.fill());

    for (int attempt = 1; attempt <= 2; ++attempt) {
        QVERIFY(!w.close());
        QCOMPARE(fixture.errors.size(), attempt);
        QCOMPARE(fixture.errors.last(), "Unable to write to " + fixture.settingsPath() + ".");
        QVERIFY(w.isVisible());
        QVERIFY(fixture.settingsFile() == before);
    }

    disk.freeSpace();
    QVERIFY(w.close());
    QCOMPARE(fixture.errors.size(), 2);
    const QStringList saved = entries(fixture.settingsFile());
    QVERIFY2(saved.contains("Options/MaxOlio=25") && saved.contains("Components/Nitrometano=0"),
             qPrintable(saved.join(' ')));
    QVERIFY(fixture.settingsFile().startsWith("; kept by hand\r\n[Form]\r\n"));
}

void SettingsTest::refusedSaveKeepsTheWindowUntilAnAllowedClose_data() {
    QTest::addColumn<Refusal>("refusal");
    QTest::newRow("a read-only file") << Refusal::ReadOnlyFile;
    QTest::newRow("another user's link") << Refusal::OtherUsersLink;
    QTest::newRow("another program holds the folder's lock") << Refusal::HeldLock;
    QTest::newRow("the folder's sync fails") << Refusal::UnconfirmedSync;
}

// A save refused for who owns the file, where its link leads, another program's lock or a disk
// that cannot confirm the save: the box says why, the window stays open, the file (or the file a
// link leads to) is as it was; once the cause is gone, the next close saves and the window
// closes. The save runs under the busy cursor, which is gone when the box shows.
void SettingsTest::refusedSaveKeepsTheWindowUntilAnAllowedClose() {
    QFETCH(Refusal, refusal);
    if (refusal == Refusal::OtherUsersLink && ::geteuid() != 0)
        QSKIP("another user's link needs root to lay it out: run the test as root");
    // The settings' folder, which the user owns, in a folder the user may reach.
    QTemporaryDir root;
    QVERIFY(::chmod(QFile::encodeName(root.path()).constData(), 0755) == 0);
    const QString folder = root.filePath("program");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/velimora.INI";
    const QString privateFile = root.filePath("private.INI");
    const QByteArray before = lines({"; kept by hand", "[Form]", "Top=100", "Left=100"});
    auto own = [](const QString& file, uid_t owner, mode_t mode) {
        const QByteArray name = QFile::encodeName(file);
        return ::lchown(name.constData(), owner, owner) == 0 &&
               (mode == 0 || ::chmod(name.constData(), mode) == 0);
    };
    QVERIFY(own(folder, ActingAsUser::user(), 0755));
    fixture.settingsPathOverride = path;
    fixture.settingsBeforeOpen = before;
    if (refusal == Refusal::OtherUsersLink) {
        fixture.settingsBeforeOpen = QByteArray();
        QFile secret(privateFile);
        QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write(before) == before.size());
        secret.close();
        QVERIFY(QFile::link(privateFile, path));
        QVERIFY(own(path, ActingAsUser::kOtherUser, 0));
    }
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    QList<bool> busyAtBox;
    velimora::setErrorBoxPresenter([&](const QString& text) {
        fixture.errors << text;
        busyAtBox << (QGuiApplication::overrideCursor() != nullptr);
    });
    if (refusal != Refusal::OtherUsersLink)
        QVERIFY(own(path, ActingAsUser::user(), refusal == Refusal::ReadOnlyFile ? 0444 : 0644));
    int lock = -1;
    if (refusal == Refusal::HeldLock) {
        lock = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(::flock(lock, LOCK_EX) == 0);
    }
    failFolderSyncs = refusal == Refusal::UnconfirmedSync;

    const QString closeAgain = ". Close the window again to exit without saving the settings.";
    const QString expected[] = {
        "Unable to write to " + path + ".",
        "Unable to write to " + path + ": the link " + path + " belongs to another user (" +
            (::getpwuid(ActingAsUser::kOtherUser)
                 ? QString::fromLocal8Bit(::getpwuid(ActingAsUser::kOtherUser)->pw_name)
                 : QString("user %1").arg(ActingAsUser::kOtherUser)) +
            "), and only links that belong to you or to root are followed" + closeAgain,
        "Unable to write to " + path +
            ": another program has kept its folder locked for more than 2 seconds" + closeAgain,
        "The settings file " + path +
            " was written, but the system could not confirm it is on disk.",
    };
    {
        const ActingAsUser user;
        QVERIFY(user.acting());
        cursorAtSync = -1;
        QVERIFY(!w.close());
    }
    QCOMPARE(fixture.errors, QStringList{expected[static_cast<int>(refusal)]});
    QCOMPARE(busyAtBox, QList<bool>{false});
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(w.isVisible());
    if (refusal == Refusal::UnconfirmedSync)
        QCOMPARE(cursorAtSync.load(), int(Qt::WaitCursor));
    else if (refusal == Refusal::OtherUsersLink)
        QVERIFY(QFileInfo(path).isSymLink() && fixture.settingsFile() == before);
    else
        QVERIFY(fixture.settingsFile() == before);

    // The cause goes: the file is made writable, the link removed, the lock freed, the disk mended.
    if (refusal == Refusal::OtherUsersLink)
        QVERIFY(QFile::remove(path));
    QVERIFY(refusal == Refusal::OtherUsersLink || own(path, ActingAsUser::user(), 0644));
    if (lock >= 0)
        ::close(lock);
    failFolderSyncs = false;
    const int syncsBefore = folderSyncs;
    {
        const ActingAsUser user;
        QVERIFY(w.close());
    }
    QCOMPARE(fixture.errors.size(), 1);
    const QStringList saved = entries(fixture.settingsFile());
    QVERIFY2(saved.contains("Components/Nitrometano=0"), qPrintable(saved.join(' ')));
    // The bytes were already there after the unconfirmed save: the close synced the folder alone.
    QCOMPARE(folderSyncs - syncsBefore, 1);
    if (refusal == Refusal::OtherUsersLink) {
        QFile secret(privateFile);
        QVERIFY(secret.open(QIODevice::ReadOnly) && secret.readAll() == before);
    }
}

// "Settings..." edits the window's own options: a lowered oil maximum acts at the next percentage
// edit, not before, and a cleared "Salva i dati in uscita" makes the close write only the
// placement and the flag.
void SettingsTest::optionsDialogEditsTheWindowsOptions() {
    fixture.open();
    velimora::MainWindow& w = fixture.window();
    fixture.setInputs("1000", 0, 10, 8, 0);
    QVERIFY(fixture.waitForRefresh());

    fixture.watchdog().answerNext([](QWidget* dialog) {
        dialog->findChild<QCheckBox*>("saveOnExitCheck")->click();
        auto* maxOil = dialog->findChild<velimora::SpinEdit*>("maxOilEdit");
        maxOil->setEditText("12");
        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    QTest::mouseClick(fixture.find<QToolButton>("optionsButton"), Qt::LeftButton);
    QCOMPARE(w.options().maxOil, 12);
    QCOMPARE(w.options().saveOnExit, false);
    QCOMPARE(fieldText("syntheticEdit"), QString("8")); // nothing recomputed yet

    fixture.field("syntheticEdit")->setEditText("9");
    QVERIFY(fixture.waitForRefresh());
    QCOMPARE(fieldText("syntheticEdit"), QString("2"));

    w.close();
    QStringList saved = entries(fixture.settingsFile());
    saved.removeIf([](const QString& e) { return e.startsWith("Form/"); });
    QCOMPARE(saved, QStringList{"Opitons/Loaded=0"});
}

VELIMORA_APP_TEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
