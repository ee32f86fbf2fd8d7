/*
 * Runs the window for three linear equations in س, ص and ع. The constructor sets up the form
 * through setUpForm inside its initializer list, so the control arrays are built over a ready
 * form. readEquations reads the twelve boxes leniently into the member system. solved() bundles
 * that reading with the elimination and with whether every box was strictly numeric. The solve
 * button, explain and practice apply the same checks in the same order: a failed reading is
 * refused first, then a non-unique answer from leniently read boxes is refused as not numeric.
 */
#include "windows/frm1.h"

#include "numbers/number_text.h"
#include "platform/message.h"
#include "solvers/cramer.h"
#include "solvers/messages.h"
#include "windows/notation_look.h"
#include "windows/notation_settings.h"
#include "windows/practice_window.h"
#include "windows/spoken_result.h"
#include "windows/working_window.h"

namespace windows
{

using namespace numbers;
using namespace platform;
using namespace solvers;
using namespace working;

namespace
{

// These are the Text1 indices of the nine coefficient boxes. Row i, variable j is box 4(i − 1) +
// j, so row 2, variable 3 is box 7, and boxes 4 and 8 are skipped.
constexpr int kCoefficientBoxes[] = {1, 2, 3, 5, 6, 7, 9, 10, 11};

} // namespace

// Members are built in declaration order, ui before Text1, so setUpForm runs setupUi before Text1,
// b and ans look up their boxes.
frm1::frm1()
    : Window(7545, 6540), Text1(setUpForm(), QStringLiteral("Text1")), b(this, QStringLiteral("b")),
      ans(this, QStringLiteral("ans"))
{
    onClick(ui.Command1, &frm1::Command1_Click);
    onClick(ui.Command2, &frm1::Command2_Click);
    onClick(ui.Command3, &frm1::Command3_Click);
    onClick(ui.Command4, &frm1::Command4_Click);
    onClick(ui.Command6, &frm1::Command6_Click);
    Text1(1)->setFocus();
}

QWidget* frm1::setUpForm()
{
    ui.setupUi(this);
    finishLayout();
    FollowNotation(this, {{ui.Frame1, ui.Frame2}, {}, {}});
    return this;
}

void frm1::Command1_Click()
{
    // Solved once, for the result and for an open worked solution.
    const Solved result = solved();
    SetSpokenResult(ui.Command1, {});
    FollowWorking(this, [result](Method method) { return explain(result, method); });
    FollowPractice(this);
    // A failed reading ends the solve before Eliminate runs, with the program's title rather than
    // the error title.
    if (const QString* refusal = refusalOf(result.reading)) {
        ShowMessage(*refusal, style::Error, text::ProgramTitle);
        return;
    }
    // A Done reading always comes with an elimination, so this dereference follows the refusal
    // check above.
    const Elimination& solution = *result.solution;
    if (solution.kind != Elimination::Kind::Unique) {
        // Empty or non-numeric boxes count as 0 and are the likelier cause.
        const QString& why = !allBoxesNumeric() ? text::NotNumeric
                             : solution.kind == Elimination::Kind::NoSolution
                                 ? text::ThreeNoSolution
                                 : text::ThreeInfinitelyMany;
        ShowMessage(why, style::Error, text::ProgramTitle);
        return;
    }
    // At five decimals, rounded once.
    for (int i = 1; i <= 3; ++i)
        SetText(ans(i), ResultText(RealToSignedText(solution.sol[i], 5)));
    // The spoken text reads back the rounded values now in ans.
    SetSpokenResult(ui.Command1, ResultWords(QStringLiteral("س"), ans(1)) + QStringLiteral("، ") +
                                     ResultWords(QStringLiteral("ص"), ans(2)) +
                                     QStringLiteral("، ") +
                                     ResultWords(QStringLiteral("ع"), ans(3)));
}

frm1::Reading frm1::readEquations()
{
    // A box counts as the number it begins with, 0 when it begins with none.
    // One that may show other digits than it holds, or may be a cut paste,
    // is not read at all.
    auto read = [](const QLineEdit* box, Rational& into) {
        const QString text = GetText(box);
        // An unreadable box stops the read with the not-numeric message; when LeadingReal returns
        // nothing, the box is reported as too large.
        if (MayBeCut(box) || !ShowsWhatItHolds(text))
            return Reading::Unreadable;
        const std::optional<Rational> number = LeadingReal(text);
        if (!number)
            return Reading::TooLarge;
        into = *number;
        return Reading::Done;
    };
    // boxNo walks 1, 2, 3, 5, 6, 7, 9, 10, 11 alongside row i and column j.
    int boxNo = 1;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // The first box not read ends the whole reading; entries already written stay in
            // system but are never eliminated.
            if (const Reading r = read(Text1(boxNo), system.coef[i][j]); r != Reading::Done)
                return r;
            ++boxNo;
        }
        ++boxNo; // there is no Text1(4) and no Text1(8)
    }
    // Right-hand sides are read after all nine coefficients, so a bad coefficient is reported
    // ahead of any bad b box.
    for (int i = 1; i <= 3; ++i) {
        if (const Reading r = read(b(i), system.rhs[i]); r != Reading::Done)
            return r;
    }
    return Reading::Done;
}

