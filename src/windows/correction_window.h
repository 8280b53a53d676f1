#pragma once

#include "core/signs.h"
#include "correction/saved_files.h"
#include "files/date_stamp.h"
#include "files/result.h"
#include "statistics/correction_figures.h"
#include "windows/window.h"

#include <QString>

#include <optional>
#include <vector>

namespace brolvax {

class CorrectionForm;
struct CorrectionOutcome;
class Navigator;

// The correction window "M_ratta": loads the grundrad saved on a typed date,
// takes the round's result match by match and corrects the saved rows of
// that date against it. The loaded grundrad and the read rows belong to the
// object and survive closing and reopening the window.
class CorrectionWindow final : public FormWindow<CorrectionForm> {
public:
    explicit CorrectionWindow(Navigator& navigator);
    ~CorrectionWindow() override;

    // The grundrad of the last full base-row load; empty texts before one.
    const Signs& loadedBaseRow() const;
    // The row texts of the last correction run that read its row file.
    const std::vector<QString>& readRowsForTesting() const { return rowTexts_; }
    // The last correction run since the program started that corrected a
    // row file: its date text, the result row and every row's count.
    const std::optional<CorrectionSummary>& lastCorrection() const { return lastCorrection_; }

    // Use only for testing: a fixed clock for the result file.
    void setClockForTesting(Clock today) { today_ = std::move(today); }

    // The operations of the window, as its controls trigger them.
    void loadBaseRow();
    void resultSelectorChanged(int match);
    void correct();

protected:
    void connectForm() override;
    void load() override;
    void focusAtOpening() override;

private:
    void focusDate();
    Signs resultRow() const;
    void showOutcome(const CorrectionOutcome& outcome);
    void offerSavedDates();
    void openSavedDays();

    Navigator& navigator_;
    std::optional<LoadedBaseRow> loaded_;  // the last full load, with its file's proof
    Result<> savedDaysRead_;  // the folder's read for the list of saved days
    std::vector<QString> rowTexts_;
    std::optional<CorrectionSummary> lastCorrection_;
    Clock today_;
};

}  // namespace brolvax
