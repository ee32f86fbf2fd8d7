// The one-copy test against copies started, killed and started together, and
// against a hostile environment: things planted where a lock file could be,
// variables pointing anywhere, the name taken by someone else, a flood of
// connections. Probes stand in for copies of the program (the program itself
// is started for real by the shell's test); they share a name of their own,
// so a copy the user runs does not disturb them. Every wait is bounded: a
// check that hangs fails the test instead of stopping it.
#include "platform/single_instance.h"
#include "tests/support/gui_test.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <grp.h>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

constexpr uid_t kNobody = 65534;
constexpr int kWaitMs = 10000;

// The probes' tag: shared by the probes of this test run, no one else's.
std::string probeTag()
{
    return "probe-" + std::to_string(QCoreApplication::applicationPid());
}

struct Answer {
    QString word;       // "free", "taken", or empty when none came in time
    qint64 micros = -1; // how long the question took inside the probe
};

QProcess*
startProbe(QObject* parent,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
           const QString& workingDirectory = QString())
{
    auto* probe = new QProcess(parent);
    probe->setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        probe->setWorkingDirectory(workingDirectory);
    probe->start(QStringLiteral(LOCK_PROBE), {QString::fromStdString(probeTag())});
    return probe;
}

Answer answerOf(QProcess* probe)
{
    if (!probe->canReadLine())
        probe->waitForReadyRead(kWaitMs);
    const QStringList words = QString::fromLatin1(probe->readLine()).split(QLatin1Char(' '));
    Answer a;
    if (words.size() == 2) {
        a.word = words[0];
        a.micros = words[1].trimmed().toLongLong();
    }
    return a;
}

void stop(QProcess* probe)
{
    probe->closeWriteChannel();
    probe->waitForFinished(kWaitMs);
}

QProcessEnvironment environmentWith(const QString& runtime, const QString& temp,
                                    const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto set = [&environment](const QString& name, const QString& value) {
        if (value.isNull())
            environment.remove(name);
        else
            environment.insert(name, value);
    };
    set(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    set(QStringLiteral("TMPDIR"), temp);
    set(QStringLiteral("HOME"), home);
    return environment;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

struct Address {
    sockaddr_un address{};
    socklen_t length = 0;
};

Address addressOf(const std::string& name)
{
    Address a;
    a.address.sun_family = AF_UNIX;
    std::memcpy(a.address.sun_path + 1, name.data(), name.size());
    a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return a;
}

// True when a connection to the name was taken into its holder's queue.
bool connectOnce(const Address& a)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const bool connected =
        ::connect(s, reinterpret_cast<const sockaddr*>(&a.address), a.length) == 0;
    ::close(s);
    return connected;
}

} // namespace

class TestOneCopy : public QObject
{
    Q_OBJECT

    std::string name;

  private Q_SLOTS:
    void initTestCase()
    {
        // This process asks under the probes' name too, when a test makes it
        // the running copy.
        platform::SetOneCopyTag(probeTag());
        name = platform::OneCopyName();
        QVERIFY(!testing::AbstractNameBound(name));
    }

    void cleanup()
    {
        platform::SetOneCopyTag(probeTag()); // drops what this process holds
        QVERIFY(!testing::AbstractNameBound(name));
    }

    void oneCopyPerUser()
    {
        QObject owner;
        QProcess* first = startProbe(&owner);
        QCOMPARE(answerOf(first).word, QStringLiteral("free"));
        QVERIFY(testing::AbstractNameBound(name));
        QProcess* second = startProbe(&owner);
        QCOMPARE(answerOf(second).word, QStringLiteral("taken"));
        stop(second);
        stop(first);
        // A normal exit leaves nothing behind, and the next copy starts.
        QVERIFY(!testing::AbstractNameBound(name));
        QProcess* third = startProbe(&owner);
        QCOMPARE(answerOf(third).word, QStringLiteral("free"));
        stop(third);
    }

