#pragma once

#include "core/signs.h"
#include "ui/form.h"

#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace brolvax {

// The controls of the main window "Start", built in their opening state.
class StartForm : public ui::Form {
    Q_OBJECT
public:
    StartForm();

    QAction* m_end = nullptr;
    QAction* M_ra = nullptr;
    QAction* m_info = nullptr;

    std::array<QScrollBar*, kMatchCount> signSelectors {};  // HScroll1..HScroll13
    std::array<QLabel*, kMatchCount> signLabels {};  // Label1..Label13
    std::array<QCheckBox*, kMatchCount> lockBoxes {};  // Check1..Check13

    // HScroll14..HScroll19 and their count labels, in the order ettor min,
    // kryss min, tvåor min, ettor max, kryss max, tvåor max.
    std::array<QScrollBar*, 6> countSelectors {};
    std::array<QLabel*, 6> countLabels {};

    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label24 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* antalrader = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLineEdit* t_antal_rader = nullptr;
    QLabel* Picture1 = nullptr;

    void setSettingsGroupVisible(bool visible);
    void setResultGroupVisible(bool visible);
};

}  // namespace brolvax
