#include "IniFile.h"
#include "IniValues.h"
#include "SmallFilesystem.h"
#include "StoredSettings.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <ostream>
#include <random>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using velimora::testing::fileBytes;
using velimora::testing::SmallFilesystem;
using velimora::testing::writeBytes;

using namespace velimora;
using namespace std::string_literals;

namespace velimora {

void PrintTo(const StoredSettings& s, std::ostream* out) {
    *out << "{maximized " << s.maximized << ", top " << s.top << ", left " << s.left << ", height "
         << s.height << ", width " << s.width << ", save " << s.options.saveOnExit << ", append "
         << s.options.append << ", maxOil " << s.options.maxOil << ", maxNitro "
         << s.options.maxNitro << ", quantity " << s.quantity << ", alcoholOil " << s.alcoholOil
         << ", castor " << s.castor << ", synthetic " << s.synthetic << ", nitromethane "
         << s.nitromethane << "}";
}

} // namespace velimora

namespace {

// A 1024 x 768 screen: a file without a placement reads as 10,10 853 x 640.
constexpr QSize kScreen(1024, 768);

// What a file without any of the program's entries reads as.
StoredSettings defaults() {
    StoredSettings s;
    s.height = 640;
    s.width = 853;
    return s;
}

StoredSettings load(const IniFile& ini) {
    return readStoredSettings(ini, kScreen);
}

// The message of the error a write throws, empty when it succeeds.
std::string writeError(const QString& path) {
    try {
        IniFile ini(path, QChar(','));
        ini.writeInteger("Form", "Top", 1);
    } catch (const IniWriteError& e) {
        return e.what();
    }
    return {};
}

std::string unableToWrite(const QString& path) {
    return "Unable to write to " + QDir::current().absoluteFilePath(path).toStdString();
}

class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("velimora.INI")) const {
        return m_dir.filePath(name);
    }
    QStringList filesInFolder() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
};

} // namespace

namespace {

// A file kept by hand: 71 comment lines, more than 4 KiB, and the program's entries.
std::string handKeptFile() {
    std::string file = "[Form]\r\nTop=5\r\nLeft=5\r\n";
    for (int i = 0; i < 71; ++i)
        file += "; note " + std::to_string(i) + " " + std::string(60, '-') + "\r\n";
    return file + "[Options]\r\nMaxOlio=25\r\n";
}

StoredSettings closingSettings() {
    StoredSettings s = defaults();
    s.top = 40;
    s.options.maxNitro = 15;
    s.quantity = 1000;
    s.castor = 12;
    return s;
}

// What one save of `stored` makes of `file`.
std::string savedInto(const std::string& file, const StoredSettings& stored) {
    IniText text(file, ',');
    writeStoredSettings(text, stored);
    return text.bytes();
}

// The message of the error a save throws: empty when there is none, "refused" for our own.
std::string saveError(IniFile ini, const StoredSettings& stored) {
    try {
        writeStoredSettings(ini, stored);
    } catch (const IniRefusedError& e) {
        return std::string("refused: ") + e.what();
    } catch (const IniWriteError& e) {
        return e.what();
    }
    return {};
}

ssize_t failWith(int error) {
    errno = error;
    return -1;
}

} // namespace

TEST_F(IniFileTest, TheFirstSaveWritesTheWindowsFileByteForByte) {
    IniFile ini(path(), QChar(','));
    writeStoredSettings(ini, defaults());
    EXPECT_EQ(fileBytes(path()), "[Form]\r\n"
                                 "Top=10\r\n"
                                 "Left=10\r\n"
                                 "Height=640\r\n"
                                 "Width=853\r\n"
                                 "Maximized=0\r\n"
                                 "[Opitons]\r\n"
                                 "Loaded=1\r\n"
                                 "[Options]\r\n"
                                 "Aggiungi=0\r\n"
                                 "MaxOlio=20\r\n"
                                 "MaxNitro=10\r\n"
                                 "[Components]\r\n"
                                 "Qta=0\r\n"
                                 "Olio=0\r\n"
                                 "Ricino=0\r\n"
                                 "Sintetico=0\r\n"
                                 "Nitrometano=0\r\n");
    EXPECT_EQ(load(ini), defaults());
    EXPECT_EQ(filesInFolder(), QStringList{"velimora.INI"});
}

