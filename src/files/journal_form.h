#pragma once

#include <QByteArray>
#include <QString>

#include <span>
#include <sys/types.h>
#include <vector>

namespace brolvax {

// What a journal records of a file it names, so that a recovery can tell
// the program's own file from anything else of the same name: the file's
// inode and size when the journal was written.
struct FileMark {
    ino_t inode = 0;
    off_t size = -1;

    bool known() const { return size >= 0; }
};

// One step of a commit: a staged temporary given its final name.
struct Step {
    enum class Kind : char {
        Keep = 'K',  // a copy of an earlier file; its name must be free
        Replace = 'R',  // a new file of the day over the earlier one
    };
    Kind kind = Kind::Replace;
    QByteArray temporary;
    QByteArray final;
    FileMark temporaryMark;
    // Replace: a second name of the earlier file, which an undo gives back
    // its name; empty when there was no earlier file, kNoBackup when the file
    // system could not give it a second name. The mark is the earlier
    // file's, also without a second name.
    QByteArray backup;
    FileMark backupMark;

    bool replacesEarlierFile() const { return kind == Kind::Replace && !backup.isEmpty(); }
    bool hasBackup() const;
};

inline const QByteArray kNoBackup = QByteArrayLiteral("*");

// The journal as a recovery finds it. The earlier form, written by the
// program's earlier version, records no marks and no begun mark: whole, its
// steps may have begun; cut short, they had not.
struct Journal {
    enum class Form { Earlier, Current };
    Form form = Form::Current;
    bool begun = false;  // the begun mark is there: steps may have been done
    bool complete = false;  // every step the journal was written with is known
    QString day;  // the day stamp of the save, "05-14-2004"; empty when unreadable
    std::vector<Step> steps;  // those of its lines that are whole
};

// The journal of a save of the day, without its begun mark.
QByteArray journalBytes(const QString& day, std::span<const Step> steps);

// Where the begun mark stands, the first byte, so that a journal cut short
// anywhere still shows it, and the byte it is.
constexpr off_t kBegunMarkOffset = 0;
constexpr char kBegunMark = '+';

Journal parseJournal(const QByteArray& bytes);

// The day stamp in one of the program's file names: "05-14-2004" of
// "g05-14-2004 (2).txt".
QString dayOfFileName(const QByteArray& name);

// One of the program's own file names: "g05-14-2004.txt", "s05-14-2004 (2).txt".
bool isProgramFileName(const QByteArray& name);

// A hidden temporary of the program's own mark beside one of its file names:
// ".brolvax-tmp.s05-14-2004.txt.k3j9x0aa".
bool isOwnTemporaryName(const QByteArray& name);

}  // namespace brolvax
