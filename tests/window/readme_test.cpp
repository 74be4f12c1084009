// readme.txt as the window writes and opens it: a file of the user's left
// alone, a folder that cannot be written or named, the menu start's own
// folder, and the program itself started as a user starts it.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "window/form1.hpp"
#include "window/readme.hpp"
#include "window_test.hpp"

using namespace velkish;

namespace {

// The first line of the program's readme, without its line end.
QByteArray banner() { return contents(QFINDTESTDATA("expected_readme.txt")).split('\r').value(0); }

// Folders that a test makes one inside the other from the current
// directory, by their native names, entering each as it is made. At the end
// they are removed with the readme the program wrote into them, through
// handles, as their path may be too long to name.
class NativeFolders {
public:
    NativeFolders() : start_(::open(".", O_RDONLY | O_DIRECTORY)) {}
    NativeFolders(const NativeFolders&) = delete;
    NativeFolders& operator=(const NativeFolders&) = delete;
    ~NativeFolders() {
        if (acting_) ::seteuid(0);
        for (std::size_t i = made_.size(); i-- > 0;) {
            ::fchmod(made_[i].fd, 0700);
            ::unlinkat(made_[i].fd, "readme.txt", 0);
            ::unlinkat(i == 0 ? start_ : made_[i - 1].fd, made_[i].name.c_str(), AT_REMOVEDIR);
            ::close(made_[i].fd);
        }
        ::close(start_);
    }

    bool enter(const std::string& name) {
        const int parent = made_.empty() ? start_ : made_.back().fd;
        if (::mkdirat(parent, name.c_str(), 0700) != 0) return false;
        const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) {
            ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
            return false;
        }
        made_.push_back({name, fd});
        return ::fchdir(fd) == 0;
    }
    int last() const { return made_.back().fd; }

    // Root reads every folder: to meet one it may not read, the test acts
    // as another user, who owns the last folder, until the end.
    bool act_as_other_user() {
        constexpr uid_t nobody = 65534;
        if (::geteuid() != 0) return true;
        if (::fchown(last(), nobody, nobody) != 0 || ::seteuid(nobody) != 0) return false;
        acting_ = true;
        return true;
    }

private:
    struct Made {
        std::string name;
        int fd;
    };
    int start_;
    std::vector<Made> made_;
    bool acting_ = false;
};

}  // namespace

class ReadmeTest : public WindowTest {
    Q_OBJECT

private slots:
    // Every test starts in an empty current directory.
    void init() { enter_empty_directory(); }
    void cleanup() { close_window(); }

