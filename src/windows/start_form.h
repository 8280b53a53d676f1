#pragma once

#include "core/count_limits.h"
#include "core/signs.h"
#include "ui/form.h"
#include "ui/row_list.h"
#include "ui/selector.h"

#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brolvax {

// The controls of the main window "Start", built in their opening state.
class StartForm : public ui::Form {
    Q_OBJECT
public:
    StartForm();

    // Each member names the object name of its control in a comment.
    QAction* endAction = nullptr;  // m_end
    QAction* correctionAction = nullptr;  // M_ra
    QAction* informationAction = nullptr;  // m_info
    QAction* statisticsAction = nullptr;  // m_statistik
    QAction* chanceAction = nullptr;  // m_vinstchans

    std::array<ui::Selector*, kMatchCount> signSelectors {};  // HScroll1..HScroll13
    std::array<QLabel*, kMatchCount> signLabels {};  // Label1..Label13
    std::array<QCheckBox*, kMatchCount> lockBoxes {};  // Check1..Check13

    // HScroll14..HScroll19 and their count labels, in the order ettor min,
    // kryss min, tvåor min, ettor max, kryss max, tvåor max.
    std::array<ui::Selector*, CountLimits::kSettingCount> countSelectors {};
    std::array<QLabel*, CountLimits::kSettingCount> countLabels {};

    QLabel* grundradHeading = nullptr;  // Label14
    QLabel* rowCountCaption = nullptr;  // Label15
    QLabel* ettorCaption = nullptr;  // Label16
    QLabel* kryssCaption = nullptr;  // Label17
    QLabel* tvaorCaption = nullptr;  // Label18
    QLabel* lockHeading = nullptr;  // Label19
    QLabel* minHeading = nullptr;  // Label20
    QLabel* maxHeading = nullptr;  // Label21
    QLabel* countTextCaption = nullptr;  // Label22
    QLabel* rowsHeading = nullptr;  // Label24
    ui::RowList* rowList = nullptr;  // List1
    QLabel* rowCountLabel = nullptr;  // antalrader
    QPushButton* createRowsButton = nullptr;  // Command1
    QPushButton* saveRowsButton = nullptr;  // Command2
    QPushButton* grundradOkButton = nullptr;  // Command3
    QLineEdit* countEdit = nullptr;  // t_antal_rader
    QLabel* couponPicture = nullptr;  // Picture1

    void setSettingsGroupVisible(bool visible);
    void setResultGroupVisible(bool visible);

private:
    // The steps of building the window, top to bottom.
    void createMenuEntries();
    void createHeadings();
    void createSignColumn();
    void createResultGroup();
    void createCommandButtons();
    void createCountSettings();
    void createRowCountBox();
    void createCouponPicture();
    void chainTabOrder();
};

}  // namespace brolvax
