#pragma once

#include "chance/chance_figures.h"
#include "core/run_limits.h"
#include "ui/form.h"
#include "windows/wrong_match_chart.h"

#include <array>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace brolvax {

// What shows beside "Kopiera som text" once the text is on the clipboard.
inline const QString kChanceCopiedNote = QStringLiteral("Texten finns nu i urklipp.");
// What "Jämna procent" and "Klistra in procent" say they did, on the button.
inline const QString kEvenPerCentNote
    = QStringLiteral("Alla matcher har nu jämna procent, en tredjedel var.");
inline const QString kPastedPerCentNote = QStringLiteral("Procenten från urklipp finns nu i rutorna.");
// What the table of the base row's wrong matches tells.
inline const QString kWrongTableNote
    = QStringLiteral("Varje skapad rad har %1 ändringar, så %2 rätt kräver att grundraden har precis %1 fel "
                     "(%3 rätt). Tabellens rad för %1 fel visar hur många av de utfallen raderna träffar. "
                     "Garanti är minsta antal rätt på någon rad, vilket utfall på tabellens rad det än blir.")
          .arg(kChangeCount)
          .arg(kMatchCount)
          .arg(kMatchCount - kChangeCount);

// The controls of the window "Vinstchans": which rows, the table of the
// base row's wrong matches with its picture, the per-cent boxes, the
// per-cent figures and those during the round, and the buttons.
class ChanceForm : public ui::Form {
    Q_OBJECT
public:
    ChanceForm();

    QRadioButton* createdChoice = nullptr;  // skapade
    QRadioButton* correctedChoice = nullptr;  // rattade
    QLabel* rowsNote = nullptr;  // vilka_rader: the rows, or why there are none
    QLabel* detailNote = nullptr;  // rader_detalj: their base row and result
    QLabel* leftOutNote = nullptr;  // utelamnade: rows left out
    QLabel* tableCaption = nullptr;
    QLabel* tableNote = nullptr;  // om_tabellen: what the table tells
    QLabel* noTableNote = nullptr;  // ingen_tabell: the base row is no row
    QTableWidget* wrongTable = nullptr;  // fel_i_grundraden
    QLabel* chartCaption = nullptr;
    WrongMatchChart* wrongChart = nullptr;  // bild_fel

    QLabel* perCentCaption = nullptr;
    std::array<std::array<QDoubleSpinBox*, kSignCount>, kMatchCount> perCentBoxes {};  // procent_k_s
    QPushButton* evenButton = nullptr;  // jamna
    QPushButton* pasteButton = nullptr;  // klistra

    // The per-cent figures as a grid: a line for each of 13, 12, 11 and 10
    // right, a column for the chance of at least that many and one for the
    // expected rows with exactly that many; during the round the same two
    // again over the outcomes that agree with the finished matches.
    std::array<QLabel*, kChanceLevelCount> levelCaptions {};
    QLabel* chanceHeader = nullptr;
    QLabel* expectedHeader = nullptr;
    QLabel* duringHeader = nullptr;
    QLabel* duringExpectedHeader = nullptr;
    std::array<QLabel*, kChanceLevelCount> chances {};  // chans_13 ...
    std::array<QLabel*, kChanceLevelCount> expected {};  // vantat_13 ...
    std::array<QLabel*, kChanceLevelCount> during {};  // hittills_13 ...
    std::array<QLabel*, kChanceLevelCount> duringExpected {};  // vantat_hittills_13 ...
    QLabel* duringHeading = nullptr;  // hittills: what the last two columns are

    QPushButton* copyButton = nullptr;  // kopiera
    QPushButton* valueButton = nullptr;  // varde: the window "Värde"
    QLabel* copiedNote = nullptr;  // kopierat
    QPushButton* backButton = nullptr;  // tillbaka

    // Shows the parts that have figures; the rest is hidden.
    void setFiguresShown(bool rowsShown, bool tableShown, bool duringShown);
    // The row of buttons at the foot, hidden while Värde is open over the
    // window: one row of buttons shows, Värde's.
    void setButtonsShown(bool shown);

private:
    void createChoice();
    void createTable();
    void createChart();
    void createPerCentBoxes();
    void createFigures();
    void createButtons();
    void giveToolTips();
    void orderTabs();
};

}  // namespace brolvax
