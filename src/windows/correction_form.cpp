#include "windows/correction_form.h"

#include "core/row_arrays.h"
#include "correction/result_entry.h"
#include "ui/appearance.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/selector.h"
#include "ui/spoken_value.h"
#include "ui/tab_order.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include <tuple>
#include <utility>

namespace brolvax {

namespace {

// The window's twips table: where each control stands, left, top, width and
// height in twips.
constexpr int kClientWidth = 8280;
constexpr int kClientHeight = 4845;
constexpr QRect kDateCaption(120, 240, 3975, 255);  // Label1
constexpr QRect kDateEdit(4320, 200, 975, 285);  // indatum
constexpr QRect kLoadBaseRowButton(3240, 600, 3255, 375);  // C_datum
constexpr QRect kResultCaption(1200, 720, 1335, 390);  // Label3
constexpr QRect kBaseRowHeading(120, 840, 975, 255);  // Label2
constexpr QRect kCorrectButton(3240, 1080, 3255, 375);  // Command1
// The match lines, as they stand on the line of match 1.
constexpr QRect kFirstBaseLabel(240, 1200, 615, 255);  // gr0
constexpr QRect kFirstResultSelector(1080, 1200, 615, 255);  // HScroll1
constexpr QRect kFirstResultLabel(1920, 1200, 615, 255);  // Label4
// The run's values: each caption, and the value beside it.
constexpr QRect kRowCountCaption(3240, 1560, 1935, 255);  // Label17
constexpr QRect kRowCountLabel(5760, 1560, 735, 255);  // antalrader
constexpr QRect kBaseCorrectCaption(3240, 1920, 1815, 255);  // Label18
constexpr QRect kBaseCorrectLabel(5760, 1920, 735, 255);  // antrattgr
constexpr QRect kUnfinishedCaption(3240, 2280, 2175, 255);  // Label19
constexpr QRect kUnfinishedLabel(5760, 2280, 735, 255);  // antejklar
constexpr QRect kBestCaption(3240, 2640, 1935, 255);  // Label20
constexpr QRect kBestLabel(5760, 2640, 735, 255);  // rattnu
constexpr QRect kReachableCaption(3240, 3000, 2175, 255);  // Label21
constexpr QRect kReachableLabel(5760, 3000, 735, 255);  // maxratt
constexpr QRect kBestRowCaption(3240, 3360, 3195, 390);  // Label22
constexpr QRect kBestRowLabel(3240, 3840, 3255, 255);  // visamaxtalong
constexpr QRect kBackButton(3240, 4320, 3255, 375);  // C_tillbaka
constexpr QRect kCorrectedList(6600, 240, 1575, 4350);  // List1

// A run value: its caption, and beside it the label that shows the value and
// is said with the caption's text.
std::pair<QLabel*, QLabel*> makeRunValue(QWidget* parent, const char* captionName, const QString& caption,
    const QRect& captionPlace, const char* valueName, const QString& longest, const QRect& valuePlace)
{
    QLabel* captionLabel = ui::makeLabel(parent, captionName, caption, captionPlace);
    QLabel* value = ui::makeValueLabel(parent, QLatin1String(valueName), caption, longest, valuePlace);
    return {captionLabel, value};
}

QColor colourOf(ResultColour colour)
{
    switch (colour) {
    case ResultColour::LightGreen:
        return QColor(128, 255, 128);
    case ResultColour::LightRed:
        return QColor(255, 128, 128);
    case ResultColour::ButtonFace:
        break;
    }
    return QApplication::palette().color(QPalette::Button);
}

// What the colour tells, for those who cannot see it.
// What a screen reader hears of a result besides its sign: "ej klar" for
// "E" alone, and what the colour shows as painted; the button face shows
// nothing.
QString cueOf(const QString& sign, ResultColour colour)
{
    QStringList cue;
    if (sign == kUnfinished)
        cue << QStringLiteral("ej klar");
    if (colour == ResultColour::LightGreen)
        cue << (sign == kUnfinished ? QStringLiteral("stämmer med grundraden")
                                    : QStringLiteral("rätt, stämmer med grundraden"));
    else if (colour == ResultColour::LightRed)
        cue << QStringLiteral("fel, stämmer inte med grundraden");
    return cue.join(QStringLiteral(", "));
}

}  // namespace

CorrectionForm::CorrectionForm()
    : ui::Form(QStringLiteral("M_ratta"), QStringLiteral("Rätta dina rader utifrån sparad fil"), kClientWidth,
        kClientHeight, ui::MenuBar::None)
{
    createDateEntry();
    createColumnHeadings();
    createMatchLines();
    createRunValues();
    createBestRow();
    createCorrectedList();
    hideAllButDateEntry();
    chainTabOrder();
}

void CorrectionForm::createDateEntry()
{
    QWidget* c = client();
    dateCaption = ui::makeLabel(
        c, "Label1", QStringLiteral("Ange datum på filen som ska läsas in  MM-DD-ÅÅÅÅ"), kDateCaption);
    dateEdit = new QLineEdit(c);
    dateEdit->setObjectName(QStringLiteral("indatum"));
    dateEdit->setAccessibleName(QStringLiteral("Datum på filen"));
    ui::place(dateEdit, kDateEdit);
    // The list never opens by itself while the player types: it would cover
    // "Läs in grundraden", and a day completed in the box would be read
    // instead of the one typed.
    savedDays = new SavedDayList(dateEdit, c);
    dateEdit->setToolTip(
        QStringLiteral("Datumet på filerna som ska rättas; nedåtpilen visar de sparade dagarna."));
    loadBaseRowButton
        = ui::makeButton(c, "C_datum", QStringLiteral("&Läs in grundraden"), kLoadBaseRowButton);
}

// The headings of the result and base-row columns, and the correction below
// "Läs in grundraden".
void CorrectionForm::createColumnHeadings()
{
    QWidget* c = client();
    resultCaption
        = ui::makeLabel(c, "Label3", QStringLiteral("Ange omgångens stryktips rad"), kResultCaption);
    resultCaption->setWordWrap(true);
    baseRowHeading = ui::makeLabel(c, "Label2", QStringLiteral("Din grundrad"), kBaseRowHeading);
    correctButton = ui::makeButton(
        c, "Command1", QStringLiteral("&Rätta enligt ovan angiven och inlämnad fil"), kCorrectButton);
    correctButton->setToolTip(QStringLiteral("Rättar raderna i filen mot resultatraden; efteråt visar Alt+S "
                                             "Statistik och Alt+V Vinstchans för rättningen."));
}

// A line for each match: the loaded base sign, the result selector and the
// result label, coloured by how the result stands against the base sign.
void CorrectionForm::createMatchLines()
{
    QWidget* c = client();
    for (int k = 1; k <= kMatchCount; ++k) {
        baseLabels[k - 1] = ui::makeValueLabel(c, QStringLiteral("gr%1").arg(k - 1),
            QStringLiteral("Grundrad match %1").arg(k), QStringLiteral("X"),
            ui::atMatchLine(kFirstBaseLabel, k));

        auto selector = new ui::Selector(QStringLiteral("HScroll%1").arg(k), kResultSelectorMax, c);
        selector->setAccessibleName(QStringLiteral("Resultat match %1").arg(k));
        selector->setValueTexts(
            {resultSignOfValue(0), resultSignOfValue(1), resultSignOfValue(2), resultSignOfValue(3)});
        ui::place(selector, ui::atMatchLine(kFirstResultSelector, k));
        resultSelectors[k - 1] = selector;

        resultLabels[k - 1] = ui::makeValueLabel(c, QStringLiteral("Label%1").arg(k + 3),
            QStringLiteral("Resultattecken match %1").arg(k), QStringLiteral("X"),
            ui::atMatchLine(kFirstResultLabel, k));
        showResultColour(k - 1, ResultColour::ButtonFace);
    }
}

// The counts a correction run shows, each beside its caption. The best and
// the reachable count are said with their captions, which the run may change.
void CorrectionForm::createRunValues()
{
    QWidget* c = client();
    std::tie(rowCountCaption, rowCountLabel)
        = makeRunValue(c, "Label17", QStringLiteral("Antal rader som har rättats"), kRowCountCaption,
            "antalrader", QString::number(kRaderCapacity), kRowCountLabel);
    std::tie(baseCorrectCaption, baseCorrectLabel)
        = makeRunValue(c, "Label18", QStringLiteral("Antal rätt mot grundraden"), kBaseCorrectCaption,
            "antrattgr", QStringLiteral(" 13"), kBaseCorrectLabel);
    std::tie(unfinishedCaption, unfinishedLabel)
        = makeRunValue(c, "Label19", QStringLiteral("Antal matcher som ej är klara"), kUnfinishedCaption,
            "antejklar", QStringLiteral(" 13"), kUnfinishedLabel);
    std::tie(bestCaption, bestLabel) = makeRunValue(c, "Label20", QStringLiteral("Rad med mest rätt just nu"),
        kBestCaption, "rattnu", QStringLiteral("13"), kBestLabel);
    // The run sets the longer of its two texts when every match is finished.
    ui::setLongestText(bestCaption, QStringLiteral("Högsta antalet rätt du fick"));
    std::tie(reachableCaption, reachableLabel)
        = makeRunValue(c, "Label21", QStringLiteral("Antal rätt du kan få som max"), kReachableCaption,
            "maxratt", QStringLiteral("13"), kReachableLabel);
}

void CorrectionForm::createBestRow()
{
    QWidget* c = client();
    bestRowCaption = ui::makeLabel(c, "Label22",
        QStringLiteral("En av raderna som ger ovan antal rätt, vilken väljs pga är den första jag hittar i "
                       "tips filen"),
        kBestRowCaption);
    bestRowCaption->setWordWrap(true);
    bestRowLabel = ui::makeValueLabel(c, QStringLiteral("visamaxtalong"), QStringLiteral("Rad med mest rätt"),
        QStringLiteral(" X X X X X X X X X X X X X"), kBestRowLabel);
    backButton = ui::makeButton(c, "C_tillbaka", QStringLiteral("&Tillbaka"), kBackButton);
    backButton->setToolTip(QStringLiteral("Tillbaka till huvudfönstret; Alt+S visar Statistik och Alt+V "
                                          "Vinstchans över det här fönstret i stället."));
}

void CorrectionForm::createCorrectedList()
{
    correctedList = new ui::RowList(client());
    correctedList->setObjectName(QStringLiteral("List1"));
    correctedList->setAccessibleName(QStringLiteral("Rättade rader"));
    ui::place(correctedList, kCorrectedList);
}

void CorrectionForm::hideAllButDateEntry()
{
    QWidget* hidden[] = {resultCaption, baseRowHeading, correctButton, rowCountCaption, rowCountLabel,
        baseCorrectCaption, baseCorrectLabel, unfinishedCaption, unfinishedLabel, bestCaption, bestLabel,
        reachableCaption, reachableLabel, bestRowCaption, bestRowLabel, correctedList};
    for (QWidget* w : hidden)
        w->hide();
    for (int i = 0; i < kMatchCount; ++i) {
        baseLabels[i]->hide();
        resultSelectors[i]->hide();
        resultLabels[i]->hide();
    }
}

// Tab goes as the user works through the window: the date, loading the base
// row, the result of each match, the correction, its rows, back.
void CorrectionForm::chainTabOrder()
{
    std::vector<QWidget*> order {dateEdit, loadBaseRowButton};
    order.insert(order.end(), resultSelectors.begin(), resultSelectors.end());
    order.insert(order.end(), {correctButton, correctedList, backButton});
    ui::setTabOrder(order);
}

void CorrectionForm::showBaseLabels()
{
    baseRowHeading->show();
    for (QLabel* label : baseLabels)
        label->show();
}

void CorrectionForm::showResultEntry()
{
    for (int i = 0; i < kMatchCount; ++i) {
        resultLabels[i]->show();
        resultSelectors[i]->show();
    }
    correctButton->show();
    resultCaption->show();
}

void CorrectionForm::showRunResults()
{
    QWidget* shown[] = {rowCountCaption, baseCorrectCaption, baseCorrectLabel, rowCountLabel, unfinishedLabel,
        unfinishedCaption, correctedList, bestLabel, bestCaption, reachableLabel, reachableCaption,
        bestRowLabel, bestRowCaption};
    for (QWidget* w : shown)
        w->show();
}

QString CorrectionForm::spokenRunValues() const
{
    QStringList lines;
    for (const QLabel* value :
        {rowCountLabel, baseCorrectLabel, unfinishedLabel, bestLabel, reachableLabel}) {
        if (value->isVisibleTo(this))
            lines << value->accessibleName();
    }
    return lines.join(u'\n');
}

void CorrectionForm::showResultColour(int index, ResultColour colour)
{
    QLabel* label = resultLabels[index];
    ui::setBackground(label, colourOf(colour));
    // Besides the colour: a screen reader hears what it shows with the
    // sign, on the label and on its selector, and a wrong result has a
    // thicker border.
    const QString cue = cueOf(label->text(), colour);
    label->setAccessibleDescription(cue);
    resultSelectors[index]->setValueNote(cue);
    label->setLineWidth(colour == ResultColour::LightRed ? 3 : 1);
}

}  // namespace brolvax