TEST_F(IniFileTest, SavesKeepAHandEditedFileIntactOutsideTheirEntries) {
    // Comments, an unknown section, keys in another case, [Form] twice, LF, no final line break.
    writeBytes(path(), "; Velimora\n"
                       "[Form]\n"
                       "top=50\n"
                       "LEFT = 60\n"
                       "\n"
                       "; placement above\n"
                       "[Extra]\n"
                       "Colore=\xE8 blu\n"
                       "[Form]\n"
                       "Top=99\n"
                       "[options]\n"
                       "maxolio=25");
    IniFile ini(path(), QChar(','));
    StoredSettings saved = defaults();
    saved.top = 5;
    saved.options.maxOil = 18;
    saved.quantity = 1000;
    saved.castor = 10;
    writeStoredSettings(ini, saved);
    const std::string expected = "; Velimora\n"
                                 "[Form]\n"
                                 "top=5\n"
                                 "LEFT = 10\n"
                                 "Height=640\n"
                                 "Width=853\n"
                                 "Maximized=0\n"
                                 "\n"
                                 "; placement above\n"
                                 "[Extra]\n"
                                 "Colore=\xE8 blu\n"
                                 "[Form]\n"
                                 "Top=99\n"
                                 "[options]\n"
                                 "maxolio=18\n"
                                 "Aggiungi=0\n"
                                 "MaxNitro=10\n"
                                 "[Opitons]\n"
                                 "Loaded=1\n"
                                 "[Components]\n"
                                 "Qta=1000\n"
                                 "Olio=0\n"
                                 "Ricino=10\n"
                                 "Sintetico=0\n"
                                 "Nitrometano=0\n";
    EXPECT_EQ(fileBytes(path()), expected);
    EXPECT_EQ(load(ini), saved);

    // With saving off only the placement and the flag change; the next start loads the rest.
    StoredSettings off = saved;
    off.maximized = true;
    off.options.saveOnExit = false;
    off.options.maxOil = 30;
    writeStoredSettings(ini, off);
    std::string offExpected = expected;
    offExpected.replace(offExpected.find("Maximized=0"), 11, "Maximized=1");
    offExpected.replace(offExpected.find("Loaded=1"), 8, "Loaded=0");
    EXPECT_EQ(fileBytes(path()), offExpected);
    off.options.maxOil = saved.options.maxOil;
    EXPECT_EQ(load(ini), off);
}

// A window never told where it stands (under Wayland) saves its size and state, and leaves the
// position to the file: the Top and Left it holds, in whatever spelling, or none at all.
TEST_F(IniFileTest, AnUnknownPositionLeavesTheFilesOwnAsItIs) {
    StoredSettings unplaced = defaults();
    unplaced.positionKnown = false;
    unplaced.top = 0; // what the window reads back for a position it was never told
    unplaced.left = 0;
    unplaced.height = 500;
    unplaced.width = 700;
    unplaced.maximized = true;
    unplaced.options.saveOnExit = false;
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"a placement saved before",
         "[Form]\r\nTop=120\r\nLeft=-80\r\nHeight=400\r\nWidth=600\r\nMaximized=0\r\n",
         "[Form]\r\nTop=120\r\nLeft=-80\r\nHeight=500\r\nWidth=700\r\nMaximized=1\r\n"
         "[Opitons]\r\nLoaded=0\r\n"},
        {"no file", "",
         "[Form]\r\nHeight=500\r\nWidth=700\r\nMaximized=1\r\n[Opitons]\r\nLoaded=0\r\n"},
        {"one of the two, by hand", "[form]\nleft = 15\n",
         "[form]\nleft = 15\nHeight=500\nWidth=700\nMaximized=1\n[Opitons]\nLoaded=0\n"},
    };
    IniFile ini(path(), QChar(','));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        if (!c.before.empty())
            writeBytes(path(), c.before);
        writeStoredSettings(ini, unplaced);
        EXPECT_EQ(fileBytes(path()), c.after);
    }
}

TEST_F(IniFileTest, ReadsConvertAsTheWindowsClassDoes) {
    struct Case {
        const char* line;
        int integer;
        bool flag;
        double number;
    };
    // clang-format off
    const Case cases[] = {
        {"MaxOlio=30",            30, true,  30},
        {"  maxolio  =  30  ",    30, true,  30},
        {"MaxOlio=\"30\"",        30, true,  30},
        {"MaxOlio=0x1E",          30, true,  0},
        {"MaxOlio=$1E",           30, true,  0},
        {"MaxOlio=-0x1E",         20, false, 0},
        {"MaxOlio=-5",            -5, true,  -5},
        {"MaxOlio=30 ;comment",   20, false, 0},
        {"MaxOlio=2,5",           20, false, 2.5},
        {"MaxOlio=",              20, false, 0},
        {";MaxOlio=30",           20, false, 0},
        {"MaxOlio=2147483648",    20, false, 2147483648},
        {"MaxOlio=$FFFFFFFF",     -1, true,  0},
        {"MaxOlio=yes",           20, false, 0},
    };
    // clang-format on
    const IniFile ini(path(), QChar(','));
    for (const Case& c : cases) {
        writeBytes(path(), std::string("[Options]\r\n") + c.line + "\r\n");
        EXPECT_EQ(ini.readInteger("Options", "MaxOlio", 20), c.integer) << c.line;
        EXPECT_EQ(ini.readBool("Options", "MaxOlio", false), c.flag) << c.line;
        EXPECT_EQ(ini.readFloat("Options", "MaxOlio", 0), c.number) << c.line;
    }
}

