// The publisher of readme.txt driven call by call on each kind of file
// system: a kind stands in by failing the calls that it lacks as it fails
// them, and before each call in turn a file of the user's is moved in, the
// program's own file is taken away, or the program is killed.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "window/publish.hpp"

using namespace velkish;
using Call = FileCalls::Call;

namespace {

const std::string own_start = "OWN\r\n";
const std::string new_text = "OWN\r\nthe new text\r\n";
const std::string old_text = "OWN\r\nthe old text, longer than the new one\r\n";
const QByteArray users = "my notes\n";
const QByteArray seconds = "a second file\n";

// A kind of file system: the calls it fails, and how.
struct Kind {
    const char* name;
    std::map<Call, int> fails;
    bool unnamed;   // has files without a name
    bool swaps;     // the new file and the old can swap names
    bool in_place;  // the new file is written under its name, its last resort
};

const Kind kinds[] = {
    {"ext4, xfs, btrfs, tmpfs", {}, true, true, false},
    {"no swap (FUSE)", {{Call::exchange, EINVAL}}, true, false, false},
    {"no /proc to name an unnamed file", {{Call::link_unnamed, ENOENT}}, true, false, false},
    {"NFS: no unnamed files, no rename flags",
     {{Call::open_unnamed, EOPNOTSUPP}, {Call::exchange, EINVAL}, {Call::rename_noreplace, EINVAL}},
     false,
     false,
     false},
    {"no unnamed files, no rename flags, no links (FUSE)",
     {{Call::open_unnamed, EOPNOTSUPP},
      {Call::exchange, EINVAL},
      {Call::rename_noreplace, EINVAL},
      {Call::link, EPERM},
      {Call::link_unnamed, EPERM}},
     false,
     false,
     true},
};

const char* name_of(Call call) {
    static const char* const names[] = {
        "open_unnamed", "create", "open_read", "status", "read", "write", "flush", "set_mode",
        "close", "link_unnamed", "link", "rename", "rename_noreplace", "exchange", "unlink"};
    return names[static_cast<int>(call)];
}

// The calls as a kind answers them; `act` runs before each call with its index.
class KindCalls : public FileCalls {
public:
    explicit KindCalls(const Kind& kind) : kind_(kind) {}
    std::function<void(int, Call)> act;
    std::vector<Call> made;

protected:
    int before(Call call) override {
        if (act) act(static_cast<int>(made.size()), call);
        made.push_back(call);
        const auto fails = kind_.fails.find(call);
        return fails == kind_.fails.end() ? 0 : fails->second;
    }

private:
    const Kind& kind_;
};

QByteArray bytes(const std::string& text) { return QByteArray::fromStdString(text); }

QString names(const std::map<QString, QByteArray>& files) {
    QStringList all;
    for (const auto& file : files) all << file.first;
    return all.join(", ");
}

}  // namespace

class PublishTest : public QObject {
    Q_OBJECT

    // A new empty folder for each run.
    QString new_folder() {
        const QString folder = dir_.filePath(QString::number(++runs_));
        QDir().mkdir(folder);
        return folder;
    }

    static void put(const QString& path, const QByteArray& data, mode_t mode = 0644) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    // Every name in a folder, hidden ones too, with its contents.
    static std::map<QString, QByteArray> files_in(const QString& folder) {
        std::map<QString, QByteArray> found;
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot)) {
            QFile file(dir.filePath(name));
            found[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : "(unreadable)";
        }
        return found;
    }

    static Published publish_in(const QString& folder, KindCalls& calls) {
        return publish(QFile::encodeName(folder).toStdString(), "readme.txt", new_text, own_start,
                       calls);
    }

    // The calls of a run with nothing coming or going.
    static std::vector<Call> calls_of(const Kind& kind, bool over_own, const QString& folder) {
        if (over_own) put(folder + "/readme.txt", bytes(old_text));
        KindCalls calls(kind);
        publish_in(folder, calls);
        return calls.made;
    }

    static QString before_call(const std::vector<Call>& calls, int index) {
        return QStringLiteral("before call %1 (%2)")
            .arg(index)
            .arg(index < int(calls.size()) ? name_of(calls[index]) : "none");
    }

    static void each_kind() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("over_own");  // the program's own readme stood there
        for (int k = 0; k < int(std::size(kinds)); ++k) {
            QTest::addRow("%s, none there", kinds[k].name) << k << false;
            QTest::addRow("%s, over its own", kinds[k].name) << k << true;
        }
    }

    QTemporaryDir dir_;
    int runs_ = 0;

