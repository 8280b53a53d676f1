#pragma once

#include "core/count_limits.h"
#include "core/row_arrays.h"
#include "files/date_stamp.h"
#include "statistics/row_figures.h"
#include "windows/window.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace brolvax {

class Navigator;
class RandomSource;
class StartForm;
struct RowCountAnswer;

// The main window "Start": base-row entry, the generation settings, the
// generation run and the save command. The row data lives in the object and
// survives closing and reopening the window.
// What "Behåll raderna" replaced, so that Ctrl+Z can put it back exactly:
// the run's rows in rader, their count, the lines of List1, and the text of
// antalrader while the window was open.
struct RowsBeforeKeeping {
    std::vector<QString> rader;
    int klaraRader = 0;
    QStringList listRows;
    std::optional<QString> rowCountText;
};

class StartWindow final : public FormWindow<StartForm> {
public:
    explicit StartWindow(Navigator& navigator);
    ~StartWindow() override;

    const RowArrays& rowArrays() const { return arrays_; }
    int klaraRaderForTesting() const { return klaraRader_; }
    // What the last generation run since the program started was made with
    // and made (its rows are rader(0 .. K - 1)); nothing before one.
    const std::optional<GenerationSummary>& lastRun() const { return lastRun_; }

    // Use only for testing: a scripted random source, and a fixed clock.
    void setRandomSourceForTesting(std::unique_ptr<RandomSource> random);
    void setClockForTesting(Clock today) { today_ = std::move(today); }

    // The operations of the window, as its controls trigger them.
    void signSelectorChanged(int match);
    void grundradOk();
    void countSelectorChanged(int index);
    void createRows();
    void saveRows();

    // Keeps only the run's rows at the given indices (0 .. K - 1, rising):
    // they become rader(0 .. N - 1) in their order, K becomes N, and an open
    // window shows them in List1 and N in antalrader. They are rows of the
    // run and meet its limits and locks; "Spara" saves them. Gives what it
    // replaced.
    RowsBeforeKeeping keepRows(std::span<const int> kept);
    void restoreRows(const RowsBeforeKeeping& before);

protected:
    void connectForm() override;
    void load() override;
    void focusAtOpening() override;

private:
    void focusRowCount();
    void showCountMessages(const RowCountAnswer& answer);

    // The six count settings as the count labels show them.
    CountLimits countLimits() const;

    Navigator& navigator_;
    RowArrays arrays_;
    int klaraRader_ = 0;
    std::optional<GenerationSummary> lastRun_;
    // The lines of List1 as the run or the kept rows left them.
    QStringList listRows_;
    std::unique_ptr<RandomSource> random_;
    Clock today_;
};

}  // namespace brolvax
