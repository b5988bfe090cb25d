// Who owns the settings file, who may write it and where its links lead: each case is laid out by
// root and saved by another user (or by root, where root saves), in a forked child that takes that
// user's ids, as a user would run the program. Without root, only the cases one user can lay out
// run, as the user running the test; the others are skipped with a message.
#include "FileReplacement.h"
#include "IniFile.h"
#include "StoredSettings.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <map>
#include <memory>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using velimora::testing::fileBytes;
using velimora::testing::writeBytes;

using namespace velimora;

namespace {

// The ids of the case: the user who runs the program, another user, and a group both are in.
struct Ids {
    uid_t user;
    gid_t userGroup;
    uid_t other;
    gid_t otherGroup;
    gid_t shared;
};

// As root, fixed ids that need no entry in the user database. Otherwise the process's own ids,
// with zeros for the rest, which only cases marked needsRoot look at.
Ids testIds() {
    if (::geteuid() == 0)
        return {4242, 4242, 4243, 4243, 4244};
    return {::geteuid(), ::getegid(), 0, 0, 0};
}

// An id without an entry gives "user 4243", the form the error messages are expected to use too.
// The entry lies in storage that a later lookup may overwrite, so the name is copied out at once.
QString nameOfUser(uid_t user) {
    const passwd* entry = ::getpwuid(user);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString("user %1").arg(user);
}

QString nameOfGroup(gid_t group) {
    // The word struct is needed here, because the parameter named group hides the type.
    const struct group* entry = ::getgrgid(group);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString("group %1").arg(group);
}

// The result is usually a temporary, so its constData() may be used only within the same full
// expression, as the system calls below do.
QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// The folders of a case, laid out afresh: the program's folder with its settings file, both the
// user's, and a private folder of the user's with a file in it that no one else may read.
class Layout {
public:
    // QTemporaryDir makes its folder for its owner alone; mode 0755 lets the child, once it has
    // taken other ids, reach the folders inside.
    explicit Layout(const Ids& ids) : ids(ids) {
        ::chmod(encoded(m_dir.path()).constData(), 0755);
        folder(program(), ids.user, ids.userGroup, 0755);
        file(settings(), before(), ids.user, ids.userGroup, 0644);
        folder(privateFolder(), ids.user, ids.userGroup, 0700);
        file(secret(), "secret\n", ids.user, ids.userGroup, 0600);
    }

    // Top=5 is the mark of an untouched file, against the 40 that a save writes. The comment line
    // shows whether a save keeps text that is not its own.
    static std::string before() { return "; kept by hand\r\n[Form]\r\nTop=5\r\n"; }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString program() const { return path("program"); }
    QString settings() const { return path("program/velimora.INI"); }
    QString privateFolder() const { return path("private"); }
    QString secret() const { return path("private/secret.INI"); }

    void folder(const QString& at, uid_t owner, gid_t group, mode_t mode) const {
        QDir().mkpath(at);
        own(at, owner, group, mode);
    }
    void file(const QString& at, const std::string& bytes, uid_t owner, gid_t group,
              mode_t mode) const {
        writeBytes(at, bytes);
        own(at, owner, group, mode);
    }
    // The mode is set last, since a change of owner can clear set-id bits, and by chmod, which no
    // umask narrows. Both calls follow links, so a link itself gets its owner in linkSettings.
    void own(const QString& at, uid_t owner, gid_t group, mode_t mode) const {
        EXPECT_EQ(::chown(encoded(at).constData(), owner, group), 0) << at.toStdString();
        EXPECT_EQ(::chmod(encoded(at).constData(), mode), 0) << at.toStdString();
    }
    // The settings file replaced by a link to `target`, owned by `owner`.
    void linkSettings(const QString& target, uid_t owner) const {
        // symlink refuses a name that is already taken, so the file laid out by the constructor
        // has to go first.
        QFile::remove(settings());
        EXPECT_EQ(::symlink(encoded(target).constData(), encoded(settings()).constData()), 0);
        // lchown changes the link and not the file it leads to; a group of -1 leaves the group
        // alone.
        EXPECT_EQ(::lchown(encoded(settings()).constData(), owner, static_cast<gid_t>(-1)), 0);
    }

