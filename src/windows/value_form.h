#pragma once

#include "core/signs.h"
#include "ui/form.h"
#include "value/value_text.h"

#include <array>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brolvax {

// What "Klistra in odds" says it did, beside it and on the button.
inline const QString kOddsTakenNote
    = QStringLiteral("Dina procent är nu räknade från oddsen. Ångra med Ctrl+Z.");

// The controls of the window "Värde": the public's per cent with the
// value ratios beside them, the round's kronor, the figures before and
// during the round, the prize plan and what the figures assume.
class ValueForm : public ui::Form {
    Q_OBJECT
public:
    ValueForm();

    QLabel* rowsNote = nullptr;  // vilka_rader: the rows, or why there are none
    QLabel* leftOutNote = nullptr;  // utelamnade

    QLabel* publicCaption = nullptr;  // rubrik_folket, Alt+F to the boxes
    std::array<std::array<QDoubleSpinBox*, kSignCount>, kMatchCount> publicBoxes {};  // folket_M_S
    std::array<std::array<QLabel*, kSignCount>, kMatchCount> ownPerCent {};  // dina_M_S
    std::array<std::array<QLabel*, kSignCount>, kMatchCount> ratios {};  // kvot_M_S
    QPushButton* evenPublicButton = nullptr;  // jamna_folket
    QPushButton* pastePublicButton = nullptr;  // klistra_folket
    QPushButton* pasteOddsButton = nullptr;  // klistra_odds
    QLabel* oddsNote = nullptr;  // odds_klart: what the odds did
    QLabel* ratioNote = nullptr;  // om_kvot: what a value ratio says

    QLineEdit* turnoverBox = nullptr;  // omsattning
    QLineEdit* jackpotBox = nullptr;  // jackpott

    // Why the figures wait, in their place.
    QLabel* waitNote = nullptr;  // vanta
    std::array<QLabel*, kValueFigureCount> figureCaptions {};
    QLabel* beforeHeader = nullptr;
    QLabel* duringHeader = nullptr;
    // The figures in the order of the copied text: Väntad vinst 13, 12, 11,
    // 10 rätt, Väntad vinst, Återbetalning, Chans till vinst, Chans att få
    // tillbaka insatsen, Utdelning för 13 rätt när du får 13 rätt.
    std::array<QLabel*, kValueFigureCount> before {};  // fore_N
    std::array<QLabel*, kValueFigureCount> during {};  // hittills_N
    QLabel* duringHeading = nullptr;  // hittills: what the last column is

    QLabel* planNote = nullptr;  // vinstplan
    QLabel* assumptionNote = nullptr;  // antagande

    QPushButton* copyButton = nullptr;  // kopiera
    QLabel* copiedNote = nullptr;  // kopierat
    QPushButton* backButton = nullptr;  // tillbaka

    void setFiguresShown(bool rowsShown, bool figuresShown, bool duringShown);

private:
    void createNotes();
    void createGridHeadings();
    void createPublicBoxes();
    void createKronorBoxes();
    void createFigures();
    void createButtons();
    void orderTabs();
};

}  // namespace brolvax
