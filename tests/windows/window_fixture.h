#pragma once

#include "file_bytes.h"
#include "gui_test_base.h"
#include "signs_text.h"

#include "chance_controls.h"
#include "correction_controls.h"
#include "info_controls.h"
#include "start_controls.h"
#include "statistics_controls.h"

#include "files/base_row_file.h"
#include "files/row_file.h"

#include "ui/appearance.h"
#include "ui/layout.h"
#include "windows/correction_window.h"
#include "windows/navigator.h"
#include "windows/start_form.h"
#include "windows/start_window.h"
#include "windows/statistics_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <memory>

// A fresh program for every test: the navigator with the main window open,
// the layout scale as the program computes it, and "end program" recorded
// instead of quitting the test.
class WindowFixture : public GuiTestBase {
    Q_OBJECT
protected:
    std::unique_ptr<brolvax::Navigator> nav;
    int endCalls = 0;

    // A small saved day: its date text, its grundrad, and four rows that have
    // 13, 12, 10 and 3 right against the grundrad itself.
    static inline const QString kSaved = QStringLiteral("03-01-2024");
    static inline const QString kGrundrad = QStringLiteral("1X2111X2112X1");
    static inline const QStringList kSavedRows = {QStringLiteral("1X2111X2112X1"),
        QStringLiteral("1X2111X2112XX"), QStringLiteral("1X2111X21XXXX"), QStringLiteral("2222222222222")};

    void startProgram()
    {
        setUpBase();
        brolvax::ui::applyAppearance();
        endCalls = 0;
        nav = std::make_unique<brolvax::Navigator>([this] { ++endCalls; });
        brolvax::ui::setLayoutScale(nav->neededLayoutScale());
        nav->showStart();
    }
    void stopProgram()
    {
        nav.reset();
        tearDownBase();
    }

    brolvax::StartWindow& start() { return nav->startWindow(); }
    brolvax::StartForm* form() { return start().controls(); }

    // The window the user works in: the one open over another, else the open one.
    brolvax::ui::Form* topForm() const
    {
        if (nav->over())
            return nav->over()->form();
        return nav->current() ? nav->current()->form() : nullptr;
    }

    // A control of the window the user works in by its object name.
    template <typename T = QWidget> T* control(const QString& name)
    {
        QWidget* top = topForm();
        T* found = top ? top->findChild<T*>(name) : nullptr;
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }

    void setSign(int match, int value)
    {
        auto bar = control<QScrollBar>(brolvax::test::start::signSelector(match));
        QVERIFY(bar);
        bar->setValue(value);
    }
    void pressGrundradOk()
    {
        auto button = control<QPushButton>(brolvax::test::start::kGrundradOkButton);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void setCountText(const QString& text)
    {
        auto box = control<QLineEdit>(brolvax::test::start::kCountEdit);
        QVERIFY(box);
        box->setText(text);
    }
    // A click on a shown button of the open window, as the user makes it.
    void click(const QString& name)
    {
        auto button = control<QPushButton>(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(!button->isHidden(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    bool shown(const QString& name)
    {
        QWidget* w = control(name);
        return w && !w->isHidden() && w->isVisibleTo(w->window());
    }
    // "Grundrad OK", the locks, the count and "Skapa  rader" in the main window.
    void createRows(const QString& count, const QList<int>& locked = {})
    {
        pressGrundradOk();
        for (const int match : locked)
            control<QCheckBox>(brolvax::test::start::lockBox(match))->setChecked(true);
        setCountText(count);
        click(brolvax::test::start::kCreateRowsButton);
    }
    // "Statistik" on the main window's menu bar.
    void openStatistics()
    {
        QVERIFY(start().isOpen());
        form()->statisticsAction->trigger();
        QVERIFY(nav->statisticsWindow().isOpen());
    }
    // Saves the grundrad and the rows for the date, then corrects them in the
    // correction window against the result ("1X2E..."), which stays open.
    void correctSavedDay(
        const QString& date, const QString& grundrad, const QStringList& rows, const QString& result)
    {
        using namespace brolvax;
        QVERIFY(test::putFile("g" + date + ".txt", baseRowFileBytes(signsOf(grundrad))));
        QVERIFY(test::putFile("s" + date + ".txt", rowFileBytes(raderOf(rows))));
        nav->showCorrection();
        control<QLineEdit>(test::correction::kDateEdit)->setText(date);
        click(test::correction::kLoadBaseRowButton);
        const QString order = "E1X2";
        for (int k = 1; k <= kMatchCount; ++k)
            control<QScrollBar>(test::correction::resultSelector(k))
                ->setValue(int(order.indexOf(result.at(k - 1))));
        click(test::correction::kCorrectButton);
        QVERIFY(nav->correctionWindow().lastCorrection().has_value());
    }
    // The lines of the open window's list: the created rows in the main
    // window, the corrected rows in the correction window.
    QStringList listLines()
    {
        using namespace brolvax::test;
        const bool correcting = nav->current() == &nav->correctionWindow();
        QStringList lines;
        auto list = control<QAbstractItemView>(correcting ? correction::kCorrectedList : start::kRowList);
        QAbstractItemModel* model = list ? list->model() : nullptr;
        for (int i = 0; model && i < model->rowCount(); ++i)
            lines << model->index(i, 0).data().toString();
        return lines;
    }
};