    // Who owns `at`, its group and its permissions, as "4242:4244 660".
    static QString owners(const QString& at) {
        // lstat describes a link itself, not its target. The mask 07777 drops the file type and
        // keeps the permissions with the set-id and sticky bits.
        struct stat info {};
        if (::lstat(encoded(at).constData(), &info) != 0)
            return "missing";
        return QString("%1:%2 %3")
            .arg(info.st_uid)
            .arg(info.st_gid)
            .arg(info.st_mode & 07777, 3, 8, QChar('0'));
    }
    // Must build the same text as the overload above, because the two are compared as strings:
    // 0660 gives "660" and 02775 gives "2775", as 3 is only the least width.
    static QString owners(uid_t owner, gid_t group, mode_t mode) {
        return QString("%1:%2 %3").arg(owner).arg(group).arg(mode, 3, 8, QChar('0'));
    }

    // Every file in the three folders, temporary files included.
    QStringList files() const {
        // Hidden brings in names that start with a dot, and System brings in links that lead
        // nowhere. A folder that does not exist adds nothing.
        QStringList found;
        for (const QString& folder : {program(), privateFolder(), path("shared")})
            for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                              QDir::System | QDir::NoDotAndDotDot))
                found << QDir(m_dir.path()).relativeFilePath(folder + '/' + name);
        return found;
    }

    // Kept here so that the functions of a case can name owners from the layout alone.
    const Ids ids;

private:
    // Deletes the folder with its contents on destruction, so a case finds nothing left over from
    // the one before.
    QTemporaryDir m_dir;
};

StoredSettings closingSettings() {
    StoredSettings s;
    // 40 differs from the 5 of the old file and from the -1 of a missing entry, so one read of Top
    // tells the three outcomes apart.
    s.top = 40;
    s.height = 640;
    s.width = 853;
    return s;
}

// The bytes a successful save must leave, made in memory from the same old text and settings. The
// comma has to match the separator saveError passes.
std::string after() {
    IniText text(Layout::before(), ',');
    writeStoredSettings(text, closingSettings());
    return text.bytes();
}

// The message of the error a save throws, empty when there is none.
std::string saveError(const QString& path, const FileCalls& calls = FileCalls::system()) {
    try {
        IniFile ini(path, QChar(','), calls);
        writeStoredSettings(ini, closingSettings());
    } catch (const IniWriteError& e) {
        // Only the text is kept, because it has to travel through a pipe from the child to the
        // parent.
        return e.what();
    }
    return {};
}

// Stands in for a system call that failed: the caller sees -1 and finds the reason in errno.
int failWith(int error) {
    errno = error;
    return -1;
}

enum class Saver { User, Root };

// One row of the table, filled by position, so a row that sets umask must give holdLock as well.
// An empty `lay` keeps the standard layout and an empty `owners` skips that check, but `report`
// and `written` are called for each case that runs and must be set.
struct Case {
    const char* name;
    Saver saver;
    bool needsRoot; // two users' files, or root's
    // Runs in the test process, before the child exists, so under root it can lay out files for
    // several owners. `save` runs in the child, under the saver's ids.
    std::function<void(const Layout&)> lay;
    // What the saving process does, and what it reports; by default one save, its error.
    std::function<std::string(const Layout&)> save;
    // The report expected; the file that holds the new bytes, empty when none may have changed.
    std::function<std::string(const Layout&)> report;
    std::function<QString(const Layout&)> written;
    // What the files' owners, groups and permissions must be afterwards, by file.
    std::function<std::map<QString, QString>(const Layout&)> owners;
    // Entry "Form"/"Top" as a read by the same user then gives: -1 when the file reads as defaults.
    int loadedTop;
    bool holdLock = false;
    mode_t umask = 022;
};

std::string unableToWrite(const QString& path) {
    return "Unable to write to " + path.toStdString();
}

