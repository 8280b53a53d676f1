#pragma once

#include "ui/form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brolvax {

// The controls of the information window "m_visa": seven texts, the working
// folder with the button that opens it, and "Tillbaka".
class InfoForm : public ui::Form {
    Q_OBJECT
public:
    InfoForm();

    // Label2, Label9, Label5, Label3, Label6, Label8, Label7, top to bottom:
    // what the program does, how the rows are changed, that six right is
    // fixed, what the chance depends on, handing the rows in, what the author
    // cannot answer for, and the names of the saved files.
    static constexpr int kTextCount = 7;
    std::array<QLabel*, kTextCount> texts {};

    // Each member names the object name of its control in a comment.
    QLabel* folderCaption = nullptr;  // arbetsmapp_text
    QLineEdit* folderEdit = nullptr;  // arbetsmapp
    QPushButton* openFolderButton = nullptr;  // oppna_mappen
    QPushButton* backButton = nullptr;  // Command1

private:
    void createTexts();
    void createWorkingFolder();
};

}  // namespace brolvax