    // A readme.txt that the program did not write is never replaced: start-up
    // leaves it without a word, a picture click says so and opens nothing.
    void aReadmeOfTheUsersIsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("the user's text") << "text";
        QTest::newRow("an empty file") << "empty";
        QTest::newRow("the banner, but not first") << "late banner";
        QTest::newRow("the banner ended by LF") << "LF banner";
        QTest::newRow("a link to the program's readme") << "link";
        QTest::newRow("a link to nothing") << "dangling link";
        QTest::newRow("a folder") << "folder";
    }

    void aReadmeOfTheUsersIsLeftAlone() {
        QFETCH(QString, kind);
        const QByteArray users = kind == "text"          ? QByteArray("my own notes\n")
                                 : kind == "late banner" ? "notes\r\n" + banner() + "\r\n"
                                 : kind == "LF banner"   ? banner() + "\nnotes\n"
                                                         : QByteArray();
        if (kind == "folder") {
            QVERIFY(QDir().mkdir("readme.txt"));
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link("nothing.txt", "readme.txt"));
        } else if (kind == "link") {
            QFile target("own.txt");
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write(banner() + "\r\n");
            target.close();
            QVERIFY(QFile::link("own.txt", "readme.txt"));
        } else {
            QFile file("readme.txt");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(users);
            file.close();
        }
        const auto unchanged = [&] {
            if (kind == "folder") return QFileInfo("readme.txt").isDir();
            if (kind == "link")
                return QFileInfo("readme.txt").isSymLink() && contents("own.txt") == banner() + "\r\n";
            if (kind == "dangling link")
                return QFileInfo("readme.txt").isSymLink() && !QFileInfo::exists("nothing.txt");
            return contents("readme.txt") == users;
        };
        Form1& f = open();
        QVERIFY(unchanged());
        QVERIFY(fake_.messages.isEmpty());
        QTest::mouseClick(f.image[0], Qt::LeftButton);
        QVERIFY(unchanged());
        QCOMPARE(fake_.messages, QStringList{dir_->filePath("readme.txt") +
                                             " is not this program's readme file, so it was left as it is."});
        QVERIFY(fake_.opened.isEmpty());
    }

    // A file of the user's moved onto readme.txt between the look and the
    // swap gets its name back; where a second file has taken the name
    // meanwhile, that one is kept under a name of its own, which the picture
    // click gives.
    void aFileKeptUnderAnotherNameIsNamed() {
        class MovedInAtEachSwap : public FileCalls {
            int before(Call call) override {
                if (call == Call::exchange)
                    ::rename(++swaps == 1 ? "first.txt" : "second.txt", "readme.txt");
                return 0;
            }
            int swaps = 0;
        } calls;
        for (const char* name : {"first.txt", "second.txt"}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(name) + " of the user's\n");
        }
        fake_ = FakeDesktop{};
        Desktop desktop = fake_.desktop();
        desktop.files = &calls;
        form_ = std::make_unique<Form1>(desktop);
        QTest::mouseClick(form_->image[0], Qt::LeftButton);
        const QStringList hidden = QDir().entryList({".readme.txt.*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(contents("readme.txt"), "first.txt of the user's\n");
        QCOMPARE(contents(hidden[0]), "second.txt of the user's\n");
        QCOMPARE(fake_.messages,
                 QStringList{dir_->filePath("readme.txt") +
                             " is not this program's readme file, so it was left as it is. A file "
                             "that came to stand there while the readme was written was kept as " +
                             dir_->filePath(hidden[0]) + "."});
        QVERIFY(fake_.opened.isEmpty());
    }

    // Where readme.txt cannot be written, start-up goes on without a word and
    // a picture click says what went wrong; nothing is opened. As root too.
    void unwritableReadmeNeverStopsTheProgram() {
        QFile plain("plain");
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const ReadmeResult under_a_file = write_readme("plain/folder");
        QCOMPARE(under_a_file.outcome, ReadmeResult::failed);
        QCOMPARE(QString::fromStdString(under_a_file.error), QString::fromLocal8Bit(std::strerror(ENOTDIR)));

        // A current directory that no longer exists.
        QVERIFY(QDir().mkdir("gone"));
        QVERIFY(QDir::setCurrent("gone"));
        QVERIFY(QDir().rmdir(dir_->filePath("gone")));
        Form1& f = open();
        QVERIFY(f.isVisible());
        QVERIFY(fake_.messages.isEmpty());
        QTest::mouseClick(f.image[1], Qt::LeftButton);
        QCOMPARE(fake_.messages, QStringList{"readme.txt could not be written: " +
                                             QString::fromLocal8Bit(std::strerror(ENOENT))});
        QVERIFY(fake_.opened.isEmpty());
    }

    // The opener gets the readme's address from the folder's name byte for
    // byte, whatever its encoding. Where the folder cannot be named (its path
    // is longer than the system names at once, under a folder that may be
    // passed but not read), the readme is written but not opened, and the
    // click says so.
    void theOpenerGetsTheReadmesAddress_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("address");  // below the test's directory
        QTest::addColumn<QString>("message");
        QTest::newRow("a name that is not UTF-8")
            << "not UTF-8" << QByteArray("/caf%E9%20%FF/readme.txt") << QString();
        QTest::newRow("a path that cannot be named")
            << "unnamed" << QByteArray() << "readme.txt could not be opened.";
    }

    void theOpenerGetsTheReadmesAddress() {
        QFETCH(QString, folder);
        QFETCH(QByteArray, address);
        QFETCH(QString, message);
        NativeFolders folders;
        if (folder == "unnamed") {
            QVERIFY(folders.enter("other") && folders.act_as_other_user());
            QVERIFY(folders.enter("locked"));
            const int locked = folders.last();
            for (int depth = 0; depth < 20; ++depth) QVERIFY(folders.enter(std::string(250, 'n')));
            QCOMPARE(::fchmod(locked, 0311), 0);
        } else {
            QVERIFY(folders.enter("caf\xe9 \xff"));
        }
        Form1& f = open();
        QCOMPARE(::access("readme.txt", R_OK), 0);
        QCOMPARE(::unlink("readme.txt"), 0);
        QTest::mouseClick(f.image[0], Qt::LeftButton);
        QCOMPARE(::access("readme.txt", R_OK), 0);
        QCOMPARE(fake_.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QStringList opened;
        if (!address.isEmpty())
            opened << QUrl::fromEncoded("file://" + QFile::encodeName(dir_->path()) + address).toString();
        QCOMPARE(fake_.opened, opened);
    }

    // A start from the desktop menu runs in the program's own folder under
    // the user's data folder, made when missing, and keeps readme.txt there.
    // Where that folder cannot be used, readme.txt is written nowhere, and a
    // picture click says why.
    void menuStartKeepsTheReadmeInItsOwnFolder_data() {
        QTest::addColumn<QString>("xdg");   // XDG_DATA_HOME, "unset" for none
        QTest::addColumn<QString>("home");  // HOME, "unset" for none
        QTest::addColumn<QString>("file");  // a file that the test puts in the way
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");  // "@" for the test's directory
        QTest::newRow("XDG_DATA_HOME") << "/xdg/data" << "/home" << "" << "/xdg/data/velkish" << "";
        QTest::newRow("XDG_DATA_HOME relative")
            << "xdg" << "/home" << "" << "/home/.local/share/velkish" << "";
        QTest::newRow("XDG_DATA_HOME a file")
            << "/xdg" << "/home" << "/xdg" << ""
            << "readme.txt could not be written: the data folder @/xdg/velkish could not be "
               "used: Not a directory";
        QTest::newRow("the program's folder a file")
            << "/xdg" << "/home" << "/xdg/velkish" << ""
            << "readme.txt could not be written: the data folder @/xdg/velkish could not be "
               "used: Not a directory";
        QTest::newRow("no data folder named")
            << "unset" << "unset" << "" << ""
            << "readme.txt could not be written: there is no data folder, as neither "
               "XDG_DATA_HOME nor HOME names one";
    }

    void menuStartKeepsTheReadmeInItsOwnFolder() {
        QFETCH(QString, xdg);
        QFETCH(QString, home);
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        const QString root = dir_->path();
        if (!file.isEmpty()) {
            QVERIFY(QDir(root).mkpath(QFileInfo(root + file).path()));
            QFile in_the_way(root + file);
            QVERIFY(in_the_way.open(QIODevice::WriteOnly));
        }
        const auto set = [&](const char* name, const QString& value) {
            if (value == "unset")
                qunsetenv(name);
            else
                qputenv(name, QFile::encodeName(value.startsWith('/') ? root + value : value));
        };
        const QByteArray old_home = qgetenv("HOME"), old_xdg = qgetenv("XDG_DATA_HOME");
        const bool had_xdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        set("HOME", home);
        set("XDG_DATA_HOME", xdg);
        const std::string unusable = enter_data_folder();
        qputenv("HOME", old_home);
        if (had_xdg)
            qputenv("XDG_DATA_HOME", old_xdg);
        else
            qunsetenv("XDG_DATA_HOME");
        const QString now = QDir::currentPath();
        Form1& f = open(unusable);
        QCOMPARE(now, folder.isEmpty() ? root : root + folder);
        QCOMPARE(QFile::exists(now + "/readme.txt"), !folder.isEmpty());
        QTest::mouseClick(f.image[0], Qt::LeftButton);
        QCOMPARE(fake_.messages,
                 message.isEmpty() ? QStringList() : QStringList{message.replace('@', root)});
        QCOMPARE(QFile::exists(now + "/readme.txt"), !folder.isEmpty());
    }

    // The program itself, started as the desktop entry starts it and as from
    // a terminal, writes readme.txt where it runs and nowhere else.
    void theProgramWritesItsReadmeWhereItRuns_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("written");  // folders under the test's directory
        QTest::addColumn<QString>("untouched");
        QTest::newRow("--in-data-folder") << QStringList{"--in-data-folder"}
                                          << "home/.local/share/velkish" << "start";
        QTest::newRow("no option") << QStringList{} << "start" << "home/.local/share/velkish";
    }

    void theProgramWritesItsReadmeWhereItRuns() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, written);
        QFETCH(QString, untouched);
        const QDir root(dir_->path());
        QVERIFY(root.mkpath("start") && root.mkpath("home"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", root.filePath("home"));
        environment.remove("XDG_DATA_HOME");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(root.filePath("start"));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(VELKISH_PROGRAM, arguments);
        const auto stop = qScopeGuard([&] {
            program.kill();
            program.waitForFinished();
        });
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(root.filePath(written + "/readme.txt")) ||
                                     program.state() == QProcess::NotRunning,
                                 10000);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(contents(root.filePath(written + "/readme.txt")),
                 contents(QFINDTESTDATA("expected_readme.txt")));
        QVERIFY(!QFileInfo::exists(root.filePath(untouched + "/readme.txt")));
    }
};

QTEST_MAIN(ReadmeTest)
#include "readme_test.moc"
