#pragma once

#include "statistics/statistics_text.h"
#include "ui/form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brolvax {

namespace ui {
class BarChart;
class MatchSignsChart;
class SpreadChart;
}  // namespace ui

// What shows beside "Kopiera som text" once the text is on the clipboard.
inline const QString kCopiedNote = QStringLiteral("Statistiken finns nu som text i urklipp.");

// A figure shown as its name in one label and its value in another; the
// value label says both, so a screen reader says "Antal rader: 28".
struct FigureLabels {
    QLabel* caption = nullptr;
    QLabel* value = nullptr;
    void setVisible(bool shown) const;
};

// The controls of the statistics window "Statistik": the figures and
// pictures of the created rows above, those of the last correction below,
// and for each part a note that stands in the place of what is missing.
class StatisticsForm : public ui::Form {
    Q_OBJECT
public:
    StatisticsForm();

    QLabel* rowsHeading = nullptr;  // rubrik_rader
    QLabel* noRunNote = nullptr;  // ingen_korning: no rows created yet
    // In the order runFigures gives them: count, grundrad, the six limits,
    // the locked matches.
    std::array<FigureLabels, kRunFigureCount> runFigures {};  // rader_*
    QLabel* noRowsNote = nullptr;  // inga_rader: the last run made none
    QLabel* matchChartCaption = nullptr;
    ui::MatchSignsChart* matchChart = nullptr;  // tecken_per_match
    QLabel* spreadChartCaption = nullptr;
    ui::SpreadChart* spreadChart = nullptr;  // tecken_per_rad

    QLabel* correctionHeading = nullptr;  // rubrik_rattning
    QLabel* noCorrectionNote = nullptr;  // ingen_rattning: nothing corrected yet
    // Row file date, result row, number of rows, stake.
    std::array<FigureLabels, kCorrectionFigureCount> correctionFigures {};  // rattning_*
    QLabel* noCorrectedRowsNote = nullptr;  // inga_rattade_rader: the row file had none
    // The best count now; while matches are unfinished also the best still
    // reachable and how many are unfinished.
    std::array<FigureLabels, kMostBestFigures> bestFigures {};  // basta_*
    QLabel* prizeChartCaption = nullptr;
    ui::BarChart* prizeChart = nullptr;  // antal_ratt
    // What a row pays at 13, 12, 11 and 10 right, typed by the player, and
    // the winnings and the net once every match is finished; while one is
    // not, a note in their place.
    std::array<QLabel*, kPrizeLevelCount - 1> prizeCaptions {};
    std::array<QLineEdit*, kPrizeLevelCount - 1> prizeBoxes {};  // utdelning_13 ...
    FigureLabels vinstFigure;  // vinst
    FigureLabels nettoFigure;  // netto
    QLabel* winningsNote = nullptr;  // vinst_ej_klar
    QLabel* prizeHint = nullptr;  // utdelning_fel: how to write kronor, while a box is not

    QPushButton* copyButton = nullptr;  // kopiera
    QLabel* copiedNote = nullptr;  // kopierat
    QPushButton* backButton = nullptr;  // tillbaka

    void setRowsShown(bool runShown, bool rowsShown);
    void setCorrectionShown(bool correctionShown, bool rowsShown);
    // The winnings, or while a match is unfinished the note in their place.
    void setWinningsShown(bool counted);

private:
    // The steps of building the window: the created rows' part, the last
    // correction's part, the buttons.
    void createRunFigures();
    void createRowCharts();
    void createCorrectionFigures();
    void createBestFigures();
    void createPrizeChart();
    void createPrizeBoxes();
    void createButtons();
};

}  // namespace brolvax
