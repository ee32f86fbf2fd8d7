/*
 * Wires the window's six buttons to their handlers. Every handler reads the two boxes afresh
 * through solved(), which gives nothing when either box is not numeric. explain, graph and
 * practice turn that nothing into the same refusal message the solve button shows. Command1 solves
 * once and hands that one result to the worked-solution, graph and practice windows that follow
 * this window. It then writes the root into Text3, or shows a message and empties both input
 * boxes.
 */
#include "windows/eq_v1_d1.h"

#include "numbers/number_text.h"
#include "platform/controls.h"
#include "platform/message.h"
#include "solvers/graph.h"
#include "solvers/messages.h"
#include "windows/graph_window.h"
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

Eq_V1_D1::Eq_V1_D1() : Window(5220, 4320)
{
    ui.setupUi(this);
    finishLayout();
    FollowNotation(this, {{ui.Frame1}, {ui.Label6}, {}});
    onClick(ui.Command1, &Eq_V1_D1::Command1_Click);
    onClick(ui.Command2, &Eq_V1_D1::Command2_Click);
    onClick(ui.Command3, &Eq_V1_D1::Command3_Click);
    onClick(ui.Command4, &Eq_V1_D1::Command4_Click);
    onClick(ui.Command5, &Eq_V1_D1::Command5_Click);
    onClick(ui.Command6, &Eq_V1_D1::Command6_Click);
    // Typing starts in the coefficient box.
    ui.Text1->setFocus();
}

void Eq_V1_D1::Command1_Click()
{
    // Solved once, for the result and for an open worked solution.
    const std::optional<FirstDegree> solution = solved();
    // Cleared first, so that after a refusal the previous root is no longer spoken.
    SetSpokenResult(ui.Command1, {});
    FollowWorking(this, [&solution] { return explain(solution); });
    FollowGraph(this, [&solution] { return graph(solution); });
    FollowPractice(this);
    if (!solution) {
        ShowMessage(text::NotNumeric, style::Error, text::ProgramTitle);
        // The message can close the window while it is shown; if it did, the boxes are left alone.
        if (isClosed())
            return;
        SetText(ui.Text1, {});
        SetText(ui.Text2, {});
        return;
    }
    const FirstDegree& equation = *solution;
    // The solver marked this equation unsolvable; ZeroRefused is the message given for it.
    if (!equation.solvable) {
        ShowMessage(text::ZeroRefused, style::Error, text::ProgramTitle);
        if (isClosed())
            return;
        SetText(ui.Text1, {});
        SetText(ui.Text2, {});
        return;
    }
    // With a = 2 and b = 6, for example, س = -6 / 2 = -3, written through RealToText and
    // ResultText.
    SetText(ui.Text3, ResultText(RealToText(equation.x)));
    SetSpokenResult(ui.Command1, ResultWords(QStringLiteral("س"), ui.Text3));
}

void Eq_V1_D1::Command2_Click()
{
    SetText(ui.Text1, {});
    SetText(ui.Text2, {});
}

void Eq_V1_D1::Command3_Click()
{
    CloseWindow(this);
}

void Eq_V1_D1::Command4_Click()
{
    ShowWorking(this, explain(solved()));
}

void Eq_V1_D1::Command5_Click()
{
    ShowGraph(this, graph(solved()));
}

void Eq_V1_D1::Command6_Click()
{
    ShowPractice(this, {QStringLiteral("س")}, [this] { return practice(); });
}

PracticeProblem Eq_V1_D1::practice() const
{
    const std::optional<FirstDegree> equation = solved();
    // A refusal carries only the message and its title with the other fields empty, so the
    // practice window shows the same refusal as the solve button.
    if (!equation)
        return {text::NotNumeric, text::ProgramTitle, {}, {}, {}};
    if (!equation->solvable)
        return {text::ZeroRefused, text::ProgramTitle, {}, {}, {}};
    const FirstDegree& e = *equation;
    // Otherwise the coefficients to show, a check of the first answer box against the equation,
    // and its worked solution. Both lambdas copy e, so they do not depend on this call's locals.
    return {{},
            {},
            {e.a, e.b},
            [e](const QStringList& answers) { return CheckAnswers(e, answers.value(0)); },
            [e] { return Explain(e); }};
}

std::optional<FirstDegree> Eq_V1_D1::solved() const
{
    // ValueOf is read only after both boxes have passed IsNumericText.
    if (!IsNumericText(ui.Text1) || !IsNumericText(ui.Text2))
        return std::nullopt;
    return SolveFirstDegree(ValueOf(ui.Text1), ValueOf(ui.Text2));
}

Working Eq_V1_D1::explain(const std::optional<FirstDegree>& equation)
{
    if (!equation)
        return Refusal(text::Steps, text::NotNumeric);
    return Explain(*equation);
}

working::Graph Eq_V1_D1::graph(const std::optional<FirstDegree>& equation)
{
    if (!equation)
        return RefusedGraph(text::NotNumeric);
    return GraphOf(*equation);
}

} // namespace windows
