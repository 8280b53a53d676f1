// The decisions on a journal, from what it is and what the folder proves of
// each step, without a disk: the same table the save's own undo and every
// recovery go by.

#include "files/journal_states.h"

#include <QTest>

#include <vector>

using namespace brolvax;

// The table columns below carry these types through addColumn and QFETCH, which need them known to
// the meta-type system. The macro must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(JournalState)
Q_DECLARE_METATYPE(Decision)
Q_DECLARE_METATYPE(JournalOutcome)

namespace {

// One step as four letters: 'K' a copy to a free name, 'N' a new file where
// there was none, 'R' a new file over an earlier one; then what the final
// name, the temporary and the second name hold: '-' nothing, 'n' the new
// file, 'e' the earlier file, 'o' anything else, '?' a look that failed.
Holds holdsOf(char letter)
{
    // Any letter not listed ends as Unknown, so a mistyped one in a table row acts as a failed
    // look and is not reported.
    switch (letter) {
    case '-':
        return Holds::Nothing;
    case 'n':
        return Holds::NewFile;
    case 'e':
        return Holds::EarlierFile;
    case 'o':
        return Holds::Other;
    default:
        return Holds::Unknown;
    }
}

std::vector<StepProof> proofsOf(const QStringList& steps)
{
    std::vector<StepProof> proofs;
    for (const QString& step : steps) {
        const QByteArray s = step.toLatin1();
        // Only R is told apart: K and N give the same proof and differ just for the reader. A step
        // needs all four characters, since they are indexed without a check. "Rn-e" becomes true,
        // NewFile, Nothing, EarlierFile.
        proofs.push_back({s[0] == 'R', holdsOf(s[1]), holdsOf(s[2]), holdsOf(s[3])});
    }
    return proofs;
}

}  // namespace

class TestJournalStates : public QObject {
    Q_OBJECT

private slots:
    void decisions_data()
    {
        QTest::addColumn<JournalState>("state");
        QTest::addColumn<bool>("ownFailedSave");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Decision>("decision");
        // Four steps are done and two are not. The open ones still have the new file in the
        // temporary, and each replaced file is still under its second name, so both directions are
        // possible and the other inputs decide between them.
        const QStringList killedMidway {"Kn--", "Kn--", "Kn--", "Rn-e", "Rene", "Rene"};
        const auto row = [](const char* name, JournalState state, bool own, const QStringList& steps,
                             Decision decision) { QTest::newRow(name) << state << own << steps << decision; };
        // The steps are the ones that lead to Forward for a whole journal, which shows that the
        // journal's state is weighed before them.
        row("damaged", JournalState::Damaged, false, killedMidway, Decision::SetAside);
        row("unreadable", JournalState::Unreadable, false, {}, Decision::SetAside);
        row("of an earlier form", JournalState::EarlierForm, false, {}, Decision::SetAside);
        row("no file", JournalState::NotAFile, false, {}, Decision::Leave);
        row("every step done", JournalState::Whole, false, {"Kn--", "Rn-e", "Nn--"}, Decision::Remove);
        row("killed midway: finished", JournalState::Whole, false, killedMidway, Decision::Forward);
        // Same steps as the case above; the flag for an own failed save alone turns Forward into
        // Back.
        row("own failed save midway: taken back", JournalState::Whole, true, killedMidway, Decision::Back);
        // The last step has neither its new file in place nor a temporary to take it from, so
        // going forward is out. Both replaced files are still under their second names, so going
        // back is not.
        row("a temporary lost: taken back", JournalState::Whole, false, {"Kn--", "Rn-e", "Re-e"},
            Decision::Back);
        row("a temporary another file: taken back", JournalState::Whole, false, {"Kn--", "Rn-e", "Reoe"},
            Decision::Back);
        // Blocked both ways: the first step's earlier file is gone from its second name, and the
        // second step has no temporary left to finish with.
        row("a second name lost and a temporary lost", JournalState::Whole, false, {"Rn--", "Re-e"},
            Decision::SetAside);
        // The first step cannot be taken back without its second name. For an own save that ends
        // in Leave, not in Forward, although the second step still has its temporary.
        row("own save, a second name lost", JournalState::Whole, true, {"Rn--", "Rene"}, Decision::Leave);
        // The new file is still in the temporary while something else holds the copy's name. The
        // save can still be taken back.
        row("own save, a copy's name found taken", JournalState::Whole, true, {"Kn--", "Kon-", "Rene"},
            Decision::Back);
        row("a copy's name taken by another file", JournalState::Whole, false, {"Kn--", "Ko--", "Re-e"},
            Decision::SetAside);
        row("a final name of another file", JournalState::Whole, false, {"Kn--", "Rone"}, Decision::SetAside);
        // One failed look is enough for Leave, even where the temporary and the second name are
        // both as they should be. What could not be seen is not taken as proof of anything.
        row("a look that failed", JournalState::Whole, false, {"Kn--", "R?ne"}, Decision::Leave);
        row("own save, a look that failed", JournalState::Whole, true, {"Kn--", "Re?e"}, Decision::Leave);
        row("a stale journal: inodes reused, digests differ", JournalState::Whole, false,
            {"Ko--", "Ko--", "Ro-o"}, Decision::SetAside);
    }
    void decisions()
    {
        QFETCH(JournalState, state);
        QFETCH(bool, ownFailedSave);
        QFETCH(QStringList, steps);
        QFETCH(Decision, decision);
        QCOMPARE(decideRecovery({state, ownFailedSave}, proofsOf(steps)), decision);
    }