TEST_F(IniFileTest, NumbersFollowTheDecimalSeparatorGiven) {
    writeBytes(path(), "[Components]\r\nOlio=2,5\r\nRicino=2.5\r\n");
    const IniFile comma(path(), QChar(','));
    const IniFile period(path(), QChar('.'));
    EXPECT_EQ(truncateToInt32(comma.readFloat("Components", "Olio", 0)), 2);
    EXPECT_EQ(truncateToInt32(period.readFloat("Components", "Olio", 0)), 0);
    EXPECT_EQ(comma.readFloat("Components", "Ricino", 0), 0);
    EXPECT_EQ(period.readFloat("Components", "Ricino", 0), 2.5);

    IniFile arabic(path(), QChar(0x066B)); // not ASCII: the period stands in
    arabic.writeFloat("Components", "Sintetico", 1.5);
    EXPECT_EQ(period.readFloat("Components", "Sintetico", 0), 1.5);
}

TEST_F(IniFileTest, EveryReadReadsTheFileAgain) {
    const IniFile ini(path(), QChar(','));
    EXPECT_EQ(ini.readInteger("Form", "Top", 10), 10);
    writeBytes(path(), "[Form]\r\nTop=20\r\n");
    EXPECT_EQ(ini.readInteger("Form", "Top", 10), 20);
    IniFile other(path(), QChar(','));
    other.writeInteger("Form", "Top", 30);
    EXPECT_EQ(ini.readInteger("Form", "Top", 10), 30);
    QFile::remove(path());
    EXPECT_EQ(ini.readInteger("Form", "Top", 10), 10);
}

