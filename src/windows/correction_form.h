#pragma once

#include "core/signs.h"
#include "correction/result_entry.h"
#include "ui/form.h"
#include "ui/row_list.h"
#include "ui/selector.h"
#include "windows/saved_day_list.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brolvax {

// The controls of the correction window "M_ratta", built in their opening
// state: only dateCaption, dateEdit, loadBaseRowButton and backButton shown.
class CorrectionForm : public ui::Form {
    Q_OBJECT
public:
    CorrectionForm();

    std::array<QLabel*, kMatchCount> baseLabels {};  // gr0..gr12
    std::array<ui::Selector*, kMatchCount> resultSelectors {};  // HScroll1..HScroll13
    std::array<QLabel*, kMatchCount> resultLabels {};  // Label4..Label16

    // Each member names the object name of its control in a comment. Alt and
    // the underlined letter press the three buttons: L, R and T.
    QLabel* dateCaption = nullptr;  // Label1
    QLineEdit* dateEdit = nullptr;  // indatum
    // The saved days, a list below the date box that Down or Alt+Down opens.
    SavedDayList* savedDays = nullptr;  // sparade_dagar
    QPushButton* loadBaseRowButton = nullptr;  // C_datum
    QLabel* resultCaption = nullptr;  // Label3
    QLabel* baseRowHeading = nullptr;  // Label2
    QPushButton* correctButton = nullptr;  // Command1
    QLabel* rowCountCaption = nullptr;  // Label17
    QLabel* rowCountLabel = nullptr;  // antalrader
    QLabel* baseCorrectCaption = nullptr;  // Label18
    QLabel* baseCorrectLabel = nullptr;  // antrattgr
    QLabel* unfinishedCaption = nullptr;  // Label19
    QLabel* unfinishedLabel = nullptr;  // antejklar
    QLabel* bestCaption = nullptr;  // Label20
    QLabel* bestLabel = nullptr;  // rattnu
    QLabel* reachableCaption = nullptr;  // Label21
    QLabel* reachableLabel = nullptr;  // maxratt
    QLabel* bestRowCaption = nullptr;  // Label22
    QLabel* bestRowLabel = nullptr;  // visamaxtalong
    QPushButton* backButton = nullptr;  // C_tillbaka
    ui::RowList* correctedList = nullptr;  // List1

    // What "Läs in grundraden" shows: baseRowHeading and the base labels first, then
    // the result entry with correctButton and resultCaption.
    void showBaseLabels();
    void showResultEntry();
    // What a correction run shows before it reads the row file.
    void showRunResults();
    // The counts the window shows after a run, each as "caption: value" on
    // a line of its own, top to bottom, as a screen reader says them.
    QString spokenRunValues() const;

    // Colours the result label of a match (index 0..12) and gives it the
    // cues that tell the same without colour.
    void showResultColour(int index, ResultColour colour);

private:
    // The steps of building the window, top to bottom and left to right.
    void createDateEntry();
    void createColumnHeadings();
    void createMatchLines();
    void createRunValues();
    void createBestRow();
    void createCorrectedList();
    void hideAllButDateEntry();
    void chainTabOrder();
};

}  // namespace brolvax
