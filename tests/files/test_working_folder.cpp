// The working folder: entering a folder given at start, created when
// missing, refused with the system's reason when it cannot be made or
// entered, and the documents folder's "Brolvax" as the desktop's choice.
#include "file_fixture.h"
#include "files/file_error.h"
#include "files/working_folder.h"

#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace brolvax;
using namespace brolvax::test;

// Enters folders with enterWorkingFolder() and checks where the program then stands, by path, by
// inode or by the path shown in messages and URLs. Each test first makes a WorkingDirectory, and
// the relative names used afterwards are resolved in it. Refused folders must give a reason and
// leave the program where it was. The last test only asks for the path of the documents folder,
// under an environment set for that one call and put back afterwards.
class TestWorkingFolder : public QObject {
    Q_OBJECT

private slots:
    void entersTheFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");  // relative to the folder the program was started in
        QTest::newRow("existing") << QString("made") << QString("made");
        QTest::newRow("missing") << QString("new") << QString("new");
        QTest::newRow("missing with parents") << QString("a/b/c") << QString("a/b/c");
        QTest::newRow("missing below an existing one") << QString("made/new") << QString("made/new");
        // No folder "a" exists here, so the path must be reduced to made/x.
        QTest::newRow("dot segments") << QString("a/../made/./x") << QString("made/x");
        QTest::newRow("the current folder") << QString(".") << QString(".");
        QTest::newRow("absolute") << QString("<start>/abs") << QString("abs");
        QTest::newRow("blank and non-ASCII letters")
            << QString("Mina rader/tvåor") << QString("Mina rader/tvåor");
    }

    void entersTheFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir().mkdir(QStringLiteral("made")));
        // The start folder's path is known only at run time, so the table holds a mark in its
        // place.
        folder.replace(QStringLiteral("<start>"), dir.path());

        const Result<> entered = enterWorkingFolder(QFile::encodeName(folder));
        // The reason is read only if there is an error, as the message may be evaluated even when
        // the check passes.
        QVERIFY2(entered.ok(), qPrintable(entered.error ? entered.error->reason : QString()));
        // canonicalFilePath() resolves symbolic links, which the path of the start folder may
        // contain, and is empty for a path that does not exist. The check that it is not empty
        // therefore proves that a missing folder was made.
        const QString wanted = QFileInfo(QDir(dir.path()).filePath(expected)).canonicalFilePath();
        QVERIFY(!wanted.isEmpty());
        QCOMPARE(workingFolder(), wanted);
        QVERIFY(QFileInfo(workingFolder()).isAbsolute());
    }

    void refusesAFolderItCannotUse_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("asUser");  // without root's rights, which pass every check
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file of that name") << "file" << false << "Not a directory";
        QTest::newRow("a file in the path") << "file/sub" << false << "Not a directory";
        QTest::newRow("no right to create it") << "locked/new" << true << "Permission denied";
        QTest::newRow("no right to enter it") << "closed" << true << "Permission denied";
        QTest::newRow("no name") << "" << false << "no folder given";
    }

    void refusesAFolderItCannotUse()
    {
        QFETCH(QString, folder);
        QFETCH(bool, asUser);
        QFETCH(QString, reason);
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        QVERIFY(putFile(QStringLiteral("file"), "x"));
        // With 0555 the folder can be entered but nothing can be created in it, which makes
        // "locked/new" fail.
        QVERIFY(QDir().mkdir(QStringLiteral("locked")) && ::chmod("locked", 0555) == 0);
        // With 0600 the right to search the folder is missing, so it exists but cannot be entered.
        QVERIFY(QDir().mkdir(QStringLiteral("closed")) && ::chmod("closed", 0600) == 0);
        // Opens the start folder itself, so that the refusal comes from "locked" or "closed" and
        // not from the folder around them.
        QVERIFY(::chmod(".", 0755) == 0);
        const QString before = workingFolder();

        // Declared outside the branches so that the error outlives the block in which root's
        // rights are given up, and the checks below serve both cases.
        std::optional<FileError> error;
        if (asUser) {
            WithoutRootFileRights rights;
            if (!rights.isActive())
                QSKIP("the file rights of root cannot be given up here");
            error = enterWorkingFolder(QFile::encodeName(folder)).error;
        } else {
            error = enterWorkingFolder(QFile::encodeName(folder)).error;
        }
        QVERIFY(error);
        QVERIFY2(error->reason.contains(reason), qPrintable(error->reason));
        // A refused call must not leave the program halfway, in a parent folder for instance.
        QCOMPARE(workingFolder(), before);
        QVERIFY(!QFileInfo::exists(QStringLiteral("locked/new")));
        ::chmod("closed", 0755);
    }

    // A name in bytes that are not UTF-8 (Latin-1 "café"): the folder of
    // those very bytes is entered, none is made, and only the shown path has
    // a replacement character.
    void entersAFolderNamedInAnyBytes()
    {
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        const QString start = QFileInfo(dir.path()).canonicalFilePath();
        const QByteArray name("caf\xe9");
        // Made by the system call, since a QString cannot carry the lone byte E9 and QDir would
        // make a folder of another name.
        QCOMPARE(::mkdir(name.constData(), 0755), 0);
        struct stat made { };
        QCOMPARE(::stat(name.constData(), &made), 0);

        QVERIFY(enterWorkingFolder(name).ok());
        struct stat entered { };
        QCOMPARE(::stat(".", &entered), 0);
        // Equal inode numbers show that this is the same folder; the shown path cannot, because
        // the replacement character has lost the byte.
        QCOMPARE(entered.st_ino, made.st_ino);
        // A detour through QString would have made a second folder, named with the replacement
        // character itself.
        QVERIFY(!QFileInfo::exists(start + QString::fromUtf8("/caf\uFFFD")));
        QCOMPARE(workingFolder(), start + QString::fromUtf8("/caf\uFFFD"));
        // Opened by a URL of the name's own bytes; an ordinary name's URL is
        // the usual one.
        QCOMPARE(workingFolderUrl().toEncoded(),
            "file://" + QFile::encodeName(start + "/caf").toPercentEncoding("/") + "%E9");
        // Goes back to the start folder, whose name is ordinary, to compare with the usual URL.
        QVERIFY(enterWorkingFolder(QFile::encodeName(start)).ok());
        QCOMPARE(workingFolderUrl(), QUrl::fromLocalFile(start));
    }

    // The folder removed or renamed while the program works in it: it and the
    // messages are named by the path the user knows, never by ".".
    void aFolderRemovedOrRenamedKeepsItsPath_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shown");  // relative to the folder the program was started in
        QTest::newRow("removed") << "removed"
                                 << "arbete";
        QTest::newRow("renamed") << "renamed"
                                 << "nytt namn";
    }
    void aFolderRemovedOrRenamedKeepsItsPath()
    {
        QFETCH(QString, change);
        QFETCH(QString, shown);
        WorkingDirectory dir;
        QVERIFY(dir.isValid());
        const QString start = QFileInfo(dir.path()).canonicalFilePath();
        // The folder does not exist yet; entering it creates it.
        QVERIFY(enterWorkingFolder("arbete").ok());
        QCOMPARE(workingFolder(), start + "/arbete");
        // Both changes go through the absolute start path, from outside the folder the program
        // stands in. It is empty, so rmdir can remove it.
        if (change == "removed")
            QVERIFY(QDir(start).rmdir("arbete"));
        else
            QVERIFY(QDir(start).rename("arbete", shown));

        // Once the folder is removed the system can no longer give a path for it, so the last
        // known one must be kept. A renamed folder still has a path, and the new name must show.
        QCOMPARE(workingFolder(), start + "/" + shown);
        // No write is tried: the error is built with a reason of the test's own, to see which
        // folder message() names.
        QCOMPARE(writeError("g05-14-2004.txt", "mappen finns inte").message(),
            "Kunde inte spara filen g05-14-2004.txt i mappen " + start + "/" + shown
                + ": mappen finns inte.");
    }

    void documentsFolderFollowsTheUsersSetting_data()
    {
        QTest::addColumn<QByteArray>("userDirs");  // the user's user-dirs.dirs; empty: none
        QTest::addColumn<QString>("expected");  // relative to the home folder
        QTest::newRow("no setting") << QByteArray() << "Documents/Brolvax";
        QTest::newRow("a Swedish desktop")
            << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Dokument\"\n") << "Dokument/Brolvax";
    }

    void documentsFolderFollowsTheUsersSetting()
    {
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, expected);
        WorkingDirectory home;
        QVERIFY(home.isValid());
        QVERIFY(QDir().mkdir(QStringLiteral(".config")));
        if (!userDirs.isEmpty())
            QVERIFY(putFile(QStringLiteral(".config/user-dirs.dirs"), userDirs));
        const QByteArray oldHome = qgetenv("HOME");
        // qgetenv() gives an empty value both for an unset variable and for an empty one, so this
        // flag tells which of the two to restore.
        const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
        const QString folder = documentsWorkingFolder();
        // The environment is put back before the comparison, because a failing QCOMPARE returns at
        // once and later tests would keep the changed values.
        qputenv("HOME", oldHome);
        if (hadConfig)
            qputenv("XDG_CONFIG_HOME", oldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(folder, QDir(home.path()).filePath(expected));
    }
};

QTEST_GUILESS_MAIN(TestWorkingFolder)
#include "test_working_folder.moc"
