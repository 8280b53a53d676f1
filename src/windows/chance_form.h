#pragma once

#include "chance/chance_figures.h"
#include "ui/chart.h"
#include "ui/form.h"

#include <array>
#include <optional>

class QDoubleSpinBox;
class QPainter;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace brolvax {

// What shows beside "Kopiera som text" once the text is on the clipboard.
inline const QString kChanceCopiedNote = QStringLiteral("Texten finns nu i urklipp.");

// For every number of wrong matches in the base row one bar, split by the
// best count of its outcomes: 13, 12, 11, 10 right and fewer. The bar of
// seven wrong, where 13 right is possible, is marked.
class WrongMatchChart final : public ui::Chart {
public:
    explicit WrongMatchChart(QWidget* parent = nullptr);

    void setTable(const std::optional<WrongMatchTable>& table);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor levelColour(int level) const;
    QColor markColour() const;
    std::array<QPoint, kChanceLevelCount + 1> keyPlaces() const;
    void paintBar(QPainter& painter, const WrongMatchLine& row, const QRect& bar) const;

    std::optional<WrongMatchTable> table_;
};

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
    QLabel* noTableNote = nullptr;  // ingen_tabell: the base row is no row
    QTableWidget* wrongTable = nullptr;  // fel_i_grundraden
    QLabel* chartCaption = nullptr;
    WrongMatchChart* wrongChart = nullptr;  // bild_fel

    QLabel* perCentCaption = nullptr;
    std::array<std::array<QDoubleSpinBox*, kSignCount>, kMatchCount> perCentBoxes {};  // procent_k_s
    QPushButton* evenButton = nullptr;  // jamna
    QPushButton* pasteButton = nullptr;  // klistra

    // The per-cent figures as a grid: a line for each of 13, at least 12,
    // 11 and 10 right, a column for the chance, the expected rows and the
    // chance during the round.
    std::array<QLabel*, kChanceLevelCount> levelCaptions {};
    QLabel* chanceHeader = nullptr;
    QLabel* expectedHeader = nullptr;
    QLabel* duringHeader = nullptr;
    std::array<QLabel*, kChanceLevelCount> chances {};  // chans_13 ...
    std::array<QLabel*, kChanceLevelCount> expected {};  // vantat_13 ...
    std::array<QLabel*, kChanceLevelCount> during {};  // hittills_13 ...
    QLabel* duringHeading = nullptr;  // hittills: what the last column is

    QPushButton* copyButton = nullptr;  // kopiera
    QPushButton* valueButton = nullptr;  // varde: the window "Värde"
    QLabel* copiedNote = nullptr;  // kopierat
    QPushButton* backButton = nullptr;  // tillbaka

    // Shows the parts that have figures; the rest is hidden.
    void setFiguresShown(bool rowsShown, bool tableShown, bool duringShown);

private:
    void createChoice();
    void createTable();
    void createPerCentBoxes();
    void createFigures();
    void createButtons();
    void orderTabs();
};

}  // namespace brolvax
