/*
 * Makes the per cent boxes and carries numbers between them and the stored per cent. Each change
 * of a box's text is checked with validate, which decides whether the box is marked.
 * takeTypedMatch stores a match's three numbers if matchChances accepts them; showPerCent goes the
 * other way, after a paste or when leaveTypedMatch puts earlier numbers back. Matches count from 1
 * in the calls and from 0 in the arrays.
 */
#include "windows/per_cent_box.h"

#include "ui/input_mark.h"
#include "ui/message.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

namespace brolvax {

namespace {

// A box that reads a typed decimal point as the decimal comma, as a paste
// of per cent does: "1.5" is 1,5, never 15,0.
class PerCentBox final : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& input, int& pos) const override
    {
        // A validator may change the text it is given, so a typed "1.5" turns into "1,5" in the
        // box.
        input.replace(u'.', locale().decimalPoint());
        return QDoubleSpinBox::validate(input, pos);
    }
    double valueFromText(const QString& text) const override
    {
        return QDoubleSpinBox::valueFromText(QString(text).replace(u'.', locale().decimalPoint()));
    }
};

}  // namespace

QDoubleSpinBox* makePerCentBox(QWidget* parent, const QString& objectName, const QString& accessibleName)
{
    auto box = new PerCentBox(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(accessibleName);
    box->setLocale(QLocale(QLocale::Swedish, QLocale::Sweden));
    box->setDecimals(1);
    box->setRange(0, kMostPerCent);
    box->setSingleStep(1);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignRight);
    box->setKeyboardTracking(true);
    // The box's own text: the box itself tells of a change only once its text is a number.
    QObject::connect(box->findChild<QLineEdit*>(), &QLineEdit::textChanged, box, [box](const QString& text) {
        QString typed = text;
        int position = 0;
        const bool aNumber = box->validate(typed, position) == QValidator::Acceptable;
        ui::markWrongInput(box, aNumber ? QString() : kNoPerCentYet);
    });
    return box;
}

// A box with a half typed text gives its last number here.
MatchPerCent boxesPerCent(const std::array<QDoubleSpinBox*, kSignCount>& boxes)
{
    MatchPerCent perCent {};
    for (int code = 0; code < kSignCount; ++code)
        perCent[code] = boxes[code]->value();
    return perCent;
}

void showPerCent(const PerCentBoxes& boxes, const PerCent& perCent)
{
    for (int i = 0; i < kMatchCount; ++i) {
        for (int code = 0; code < kSignCount; ++code) {
            QDoubleSpinBox* box = boxes[i][code];
            // Without the blocker each setValue would report a change as if the player had typed
            // it, with the later boxes still holding old numbers.
            const QSignalBlocker blocker(box);
            box->setValue(perCent[i][code]);
            ui::markWrongInput(box, QString());
        }
    }
}

// Three zeros say nothing: while they stand the per cent stay as they were,
// and the boxes say so.
bool takeTypedMatch(PerCent& perCent, const PerCentBoxes& boxes, int match)
{
    const MatchPerCent typed = boxesPerCent(boxes[match - 1]);
    const bool taken = matchChances(typed).has_value();
    for (QDoubleSpinBox* box : boxes[match - 1]) {
        // On a taken match, a box without a finished number keeps its mark, though its last number
        // was used.
        if (!taken)
            ui::markWrongInput(box, zeroMatchMessage(match));
        else if (box->hasAcceptableInput())
            ui::markWrongInput(box, QString());
    }
    if (taken)
        perCent[match - 1] = typed;
    return taken;
}

void leaveTypedMatch(const PerCent& perCent, const PerCentBoxes& boxes, int match)
{
    if (matchChances(boxesPerCent(boxes[match - 1])))
        return;
    ui::showMessage(zeroMatchMessage(match), ui::MessageKind::Warning);
    // perCent does not hold the three zeros, as takeTypedMatch refuses to store them. This
    // rewrites the boxes of every match, not just this one's.
    showPerCent(boxes, perCent);
}

bool pastePerCent(PerCent& perCent, const PerCentBoxes& boxes, const QString& text)
{
    const auto pasted = pastedPerCent(text);
    if (const QString* error = std::get_if<QString>(&pasted)) {
        ui::showMessage(*error, ui::MessageKind::Warning);
        return false;
    }
    // Reached only once the error case has returned, so a refused paste leaves perCent and the
    // boxes as they were.
    perCent = std::get<PerCent>(pasted);
    showPerCent(boxes, perCent);
    return true;
}

}  // namespace brolvax