    // Every outcome a recovery can reach is told, or deliberately left to the
    // lock's own message; a save's own unfinished undo has its own words.
    void whatThePlayerIsTold_data()
    {
        QTest::addColumn<JournalOutcome>("outcome");
        // Teller travels as an int and is cast back in the test, so it needs no meta-type
        // declaration of its own.
        QTest::addColumn<int>("teller");
        QTest::addColumn<QString>("text");
        const QString day = "05-14-2004";
        QTest::newRow("none") << JournalOutcome::None << int(Teller::Recovery) << QString();
        QTest::newRow("busy") << JournalOutcome::Busy << int(Teller::Recovery) << QString();
        QTest::newRow("finished") << JournalOutcome::Finished << int(Teller::Recovery)
                                  << "En avbruten sparning av 05-14-2004 har gjorts klar.";
        QTest::newRow("undone")
            << JournalOutcome::Undone << int(Teller::Recovery)
            << "En avbruten sparning av 05-14-2004 har ångrats; dagens filer är som före den.";
        // The detail has two uses: here it is the name the journal is kept under, while in the
        // texts for Left it stands in brackets as a remark on the failure.
        QTest::newRow("set aside")
            << JournalOutcome::SetAside << int(Teller::Recovery)
            << "En avbruten sparning av 05-14-2004 kunde varken göras klar eller ångras. "
               "Dagens filer är orörda; journalen finns kvar som DETAIL.";
        QTest::newRow("left")
            << JournalOutcome::Left << int(Teller::Recovery)
            << "En avbruten sparning av 05-14-2004 kunde inte göras klar eller ångras nu "
               "(DETAIL). Journalen .brolvax-journal finns kvar med allt den nämner, och "
               "dagens filer läses inte förrän Brolvax har gjort klart den vid en senare start.";
        QTest::newRow("own save left")
            << JournalOutcome::Left << int(Teller::OwnSave)
            << "Sparningen av 05-14-2004 kunde varken göras klar eller ångras helt "
               "(DETAIL). Starta Brolvax igen, så görs den klar eller ångras; inga "
               "av dagens tidigare filer har tagits bort.";
        // The same outcome has a text when a recovery tells it, so the teller must be passed on as
        // well as the outcome.
        QTest::newRow("own save undone") << JournalOutcome::Undone << int(Teller::OwnSave) << QString();
    }
    void whatThePlayerIsTold()
    {
        QFETCH(JournalOutcome, outcome);
        QFETCH(int, teller);
        QFETCH(QString, text);
        const std::optional<RecoveryNotice> notice
            = noticeOf(outcome, Teller(teller), "05-14-2004", "DETAIL");
        // A missing notice is compared as an empty text, which is how the rows with QString()
        // expect silence.
        QCOMPARE(notice ? notice->text : QString(), text);
        // The flag is expected for both outcomes whose texts say that the journal remains, so Left
        // carries it as well as SetAside, whichever teller speaks.
        if (notice)
            QCOMPARE(
                notice->setAside, outcome == JournalOutcome::SetAside || outcome == JournalOutcome::Left);
    }
};

QTEST_GUILESS_MAIN(TestJournalStates)
#include "test_journal_states.moc"
