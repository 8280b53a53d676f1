#pragma once

#include "file_bytes.h"
#include "gui_test_base.h"
#include "signs_text.h"
#include "step_checks.h"

#include "chance_controls.h"
#include "correction_controls.h"
#include "info_controls.h"
#include "start_controls.h"
#include "statistics_controls.h"
#include "value_controls.h"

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

    [[nodiscard]] bool startProgram()
    {
        STEP_VERIFY(setUpBase());
        brolvax::ui::applyAppearance();
        endCalls = 0;
        nav = std::make_unique<brolvax::Navigator>([this] { ++endCalls; });
        brolvax::ui::setLayoutScale(nav->neededLayoutScale());
        nav->showStart();
        return true;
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
        if (nav->overForTesting())
            return nav->overForTesting()->form();
        return nav->currentForTesting() ? nav->currentForTesting()->form() : nullptr;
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

    // The steps of the user below return whether they went through; a test
    // stops at once with QVERIFY(step(...)) where one did not.
    [[nodiscard]] bool setSelector(const QString& name, int value)
    {
        auto bar = control<QScrollBar>(name);
        STEP_VERIFY2(bar, qPrintable(name));
        bar->setValue(value);
        return true;
    }
    [[nodiscard]] bool tick(const QString& name)
    {
        auto box = control<QCheckBox>(name);
        STEP_VERIFY2(box, qPrintable(name));
        box->setChecked(true);
        return true;
    }
    [[nodiscard]] bool enterText(const QString& name, const QString& text)
    {
        auto box = control<QLineEdit>(name);
        STEP_VERIFY2(box, qPrintable(name));
        box->setText(text);
        return true;
    }
    [[nodiscard]] bool setSign(int match, int value)
    {
        return setSelector(brolvax::test::start::signSelector(match), value);
    }
    [[nodiscard]] bool pressGrundradOk() { return click(brolvax::test::start::kGrundradOkButton); }
    [[nodiscard]] bool setCountText(const QString& text)
    {
        return enterText(brolvax::test::start::kCountEdit, text);
    }
    // A click on a shown button of the open window, as the user makes it.
    [[nodiscard]] bool click(const QString& name)
    {
        auto button = control<QPushButton>(name);
        STEP_VERIFY2(button, qPrintable(name));
        STEP_VERIFY2(!button->isHidden(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    bool shown(const QString& name)
    {
        QWidget* w = control(name);
        return w && !w->isHidden() && w->isVisibleTo(w->window());
    }
    // "Grundrad OK", the locks, the count and "Skapa  rader" in the main window.
    [[nodiscard]] bool createRows(const QString& count, const QList<int>& locked = {})
    {
        STEP_VERIFY(pressGrundradOk());
        for (const int match : locked)
            STEP_VERIFY(tick(brolvax::test::start::lockBox(match)));
        STEP_VERIFY(setCountText(count));
        return click(brolvax::test::start::kCreateRowsButton);
    }
    // "Statistik" on the main window's menu bar.
    [[nodiscard]] bool openStatistics()
    {
        STEP_VERIFY(start().isOpen());
        form()->statisticsAction->trigger();
        STEP_VERIFY(nav->statisticsWindowForTesting().isOpen());
        return true;
    }
    // Saves the grundrad and the rows for the date, then corrects them in the
    // correction window against the result ("1X2E..."), which stays open.
    [[nodiscard]] bool correctSavedDay(
        const QString& date, const QString& grundrad, const QStringList& rows, const QString& result)
    {
        using namespace brolvax;
        STEP_VERIFY(test::putFile("g" + date + ".txt", baseRowFileBytes(signsOf(grundrad))));
        STEP_VERIFY(test::putFile("s" + date + ".txt", rowFileBytes(raderOf(rows))));
        nav->showCorrection();
        STEP_VERIFY(enterText(test::correction::kDateEdit, date));
        STEP_VERIFY(click(test::correction::kLoadBaseRowButton));
        const QString order = "E1X2";
        for (int k = 1; k <= kMatchCount; ++k)
            STEP_VERIFY(
                setSelector(test::correction::resultSelector(k), int(order.indexOf(result.at(k - 1)))));
        STEP_VERIFY(click(test::correction::kCorrectButton));
        STEP_VERIFY(nav->correctionWindow().lastCorrection().has_value());
        return true;
    }
    // The lines of the open window's list: the created rows in the main
    // window, the corrected rows in the correction window.
    QStringList listLines()
    {
        using namespace brolvax::test;
        const bool correcting = nav->currentForTesting() == &nav->correctionWindow();
        QStringList lines;
        auto list = control<QAbstractItemView>(correcting ? correction::kCorrectedList : start::kRowList);
        QAbstractItemModel* model = list ? list->model() : nullptr;
        for (int i = 0; model && i < model->rowCount(); ++i)
            lines << model->index(i, 0).data().toString();
        return lines;
    }
};
