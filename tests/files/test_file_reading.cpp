// Reading a file whole: only a regular file of bounded size, never waiting
// on what stands in its place, and the reasons the user is told.

#include "file_fixture.h"
#include "files/file_reading.h"

#include <QTest>

#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace brolvax;
using namespace brolvax::test;

namespace {

const QString kName = QStringLiteral("s05-14-2004.txt");
const QByteArray kSaved = QByteArray("\"Stryktips\"\r\nE,1,1,1,1,1,X,X,2,2,1,2,X,2\r\n\r\n");
constexpr qsizetype kBound = 100;

const QString kMissingStep = QStringLiteral("Kontrollera datumet, eller spara raderna först.");

// A socket bound to the name, as a program listening there would leave it.
bool putSocket(const QString& name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    std::copy(path.begin(), path.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

}  // namespace

class TestFileReading : public QObject {
    Q_OBJECT

private slots:
    void readsTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray everyByte;
        for (int b = 0; b < 256; ++b)
            everyByte.append(static_cast<char>(b));
        QTest::newRow("every byte value") << everyByte.left(kBound);
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("exactly the bound") << QByteArray(kBound, 'E');
    }
    void readsTheWholeFile()
    {
        QFETCH(QByteArray, bytes);
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        QVERIFY(putFile(kName, bytes));
        const Result<QByteArray> read = readRegularFile(kName, kBound);
        QVERIFY(!read.error);
        QCOMPARE(read.content, bytes);

        // Through a link to it as well: only what the link names is looked at.
        QVERIFY(QFile::link(kName, "link.txt"));
        QCOMPARE(readRegularFile("link.txt", kBound).content, bytes);
    }

    // Whatever stands in the place of the file, the answer comes at once (a
    // read that waited would hang the test), names the file and its folder, and
    // nothing is read.
    void refusesAtOnce_data()
    {
        QTest::addColumn<QString>("inThePlace");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("nextStep");
        const QString notRegular = "det finns ingen vanlig fil med det namnet";
        const QString tooLarge = "filen är större än 100 byte, och så stor blir ingen fil som Brolvax sparar";
        QTest::newRow("nothing") << "nothing"
                                 << "filen finns inte" << kMissingStep;
        QTest::newRow("a link to nothing") << "dangling link"
                                           << "filen finns inte" << kMissingStep;
        QTest::newRow("a folder") << "folder"
                                  << "det är en mapp och ingen fil"
                                  << "Kontrollera datumet.";
        QTest::newRow("a named pipe with no writer") << "fifo" << notRegular << kMissingStep;
        QTest::newRow("a link to /dev/zero") << "/dev/zero" << notRegular << kMissingStep;
        QTest::newRow("a link to /dev/urandom") << "/dev/urandom" << notRegular << kMissingStep;
        QTest::newRow("a socket") << "socket" << notRegular << kMissingStep;
        QTest::newRow("one byte above the bound") << "large" << tooLarge << "Kontrollera datumet.";
        // A file that says it is empty and then reads on, as one that grows
        // while it is read does.
        QTest::newRow("growing while read") << "/proc/self/status" << tooLarge << "Kontrollera datumet.";
        QTest::newRow("no right to read") << "unreadable"
                                          << "ingen läsrättighet till filen" << QString();
    }
    void refusesAtOnce()
    {
        QFETCH(QString, inThePlace);
        QFETCH(QString, reason);
        QFETCH(QString, nextStep);
        WorkingDirectory dir;
        QVERIFY(dir.isValid());

        if (inThePlace == "dangling link")
            QVERIFY(QFile::link("nowhere.txt", kName));
        else if (inThePlace == "folder")
            QVERIFY(QDir().mkdir(kName));
        else if (inThePlace == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(kName).constData(), 0644), 0);
        else if (inThePlace.startsWith('/'))
            QVERIFY(QFile::link(inThePlace, kName));
        else if (inThePlace == "socket")
            QVERIFY(putSocket(kName));
        else if (inThePlace == "large")
            QVERIFY(putFile(kName, QByteArray(kBound + 1, '1')));
        else if (inThePlace == "unreadable")
            QVERIFY(putFile(kName, kSaved) && QFile::setPermissions(kName, QFileDevice::WriteOwner));

        std::optional<OrdinaryUserInFolder> user;
        if (inThePlace == "unreadable") {
            user.emplace(0755);  // the folder itself open to every user
            if (!user->isActive())
                QSKIP("the file rights of root cannot be given up here");
        }
        const Result<QByteArray> read = readRegularFile(kName, kBound);
        user.reset();
        QVERIFY(read.error);
        QCOMPARE(read.error->fileName, kName);
        QCOMPARE(read.error->reason, reason);
        QCOMPARE(read.error->nextStep, nextStep);
        QCOMPARE(read.error->message(),
            "Kunde inte läsa filen " + kName + " i mappen " + QDir::currentPath() + ": " + reason + "."
                + (nextStep.isEmpty() ? QString() : " " + nextStep));
        QVERIFY(read.content.isEmpty());
    }

    // The program's own earlier files are never links: one in their place is
    // not read through.
    void aLinkIsRefusedWhereNoneBelongs()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        QVERIFY(putFile("outside.txt", kSaved));
        QVERIFY(QFile::link("outside.txt", kName));
        QCOMPARE(readRegularFileNoLink("outside.txt", kBound).content, kSaved);
        const Result<QByteArray> read = readRegularFileNoLink(kName, kBound);
        QVERIFY(read.error);
        QCOMPARE(read.error->reason, QString("det finns ingen vanlig fil med det namnet"));
    }
};

QTEST_GUILESS_MAIN(TestFileReading)
#include "test_file_reading.moc"