// Expected both where the target exists and where it does not, so the link's owner has to be
// judged before its target is looked for.
std::string otherUsersLink(const Layout& l) {
    return unableToWrite(l.settings()) + ": the link " + l.settings().toStdString() +
           " belongs to another user (" + nameOfUser(l.ids.other).toStdString() +
           "), and only links that belong to you or to root are followed";
}

// One save in which `inject` swaps some of the calls; those it leaves alone are the system's own.
std::string withCalls(const Layout& l, const std::function<void(FileCalls&)>& inject) {
    FileCalls calls = FileCalls::system();
    inject(calls);
    return saveError(l.settings(), calls);
}

std::vector<Case> cases() {
    // The helpers are captured by copy, because the rows are returned and outlive the locals of
    // this function. Paths and ids are known only once a layout exists, so the helpers take it as
    // an argument when they run.
    auto user = [](const Layout& l, mode_t mode) {
        return Layout::owners(l.ids.user, l.ids.userGroup, mode);
    };
    auto none = [](const Layout&) { return std::string(); };
    auto settingsWritten = [](const Layout& l) { return l.settings(); };
    auto nothingWritten = [](const Layout&) { return QString(); };
    auto secretKept = [user](const Layout& l) {
        return std::map<QString, QString>{{l.secret(), user(l, 0600)}};
    };
    // Turns a function that gives one "owner:group mode" text into the map a row needs, with the
    // settings file as its only entry.
    auto settingsAre = [](auto make) {
        return [make](const Layout& l) {
            return std::map<QString, QString>{{l.settings(), make(l)}};
        };
    };
    return {
        {"a link of the user's to a file of the user's",
         Saver::User,
         false,
         [](const Layout& l) {
             l.file(l.path("private/real.INI"), Layout::before(), l.ids.user, l.ids.userGroup,
                    0600);
             // A relative target counts from the folder of the link: from program/ it leads to the
             // file just laid out in private/.
             l.linkSettings("../private/real.INI", l.ids.user);
         },
         {},
         none,
         [](const Layout& l) { return l.path("private/real.INI"); },
         [user](const Layout& l) {
             return std::map<QString, QString>{{l.path("private/real.INI"), user(l, 0600)}};
         },
         40},
        {"a link of root's to a file of the user's",
         Saver::User,
         true,
         [](const Layout& l) {
             l.file(l.path("private/real.INI"), Layout::before(), l.ids.user, l.ids.userGroup,
                    0600);
             // The same file as in the row above, but through an absolute link that belongs to
             // root, which the user's save must follow as well.
             l.linkSettings(l.path("private/real.INI"), 0);
         },
         {},
         none,
         [](const Layout& l) { return l.path("private/real.INI"); },
         {},
         40},
        {"another user's link to a private file of the user's",
         Saver::User,
         true,
         [](const Layout& l) { l.linkSettings(l.secret(), l.ids.other); },
         {},
         otherUsersLink,
         nothingWritten,
         secretKept,
         -1},
        {"a link of the user's to nothing",
         Saver::User,
         false,
         [](const Layout& l) { l.linkSettings(l.path("private/new.INI"), l.ids.user); },
         {},
         [](const Layout& l) {
             // Nothing may be created at the target either: the list of files taken before and
             // after the save would show private/new.INI.
             return unableToWrite(l.settings()) + ": it is a link to " +
                    l.path("private/new.INI").toStdString() + ", which does not exist";
         },
         nothingWritten,
         {},
         -1},
        {"another user's link to nothing",
         Saver::User,
         true,
         [](const Layout& l) { l.linkSettings(l.path("private/new.INI"), l.ids.other); },
         {},
         otherUsersLink,
         nothingWritten,
         {},
         -1},
        {"a read-only file of the user's",
         Saver::User,
         false,
         [](const Layout& l) { l.own(l.settings(), l.ids.user, l.ids.userGroup, 0444); },
         {},
         [](const Layout& l) { return unableToWrite(l.settings()); },
         nothingWritten,
         settingsAre([user](const Layout& l) { return user(l, 0444); }),
         5},
        {"root's file in the user's folder",
         Saver::User,
         true,
         [](const Layout& l) { l.own(l.settings(), 0, 0, 0644); },
         {},
         [](const Layout& l) { return unableToWrite(l.settings()); },
         nothingWritten,
         settingsAre([](const Layout&) { return Layout::owners(0, 0, 0644); }),
         5},
        {"root saves the user's private file",
         Saver::Root,
         true,
         [](const Layout& l) { l.own(l.settings(), l.ids.user, l.ids.userGroup, 0600); },
         {},
         none,
         settingsWritten,
         settingsAre([user](const Layout& l) { return user(l, 0600); }),
         40},
        {"the user's file in a shared group",
         Saver::User,
         true,
         [](const Layout& l) { l.own(l.settings(), l.ids.user, l.ids.shared, 0660); },
         {},
         none,
         settingsWritten,
         settingsAre(
             [](const Layout& l) { return Layout::owners(l.ids.user, l.ids.shared, 0660); }),
         40},
        {"another user's file in a shared group and folder",
         Saver::User,
         true,
         [](const Layout& l) {
             // Group write on the folder lets the saver create and rename files there. Only root
             // can give a file to another user, though, so a replacement would end up as the
             // saver's own, and the save has to stop instead.
             l.own(l.program(), 0, l.ids.shared, 02775);
             l.own(l.settings(), l.ids.other, l.ids.shared, 0660);
         },
         {},
         [](const Layout& l) {
             return unableToWrite(l.settings()) + ": its owner (" +
                    nameOfUser(l.ids.other).toStdString() + ") could not be kept";
         },
         nothingWritten,
         settingsAre(
             [](const Layout& l) { return Layout::owners(l.ids.other, l.ids.shared, 0660); }),
         5},
        {"fchown fails as root saves the user's file", Saver::Root, true,
         [](const Layout& l) { l.own(l.settings(), l.ids.user, l.ids.userGroup, 0600); },
         [](const Layout& l) {
             // A file that root creates belongs to root. When it cannot be handed to the user, the
             // old file must stay, or the user would lose a file readable by its owner alone.
             return withCalls(l, [](FileCalls& c) {
                 c.changeOwner = [](int, uid_t, gid_t) { return failWith(EPERM); };
             });
         },
         [](const Layout& l) {
             return unableToWrite(l.settings()) + ": its owner (" +
                    nameOfUser(l.ids.user).toStdString() + ") could not be kept";
         },
         nothingWritten, settingsAre([user](const Layout& l) { return user(l, 0600); }), 5},
        {"fchown of the group fails", Saver::User, true,
         [](const Layout& l) { l.own(l.settings(), l.ids.user, l.ids.shared, 0660); },
         [](const Layout& l) {
             // The program folder has no set-group-ID bit, so a new file there starts in the
             // user's own group. The owner is already right, and the message therefore names the
             // group.
             return withCalls(l, [](FileCalls& c) {
                 c.changeOwner = [](int, uid_t, gid_t) { return failWith(EPERM); };
             });
         },
         [](const Layout& l) {
             return unableToWrite(l.settings()) + ": its group (" +
                    nameOfGroup(l.ids.shared).toStdString() + ") could not be kept";
         },
         nothingWritten, settingsAre([](const Layout& l) {
             return Layout::owners(l.ids.user, l.ids.shared, 0660);
         }),
         5},
        {"fchmod fails, under a umask narrower than the file", Saver::User, false,
         [](const Layout& l) { l.own(l.settings(), l.ids.user, l.ids.userGroup, 0640); },
         [](const Layout& l) {
             // With umask 077 a file created as 0640 comes out as 0600, so only a working fchmod
             // could bring the group's read permission back.
             return withCalls(l, [](FileCalls& c) {
                 c.changeMode = [](int, mode_t) { return failWith(EPERM); };
             });
         },
         [](const Layout& l) {
             return unableToWrite(l.settings()) + ": its permissions (0640) could not be kept";
         },
         nothingWritten, settingsAre([user](const Layout& l) { return user(l, 0640); }), 5, false,
         077},
        {"fchmod fails where the file is made with its permissions", Saver::User, false,
         [](const Layout& l) { l.own(l.settings(), l.ids.user, l.ids.userGroup, 0600); },
         [](const Layout& l) {
             // Here 0600 passes through umask 022 unchanged, so a new file can have the right mode
             // from its creation and the failing call must not stop the save.
             return withCalls(l, [](FileCalls& c) {
                 c.changeMode = [](int, mode_t) { return failWith(EPERM); };
             });
         },
         none, settingsWritten, settingsAre([user](const Layout& l) { return user(l, 0600); }), 40},
        {"fchmod reports success and changes nothing", Saver::User, false,
         [](const Layout& l) { l.own(l.settings(), l.ids.user, l.ids.userGroup, 0640); },
         [](const Layout& l) {
             // A return of 0 proves nothing here: the mode is still 0600 under umask 077, so the
             // save has to look at the file's real permissions to notice.
             return withCalls(l,
                              [](FileCalls& c) { c.changeMode = [](int, mode_t) { return 0; }; });
         },
         [](const Layout& l) {
             return unableToWrite(l.settings()) + ": its permissions (0640) could not be kept";
         },
         nothingWritten, settingsAre([user](const Layout& l) { return user(l, 0640); }), 5, false,
         077},
        {"the folder's sync fails, and the next save syncs it",
         Saver::User,
         false,
         {},
         [](const Layout& l) {
             // Shared, because the function that holds the counter is copied along with FileCalls;
             // the copies must add to one number that can still be read at the end.
             auto syncs = std::make_shared<int>(0);
             FileCalls counted = FileCalls::system();
             counted.syncFolder = [syncs](int folder) { return ++*syncs, ::fsync(folder); };
             // The file is already in place when this sync fails. The second save has nothing to
             // change but must sync the folder, and the third must not, which makes one counted
             // sync. Each save builds its own IniFile, so the pending sync has to be remembered
             // outside that object.
             const std::string first = withCalls(
                 l, [](FileCalls& c) { c.syncFolder = [](int) { return failWith(EIO); }; });
             const std::string second = saveError(l.settings(), counted);
             const std::string third = saveError(l.settings(), counted);
             return first + " | " + second + " | " + third + " | " + std::to_string(*syncs) +
                    " folder sync";
         },
         [](const Layout& l) {
             // The two empty places between the bars are the second and third saves, which report
             // no error.
             return "The settings file " + l.settings().toStdString() +
                    " was written, but the system could not confirm it is on disk |  |  | 1 "
                    "folder sync";
         },
         settingsWritten,
         settingsAre([user](const Layout& l) { return user(l, 0644); }),
         40},
        {"another program holds the folder's lock",
         Saver::User,
         false,
         {},
         {},
         [](const Layout& l) {
             // The read that follows still gives 5 while the lock is held, so reading must not
             // wait for it.
             return unableToWrite(l.settings()) +
                    ": another program has kept its folder locked for more than 2 seconds";
         },
         nothingWritten,
         settingsAre([user](const Layout& l) { return user(l, 0644); }),
         5,
         true},
    };
}