// Only Done gives null; the return after the switch covers a value outside the enum.
const QString* frm1::refusalOf(Reading reading)
{
    switch (reading) {
    case Reading::Done:
        return nullptr;
    case Reading::TooLarge:
        return &text::TooLarge;
    case Reading::Unreadable:
        return &text::NotNumeric;
    }
    return nullptr;
}

// This is a strict check of every box, independent of the lenient reading, and boxes 4 and 8 are
// never looked at.
bool frm1::allBoxesNumeric() const
{
    for (int n : kCoefficientBoxes) {
        if (!IsNumericText(Text1(n)))
            return false;
    }
    for (int i = 1; i <= 3; ++i) {
        if (!IsNumericText(b(i)))
            return false;
    }
    return true;
}

void frm1::Command2_Click()
{
    // Clears the inputs, the results and the spoken result, through the same list of box indices
    // the reading uses.
    for (int n : kCoefficientBoxes)
        SetText(Text1(n), {});
    for (int i = 1; i <= 3; ++i)
        SetText(b(i), {});
    for (int i = 1; i <= 3; ++i)
        SetText(ans(i), {});
    SetSpokenResult(ui.Command1, {});
}

void frm1::Command3_Click()
{
    CloseWindow(this);
}

void frm1::Command4_Click()
{
    ShowWorking(this, EquationKind::System3,
                [result = solved()](Method method) { return explain(result, method); });
}

void frm1::Command6_Click()
{
    ShowPractice(this, {QStringLiteral("س"), QStringLiteral("ص"), QStringLiteral("ع")},
                 [this] { return practice(); });
}

PracticeProblem frm1::practice()
{
    const Solved result = solved();
    if (const QString* refusal = refusalOf(result.reading))
        return {*refusal, text::ProgramTitle, {}, {}, {}};
    const bool numeric = allBoxesNumeric();
    // Read leniently, only a unique solution is the system's own.
    if (result.solution->kind != Elimination::Kind::Unique && !numeric)
        return {text::NotNumeric, text::ProgramTitle, {}, {}, {}};
    // The numbers are read from system, which solved() just filled: four per row, its three
    // coefficients then its b, twelve in all.
    std::vector<Rational> numbers;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            numbers.push_back(system.coef[i][j]);
        numbers.push_back(system.rhs[i]);
    }
    // Whether the boxes were read leniently, which the working says.
    numbers.push_back(Rational(numeric ? 1 : 0));
    // The checker copies the elimination and the strictness flag, so later solves do not change
    // what it checks against.
    return {
        {},
        {},
        std::move(numbers),
        [e = *result.solution, numeric](const QStringList& answers) {
            return CheckAnswers(e, {answers.value(0), answers.value(1), answers.value(2)}, numeric);
        },
        [result] { return explain(result, RememberedMethod(EquationKind::System3)); }};
}

frm1::Solved frm1::solved()
{
    // When the reading fails, solution stays empty and numeric keeps its default true.
    Solved result;
    result.reading = readEquations();
    if (result.reading == Reading::Done) {
        result.solution = Eliminate(system);
        result.numeric = allBoxesNumeric();
    }
    return result;
}

Working frm1::explain(const Solved& result, Method method)
{
    if (const QString* refusal = refusalOf(result.reading))
        return Refusal(StepsTitle(method), *refusal);
    const Elimination& solution = *result.solution;
    // This is the same rule as the solve button: without a unique solution, leniently read boxes
    // are refused.
    if (solution.kind != Elimination::Kind::Unique && !result.numeric)
        return Refusal(StepsTitle(method), text::NotNumeric);
    Working working = Explain(solution, method);
    // Leniently read boxes still get their steps, with the note that SayLenientReading adds.
    if (!result.numeric)
        SayLenientReading(working);
    return working;
}

} // namespace windows
