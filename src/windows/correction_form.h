#pragma once

#include "core/signs.h"
#include "ui/form.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace brolvax {

// The controls of the correction window "M_ratta", built in their opening
// state: only Label1, indatum, C_datum and C_tillbaka shown.
class CorrectionForm : public ui::Form {
    Q_OBJECT
public:
    CorrectionForm();

    std::array<QLabel*, kMatchCount> baseLabels {};  // gr0..gr12
    std::array<QScrollBar*, kMatchCount> resultSelectors {};  // HScroll1..HScroll13
    std::array<QLabel*, kMatchCount> resultLabels {};  // Label4..Label16

    QLabel* Label1 = nullptr;
    QLineEdit* indatum = nullptr;
    QPushButton* C_datum = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* antalrader = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* antrattgr = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* antejklar = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* rattnu = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* maxratt = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* visamaxtalong = nullptr;
    QPushButton* C_tillbaka = nullptr;
    QListWidget* List1 = nullptr;

    // What "Läs in grundraden" shows: Label2 and the base labels first, then
    // the result entry with Command1 and Label3.
    void showBaseLabels();
    void showResultEntry();
    // What a correction run shows before it reads the row file.
    void showRunResults();
};

}  // namespace brolvax