// Runs `work` in a child with the saver's ids and umask; what it returns, or why it could not run.
std::string runAs(const Ids& ids, Saver saver, mode_t mask,
                  const std::function<std::string()>& work) {
    // The work runs in a forked child, so the ids and umask it takes end with it; changes to files
    // stay, but changes in memory are lost and only the text comes back through this pipe.
    int out[2];
    if (::pipe(out) != 0)
        return "no pipe";
    // Taken before the fork, so that the child can tell whether this process is still its parent.
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0)
        return "no fork";
    // This branch must end in _exit. Returning would go on with the tests in a second process, and
    // its copy of the layout would delete the folder that the parent has yet to check.
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(out[0]);
        std::string report;
        const gid_t groups[] = {ids.shared};
        // A parent that died before the prctl above sends no signal any more; the changed parent
        // id shows it, and the child leaves.
        if (::getppid() != parent)
            ::_exit(1);
        // The order matters: groups first, then the group id, then the user id, because the
        // process may no longer change its groups once it has given up root. Setting the real,
        // effective and saved ids together leaves no way back to root.
        if (saver == Saver::User && ::geteuid() == 0 &&
            (::setgroups(1, groups) != 0 ||
             ::setresgid(ids.userGroup, ids.userGroup, ids.userGroup) != 0 ||
             ::setresuid(ids.user, ids.user, ids.user) != 0))
            report = "could not take the user's ids";
        else {
            ::umask(mask);
            report = work();
        }
        // A pipe may take only part of the bytes, so the loop goes on from `done`. If a write
        // fails, exit status 1 tells the parent that the report is incomplete.
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t n = ::write(out[1], report.data() + done, report.size() - done);
            if (n <= 0)
                ::_exit(1);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(out[1]);
    std::string report;
    char buffer[4096];
    ssize_t n;
    // Ends when no write end is open any more, which is why the parent closed its own first.
    // Reading comes before waiting, since a child with a report larger than the pipe holds would
    // block forever.
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was killed or left with an error gets a prefix no case expects, so the
    // comparison fails and shows what had arrived.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child failed: " + report;
    return report;
}

} // namespace

