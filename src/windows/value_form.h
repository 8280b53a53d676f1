#pragma once

#include "core/signs.h"
#include "ui/form.h"
#include "value/value_text.h"

#include <array>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace brolvax {

namespace ui {
class RowList;
class WinCurveChart;
}  // namespace ui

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
    // Dina rader: the share of the rows that play each sign.
    std::array<std::array<QLabel*, kSignCount>, kMatchCount> rowSigns {};  // rader_M_S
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
    QLabel* stakeCaption = nullptr;
    QLabel* stake = nullptr;  // insats
    QLabel* netCaption = nullptr;
    QLabel* netBefore = nullptr;  // netto: Väntad vinst less the stake
    QLabel* netDuring = nullptr;  // netto_hittills
    QLabel* duringHeading = nullptr;  // hittills: what the last column is

    QLabel* planNote = nullptr;  // vinstplan
    QLabel* assumptionNote = nullptr;  // antagande
    QLabel* chancesNote = nullptr;  // om_chanser: how the two chances count a win
    QLabel* keepNote = nullptr;  // om_behall: what keeping the best rows favours

    QLabel* pictureCaption = nullptr;  // rubrik_bild
    ui::WinCurveChart* winCurve = nullptr;  // bild: the chance of winning at least so much
    QLabel* rowListCaption = nullptr;  // rubrik_raderna
    ui::RowList* rowsByValue = nullptr;  // raderna: Raderna efter värde, best first
    // The created rows only: how many of the best to keep, and the button.
    QLabel* keepCaption = nullptr;  // rubrik_behall, Alt+H to the box
    QSpinBox* keepBox = nullptr;  // behall_antal
    QPushButton* keepButton = nullptr;  // behall
    QLabel* keptNote = nullptr;  // behollna: how many were kept

    QPushButton* copyButton = nullptr;  // kopiera
    QLabel* copiedNote = nullptr;  // kopierat
    QPushButton* backButton = nullptr;  // tillbaka

    void setFiguresShown(bool rowsShown, bool figuresShown, bool duringShown);
    // The box and the button that keep the best rows: there for the created
    // rows, usable with more than one row.
    void setKeepShown(bool shown, bool enabled);

private:
    void createNotes();
    void createGridHeadings();
    void createPublicBoxes();
    void createKronorBoxes();
    void createFigures();
    void createPictureAndRows();
    void createButtons();
    void giveToolTips();
    void orderTabs();
};

}  // namespace brolvax
