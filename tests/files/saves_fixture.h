#pragma once

// The saves of one day that the tests of saves ended half-way share: four
// saves of other rows, which set of the folder comes from which, and a save
// run in a child process that a test ends or holds at one of its file steps.

#include "file_fixture.h"
#include "files/base_row_file.h"
#include "files/content_digest.h"
#include "files/file_writing.h"
#include "files/information_file.h"
#include "files/journal_form.h"
#include "files/row_file.h"
#include "files/save_command.h"
#include "files/save_journal.h"

#include <QDir>
#include <QMap>
#include <QStringList>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace brolvax::test {

inline const CountLimits kLimits {5, 2, 3, 7, 4, 5};
inline const Clock kMay14 = [] { return QDate(2004, 5, 14); };
inline const QString kDay = QStringLiteral("05-14-2004");

// One save of the day: its base row and rows, and the three files it writes.
struct Save {
    QString name;
    Signs grundrad;
    std::vector<QString> rader;

    QList<QByteArray> files() const
    {
        return {baseRowFileBytes(grundrad), rowFileBytes(rader),
            informationFileBytes(kDay, grundrad, rader, kLimits)};
    }
    bool saveNow() const
    {
        return saveRows(SaveInput {grundrad, rader, kLimits}, kMay14, [](const QString&, SaveReport) {});
    }
    // The same, keeping the messages it shows.
    bool saveNow(QStringList& messages) const
    {
        return saveRows(SaveInput {grundrad, rader, kLimits}, kMay14,
            [&messages](const QString& text, SaveReport) { messages.append(text); });
    }
};

inline std::vector<QString> rowsFrom(int first, int count)
{
    const std::vector<QString> all = madeUpRader(first + count);
    return {all.begin() + first, all.end()};
}

inline const Save kSaves[] = {
    {"A", signsOf("1X2111X2112X1"), rowsFrom(0, 40)},
    {"B", signsOf("2222222222222"), rowsFrom(40, 28)},
    {"C", signsOf("XXXXXXXXXXXXX"), rowsFrom(100, 300)},
    {"D", signsOf("1111111111111"), rowsFrom(500, 7)},
};
inline const Save& kA = kSaves[0];
inline const Save& kB = kSaves[1];
inline const Save& kC = kSaves[2];
inline const Save& kD = kSaves[3];

// Which save each set of the folder comes from, as "day C, (1) A, (2) B";
// a set that is not whole or not one save's files fails the test.
inline QString savesInFolder(const QStringList& entries)
{
    QMap<QString, QString> sets;  // date text, save name
    for (const QString& entry : entries) {
        if (!QStringLiteral("gsi").contains(entry.first(1)) || !entry.endsWith(".txt"))
            continue;
        const QString dateText = entry.mid(1, entry.size() - 5);
        const QList<QByteArray> files {fileBytes("g" + dateText + ".txt"), fileBytes("s" + dateText + ".txt"),
            fileBytes("i" + dateText + ".txt")};
        QString from = "a mixed set";
        for (const Save& save : kSaves) {
            if (files == save.files())
                from = save.name;
        }
        sets.insert(dateText == kDay ? QString() : dateText.mid(kDay.size() + 1), from);
    }
    QStringList parts;
    for (auto set = sets.cbegin(); set != sets.cend(); ++set)
        parts.append((set.key().isEmpty() ? "day" : set.key()) + " " + set.value());
    return parts.join(", ");
}

inline const QString kFailed = QString::fromLatin1(kFailedJournalName);
inline const QString kJournal = QString::fromLatin1(kJournalName);

// The refusal of a day's files that a journal holds back.
inline QString unfinishedMessage(const QString& journalName, const QString& dateText = kDay)
{
    return "Filerna för " + dateText
        + " kommer från en sparning som inte blev klar och rättas inte. Kontrollera dem och ta bort "
        + journalName + " i mappen " + QDir::currentPath()
        + " när de är som du vill ha dem; då rättas de som vanligt.";
}

inline QStringList noticeTexts()
{
    QStringList texts;
    for (const RecoveryNotice& notice : takeRecoveryNotices())
        texts.append(notice.text);
    return texts;
}

// A journal of the current form naming temporaries that are not there.
inline QByteArray staleJournal(bool copies)
{
    std::vector<Step> steps;
    for (const char letter : {'g', 's', 'i'}) {
        const QByteArray final
            = copies ? letter + QByteArray("05-14-2004 (1).txt") : letter + QByteArray("05-14-2004.txt");
        Step step {copies ? Step::Kind::Keep : Step::Kind::Replace, kTemporaryMark + final + ".gone0000",
            final, FileMark {123456, 40, digestOfFileBytes("gone")}, {}, {}};
        if (!copies) {
            step.backup = kTemporaryMark + final + ".gone1111";
            step.backupMark = FileMark {654321, 40, digestOfFileBytes("gone too")};
        }
        steps.push_back(step);
    }
    QByteArray bytes = journalBytes(kDay, steps);
    bytes[qsizetype(kBegunMarkOffset)] = kBegunMark;
    return bytes;
}

// Runs save C in a child process that is killed at file step k (from 0),
// as a kill or a crash ends the program. Whether it was killed there.
inline bool killedAtStep(int k)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int step = 0;
        setFileStepHookForTesting([k, &step] {
            if (step++ == k)
                ::raise(SIGKILL);
        });
        kC.saveNow();
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Save C run in a child process that stops at the first of its file steps
// at which `when` holds, as a program held up between its renames, until
// the test lets it go on.
class HeldSave {
public:
    explicit HeldSave(const std::function<bool()>& when)
    {
        int reached[2];
        int goOn[2];
        if (::pipe(reached) != 0 || ::pipe(goOn) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            bool held = false;
            setFileStepHookForTesting([&] {
                if (held || !when())
                    return;
                held = true;
                char byte = 'h';
                char answer = 0;
                if (::write(reached[1], &byte, 1) != 1 || ::read(goOn[0], &answer, 1) != 1)
                    ::_exit(4);
            });
            ::_exit(kC.saveNow() ? 0 : 1);
        }
        ::close(reached[1]);
        ::close(goOn[0]);
        char byte = 0;
        held_ = ::read(reached[0], &byte, 1) == 1;
        ::close(reached[0]);
        goOn_ = goOn[1];
    }
    ~HeldSave() { finish(); }
    HeldSave(const HeldSave&) = delete;
    HeldSave& operator=(const HeldSave&) = delete;

    // Whether the child stopped at such a step.
    bool isHeld() const { return held_; }

    // Ends the child where it stopped, as a kill or a crash would.
    void killNow()
    {
        if (child_ <= 0)
            return;
        ::kill(child_, SIGKILL);
        ::close(goOn_);
        ::waitpid(std::exchange(child_, -1), nullptr, 0);
    }

    // Lets the save go on and waits for its end: whether it saved.
    bool finish()
    {
        if (child_ <= 0)
            return false;
        const char byte = 'g';
        [[maybe_unused]] const auto written = ::write(goOn_, &byte, 1);
        ::close(goOn_);
        int status = 0;
        ::waitpid(std::exchange(child_, -1), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t child_ = -1;
    int goOn_ = -1;
    bool held_ = false;
};

}  // namespace brolvax::test
