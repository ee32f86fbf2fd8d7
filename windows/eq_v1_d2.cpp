/*
 * Handles the window for the quadratic a س² + b س + c = 0, with three input boxes and two root
 * boxes, in the same pattern as Eq_V1_D1. solved() reads the boxes afresh and gives nothing when
 * any of them is not numeric. The worked solution here also takes a Method, and its refusal title
 * follows that method. Command2 closes the window and Command3 clears it, the other way round from
 * Eq_V1_D1. The solve button handles each kind of Quadratic separately: only the cases with roots
 * write the root boxes.
 */
#include "windows/eq_v1_d2.h"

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

Eq_V1_D2::Eq_V1_D2() : Window(6660, 5685)
{
    ui.setupUi(this);
    finishLayout();
    FollowNotation(this, {{ui.Frame2}, {}, {}});
    onClick(ui.Command1, &Eq_V1_D2::Command1_Click);
    onClick(ui.Command2, &Eq_V1_D2::Command2_Click);
    onClick(ui.Command3, &Eq_V1_D2::Command3_Click);
    onClick(ui.Command4, &Eq_V1_D2::Command4_Click);
    onClick(ui.Command5, &Eq_V1_D2::Command5_Click);
    onClick(ui.Command6, &Eq_V1_D2::Command6_Click);
    ui.Text1->setFocus();
}

void Eq_V1_D2::Command1_Click()
{
    // Solved once, for the result and for an open worked solution.
    const std::optional<Quadratic> solution = solved();
    SetSpokenResult(ui.Command1, {});
    // The lambda copies the solution and takes the method as its argument, so the one solved
    // equation can be explained by any method.
    FollowWorking(this, [solution](Method method) { return explain(solution, method); });
    FollowGraph(this, [&solution] { return graph(solution); });
    FollowPractice(this);
    // Any non-numeric box empties all three inputs after the message, unless the message closed
    // the window.
    if (!solution) {
        ShowMessage(text::NotNumeric, style::Error, text::ErrorTitle);
        if (isClosed())
            return;
        SetText(ui.Text1, {});
        SetText(ui.Text2, {});
        SetText(ui.Text3, {});
        return;
    }
    const Quadratic& equation = *solution;
    switch (equation.kind) {
    // These two refusals leave every box as it was, and the spoken result stays cleared.
    case Quadratic::Kind::NotQuadratic:
        ShowMessage(text::ZeroRefused, style::Error, text::ErrorTitle);
        return;
    case Quadratic::Kind::NoRealRoot:
        ShowMessage(text::NoRealSolution, style::Error, text::ErrorTitle);
        return;
    case Quadratic::Kind::OneRoot:
    case Quadratic::Kind::TwoRoots:
        // Both root boxes are written for one root as for two; only the spoken words below tell
        // the two kinds apart.
        SetText(ui.Text4, ResultText(RealToText(equation.first)));
        SetText(ui.Text5, ResultText(RealToText(equation.second)));
        // As the window writes it: "إما س = … أو س = …"; a repeated root once.
        SetSpokenResult(ui.Command1, equation.kind == Quadratic::Kind::OneRoot
                                         ? ResultWords(QStringLiteral("س"), ui.Text4)
                                         : QStringLiteral("إما ") +
                                               ResultWords(QStringLiteral("س"), ui.Text4) +
                                               QStringLiteral(" أو ") +
                                               ResultWords(QStringLiteral("س"), ui.Text5));
        return;
    }
}

void Eq_V1_D2::Command2_Click()
{
    CloseWindow(this);
}

void Eq_V1_D2::Command4_Click()
{
    // solved() runs once, at the click, and the init-capture keeps that result. Every method then
    // explains the same equation, even if the boxes are edited afterwards.
    ShowWorking(this, EquationKind::Quadratic,
                [solution = solved()](Method method) { return explain(solution, method); });
}

void Eq_V1_D2::Command5_Click()
{
    ShowGraph(this, graph(solved()));
}

void Eq_V1_D2::Command6_Click()
{
    // One box per root, in either order.
    ShowPractice(this, {QStringLiteral("س₁"), QStringLiteral("س₂")}, [this] { return practice(); });
}

PracticeProblem Eq_V1_D2::practice() const
{
    const std::optional<Quadratic> equation = solved();
    if (!equation)
        return {text::NotNumeric, text::ErrorTitle, {}, {}, {}};
    if (equation->kind == Quadratic::Kind::NotQuadratic)
        return {text::ZeroRefused, text::ErrorTitle, {}, {}, {}};
    // No real root is an answer to give, not a refusal.
    const Quadratic& e = *equation;
    return {{},
            {},
            {e.a, e.b, e.c},
            [e](const QStringList& answers) {
                // QStringList::value gives an empty string for an answer box that is missing.
                return CheckAnswers(e, answers.value(0), answers.value(1));
            },
            [e] { return Explain(e); }};
}

std::optional<Quadratic> Eq_V1_D2::solved() const
{
    // All three boxes must be numeric before any ValueOf is read.
    if (!IsNumericText(ui.Text1) || !IsNumericText(ui.Text2) || !IsNumericText(ui.Text3))
        return std::nullopt;
    return SolveQuadratic(ValueOf(ui.Text1), ValueOf(ui.Text2), ValueOf(ui.Text3));
}

Working Eq_V1_D2::explain(const std::optional<Quadratic>& equation, Method method)
{
    if (!equation)
        return Refusal(QuadraticStepsTitle(method), text::NotNumeric);
    return Explain(*equation, method);
}

// Empties the inputs and both root boxes, and silences the spoken result so that an old root is
// not read out for cleared boxes.
void Eq_V1_D2::Command3_Click()
{
    SetText(ui.Text1, {});
    SetText(ui.Text2, {});
    SetText(ui.Text3, {});
    SetText(ui.Text4, {});
    SetText(ui.Text5, {});
    SetSpokenResult(ui.Command1, {});
}

working::Graph Eq_V1_D2::graph(const std::optional<Quadratic>& equation)
{
    if (!equation)
        return RefusedGraph(text::NotNumeric);
    return GraphOf(*equation);
}

} // namespace windows