private slots:
    // With nothing coming or going the new text takes the name, flushed
    // before it has a name (where it is not written in place), with the mode
    // that the umask leaves, and nothing else is left.
    void writesTheNewText_data() { each_kind(); }
    void writesTheNewText() {
        QFETCH(int, kind);
        QFETCH(bool, over_own);
        const QString folder = new_folder();
        if (over_own) put(folder + "/readme.txt", bytes(old_text), 0600);
        KindCalls calls(kinds[kind]);
        const mode_t mask = ::umask(027);
        const Published result = publish_in(folder, calls);
        ::umask(mask);
        QCOMPARE(result.outcome, Published::written);
        QCOMPARE(files_in(folder), (std::map<QString, QByteArray>{{"readme.txt", bytes(new_text)}}));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(folder + "/readme.txt").constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        if (kinds[kind].in_place) return;
        const auto named = std::find_if(calls.made.begin(), calls.made.end(), [](Call c) {
            return c == Call::link_unnamed || c == Call::link || c == Call::rename_noreplace ||
                   c == Call::exchange;
        });
        QVERIFY(std::find(calls.made.begin(), named, Call::flush) != named);
    }

    // A file of the user's moved onto readme.txt before any one call is
    // never lost: it stands at readme.txt afterwards, with its mode, and
    // nothing else is left. Nor is a second one that takes the name, where
    // it is free, before a later call: one of the two may then be kept under
    // the name that the result gives, and only there.
    void aFileOfTheUsersIsNeverLost_data() { each_kind(); }
    void aFileOfTheUsersIsNeverLost() {
        QFETCH(int, kind);
        QFETCH(bool, over_own);
        const std::vector<Call> clean = calls_of(kinds[kind], over_own, new_folder());
        const int count = int(clean.size());
        for (int first = 0; first <= count; ++first) {
            for (int second = first; second <= count + 1; ++second) {
                const QString folder = new_folder();
                const QByteArray notes = QFile::encodeName(folder + "/notes.txt");
                const QByteArray other = QFile::encodeName(folder + "/other.txt");
                const QByteArray readme = QFile::encodeName(folder + "/readme.txt");
                if (over_own) put(folder + "/readme.txt", bytes(old_text));
                put(folder + "/notes.txt", users, 0640);
                const bool two = second <= count;
                if (two) put(folder + "/other.txt", seconds);
                KindCalls calls(kinds[kind]);
                calls.act = [&](int index, Call) {
                    if (index == first) ::rename(notes, readme);  // as mv moves it
                    if (index == second)
                        ::renameat2(AT_FDCWD, other, AT_FDCWD, readme, RENAME_NOREPLACE);
                };
                const Published result = publish_in(folder, calls);
                const QString at = QStringLiteral("%1, %2, then %3")
                                       .arg(QString::fromLatin1(kinds[kind].name),
                                            before_call(calls.made, first),
                                            before_call(calls.made, second));
                QVERIFY2(result.outcome != Published::failed, qPrintable(at + result.error.c_str()));
                const std::map<QString, QByteArray> files = files_in(folder);
                const QString kept = QString::fromStdString(result.kept_as);
                if (!two) {
                    using Files = std::map<QString, QByteArray>;
                    const bool moved = !QFile::exists(notes);
                    const Files expected = moved ? Files{{"readme.txt", users}}
                                                 : Files{{"notes.txt", users},
                                                         {"readme.txt", bytes(new_text)}};
                    QVERIFY2(files == expected, qPrintable(at));
                    QVERIFY2(kept.isEmpty(), qPrintable(at));
                }
                // Each file of the user's is somewhere, with its mode; nothing
                // else is left, and a name is kept only where the result says so.
                QString where_users;
                int seconds_found = 0;
                for (const auto& [name, data] : files) {
                    if (data == users) where_users = name;
                    seconds_found += data == seconds;
                    QVERIFY2(name == "readme.txt" || name == "notes.txt" || name == "other.txt" ||
                                 (name == kept && (data == users || data == seconds)),
                             qPrintable(at + ": " + name));
                }
                QVERIFY2(!where_users.isEmpty() && seconds_found == int(two), qPrintable(at));
                if (!kept.isEmpty()) QVERIFY2(files.count("readme.txt"), qPrintable(at));
                struct stat info {};
                ::stat(QFile::encodeName(folder + "/" + where_users).constData(), &info);
                QVERIFY2((info.st_mode & 07777) == 0640, qPrintable(at));
            }
        }
    }

    // The program's own readme taken away before any one call is a missing
    // one: the new text is written, never taken for a file of the user's.
    void itsOwnFileTakenAwayIsMissing_data() {
        QTest::addColumn<int>("kind");
        for (int k = 0; k < int(std::size(kinds)); ++k) QTest::addRow("%s", kinds[k].name) << k;
    }
    void itsOwnFileTakenAwayIsMissing() {
        QFETCH(int, kind);
        const std::vector<Call> clean = calls_of(kinds[kind], true, new_folder());
        for (int at = 0; at < int(clean.size()); ++at) {
            const QString folder = new_folder();
            put(folder + "/readme.txt", bytes(old_text));
            const QByteArray readme = QFile::encodeName(folder + "/readme.txt");
            const QByteArray away = QFile::encodeName(folder + ".away");
            KindCalls calls(kinds[kind]);
            calls.act = [&](int index, Call) {
                if (index == at) ::rename(readme, away);
            };
            const Published result = publish_in(folder, calls);
            const QString where = before_call(clean, at);
            QVERIFY2(result.outcome == Published::written, qPrintable(where + result.error.c_str()));
            std::map<QString, QByteArray> files = files_in(folder);
            QVERIFY2(files.size() == 1 ? files["readme.txt"] == bytes(new_text) : files.empty(),
                     qPrintable(where));
        }
    }

    // A kill before any one call leaves the old text or the new one whole at
    // readme.txt (where it is not written in place), or where names cannot be
    // swapped, the old one whole under a name of its own. Where the file
    // system has files without a name, no other file is left until the new
    // text is complete.
    void aKillLeavesTheReadmeWhole_data() { each_kind(); }
    void aKillLeavesTheReadmeWhole() {
        QFETCH(int, kind);
        QFETCH(bool, over_own);
        const Kind& k = kinds[kind];
        const std::vector<Call> clean = calls_of(k, over_own, new_folder());
        for (int at = 0; at < int(clean.size()); ++at) {
            const QString folder = new_folder();
            if (over_own) put(folder + "/readme.txt", bytes(old_text));
            KindCalls calls(k);
            calls.act = [&](int index, Call) {
                if (index == at) ::raise(SIGKILL);
            };
            const pid_t child = ::fork();
            if (child == 0) {
                publish_in(folder, calls);
                ::_exit(0);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status));
            const QString where = before_call(clean, at);
            std::map<QString, QByteArray> files = files_in(folder);
            const QByteArray readme = files.count("readme.txt") ? files["readme.txt"] : "";
            const bool old_kept = std::any_of(files.begin(), files.end(), [](const auto& file) {
                return file.first != "readme.txt" && file.second == bytes(old_text);
            });
            if (!k.in_place)
                QVERIFY2(readme == bytes(new_text) || (over_own && readme == bytes(old_text)) ||
                             (readme.isEmpty() && (!over_own || (!k.swaps && old_kept))),
                         qPrintable(where));
            files.erase("readme.txt");
            const bool complete = std::find(clean.begin(), clean.begin() + at, Call::flush) !=
                                  clean.begin() + at;
            if (k.unnamed && !complete)
                QVERIFY2(files.empty(), qPrintable(where + ": " + names(files)));
            for (const auto& [name, data] : files)
                QVERIFY2(data == bytes(new_text) || data == bytes(old_text) || data.isEmpty(),
                         qPrintable(where + ": " + name));
        }
    }
};

QTEST_APPLESS_MAIN(PublishTest)
#include "publish_test.moc"
