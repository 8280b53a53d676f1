#include "windows/correction_form.h"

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

namespace brolvax {

namespace {

// A label with a single border that shows one of the run's values.
QLabel* makeValueLabel(QWidget* parent, const char* name, const QString& valueName, const QString& longest,
    int l, int t, int w, int h)
{
    QLabel* label = ui::makeLabel(parent, name, QString(), l, t, w, h);
    ui::giveSingleBorder(label);
    ui::setValueName(label, valueName);
    ui::setLongestText(label, longest);
    return label;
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
QString cueOf(ResultColour colour)
{
    switch (colour) {
    case ResultColour::LightGreen:
        return QStringLiteral("rätt");
    case ResultColour::LightRed:
        return QStringLiteral("fel");
    case ResultColour::ButtonFace:
        break;
    }
    return QStringLiteral("ej klar");
}

}  // namespace

CorrectionForm::CorrectionForm()
    : ui::Form(
        QStringLiteral("M_ratta"), QStringLiteral("Rätta dina rader utifrån sparad fil"), 8280, 4845, false)
{
    QWidget* c = client();

    dateCaption = ui::makeLabel(
        c, "Label1", QStringLiteral("Ange datum på filen som ska läsas in  MM-DD-ÅÅÅÅ"), 120, 240, 3975, 255);
    dateEdit = new QLineEdit(c);
    dateEdit->setObjectName(QStringLiteral("indatum"));
    dateEdit->setAccessibleName(QStringLiteral("Datum på filen"));
    ui::place(dateEdit, 4320, 200, 975, 285);
    loadBaseRowButton
        = ui::makeButton(c, "C_datum", QStringLiteral("Läs in grundraden"), 3240, 600, 3255, 375);
    resultCaption
        = ui::makeLabel(c, "Label3", QStringLiteral("Ange omgångens stryktips rad"), 1200, 720, 1335, 390);
    resultCaption->setWordWrap(true);
    baseRowHeading = ui::makeLabel(c, "Label2", QStringLiteral("Din grundrad"), 120, 840, 975, 255);
    correctButton = ui::makeButton(
        c, "Command1", QStringLiteral("Rätta enligt ovan angiven och inlämnad fil"), 3240, 1080, 3255, 375);

    for (int k = 1; k <= kMatchCount; ++k) {
        const int top = ui::matchLineTop(1200, k);

        auto base = new QLabel(c);
        base->setObjectName(QStringLiteral("gr%1").arg(k - 1));
        ui::giveSingleBorder(base);
        ui::setValueName(base, QStringLiteral("Grundrad match %1").arg(k));
        ui::setLongestText(base, QStringLiteral("X"));
        ui::place(base, 240, top, 615, 255);
        baseLabels[k - 1] = base;

        auto selector = new ui::Selector(QStringLiteral("HScroll%1").arg(k), kResultSelectorMax, c);
        selector->setAccessibleName(QStringLiteral("Resultat match %1").arg(k));
        selector->setValueTexts(
            {resultSignOfValue(0), resultSignOfValue(1), resultSignOfValue(2), resultSignOfValue(3)});
        ui::place(selector, 1080, top, 615, 255);
        resultSelectors[k - 1] = selector;

        auto result = new QLabel(c);
        result->setObjectName(QStringLiteral("Label%1").arg(k + 3));
        ui::giveSingleBorder(result);
        ui::setValueName(result, QStringLiteral("Resultattecken match %1").arg(k));
        ui::setLongestText(result, QStringLiteral("X"));
        ui::place(result, 1920, top, 615, 255);
        resultLabels[k - 1] = result;
        showResultColour(k - 1, ResultColour::ButtonFace);
    }

    rowCountCaption
        = ui::makeLabel(c, "Label17", QStringLiteral("Antal rader som har rättats"), 3240, 1560, 1935, 255);
    rowCountLabel = makeValueLabel(
        c, "antalrader", rowCountCaption->text(), QStringLiteral("10001"), 5760, 1560, 735, 255);
    baseCorrectCaption
        = ui::makeLabel(c, "Label18", QStringLiteral("Antal rätt mot grundraden"), 3240, 1920, 1815, 255);
    baseCorrectLabel = makeValueLabel(
        c, "antrattgr", baseCorrectCaption->text(), QStringLiteral(" 13"), 5760, 1920, 735, 255);
    unfinishedCaption
        = ui::makeLabel(c, "Label19", QStringLiteral("Antal matcher som ej är klara"), 3240, 2280, 2175, 255);
    unfinishedLabel = makeValueLabel(
        c, "antejklar", unfinishedCaption->text(), QStringLiteral(" 13"), 5760, 2280, 735, 255);
    bestCaption
        = ui::makeLabel(c, "Label20", QStringLiteral("Rad med mest rätt just nu"), 3240, 2640, 1935, 255);
    // The run sets the longer of its two texts when every match is finished.
    ui::setLongestText(bestCaption, QStringLiteral("Högsta antalet rätt du fick"));
    // The best and the reachable count keep being said with their captions, which the run may change.
    bestLabel = makeValueLabel(c, "rattnu", bestCaption->text(), QStringLiteral("13"), 5760, 2640, 735, 255);
    reachableCaption
        = ui::makeLabel(c, "Label21", QStringLiteral("Antal rätt du kan få som max"), 3240, 3000, 2175, 255);
    reachableLabel
        = makeValueLabel(c, "maxratt", reachableCaption->text(), QStringLiteral("13"), 5760, 3000, 735, 255);
    bestRowCaption = ui::makeLabel(c, "Label22",
        QStringLiteral("En av raderna som ger ovan antal rätt, vilken väljs pga är den första jag hittar i "
                       "tips filen"),
        3240, 3360, 3195, 390);
    bestRowCaption->setWordWrap(true);
    bestRowLabel = makeValueLabel(c, "visamaxtalong", QStringLiteral("Rad med mest rätt"),
        QStringLiteral(" X X X X X X X X X X X X X"), 3240, 3840, 3255, 255);
    backButton = ui::makeButton(c, "C_tillbaka", QStringLiteral("Tillbaka"), 3240, 4320, 3255, 375);

    correctedList = new ui::RowList(c);
    correctedList->setObjectName(QStringLiteral("List1"));
    correctedList->setAccessibleName(QStringLiteral("Rättade rader"));
    ui::place(correctedList, 6600, 240, 1575, 4350);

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

    // Tab goes as the user works through the window: the date, loading the
    // base row, the result of each match, the correction, its rows, back.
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

void CorrectionForm::showResultColour(int index, ResultColour colour)
{
    QLabel* label = resultLabels[index];
    ui::setBackground(label, colourOf(colour));
    // Besides the colour: a screen reader says the verdict, and a wrong
    // result has a thicker border.
    label->setAccessibleDescription(cueOf(colour));
    label->setLineWidth(colour == ResultColour::LightRed ? 3 : 1);
}

}  // namespace brolvax
