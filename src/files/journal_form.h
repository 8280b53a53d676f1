#pragma once

#include "files/journal_states.h"

#include <QByteArray>
#include <QString>

#include <span>
#include <sys/types.h>
#include <vector>

namespace brolvax {

// What a journal records of a file it names, so that a recovery can tell
// the program's own file from anything else of the same name: the file's
// inode and size when the journal was written, and the digest of its
// content (content_digest.h), which alone proves it: an inode and a size
// are given again to later files.
struct FileMark {
    ino_t inode = 0;
    off_t size = -1;
    QByteArray digest;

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

// The journal as a recovery finds it. Only a whole one proves anything; of
// any other the day and the steps that could be read are kept, to say which
// files it may have left from two saves.
struct Journal {
    JournalState state = JournalState::Damaged;
    QString day;  // the day stamp of the save, "05-14-2004"; empty when unreadable
    std::vector<Step> steps;  // those of its lines that could be read
};

// The whole journal of a save of the day, with its begun mark and its
// checksum: it is written under a temporary name and renamed into place, so
// that a journal under its own name has always begun.
QByteArray journalBytes(const QString& day, std::span<const Step> steps);

// Where the begun mark stands, the first byte, and the byte it is.
constexpr off_t kBegunMarkOffset = 0;
constexpr char kBegunMark = '+';

// Reads the bytes of a journal. The forms of the program's earlier versions
// record no digests: they are read here for their day alone and come back
// as JournalState::EarlierForm, which is set aside like a damaged one.
Journal parseJournal(const QByteArray& bytes);

// The day stamp in one of the program's file names: "05-14-2004" of
// "g05-14-2004 (2).txt".
QString dayOfFileName(const QByteArray& name);

// One of the program's own file names: "g05-14-2004.txt", "s05-14-2004 (2).txt".
bool isProgramFileName(const QByteArray& name);

// A hidden temporary of the program's own mark beside one of its file names,
// ".brolvax-tmp.s05-14-2004.txt.k3j9x0aa", or beside the journal or the
// record of one set aside, where each waits before it is renamed into place.
bool isOwnTemporaryName(const QByteArray& name);

}  // namespace brolvax
