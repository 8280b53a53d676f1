/*
 * Ties the controls of the start form to the making and saving of rows. The sign selectors write
 * the sign labels, which "Grundrad OK" copies into arrays_.grundrad. A run then reads the count,
 * the locks and the limits from the controls and works on arrays_, and saving takes the rows and
 * their number from there. A changed sign hides the later steps again, so that the base row is
 * confirmed anew before the next run.
 */
#include "main_window/start_window.h"

#include "core/number_text.h"
#include "core/tipsrad.h"
#include "files/save_command.h"
#include "generation/generation_run.h"
#include "generation/random_source.h"
#include "main_window/navigator.h"
#include "main_window/start_form.h"
#include "ui/message.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace brolvax {

namespace {
// Defaults of the count selectors, set in this order by "Grundrad OK".
constexpr int kCountDefaults[6] = {6, 3, 4, 6, 3, 4};

const QString kCapacityMessage
    = QStringLiteral("10000 rader är max antal valda rader som du kan ange i denna version.");
const QString kNotANumberMessage
    = QStringLiteral("Antal rader måste anges med siffror, till exempel 28. Ändra antalet och tryck "
                     "på Grundrad OK igen.");
}  // namespace

StartWindow::StartWindow(Navigator& navigator)
    : navigator_(navigator)
    , random_(std::make_unique<EngineRandomSource>())
    , today_(systemToday)
{
}

StartWindow::~StartWindow() = default;

std::unique_ptr<ui::Form> StartWindow::buildForm()
{
    return std::make_unique<StartForm>();
}

StartForm* StartWindow::controls() const
{
    // The cast is unchecked and relies on buildForm() making a StartForm.
    return static_cast<StartForm*>(form());
}

void StartWindow::setRandomSourceForTesting(std::unique_ptr<RandomSource> random)
{
    // The source must not be null, since load() and createRows() dereference it. One set before
    // load() is still seeded there.
    random_ = std::move(random);
}

void StartWindow::connectForm()
{
    // The form is the context object of every connection, so Qt drops them when it is destroyed.
    // The lambdas hold this, so the window must live as long as the form can send signals.
    StartForm* c = controls();
    QObject::connect(c->m_end, &QAction::triggered, c, [this] { navigator_.endProgram(); });
    QObject::connect(c->M_ra, &QAction::triggered, c, [this] { navigator_.showCorrection(); });
    QObject::connect(c->m_info, &QAction::triggered, c, [this] { navigator_.showInformation(); });
    // Matches are numbered from 1 and the control arrays from 0, hence the k - 1 here and the
    // match - 1 in signSelectorChanged().
    for (int k = 1; k <= kMatchCount; ++k)
        QObject::connect(
            c->signSelectors[k - 1], &QScrollBar::valueChanged, c, [this, k] { signSelectorChanged(k); });
    for (int i = 0; i < 6; ++i)
        QObject::connect(
            c->countSelectors[i], &QScrollBar::valueChanged, c, [this, i] { countSelectorChanged(i); });
    QObject::connect(c->Command3, &QPushButton::clicked, c, [this] { grundradOk(); });
    QObject::connect(c->Command1, &QPushButton::clicked, c, [this] { createRows(); });
    QObject::connect(c->Command2, &QPushButton::clicked, c, [this] { saveRows(); });
}

void StartWindow::load()
{
    StartForm* c = controls();
    for (QLabel* label : c->signLabels)
        label->setText(QStringLiteral("1"));
    // Without this the engine would keep its default seed and give the same sequence at every
    // start.
    random_->seed(seedFromTimeOfDay());
    c->t_antal_rader->setText(QStringLiteral("28"));
    // The sign selectors already stand at 0, so no change rule runs here.
}

void StartWindow::signSelectorChanged(int match)
{
    StartForm* c = controls();
    c->signLabels[match - 1]->setText(signFromCode(c->signSelectors[match - 1]->value()));
    c->setSettingsGroupVisible(false);
    // arrays_.grundrad still holds the old signs at this point; hiding the button keeps a run from
    // starting on them until grundradOk() has copied the new ones.
    c->Command1->hide();
    c->setResultGroupVisible(false);
    for (QCheckBox* box : c->lockBoxes)
        box->setChecked(false);
}