TEST_F(IniFileTest, RefusedWritesNameTheFullPath) {
    writeBytes(path("plain"), "not a folder");
    QDir(m_dir.path()).mkdir("folder");
    QFile::link("/dev/zero", path("zero.INI"));
    QFile::link("/proc/velimora-settings-test/velimora.INI", path("into-proc.INI"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.INI")).constData(), 0600), 0);
    const QString paths[] = {
        "/proc/velimora-settings-test.INI",     // a folder nobody may create files in
        path("plain/velimora.INI"),             // the parent is a file
        path("folder"),                         // the path is a folder
        path("missing/velimora.INI"),           // the folder does not exist
        path("zero.INI"),                       // no regular file
        path("fifo.INI"),                       // nor a FIFO: opening it must not wait for a writer
        path("into-proc.INI"),                  // a link into a folder nobody may write
        "velimora-missing-folder/velimora.INI", // relative: the message gives it in full
    };
    for (const QString& p : paths) {
        EXPECT_EQ(writeError(p), unableToWrite(p)) << p.toStdString();
        EXPECT_EQ(load(IniFile(p)), defaults()) << p.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_EQ(fileBytes(path("plain")), "not a folder");
}

TEST_F(IniFileTest, ARefusedWriteLeavesTheFileAsItWas) {
    // Filled up to 8 bytes short of the size limit.
    std::string content = "[Form]\r\nTop=5\r\n;";
    content.resize(static_cast<std::size_t>(IniFile::kMaxFileSize) - 10, '-');
    content += "\r\n[Extra]\r\n";
    content.resize(static_cast<std::size_t>(IniFile::kMaxFileSize) - 8);
    writeBytes(path(), content);

    IniFile ini(path(), QChar(','));
    ini.writeInteger("Form", "Left", 7); // exactly at the limit: still allowed
    const std::string full = fileBytes(path());
    ASSERT_EQ(full.size(), static_cast<std::size_t>(IniFile::kMaxFileSize));
    EXPECT_EQ(ini.readInteger("Form", "Left", 10), 7);

    // Our own refusals say why: the system would have taken the file.
    try {
        ini.writeInteger("Form", "Height", 600); // the file would grow beyond the limit
        ADD_FAILURE() << "no error";
    } catch (const IniRefusedError& e) {
        EXPECT_EQ(e.what(), unableToWrite(path()) + ": the file would grow larger than 16 MB");
    }
    EXPECT_TRUE(fileBytes(path()) == full); // the earlier write included

    // A file beyond the limit reads as defaults and is never rewritten.
    writeBytes(path(), full + ";");
    EXPECT_EQ(ini.readInteger("Form", "Top", 10), 10);
    try {
        ini.writeInteger("Form", "Top", 1);
        ADD_FAILURE() << "no error";
    } catch (const IniRefusedError& e) {
        EXPECT_EQ(e.what(), unableToWrite(path()) + ": the file is larger than 16 MB");
    }
    EXPECT_TRUE(fileBytes(path()) == full + ";");
}

TEST_F(IniFileTest, WritesKeepThePermissions) {
    for (const mode_t mode : {0600, 0640, 0604}) {
        writeBytes(path(), "[Form]\r\nTop=1\r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), mode), 0);
        IniFile(path()).writeInteger("Form", "Top", 2);
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(fileBytes(path()), "[Form]\r\nTop=2\r\n");
    }
}

// The user's own links, here a chain of two, are followed: the file they lead to is replaced, not
// the links. A link to nothing is never written through, nor read. (The links of other users
// and root's are in FileOwnership.)
TEST_F(IniFileTest, WritesGoThroughTheUsersOwnLinksToAFileThatIsThere) {
    QDir(m_dir.path()).mkdir("real");
    writeBytes(path("real/velimora.INI"), "[Form]\r\nTop=1\r\n");
    ASSERT_TRUE(QFile::link("velimora.INI", path("real/alias.INI")));
    ASSERT_TRUE(QFile::link("real/alias.INI", path()));
    IniFile(path()).writeInteger("Form", "Top", 2);
    EXPECT_EQ(QFileInfo(path()).symLinkTarget(), path("real/alias.INI"));
    EXPECT_EQ(QFileInfo(path("real/alias.INI")).symLinkTarget(), path("real/velimora.INI"));
    EXPECT_EQ(fileBytes(path("real/velimora.INI")), "[Form]\r\nTop=2\r\n");
    EXPECT_EQ(IniFile(path()).readInteger("Form", "Top", 10), 2);

    ASSERT_TRUE(QFile::link("real/new.INI", path("new.INI")));
    EXPECT_EQ(writeError(path("new.INI")), unableToWrite(path("new.INI")) + ": it is a link to " +
                                               path("real/new.INI").toStdString() +
                                               ", which does not exist");
    EXPECT_FALSE(QFileInfo::exists(path("real/new.INI")));
    EXPECT_EQ(load(IniFile(path("new.INI"))), defaults());

    EXPECT_EQ(filesInFolder(), (QStringList{"new.INI", "real", "velimora.INI"}));
    EXPECT_EQ(QDir(path("real"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"alias.INI", "velimora.INI"}));
}

// Bounded time: a file over kMaxFileSize (16 MiB) is never read, and each read is one pass over at
// most that much. The bound this test holds to is its 60 s timeout (CMakeLists.txt); the whole
// table reads in about 2 s. A directory, /dev/zero and a FIFO are in RefusedWritesNameTheFullPath.
TEST_F(IniFileTest, HostileFilesLoadAsDefaults) {
    std::mt19937 random(7);
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>(i % 256); // every byte value, NUL included
    std::string noise(10 * 1024 * 1024, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string manyLines;
    for (int i = 0; i < 100'000; ++i)
        manyLines += i % 2 ? "Top=" + std::to_string(i) + "\r\n" : "[S" + std::to_string(i) + "]\n";
    StoredSettings huge = defaults();
    huge.castor = -123456789012345678901234567890.0; // a number, if beyond any field
    const struct {
        const char* name;
        std::string content;
        StoredSettings loaded;
    } cases[] = {
        {"empty", "", defaults()},
        {"binary", binary, defaults()},
        {"10 MB of noise", noise, defaults()},
        {"100,000 lines", manyLines, defaults()},
        {"one line of 1,000,000 characters", "[Form]" + std::string(1'000'000, 'x'), defaults()},
        {"a value of 1,000,000 digits", "[Form]\r\nTop=" + std::string(1'000'000, '9'), defaults()},
        {"numbers beyond 64 bits",
         "[Form]\r\nMaximized=18446744073709551616\r\nTop=-99999999999999999999\r\n"
         "Left=0x1FFFFFFFFFFFFFFFF\r\n[Components]\r\nQta=18446744073709551617\r\n"
         "Olio=1E99999999999999999999\r\nRicino=-123456789012345678901234567890\r\n"
         "Sintetico=1,5E-99999999999999999999\r\n",
         huge},
        {"keys with no \"=\"", "[Form]\r\nMaximized\r\nTop\r\n[Opitons]\r\nLoaded\r\n", defaults()},
        {"invalid UTF-8", "[Form]\r\nTop=\xC3\x28\r\n[\xFF\xFE\xFD]\r\nLeft=\xED\xA0\x80\r\n",
         defaults()},
        {"UTF-16 of odd length", "\xFF\xFE[\0F\0o\0"s, defaults()},
    };
    for (const auto& c : cases) {
        writeBytes(path(), c.content);
        EXPECT_EQ(load(IniFile(path(), QChar(','))), c.loaded) << c.name;
    }
    EXPECT_EQ(truncateToInt32(huge.castor), std::numeric_limits<int>::min());
}

// Whole closes: all the entries of one, or none.
TEST_F(IniFileTest, AKilledSaveLeavesEitherTheOldOrTheNewFile) {
    // A large comment makes each save long enough to be caught half-way.
    const std::string comment = "; " + std::string(256 * 1024, '-') + "\r\n";
    auto closing = [](int qta) {
        StoredSettings s = closingSettings();
        s.quantity = qta;
        s.top = qta % 7;
        return s;
    };
    auto fileAfter = [&](int qta) { return savedInto(comment, closing(qta)); };
    using Clock = std::chrono::steady_clock;
    using Micros = std::chrono::microseconds;
    writeBytes(path(), fileAfter(0));

    // The saving child reports its progress where the parent still sees it after the kill.
    struct Progress {
        std::atomic<int> completed;
        std::atomic<long> lastSaveMicros;
    };
    void* shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* progress = new (shared) Progress{};
    const auto started = Clock::now();
    IniFile first(path(), QChar(','));
    writeStoredSettings(first, closing(0));
    progress->lastSaveMicros = std::chrono::duration_cast<Micros>(Clock::now() - started).count();

    std::mt19937 random(2024);
    int qta = 0;
    int renamedUnreported = 0;
    int leftovers = 0;
    QStringList killedTemporaryFiles;
    for (int round = 0; round < 200; ++round) {
        progress->completed = qta;
        const pid_t parent = ::getpid();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never outlive a test run that was stopped.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(1);
            IniFile ini(path(), QChar(','));
            for (int next = qta + 1;; ++next) {
                const auto begin = Clock::now();
                try {
                    writeStoredSettings(ini, closing(next));
                } catch (...) {
                    ::_exit(1);
                }
                progress->lastSaveMicros =
                    std::chrono::duration_cast<Micros>(Clock::now() - begin).count();
                progress->completed = next;
            }
        }
        // Let the child finish none or one save, then kill it at a random point of the next,
        // whatever the disk's speed.
        const int wanted = qta + std::uniform_int_distribution<int>(0, 1)(random);
        int status = 0;
        bool running = true;
        while (progress->completed < wanted && (running = ::waitpid(child, &status, WNOHANG) == 0))
            std::this_thread::sleep_for(Micros(50));
        ASSERT_TRUE(running) << "the saving child failed by itself";
        const long span = progress->lastSaveMicros * 3 / 2;
        std::this_thread::sleep_for(Micros(std::uniform_int_distribution<long>(0, span)(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child failed by itself";

        // The last save reported, or the one under way if it got as far as its rename.
        const int done = progress->completed;
        const std::string bytes = fileBytes(path());
        const bool old = bytes == fileAfter(done);
        ASSERT_TRUE(old || bytes == fileAfter(done + 1))
            << "round " << round << ": " << done << " saves reported, file of " << bytes.size()
            << " bytes";
        renamedUnreported += !old;
        qta = old ? done : done + 1;

        // At most the temporary file of one killed save: the next save that starts removes it.
        killedTemporaryFiles << QString::fromStdString(temporaryFileName("velimora.INI", child));
        QStringList files = filesInFolder();
        ASSERT_EQ(files.removeAll("velimora.INI"), 1) << "round " << round;
        ASSERT_LE(files.size(), 1) << "round " << round;
        ASSERT_TRUE(files.isEmpty() || killedTemporaryFiles.contains(files[0]))
            << "round " << round;
        leftovers += files.contains(killedTemporaryFiles.last());
    }
    ::munmap(shared, sizeof(Progress));
    EXPECT_EQ(IniFile(path()).readInteger("Components", "Qta", -1), qta);
    IniFile next(path(), QChar(','));
    writeStoredSettings(next, closing(qta));
    EXPECT_EQ(filesInFolder(), QStringList{"velimora.INI"});
    std::cout << "[          ] 200 kills, " << qta << " saves, " << renamedUnreported
              << " killed between rename and report, " << leftovers
              << " temporary files left and removed\n";
}

// Each system call of a save failing in turn: the error names the file, the file is as it was
// byte for byte and no temporary file stays; then a save with the system's own calls goes
// through. A failed sync of the folder comes after the rename: the new file is then in place, and
// the error says so. (The calls that keep the owner and the permissions are in FileOwnership.)
TEST_F(IniFileTest, AFailedCallOfTheSaveLeavesTheOldFile) {
    using Inject = std::function<void(FileCalls&)>;
    const struct {
        const char* name;
        Inject inject;
        bool replaced;
    } cases[] = {
        {"no room for the temporary file",
         [](FileCalls& c) {
             c.openAt = [](int, const char*, int, mode_t) { return int(failWith(ENOSPC)); };
         },
         false},
        {"the first write, no space",
         [](FileCalls& c) {
             c.write = [](int, const void*, std::size_t) { return failWith(ENOSPC); };
         },
         false},
        {"half written, then no space",
         [](FileCalls& c) {
             c.write = [calls = std::make_shared<int>(0)](int fd, const void* data,
                                                          std::size_t size) {
                 return (*calls)++ == 0 ? ::write(fd, data, size / 2) : failWith(ENOSPC);
             };
         },
         false},
        {"a write that writes nothing",
         [](FileCalls& c) { c.write = [](int, const void*, std::size_t) { return ssize_t(0); }; },
         false},
        {"the sync of the file, I/O error",
         [](FileCalls& c) { c.syncFile = [](int) { return int(failWith(EIO)); }; }, false},
        {"the close, I/O error",
         [](FileCalls& c) {
             c.close = [](int fd) {
                 ::close(fd);
                 return int(failWith(EIO));
             };
         },
         false},
        {"the rename",
         [](FileCalls& c) {
             c.renameAt = [](int, const char*, const char*) { return int(failWith(EIO)); };
         },
         false},
        {"the sync of the folder, I/O error",
         [](FileCalls& c) { c.syncFolder = [](int) { return int(failWith(EIO)); }; }, true},
    };
    const std::string before = handKeptFile();
    const std::string after = savedInto(before, closingSettings());
    for (const auto& c : cases) {
        writeBytes(path(), before);
        FileCalls calls = FileCalls::system();
        c.inject(calls);
        EXPECT_EQ(saveError(IniFile(path(), QChar(','), calls), closingSettings()),
                  c.replaced ? "The settings file " + path().toStdString() +
                                   " was written, but the system could not confirm it is on disk"
                             : unableToWrite(path()))
            << c.name;
        EXPECT_TRUE(fileBytes(path()) == (c.replaced ? after : before)) << c.name;
        EXPECT_EQ(filesInFolder(), QStringList{"velimora.INI"}) << c.name;

        EXPECT_EQ(saveError(IniFile(path(), QChar(',')), closingSettings()), "") << c.name;
        EXPECT_TRUE(fileBytes(path()) == after) << c.name;
    }
}

// A close that changes nothing leaves the file as it is, not replaced by a copy of itself (no
// sync, no rename, the same inode); a folder that refuses new files still refuses that save.
TEST_F(IniFileTest, ASaveThatChangesNothingLeavesTheFileInPlace) {
    const std::string saved = savedInto(handKeptFile(), closingSettings());
    writeBytes(path(), saved);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &before), 0);

    auto calls = std::make_shared<std::vector<std::string>>();
    FileCalls counted = FileCalls::system();
    counted.syncFile = [calls](int fd) { return calls->push_back("sync"), ::fsync(fd); };
    counted.renameAt = [calls](int folder, const char* from, const char* to) {
        calls->push_back("rename");
        return ::renameat(folder, from, folder, to);
    };
    counted.syncFolder = [calls](int folder) {
        return calls->push_back("sync folder"), ::fsync(folder);
    };
    EXPECT_EQ(saveError(IniFile(path(), QChar(','), counted), closingSettings()), "");
    EXPECT_EQ(*calls, std::vector<std::string>{});
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(fileBytes(path()) == saved);
    EXPECT_EQ(filesInFolder(), QStringList{"velimora.INI"});

    FileCalls refusing = FileCalls::system();
    refusing.openAt = [](int, const char*, int, mode_t) { return int(failWith(EACCES)); };
    EXPECT_EQ(saveError(IniFile(path(), QChar(','), refusing), closingSettings()),
              unableToWrite(path()));
    EXPECT_TRUE(fileBytes(path()) == saved);
}

// Writes cut short or interrupted go on where they stopped; a filesystem that cannot sync at all
// does not stop the save.
TEST_F(IniFileTest, ShortAndInterruptedWritesStillWriteTheWholeFile) {
    const std::string before = handKeptFile();
    writeBytes(path(), before);
    FileCalls calls = FileCalls::system();
    calls.write = [calls = std::make_shared<int>(0)](int fd, const void* data, std::size_t size) {
        return (*calls)++ % 2 ? failWith(EINTR) : ::write(fd, data, std::min<std::size_t>(size, 7));
    };
    calls.syncFile = [](int) { return int(failWith(EINVAL)); };
    calls.syncFolder = [](int) { return int(failWith(EINVAL)); };
    EXPECT_EQ(saveError(IniFile(path(), QChar(','), calls), closingSettings()), "");
    EXPECT_TRUE(fileBytes(path()) == savedInto(before, closingSettings()));
    EXPECT_EQ(filesInFolder(), QStringList{"velimora.INI"});
}

// A real full disk, on a small tmpfs: with no byte free, and with 4 KiB free, where the temporary
// file's first write goes through and a later one fails. Once space is freed, the save goes
// through.
TEST(FullDisk, ASaveLeavesTheFileAsItWasAndTheNextOneGoesThrough) {
    SmallFilesystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.filePath("velimora.INI");
    const QDir folder(QFileInfo(path).absolutePath());
    auto files = [&] {
        return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const std::string before = handKeptFile();
    for (const off_t leftFree : {0, 4096}) {
        writeBytes(path, before);
        ASSERT_TRUE(disk.fill(leftFree));
        EXPECT_EQ(saveError(IniFile(path, QChar(',')), closingSettings()), unableToWrite(path))
            << leftFree << " bytes free";
        EXPECT_TRUE(fileBytes(path) == before) << leftFree << " bytes free";
        EXPECT_EQ(files(), (QStringList{".filler", "velimora.INI"}));
        disk.freeSpace();
        EXPECT_EQ(saveError(IniFile(path, QChar(',')), closingSettings()), "");
        EXPECT_TRUE(fileBytes(path) == savedInto(before, closingSettings()));
    }

    // A first save on a full disk leaves no file at all.
    QFile::remove(path);
    ASSERT_TRUE(disk.fill());
    EXPECT_EQ(saveError(IniFile(path, QChar(',')), closingSettings()), unableToWrite(path));
    EXPECT_EQ(files(), QStringList{".filler"});
}

// Only a regular file named by the pattern of our own temporary files is taken for one.
TEST_F(IniFileTest, ASaveRemovesTheTemporaryFilesOfKilledSavesAndNothingElse) {
    writeBytes(path(), "[Form]\r\nTop=1\r\n");
    QStringList kept = {
        ".velimora.INI.saving-", ".velimora.INI.saving-12x", ".velimora.INI.saving-123456789012",
        "velimora.INI.saving-7", ".other.INI.saving-7",      "velimora.INI.Ab12Cd"};
    for (const QString& name : kept)
        writeBytes(path(name), "another program's");
    QDir(m_dir.path()).mkdir(".velimora.INI.saving-8");
    writeBytes(path(".velimora.INI.saving-7"), "[Form]\r\nTo");
    writeBytes(path(".velimora.INI.saving-4242"), "");

    IniFile(path()).writeInteger("Form", "Top", 2);
    kept << ".velimora.INI.saving-8"
         << "velimora.INI";
    QStringList found = filesInFolder();
    kept.sort();
    found.sort();
    EXPECT_EQ(found, kept);
    EXPECT_EQ(fileBytes(path()), "[Form]\r\nTop=2\r\n");
}

// Two programs closing at once: the second save waits for the first and reads what it wrote, so
// nothing the first wrote is lost.
TEST_F(IniFileTest, SavesInOneFolderTakeTurns) {
    writeBytes(path(), "[Form]\r\nTop=1\r\n");
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        char c;
        if (::getppid() != parent || ::read(go[0], &c, 1) != 1)
            ::_exit(1);
        ::_exit(saveError(IniFile(path(), QChar(',')), closingSettings()).empty() ? 0 : 1);
    }
    {
        // The other program's save, under way while the child starts its own.
        const int folder =
            ::open(QFile::encodeName(m_dir.path()).constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_EQ(::flock(folder, LOCK_EX), 0);
        ASSERT_EQ(::write(go[1], "g", 1), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(fileBytes(path()), "[Form]\r\nTop=1\r\n");
        writeBytes(path(), "[Other]\r\nKept=1\r\n");
        ::close(folder);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fileBytes(path()) == savedInto("[Other]\r\nKept=1\r\n", closingSettings()));
    ::close(go[0]);
    ::close(go[1]);
}

// Another program holds the folder's lock past the wait: nothing is saved, the error says why;
// once the lock is free, the next save goes through.
TEST_F(IniFileTest, ASaveNeverGoesAheadWithoutTheLock) {
    const std::string before = handKeptFile();
    writeBytes(path(), before);
    const int folder = ::open(QFile::encodeName(m_dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    EXPECT_EQ(saveError(IniFile(path(), QChar(',')), closingSettings()),
              "refused: " + unableToWrite(path()) +
                  ": another program has kept its folder locked for more than 2 seconds");
    EXPECT_TRUE(fileBytes(path()) == before);
    EXPECT_EQ(filesInFolder(), QStringList{"velimora.INI"});
    ::close(folder);
    EXPECT_EQ(saveError(IniFile(path(), QChar(',')), closingSettings()), "");
    EXPECT_TRUE(fileBytes(path()) == savedInto(before, closingSettings()));
}

// A save whose folder sync failed has its file in place: the next save syncs the folder again,
// even when it changes nothing, until a sync goes through; after that, a save that changes
// nothing syncs nothing again.
TEST_F(IniFileTest, AFolderSyncThatFailedIsTriedAgainByTheNextSave) {
    writeBytes(path(), handKeptFile());
    auto syncs = std::make_shared<std::vector<int>>(); // each sync's result
    auto failing = std::make_shared<bool>(true);
    FileCalls calls = FileCalls::system();
    calls.syncFolder = [syncs, failing](int folder) {
        const int result = *failing ? int(failWith(EIO)) : ::fsync(folder);
        syncs->push_back(result);
        return result;
    };
    const std::string unconfirmed = "The settings file " + path().toStdString() +
                                    " was written, but the system could not confirm it is on disk";
    EXPECT_EQ(saveError(IniFile(path(), QChar(','), calls), closingSettings()), unconfirmed);
    EXPECT_TRUE(fileBytes(path()) == savedInto(handKeptFile(), closingSettings()));
    EXPECT_EQ(saveError(IniFile(path(), QChar(','), calls), closingSettings()), unconfirmed);
    *failing = false;
    EXPECT_EQ(saveError(IniFile(path(), QChar(','), calls), closingSettings()), "");
    EXPECT_EQ(saveError(IniFile(path(), QChar(','), calls), closingSettings()), "");
    EXPECT_EQ(*syncs, (std::vector<int>{-1, -1, 0}));
    EXPECT_EQ(filesInFolder(), QStringList{"velimora.INI"});
}

// The last byte of a UTF-16 file of odd length is no character: the save keeps it at the end,
// where no read sees it, and writes the rest as it would the file without it.
TEST_F(IniFileTest, AnOddLengthUtf16FileIsSavedWithItsLastByte) {
    const std::string even = "\xFF\xFE[\0F\0o\0r\0m\0]\0\r\0\n\0T\0o\0p\0=\0005\0\r\0\n\0"s;
    writeBytes(path(), even + "A");
    IniFile ini(path(), QChar(','));
    EXPECT_EQ(ini.readInteger("Form", "Top", 10), 5);
    writeStoredSettings(ini, closingSettings());
    EXPECT_TRUE(fileBytes(path()) == savedInto(even, closingSettings()) + "A");
    EXPECT_EQ(load(ini), closingSettings());
}

TEST(SystemLocale, DecimalSeparatorFollowsTheNumericLocale) {
    // ctest runs this under all three locales.
    const std::map<std::string, char> separators = {
        {"C", '.'}, {"en_US.UTF-8", '.'}, {"it_IT.UTF-8", ','}};
    const char* locale = std::getenv("LC_ALL");
    if (!locale || !separators.contains(locale))
        GTEST_SKIP() << "needs LC_ALL set to C, en_US.UTF-8 or it_IT.UTF-8";
    const char separator = separators.at(locale);
    EXPECT_EQ(systemDecimalSeparator(), QChar(separator));

    QTemporaryDir dir;
    IniFile ini(dir.filePath("velimora.INI"));
    ini.writeFloat("Components", "Olio", 2.5);
    EXPECT_EQ(fileBytes(dir.filePath("velimora.INI")),
              std::string("[Components]\r\nOlio=2") + separator + "5\r\n");
    EXPECT_EQ(ini.readFloat("Components", "Olio", 0), 2.5);
}
