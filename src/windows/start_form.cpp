#include "windows/start_form.h"

#include "ui/appearance.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/selector.h"
#include "ui/tab_order.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

namespace brolvax {

namespace {

// The window's twips table: where each control stands, left, top, width and
// height in twips.
constexpr int kClientWidth = 4440;
constexpr int kClientHeight = 6030;
constexpr QRect kGrundradHeading(240, 0, 1215, 300);  // Label14
constexpr QRect kLockHeading(1560, 0, 495, 375);  // Label19
constexpr QRect kRowsHeading(2160, 120, 2175, 255);  // Label24
// The match lines, as they stand on the line of match 1.
constexpr QRect kFirstSignSelector(240, 360, 615, 255);  // HScroll1
constexpr QRect kFirstSignLabel(1080, 360, 375, 255);  // Label1
constexpr QRect kFirstLockBox(1560, 360, 255, 255);  // Check1
constexpr QRect kRowList(2040, 360, 2295, 2595);  // List1
constexpr QRect kRowCountCaption(1920, 3120, 1695, 255);  // Label15
constexpr QRect kRowCountLabel(3720, 3120, 615, 255);  // antalrader
constexpr QRect kSaveRowsButton(1920, 3480, 2415, 375);  // Command2
constexpr QRect kCreateRowsButton(1920, 3960, 2415, 375);  // Command1
constexpr QRect kGrundradOkButton(240, 3960, 1215, 375);  // Command3
constexpr QRect kMinHeading(2640, 4560, 375, 255);  // Label20
constexpr QRect kMaxHeading(3960, 4560, 375, 255);  // Label21
constexpr QRect kEttorCaption(120, 4800, 1500, 255);  // Label16
constexpr QRect kKryssCaption(120, 5040, 1500, 255);  // Label17
constexpr QRect kTvaorCaption(120, 5280, 1495, 255);  // Label18
constexpr QRect kCountTextCaption(120, 5640, 1215, 255);  // Label22
constexpr QRect kCountEdit(1800, 5640, 735, 285);  // t_antal_rader
constexpr QRect kCouponPicture(3480, 5640, 855, 345);  // Picture1

// A count setting: its selector and the label that shows its value.
struct CountRow {
    const char* selector;
    const char* label;
    const char* accessibleName;
    QRect selectorPlace;
    QRect labelPlace;
};

const CountRow kCountRows[CountLimits::kSettingCount] = {
    {"HScroll14", "antal_ettor_min", "Minsta antal ettor", {1800, 4800, 735, 255}, {2640, 4800, 375, 255}},
    {"HScroll15", "antal_kryss_min", "Minsta antal kryss", {1800, 5040, 735, 255}, {2640, 5040, 375, 255}},
    {"HScroll16", "antal_tvaor_min", "Minsta antal tvåor", {1800, 5280, 735, 255}, {2640, 5280, 375, 255}},
    {"HScroll17", "antal_ettor_max", "Högsta antal ettor", {3120, 4800, 735, 255}, {3960, 4800, 375, 255}},
    {"HScroll18", "antal_kryss_max", "Högsta antal kryss", {3120, 5040, 735, 255}, {3960, 5040, 375, 255}},
    {"HScroll19", "antal_tvaor_max", "Högsta antal tvåor", {3120, 5280, 735, 255}, {3960, 5280, 375, 255}},
};

// The count settings are laid out as three lines of a minimum and a maximum.
constexpr int kCountLines = CountLimits::kSettingCount / 2;

ui::Selector* makeSelector(QWidget* parent, const QString& name, int max, const QRect& twips)
{
    auto bar = new ui::Selector(name, max, parent);
    ui::place(bar, twips);
    return bar;
}

// The title is a text of the window and stays as it is written whatever the
// project's version: a test of the main window fails when the two differ, so
// that a new version changes it on purpose.
const QString kTitle = QStringLiteral("Brolvax ver 3.1");

}  // namespace

StartForm::StartForm()
    : ui::Form(QStringLiteral("Start"), kTitle, kClientWidth, kClientHeight, ui::MenuBar::Shown)
{
    createMenuEntries();
    createHeadings();
    createSignColumn();
    createResultGroup();
    createCommandButtons();
    createCountSettings();
    createRowCountBox();
    createCouponPicture();

    setSettingsGroupVisible(false);
    createRowsButton->hide();
    setResultGroupVisible(false);
    chainTabOrder();
}

void StartForm::createMenuEntries()
{
    // Alt and the first letter reach each entry; the menu bar underlines it.
    endAction = menuBar()->addAction(QStringLiteral("&Avsluta"));
    endAction->setObjectName(QStringLiteral("m_end"));
    correctionAction = menuBar()->addAction(QStringLiteral("&Rätta"));
    correctionAction->setObjectName(QStringLiteral("M_ra"));
    informationAction = menuBar()->addAction(QStringLiteral("&Information"));
    informationAction->setObjectName(QStringLiteral("m_info"));
    statisticsAction = menuBar()->addAction(QStringLiteral("&Statistik"));
    statisticsAction->setObjectName(QStringLiteral("m_statistik"));
    chanceAction = menuBar()->addAction(QStringLiteral("&Vinstchans"));
    chanceAction->setObjectName(QStringLiteral("m_vinstchans"));
}

void StartForm::createHeadings()
{
    QWidget* c = client();
    grundradHeading = ui::makeLabel(c, "Label14", QStringLiteral("Ange grundrad"), kGrundradHeading);
    ui::giveSingleBorder(grundradHeading);
    ui::setBackground(grundradHeading, QColor(255, 0, 0));
    QPalette palette = grundradHeading->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    grundradHeading->setPalette(palette);

    lockHeading = ui::makeLabel(c, "Label19", QStringLiteral("Lås tecken"), kLockHeading);
    lockHeading->setWordWrap(true);
    rowsHeading
        = ui::makeLabel(c, "Label24", QStringLiteral("Visar valda rader för inlämning"), kRowsHeading);
}

// A match line for each match: its sign selector, sign label and lock box.
void StartForm::createSignColumn()
{
    QWidget* c = client();
    for (int k = 1; k <= kMatchCount; ++k) {
        ui::Selector* selector
            = makeSelector(c, QStringLiteral("HScroll%1").arg(k), 2, ui::atMatchLine(kFirstSignSelector, k));
        selector->setAccessibleName(QStringLiteral("Match %1").arg(k));
        selector->setValueTexts({signFromCode(0), signFromCode(1), signFromCode(2)});
        signSelectors[k - 1] = selector;

        signLabels[k - 1] = ui::makeValueLabel(c, QStringLiteral("Label%1").arg(k),
            QStringLiteral("Tecken match %1").arg(k), QStringLiteral("X"),
            ui::atMatchLine(kFirstSignLabel, k));

        auto box = new QCheckBox(c);
        box->setObjectName(QStringLiteral("Check%1").arg(k));
        box->setAccessibleName(QStringLiteral("Lås match %1").arg(k));
        ui::place(box, ui::atMatchLine(kFirstLockBox, k));
        lockBoxes[k - 1] = box;
    }
}

void StartForm::createResultGroup()
{
    QWidget* c = client();
    rowList = new ui::RowList(c);
    rowList->setObjectName(QStringLiteral("List1"));
    rowList->setAccessibleName(QStringLiteral("Skapade rader"));
    ui::place(rowList, kRowList);

    rowCountCaption
        = ui::makeLabel(c, "Label15", QStringLiteral("Antal rader som skapats"), kRowCountCaption);
    rowCountLabel = ui::makeValueLabel(
        c, QStringLiteral("antalrader"), rowCountCaption->text(), QStringLiteral("10000"), kRowCountLabel);
    saveRowsButton
        = ui::makeButton(c, "Command2", QStringLiteral("Spara raderna till disk"), kSaveRowsButton);
}

void StartForm::createCommandButtons()
{
    QWidget* c = client();
    createRowsButton = ui::makeButton(c, "Command1", QStringLiteral("Skapa  rader"), kCreateRowsButton);
    grundradOkButton = ui::makeButton(c, "Command3", QStringLiteral("Grundrad OK"), kGrundradOkButton);
}

// The least and the most ones, crosses and twos, each a selector with the
// label that shows its value.
void StartForm::createCountSettings()
{
    QWidget* c = client();
    minHeading = ui::makeLabel(c, "Label20", QStringLiteral("Min"), kMinHeading);
    minHeading->setAlignment(Qt::AlignCenter);
    maxHeading = ui::makeLabel(c, "Label21", QStringLiteral("Max"), kMaxHeading);
    maxHeading->setAlignment(Qt::AlignCenter);
    ettorCaption = ui::makeLabel(c, "Label16", QStringLiteral("Antal ettor i varje rad"), kEttorCaption);
    kryssCaption = ui::makeLabel(c, "Label17", QStringLiteral("Antal kryss i varje rad"), kKryssCaption);
    tvaorCaption = ui::makeLabel(c, "Label18", QStringLiteral("Antal tvåor i varje rad"), kTvaorCaption);

    for (int i = 0; i < CountLimits::kSettingCount; ++i) {
        const CountRow& row = kCountRows[i];
        const QString name = QString::fromUtf8(row.accessibleName);
        ui::Selector* selector = makeSelector(c, QLatin1String(row.selector), kMatchCount, row.selectorPlace);
        selector->setAccessibleName(name);
        countSelectors[i] = selector;
        countLabels[i] = ui::makeValueLabel(
            c, QLatin1String(row.label), name, QString::number(kMatchCount), row.labelPlace);
    }
}

void StartForm::createRowCountBox()
{
    QWidget* c = client();
    countTextCaption = ui::makeLabel(c, "Label22", QStringLiteral("Ange antal rader"), kCountTextCaption);
    countEdit = new QLineEdit(c);
    countEdit->setObjectName(QStringLiteral("t_antal_rader"));
    countEdit->setAlignment(Qt::AlignCenter);
    countEdit->setAccessibleName(QStringLiteral("Antal rader"));
    ui::place(countEdit, kCountEdit);
}

void StartForm::createCouponPicture()
{
    couponPicture = new QLabel(client());
    couponPicture->setObjectName(QStringLiteral("Picture1"));
    couponPicture->setPixmap(QPixmap(QStringLiteral(":/brolvax/coupon.png")));
    couponPicture->setScaledContents(true);
    couponPicture->setAccessibleName(QStringLiteral("Stryktipskupong"));
    ui::place(couponPicture, kCouponPicture);
}

// Tab goes as the user works through the window: each sign with its lock box
// beside it, "Grundrad OK", the count settings line by line, the row count,
// "Skapa  rader", the rows and "Spara raderna till disk".
void StartForm::chainTabOrder()
{
    std::vector<QWidget*> order;
    for (int k = 0; k < kMatchCount; ++k) {
        order.push_back(signSelectors[k]);
        order.push_back(lockBoxes[k]);
    }
    order.push_back(grundradOkButton);
    for (int i = 0; i < kCountLines; ++i) {
        // The minimum and the maximum of one sign are kCountLines apart: i = 0 adds index 0 and
        // then 3, the least and the most ones.
        order.push_back(countSelectors[i]);
        order.push_back(countSelectors[i + kCountLines]);
    }
    // Controls still hidden are chained as well. Qt passes over them until they are shown, so the
    // order is set only once.
    order.insert(order.end(), {countEdit, createRowsButton, rowList, saveRowsButton});
    ui::setTabOrder(order);
}

// Only visibility changes here. Ticks, selector values and the typed row count survive hiding,
// which is why StartWindow clears the lock boxes itself when a sign changes.
void StartForm::setSettingsGroupVisible(bool visible)
{
    QWidget* group[] = {lockHeading, ettorCaption, kryssCaption, tvaorCaption, minHeading, maxHeading,
        countTextCaption, countEdit};
    for (QWidget* w : group)
        w->setVisible(visible);
    for (QCheckBox* box : lockBoxes)
        box->setVisible(visible);
    for (int i = 0; i < CountLimits::kSettingCount; ++i) {
        countSelectors[i]->setVisible(visible);
        countLabels[i]->setVisible(visible);
    }
}

// StartWindow::createRows() shows these five controls one by one instead of calling this, so a
// control added to the group must be added there too. Hiding leaves the old lines in the list;
// createRows() clears them before a new run.
void StartForm::setResultGroupVisible(bool visible)
{
    QWidget* group[] = {rowsHeading, rowList, rowCountCaption, rowCountLabel, saveRowsButton};
    for (QWidget* w : group)
        w->setVisible(visible);
}

}  // namespace brolvax
