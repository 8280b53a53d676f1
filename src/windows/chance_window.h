#pragma once

#include "chance/chance_figures.h"
#include "chance/chance_text.h"
#include "chance/per_cent.h"
#include "windows/undo_step.h"
#include "windows/window.h"

#include <QPointer>

#include <optional>

namespace brolvax {

class ChanceForm;
class Navigator;

// The window "Vinstchans": what the created rows or the corrected rows are
// worth over every way the round can end, under the player's per cent, and
// during the round. It holds no rows: on opening it reads the last run's
// rows from the main window object and the last correction from the
// correction window object. The player's per cent are the round's, which
// the navigator keeps for every window. It opens over the main or the correction window and leaves that
// window as it was; "Tillbaka", Escape and the window's close control
// return to it.
class ChanceWindow final : public FormWindow<ChanceForm> {
public:
    explicit ChanceWindow(Navigator& navigator);
    ~ChanceWindow() override;

    enum class Rows { Created, Corrected };

    const PerCent& perCent() const;
    // Opened from the correction window it shows the corrected rows first.
    void setOpenedFromCorrection(bool fromCorrection) { fromCorrection_ = fromCorrection; }
    // The figures shown, for the copied text; nothing while no rows are shown.
    std::optional<ChanceTextInput> shownFigures() const;
    // The result of the corrected rows, for the figures during the round.
    const Signs& correctedResult() const { return resultRow_; }

    // The operations of the window, as its controls trigger them.
    void chooseRows(Rows rows);
    // A box of the match has a new number; left, it is checked once more.
    void perCentChanged(int match);
    void perCentLeft(int match);
    void evenPerCent();
    void pastePerCent();
    void copyAsText();
    // Värde opens over the window: its buttons go, and its per cent are
    // kept to see whether Värde changes them.
    void valueOpening();
    // The round's per cent shown again, after Värde was open over the window.
    void showRound();
    // The rows read again, after Värde kept the best of the created rows.
    void rowsChanged();
    // Takes back the last change of many boxes as Ctrl+Z does: a seam for
    // the tests.
    bool takeBackStepForTesting();

protected:
    void connectForm() override;
    void load() override;
    void focusAtOpening() override;

private:
    // A set of rows the window can show: its rows as read at an opening, and
    // what they are worth, built when the set is first shown and kept from
    // one opening to the next while its rows and base row stay the same.
    struct ShownRows {
        ChanceRows rows;
        Signs baseRow;
        std::optional<RowSetChances> built;
    };
    static void offerRows(std::optional<ShownRows>& set, ChanceRows rows, const Signs& baseRow);
    void buildChosenSet();
    const RowSetChances* chosenSet() const;
    void showRows();
    void showTable(const RowSetChances& set);
    void showTableFigures(const PerCentFigures& figures);
    void showPerCentBoxes();
    void showPerCentFigures();
    void clearDone();
    // Keeps the per cent as they were before a change of many boxes, to be
    // taken back by Ctrl+Z.
    void keepStep(const PerCent& before);

    QPointer<UndoStep> undo_;
    // The per cent as Värde was opened: Värde may set them from odds, and
    // the window's step then no longer takes back to what it should.
    PerCent perCentBeforeValue_ {};
    Navigator& navigator_;
    Rows chosen_ = Rows::Created;
    // Read at every opening; nothing when there are no such rows.
    std::optional<ShownRows> created_;
    std::optional<ShownRows> corrected_;
    bool runMadeNoRows_ = false;
    bool fromCorrection_ = false;
    QString correctedDate_;
    Signs resultRow_;
    Signs correctedBase_;
    int unfinished_ = 0;
};

}  // namespace brolvax
