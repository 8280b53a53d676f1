#include "windows/start_form.h"

#include "core/version.h"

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

ui::Selector* makeSelector(QWidget* parent, const QString& name, int max, int l, int t, int w, int h)
{
    auto bar = new ui::Selector(name, max, parent);
    ui::place(bar, l, t, w, h);
    return bar;
}

struct CountRow {
    const char* selector;
    const char* label;
    const char* accessibleName;
    int left;
    int top;
};

const CountRow kCountRows[CountLimits::kSettingCount] = {
    {"HScroll14", "antal_ettor_min", "Minsta antal ettor", 1800, 4800},
    {"HScroll15", "antal_kryss_min", "Minsta antal kryss", 1800, 5040},
    {"HScroll16", "antal_tvaor_min", "Minsta antal tvåor", 1800, 5280},
    {"HScroll17", "antal_ettor_max", "Högsta antal ettor", 3120, 4800},
    {"HScroll18", "antal_kryss_max", "Högsta antal kryss", 3120, 5040},
    {"HScroll19", "antal_tvaor_max", "Högsta antal tvåor", 3120, 5280},
};

// The count settings are laid out as three lines of a minimum and a maximum.
constexpr int kCountLines = CountLimits::kSettingCount / 2;

QString startTitle()
{
    return QStringLiteral("Brolvax ver ") + QLatin1String(kProgramVersion);
}

}  // namespace

StartForm::StartForm()
    : ui::Form(QStringLiteral("Start"), startTitle(), 4440, 6030, ui::MenuBar::Shown)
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
    grundradHeading = ui::makeLabel(c, "Label14", QStringLiteral("Ange grundrad"), 240, 0, 1215, 300);
    ui::giveSingleBorder(grundradHeading);
    ui::setBackground(grundradHeading, QColor(255, 0, 0));
    QPalette palette = grundradHeading->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    grundradHeading->setPalette(palette);

    lockHeading = ui::makeLabel(c, "Label19", QStringLiteral("Lås tecken"), 1560, 0, 495, 375);
    lockHeading->setWordWrap(true);
    rowsHeading = ui::makeLabel(
        c, "Label24", QStringLiteral("Visar valda rader för inlämning"), 2160, 120, 2175, 255);
}

// A match line for each match: its sign selector, sign label and lock box.
void StartForm::createSignColumn()
{
    QWidget* c = client();
    for (int k = 1; k <= kMatchCount; ++k) {
        const int top = ui::matchLineTop(360, k);
        ui::Selector* selector = makeSelector(c, QStringLiteral("HScroll%1").arg(k), 2, 240, top, 615, 255);
        selector->setAccessibleName(QStringLiteral("Match %1").arg(k));
        selector->setValueTexts({signFromCode(0), signFromCode(1), signFromCode(2)});
        signSelectors[k - 1] = selector;

        signLabels[k - 1] = ui::makeValueLabel(c, QStringLiteral("Label%1").arg(k),
            QStringLiteral("Tecken match %1").arg(k), QStringLiteral("X"), 1080, top, 375, 255);

        auto box = new QCheckBox(c);
        box->setObjectName(QStringLiteral("Check%1").arg(k));
        box->setAccessibleName(QStringLiteral("Lås match %1").arg(k));
        ui::place(box, 1560, top, 255, 255);
        lockBoxes[k - 1] = box;
    }
}

void StartForm::createResultGroup()
{
    QWidget* c = client();
    rowList = new ui::RowList(c);
    rowList->setObjectName(QStringLiteral("List1"));
    rowList->setAccessibleName(QStringLiteral("Skapade rader"));
    ui::place(rowList, 2040, 360, 2295, 2595);

    rowCountCaption
        = ui::makeLabel(c, "Label15", QStringLiteral("Antal rader som skapats"), 1920, 3120, 1695, 255);
    rowCountLabel = ui::makeValueLabel(c, QStringLiteral("antalrader"), rowCountCaption->text(),
        QStringLiteral("10000"), 3720, 3120, 615, 255);
    saveRowsButton
        = ui::makeButton(c, "Command2", QStringLiteral("Spara raderna till disk"), 1920, 3480, 2415, 375);
}

void StartForm::createCommandButtons()
{
    QWidget* c = client();
    createRowsButton = ui::makeButton(c, "Command1", QStringLiteral("Skapa  rader"), 1920, 3960, 2415, 375);
    grundradOkButton = ui::makeButton(c, "Command3", QStringLiteral("Grundrad OK"), 240, 3960, 1215, 375);
}

// The least and the most ones, crosses and twos, each a selector with the
// label that shows its value.
void StartForm::createCountSettings()
{
    QWidget* c = client();
    minHeading = ui::makeLabel(c, "Label20", QStringLiteral("Min"), 2640, 4560, 375, 255);
    minHeading->setAlignment(Qt::AlignCenter);
    maxHeading = ui::makeLabel(c, "Label21", QStringLiteral("Max"), 3960, 4560, 375, 255);
    maxHeading->setAlignment(Qt::AlignCenter);
    ettorCaption
        = ui::makeLabel(c, "Label16", QStringLiteral("Antal ettor i varje rad"), 120, 4800, 1500, 255);
    kryssCaption
        = ui::makeLabel(c, "Label17", QStringLiteral("Antal kryss i varje rad"), 120, 5040, 1500, 255);
    tvaorCaption
        = ui::makeLabel(c, "Label18", QStringLiteral("Antal tvåor i varje rad"), 120, 5280, 1495, 255);

    for (int i = 0; i < CountLimits::kSettingCount; ++i) {
        const CountRow& row = kCountRows[i];
        const QString name = QString::fromUtf8(row.accessibleName);
        ui::Selector* selector
            = makeSelector(c, QLatin1String(row.selector), kMatchCount, row.left, row.top, 735, 255);
        selector->setAccessibleName(name);
        countSelectors[i] = selector;
        countLabels[i] = ui::makeValueLabel(c, QLatin1String(row.label), name, QString::number(kMatchCount),
            row.left + 840, row.top, 375, 255);
    }
}

void StartForm::createRowCountBox()
{
    QWidget* c = client();
    countTextCaption = ui::makeLabel(c, "Label22", QStringLiteral("Ange antal rader"), 120, 5640, 1215, 255);
    countEdit = new QLineEdit(c);
    countEdit->setObjectName(QStringLiteral("t_antal_rader"));
    countEdit->setAlignment(Qt::AlignCenter);
    countEdit->setAccessibleName(QStringLiteral("Antal rader"));
    ui::place(countEdit, 1800, 5640, 735, 285);
}

void StartForm::createCouponPicture()
{
    couponPicture = new QLabel(client());
    couponPicture->setObjectName(QStringLiteral("Picture1"));
    couponPicture->setPixmap(QPixmap(QStringLiteral(":/brolvax/coupon.png")));
    couponPicture->setScaledContents(true);
    couponPicture->setAccessibleName(QStringLiteral("Stryktipskupong"));
    ui::place(couponPicture, 3480, 5640, 855, 345);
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
        order.push_back(countSelectors[i]);
        order.push_back(countSelectors[i + kCountLines]);
    }
    order.insert(order.end(), {countEdit, createRowsButton, rowList, saveRowsButton});
    ui::setTabOrder(order);
}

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

void StartForm::setResultGroupVisible(bool visible)
{
    QWidget* group[] = {rowsHeading, rowList, rowCountCaption, rowCountLabel, saveRowsButton};
    for (QWidget* w : group)
        w->setVisible(visible);
}

}  // namespace brolvax
