#pragma once

#include "chance/chance_text.h"
#include "value/shown_value.h"
#include "windows/round.h"
#include "windows/start_window.h"
#include "windows/undo_step.h"
#include "windows/window.h"

#include <QPointer>

#include <optional>

namespace brolvax {

class Navigator;
class ValueForm;

// The window "Värde": what the rows Vinstchans shows are worth in kronor,
// given what everyone else plays and the round's turnover. It opens over
// Vinstchans from its button "Värde" and returns to it; the numbers typed
// are the round's, kept by the navigator.
class ValueWindow final : public FormWindow<ValueForm> {
public:
    explicit ValueWindow(Navigator& navigator);
    ~ValueWindow() override;

    // The operations of the window, as its controls trigger them.
    void publicPerCentChanged(int match);
    void publicPerCentLeft(int match);
    void evenPublicPerCent();
    void pastePublicPerCent();
    void pasteOdds();
    void kronorTyped();
    void kronorEdited();
    void copyAsText();
    void keepBestRows();

    // Takes back the last change of many boxes as Ctrl+Z does: a seam for
    // the tests.
    bool takeBackStepForTesting();

    // The figures shown; nothing while there are none.
    std::optional<ShownValue> shownFigures() const;

protected:
    void connectForm() override;
    void load() override;
    void focusAtOpening() override;

private:
    Round& round();
    void readRows();
    void showRows();
    void showRowSigns();
    void showPublicBoxes();
    void showKronorBoxes();
    void showKronorMarks();
    void showPerCent();
    void showFigures();
    void showRowsByValue(const ShownValue& figures);
    void showKeep();
    void perCentChanged();
    void clearDone();
    // Keep the public's or the player's per cent as they were before a
    // change of many boxes, to be taken back by Ctrl+Z.
    void keepPublicStep(const PerCent& before);
    void keepOwnStep(const PerCent& before);

    Navigator& navigator_;
    // What Vinstchans shows, and the table of its rows: on opening, dropped on closing.
    std::optional<ChanceTextInput> shown_;
    std::optional<RowSetValue> value_;
    Signs resultRow_;
    // Raderna efter värde as shown: the rows' indices, best first.
    std::vector<int> ranking_;
    // The rows the keep box was set for.
    int keepBoxRows_ = -1;
    QPointer<UndoStep> undo_;
};

}  // namespace brolvax
