/*
 * Turns what a journal says and what the folder proves into one decision, and an outcome into the
 * words shown to the player. Small predicates judge a single step, and decideRecovery() asks
 * whether they hold for all steps together, so that a save is finished or taken back as a whole.
 * Nothing here touches a file or keeps state; the caller gathers the proofs first and carries out
 * the answer.
 */
#include "files/journal_states.h"

#include <algorithm>

namespace brolvax {

namespace {

bool done(const StepProof& step)
{
    return step.final == Holds::NewFile;
}

// Where the step replaces a file, an empty final name does not count as untouched: the earlier
// file must still be there.
bool untouched(const StepProof& step)
{
    return step.final == (step.replacesEarlierFile ? Holds::EarlierFile : Holds::Nothing);
}

bool doable(const StepProof& step)
{
    return untouched(step) && step.temporary == Holds::NewFile;
}

// A done step that replaced a file needs that file's second name to go back; where there was none
// it can only stay done.
bool undoable(const StepProof& step)
{
    return done(step) && (!step.replacesEarlierFile || step.backup == Holds::EarlierFile);
}

bool unknown(const StepProof& step)
{
    return step.final == Holds::Unknown || step.temporary == Holds::Unknown || step.backup == Holds::Unknown;
}

}  // namespace

Decision decideRecovery(const JournalFacts& journal, std::span<const StepProof> proofs)
{
    switch (journal.state) {
    case JournalState::Absent:
        return Decision::Remove;
    case JournalState::NotAFile:
        return Decision::Leave;
    case JournalState::Unreadable:
    case JournalState::Damaged:
    case JournalState::EarlierForm:
        return Decision::SetAside;
    case JournalState::Whole:
        break;
    }
    // A name that could not be looked at may hold anything: the journal
    // waits, with everything it names, for a look that works.
    if (std::ranges::any_of(proofs, unknown))
        return Decision::Leave;
    // Forward and back can both hold, as when one step is done and the next still has its staged
    // file; the order of the tests below then decides for finishing.
    const bool forward
        = std::ranges::all_of(proofs, [](const StepProof& step) { return done(step) || doable(step); });
    const bool back = std::ranges::all_of(
        proofs, [](const StepProof& step) { return untouched(step) || undoable(step); });
    if (journal.ownFailedSave) {
        // The save told the player it failed: it is taken back, never done
        // behind the player's back; where it cannot be, it waits. Its own
        // steps are known: another file under a name that took no earlier
        // one is a name the failed step found taken, not a step done.
        const bool ownBack = std::ranges::all_of(proofs, [](const StepProof& step) {
            return untouched(step) || undoable(step)
                || (!step.replacesEarlierFile && step.final == Holds::Other);
        });
        return ownBack ? Decision::Back : Decision::Leave;
    }
    // Tested before forward, which also holds when every step is done. A whole journal without
    // steps ends here too, since all_of is true for an empty span.
    if (std::ranges::all_of(proofs, done))
        return Decision::Remove;
    if (forward)
        return Decision::Forward;
    // Reached, for example, when the first step is done and can be undone, but the second has lost
    // its temporary.
    if (back)
        return Decision::Back;
    // Neither way is open for every step: say one step replaced a file that has no second name,
    // and another has lost its temporary.
    return Decision::SetAside;
}

std::optional<RecoveryNotice> noticeOf(
    JournalOutcome outcome, Teller teller, const QString& day, const QString& detail)
{
    // The opening space belongs to this text, so a sentence without a day closes up with no double
    // space.
    const QString ofDay = day.isEmpty() ? QString() : QStringLiteral(" av ") + day;
    switch (outcome) {
    case JournalOutcome::None:
    case JournalOutcome::Busy:
    case JournalOutcome::Unlocked:
    case JournalOutcome::Blocked:
        return std::nullopt;
    case JournalOutcome::Finished:
        if (teller == Teller::OwnSave)
            return std::nullopt;
        return RecoveryNotice {QStringLiteral("En avbruten sparning%1 har gjorts klar.").arg(ofDay)};
    case JournalOutcome::Undone:
        if (teller == Teller::OwnSave)
            return std::nullopt;
        return RecoveryNotice {
            QStringLiteral("En avbruten sparning%1 har ångrats; dagens filer är som före den.").arg(ofDay)};
    case JournalOutcome::SetAside:
        // Both texts go in with one arg call, so a percent sign and digit inside the detail is not
        // taken for a place to fill.
        return RecoveryNotice {QStringLiteral("En avbruten sparning%1 kunde varken göras klar eller ångras. "
                                              "Dagens filer är orörda; journalen finns kvar som %2.")
                                   .arg(ofDay, detail),
            true};
    case JournalOutcome::Left:
        if (teller == Teller::OwnSave)
            return RecoveryNotice {
                QStringLiteral(
                    "Sparningen av %1 kunde varken göras klar eller ångras helt (%2). Starta Brolvax "
                    "igen, så görs den klar eller ångras; inga av dagens tidigare filer har tagits "
                    "bort.")
                    .arg(day, detail),
                true};
        return RecoveryNotice {QStringLiteral("En avbruten sparning%1 kunde inte göras klar eller ångras nu "
                                              "(%2). Journalen .brolvax-journal finns kvar med allt den "
                                              "nämner, och dagens filer läses inte förrän Brolvax har gjort "
                                              "klart den vid en senare start.")
                                   .arg(ofDay, detail),
            true};
    }
    // The switch names every outcome and has no default, so a compiler can warn when a new one is
    // added.
    return std::nullopt;
}

}  // namespace brolvax