// Takes one case at a time: lay it out, list the files, save and read back in a child, then check
// the report, the bytes, the list and the owners from this process.
TEST(FileOwnership, ASaveKeepsOwnerGroupAndPermissionsAndFollowsOnlyTrustedLinks) {
    const Ids ids = testIds();
    const bool root = ::geteuid() == 0;
    QStringList skipped;
    for (const Case& c : cases()) {
        if (c.needsRoot && !root) {
            skipped << c.name;
            continue;
        }
        SCOPED_TRACE(c.name);
        const Layout layout(ids);
        if (c.lay)
            c.lay(layout);
        // Listed after `lay`, so the links and files of the case itself do not count as new.
        const QStringList filesBefore = layout.files();
        int lock = -1;
        if (c.holdLock) {
            // flock belongs to the open file, not to the process: the child inherits this
            // descriptor, but a save that opens the folder again competes with the lock like any
            // other program.
            lock = ::open(encoded(layout.program()).constData(), O_RDONLY | O_DIRECTORY);
            ASSERT_EQ(::flock(lock, LOCK_EX), 0);
        }
        const std::string report = runAs(ids, c.saver, c.umask, [&] {
            // The save and the read share one child, so the entry is read with the rights of the
            // user who saved. -1 stands for an entry that was not found.
            std::string result = c.save ? c.save(layout) : saveError(layout.settings());
            return result + '\n' +
                   std::to_string(IniFile(layout.settings()).readInteger("Form", "Top", -1));
        });
        if (lock >= 0)
            ::close(lock);

        // For a save without an error that wrote the new file, both sides are an empty line
        // followed by 40.
        EXPECT_EQ(report, c.report(layout) + '\n' + std::to_string(c.loadedTop));
        const QString written = c.written(layout);
        if (!written.isEmpty()) {
            EXPECT_TRUE(fileBytes(written) == after());
        }
        for (const QString& file : {layout.settings(), layout.secret()}) {
            // isFile follows links, so a settings file that is a link is left out here: its bytes
            // are those of the target.
            if (file != written && QFileInfo(file).isFile() && !QFileInfo(file).isSymLink()) {
                EXPECT_TRUE(fileBytes(file) ==
                            (file == layout.secret() ? "secret\n" : Layout::before()))
                    << file.toStdString();
            }
        }
        EXPECT_EQ(layout.files(), filesBefore); // no temporary file, nothing created
        if (c.owners) {
            for (const auto& [file, expected] : c.owners(layout))
                EXPECT_EQ(Layout::owners(file), expected) << file.toStdString();
        }
    }
    // The skip comes last, after the cases that need no root have run, so their failures still
    // count.
    if (!skipped.isEmpty())
        GTEST_SKIP() << "Saving as another user needs root, to lay out files of two users and to "
                        "take another user's ids: run the test as root. Not run: "
                     << skipped.join("; ").toStdString();
}