    void killedCopyDoesNotBlockTheNext()
    {
        QObject owner;
        QProcess* first = startProbe(&owner);
        QCOMPARE(answerOf(first).word, QStringLiteral("free"));
        ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(kWaitMs));
        QProcess* next = startProbe(&owner);
        QCOMPARE(answerOf(next).word, QStringLiteral("free"));
        stop(next);
    }

    void copiesStartedTogetherLetExactlyOneRun()
    {
        for (int round = 0; round < 5; ++round) {
            QObject owner;
            QList<QProcess*> probes;
            for (int i = 0; i < 4; ++i)
                probes << startProbe(&owner);
            int free = 0;
            for (QProcess* p : probes) {
                const Answer a = answerOf(p);
                QVERIFY2(!a.word.isEmpty(), "a probe gave no answer in time");
                if (a.word == QLatin1String("free"))
                    ++free;
            }
            QCOMPARE(free, 1);
            for (QProcess* p : probes)
                stop(p);
        }
    }

    // The same user in three environments that point everywhere else: one
    // copy, whatever the variables say.
    void oneCopyWhateverTheEnvironment()
    {
        QTemporaryDir a;
        QTemporaryDir b;
        QObject owner;
        QProcess* first = startProbe(&owner, environmentWith(a.path(), a.path(), a.path()));
        QCOMPARE(answerOf(first).word, QStringLiteral("free"));
        QProcess* second = startProbe(&owner, environmentWith(b.path(), b.path(), b.path()));
        QCOMPARE(answerOf(second).word, QStringLiteral("taken"));
        QProcess* third = startProbe(&owner, environmentWith(QString(), QString(), QString()));
        QCOMPARE(answerOf(third).word, QStringLiteral("taken"));
        // Nothing was made where the variables point, so nothing there can be
        // deleted to let a second copy in.
        QVERIFY(entriesOf(a.path()).isEmpty());
        QVERIFY(entriesOf(b.path()).isEmpty());
        stop(third);
        stop(second);
        stop(first);
    }

    // Whatever lies where a lock file could be, the check answers within a
    // second, takes the place for real (a copy in a plain environment is
    // refused) and touches nothing there.
    void nothingPlantedInTheFolderMatters_data()
    {
        QTest::addColumn<QString>("plant");
        QTest::addColumn<bool>("needsRoot");

        QTest::newRow("FIFO") << QStringLiteral("fifo") << false;
        QTest::newRow("link to /dev/zero") << QStringLiteral("zero") << false;
        QTest::newRow("garbage file") << QStringLiteral("garbage") << false;
        QTest::newRow("empty file") << QStringLiteral("empty") << false;
        QTest::newRow("directory") << QStringLiteral("directory") << false;
        QTest::newRow("dangling link") << QStringLiteral("dangling") << false;
        QTest::newRow("read-only folder") << QStringLiteral("read-only") << false;
        QTest::newRow("folder of another user") << QStringLiteral("foreign") << true;
        QTest::newRow("variables naming no folder") << QStringLiteral("nowhere") << false;
        QTest::newRow("relative runtime folder") << QStringLiteral("relative runtime") << false;
        QTest::newRow("relative temp folder, no runtime folder")
            << QStringLiteral("relative temp") << false;
    }

    void nothingPlantedInTheFolderMatters()
    {
        QFETCH(QString, plant);
        QFETCH(bool, needsRoot);
        if (needsRoot && ::geteuid() != 0)
            QSKIP("only root can give a folder to another user");

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.path();
        const QByteArray lock = QFile::encodeName(path + QLatin1String("/talmraz.lock"));
        QProcessEnvironment environment = environmentWith(path, path, path);
        QString workingDirectory = path;
        if (plant == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(lock.constData(), 0600), 0);
        } else if (plant == QLatin1String("zero")) {
            QCOMPARE(::symlink("/dev/zero", lock.constData()), 0);
        } else if (plant == QLatin1String("garbage") || plant == QLatin1String("empty")) {
            QFile file(QFile::decodeName(lock));
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (plant == QLatin1String("garbage"))
                file.write("\xff\xfe not a process id\n\0\x01", 22);
        } else if (plant == QLatin1String("directory")) {
            QCOMPARE(::mkdir(lock.constData(), 0700), 0);
        } else if (plant == QLatin1String("dangling")) {
            QCOMPARE(::symlink("/nonexistent/talmraz.lock", lock.constData()), 0);
        } else if (plant == QLatin1String("read-only")) {
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0500), 0);
        } else if (plant == QLatin1String("foreign")) {
            QCOMPARE(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
            workingDirectory.clear();
        } else if (plant == QLatin1String("nowhere")) {
            environment = environmentWith(path + QLatin1String("/none"),
                                          path + QLatin1String("/none"), QString());
        } else if (plant == QLatin1String("relative runtime")) {
            environment =
                environmentWith(QStringLiteral("."), QStringLiteral("."), QStringLiteral("."));
        } else if (plant == QLatin1String("relative temp")) {
            environment = environmentWith(QString(), QStringLiteral("nowhere"), QString());
        }
        const QStringList before = entriesOf(path);

        QObject owner;
        QProcess* copy = startProbe(&owner, environment, workingDirectory);
        const Answer a = answerOf(copy);
        QCOMPARE(a.word, QStringLiteral("free"));
        QVERIFY2(a.micros < 1000000, qPrintable(QString::number(a.micros)));
        QCOMPARE(copy->readAllStandardError(), QByteArray());
        QProcess* plain = startProbe(&owner, environmentWith(QString(), QString(), QString()));
        QCOMPARE(answerOf(plain).word, QStringLiteral("taken"));
        stop(plain);
        stop(copy);
        QCOMPARE(entriesOf(path), before);
        ::chmod(QFile::encodeName(path).constData(), 0700); // so the folder can go
    }

    // Any user may take any abstract name. A name held by someone who is not
    // us, or by someone who does not answer, cannot tell us whether a copy
    // runs: the program starts within a second and says why in one line.
    void nameHeldByAStranger_data()
    {
        QTest::addColumn<bool>("otherUser");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("why");

        QTest::newRow("another user, answering")
            << true << true << QStringLiteral("its name is held by user id 65534");
        QTest::newRow("another user, silent")
            << true << false << QStringLiteral("its name is taken but nobody answers on it");
        QTest::newRow("this user, silent")
            << false << false << QStringLiteral("its name is taken but nobody answers on it");
    }

    void nameHeldByAStranger()
    {
        QFETCH(bool, otherUser);
        QFETCH(bool, listening);
        QFETCH(QString, why);
        if (otherUser && ::geteuid() != 0)
            QSKIP("only root can act as another user");

        // The stranger binds the name in the child before it becomes `cat`,
        // which keeps the socket until its input closes.
        const Address address = addressOf(name);
        QProcess stranger;
        stranger.setChildProcessModifier([&address, otherUser, listening] {
            if (otherUser &&
                (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(1);
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(s, reinterpret_cast<const sockaddr*>(&address.address), address.length) !=
                    0 ||
                (listening && ::listen(s, 4) != 0))
                ::_exit(1);
        });
        stranger.start(QStringLiteral("cat"), {});
        QVERIFY(stranger.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(testing::AbstractNameBound(name), kWaitMs);

        QObject owner;
        QProcess* copy = startProbe(&owner);
        const Answer a = answerOf(copy);
        QCOMPARE(a.word, QStringLiteral("free"));
        QVERIFY2(a.micros < 1000000, qPrintable(QString::number(a.micros)));
        stop(copy);
        const QString said = QString::fromUtf8(copy->readAllStandardError());
        QCOMPARE(said, QStringLiteral("talmraz: cannot tell whether another copy is running (%1); "
                                      "starting anyway\n")
                           .arg(why));

        stranger.closeWriteChannel();
        QVERIFY(stranger.waitForFinished(kWaitMs));
    }

    // Refused copies and strangers fill the running copy's queue of
    // connections unless it empties it; a full queue could not be asked.
    void floodOfConnectionsDoesNotStopTheCheck()
    {
        QVERIFY(!platform::AnotherCopyRunning()); // this process is the copy
        QFile limit(QStringLiteral("/proc/sys/net/core/somaxconn"));
        QVERIFY(limit.open(QIODevice::ReadOnly));
        const int flood = limit.readAll().trimmed().toInt() + 100;
        const Address address = addressOf(name);
        int refused = 0;
        for (int i = 0; i < flood; ++i) {
            if (!connectOnce(address))
                ++refused;
        }
        QVERIFY(refused > 0); // the queue was full
        QTRY_VERIFY_WITH_TIMEOUT(connectOnce(address), kWaitMs);

        QObject owner;
        QProcess* second = startProbe(&owner);
        QCOMPARE(answerOf(second).word, QStringLiteral("taken"));
        stop(second);
    }
};

int main(int argc, char* argv[])
{
    return testing::RunGuiTest<TestOneCopy>(argc, argv);
}

#include "test_one_copy.moc"