void StartWindow::grundradOk()
{
    StartForm* c = controls();
    // A selector that already stands at its default sends no valueChanged, so
    // countSelectorChanged() runs just for those that move.
    c->setSettingsGroupVisible(true);
    // Each change runs the selector's change rule at once, before the next is set.
    for (int i = 0; i < 6; ++i)
        c->countSelectors[i]->setValue(kCountDefaults[i]);

    const std::optional<double> count = numberValue(c->t_antal_rader->text());
    if (!count) {
        ui::showMessage(kNotANumberMessage);
        return;
    }
    if (*count > kMaxRequestedRows) {
        ui::showMessage(kCapacityMessage);
        return;
    }
    c->Command1->show();
    // Copied last, so either early return above leaves the earlier base row in arrays_.
    for (int k = 0; k < kMatchCount; ++k)
        arrays_.grundrad[k] = c->signLabels[k]->text();
}

void StartWindow::countSelectorChanged(int index)
{
    StartForm* c = controls();
    // A limit does not touch arrays_.grundrad, so Command1 and the locks stay as they are and a
    // new run can follow at once.
    c->setResultGroupVisible(false);
    // createRows() and saveRows() read the limits back from these labels, not from the selectors,
    // so the two must stay in step.
    c->countLabels[index]->setText(QString::number(c->countSelectors[index]->value()));
}

void StartWindow::createRows()
{
    StartForm* c = controls();
    GenerationInput input;
    input.countText = c->t_antal_rader->text();
    for (int k = 0; k < kMatchCount; ++k)
        input.locked[k] = c->lockBoxes[k]->isChecked();
    // The order must match countLabels: three minimums, then three maximums, as in kCountDefaults
    // and saveRows(). The defaults 6, 3, 4, 6, 3, 4 make each minimum equal its maximum, so they
    // let through just rows with 6 ettor, 3 kryss and 4 tvåor, 13 signs in all.
    int* limits[6] = {&input.limits.ettorMin, &input.limits.kryssMin, &input.limits.tvaorMin,
        &input.limits.ettorMax, &input.limits.kryssMax, &input.limits.tvaorMax};
    for (int i = 0; i < 6; ++i)
        *limits[i] = int(leadingNumber(c->countLabels[i]->text()));

    const QString warning = countWarning(input.countText);
    if (!warning.isEmpty())
        ui::showMessage(warning);
    const QString refusal = countRefusal(input.countText);
    if (!refusal.isEmpty()) {
        ui::showMessage(refusal);
        return;
    }

    // A refused count has returned by now, so it leaves the earlier list and klaraRader_
    // untouched.
    c->Label24->show();
    c->Label15->show();
    c->List1->show();
    c->antalrader->show();
    c->Command2->show();
    c->List1->clear();

    const GenerationOutcome outcome = runGeneration(arrays_, input, *random_);
    // saveRows() pairs this number with arrays_.rader, so it is stored right after the run, before
    // any message is shown.
    klaraRader_ = outcome.klaraRader;
    for (const QString& message : outcome.stopMessages)
        ui::showMessage(message);
    c->List1->addItems(outcome.listRows);
    c->antalrader->setText(outcome.antalraderText);
}

void StartWindow::saveRows()
{
    StartForm* c = controls();
    SaveInput input;
    input.grundrad = arrays_.grundrad;
    // Passed as a pointer into arrays_, so the rows must not change until the save call below
    // returns.
    input.rader = &arrays_.rader;
    input.n = klaraRader_;
    input.labels.ettorMin = c->countLabels[0]->text();
    input.labels.kryssMin = c->countLabels[1]->text();
    input.labels.tvaorMin = c->countLabels[2]->text();
    input.labels.ettorMax = c->countLabels[3]->text();
    input.labels.kryssMax = c->countLabels[4]->text();
    input.labels.tvaorMax = c->countLabels[5]->text();
    // The namespace is needed: inside this method the plain name finds the member saveRows() and
    // hides the free function.
    brolvax::saveRows(input, today_, [](const QString& text, SaveReport report) {
        ui::showMessage(
            text, report == SaveReport::Failed ? ui::MessageKind::Warning : ui::MessageKind::Information);
    });
}

}  // namespace brolvax
