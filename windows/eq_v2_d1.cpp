/*
 * Runs the window for two linear equations in س and ص. solved() turns the six boxes into a Cramer
 * result, or into nothing when any box fails the numeric test. explain and graph turn that
 * optional into a worked solution or a graph, and give the same not-numeric refusal when it is
 * empty. The solve button computes the result once and hands it to any open worked-solution, graph
 * and practice windows. It then shows the two values, or a message for no solution or infinitely
 * many.
 */
#include "windows/eq_v2_d1.h"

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

#include <initializer_list>

namespace windows
{

using namespace numbers;
using namespace platform;
using namespace solvers;
using namespace working;

Eq_V2_D1::Eq_V2_D1() : Window(6825, 4965)
{
    ui.setupUi(this);
    finishLayout();
    FollowNotation(this, {{ui.Frame2, ui.Frame1},
                          {ui.Label8_0, ui.Label8_1},
                          {{ui.Label8_0, QStringLiteral("(a) x + (b) y = e")},
                           {ui.Label8_1, QStringLiteral("(c) x + (d) y = f")}}});
    onClick(ui.Command1, &Eq_V2_D1::Command1_Click);
    onClick(ui.Command2, &Eq_V2_D1::Command2_Click);
    onClick(ui.Command3, &Eq_V2_D1::Command3_Click);
    onClick(ui.Command4, &Eq_V2_D1::Command4_Click);
    onClick(ui.Command5, &Eq_V2_D1::Command5_Click);
    onClick(ui.Command6, &Eq_V2_D1::Command6_Click);
    ui.Text1->setFocus();
}

void Eq_V2_D1::Command1_Click()
{
    // Solved once, for the result and for an open worked solution.
    const std::optional<Cramer> solution = solved();
    // The spoken result is cleared first, so a refusal below leaves no earlier announcement
    // behind.
    SetSpokenResult(ui.Command1, {});
    // Captured by value, so the lambda keeps its own copy of the result and does not depend on
    // this local.
    FollowWorking(this, [solution](Method method) { return explain(solution, method); });
    FollowGraph(this, [&solution] { return graph(solution); });
    FollowPractice(this);
    if (!solution) {
        ShowMessage(text::NotNumeric, style::Error, text::ErrorTitle);
        // If the window was closed while the message showed, its boxes are not touched.
        if (isClosed())
            return;
        // Only the six input boxes are emptied; Text7 and Text8 keep what they held.
        for (QLineEdit* box : {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6})
            SetText(box, {});
        return;
    }
    const Cramer& system = *solution;
    switch (system.kind) {
    case Cramer::Kind::NoSolution:
        ShowMessage(text::TwoNoSolution, style::Error, text::ErrorTitle);
        return;
    case Cramer::Kind::Infinite:
        ShowMessage(text::TwoInfinitelyMany, style::Error, text::ErrorTitle);
        return;
    case Cramer::Kind::Unique:
        SetText(ui.Text7, ResultText(RealToText(system.x)));
        SetText(ui.Text8, ResultText(RealToText(system.y)));
        // Spoken from the boxes just written, so it speaks the same formatted text that is shown.
        SetSpokenResult(ui.Command1, ResultWords(QStringLiteral("س"), ui.Text7) +
                                         QStringLiteral("، ") +
                                         ResultWords(QStringLiteral("ص"), ui.Text8));
        return;
    }
}

void Eq_V2_D1::Command2_Click()
{
    CloseWindow(this);
}

void Eq_V2_D1::Command4_Click()
{
    // Solves afresh at the click and captures the optional by value, so the steps explain the
    // boxes as they are now.
    ShowWorking(this, EquationKind::System2,
                [solution = solved()](Method method) { return explain(solution, method); });
}

void Eq_V2_D1::Command5_Click()
{
    ShowGraph(this, graph(solved()));
}

void Eq_V2_D1::Command6_Click()
{
    ShowPractice(this, {QStringLiteral("س"), QStringLiteral("ص")}, [this] { return practice(); });
}

PracticeProblem Eq_V2_D1::practice() const
{
    const std::optional<Cramer> system = solved();
    // A refusal carries the message and the title and leaves the numbers, the checker and the
    // explainer empty.
    if (!system)
        return {text::NotNumeric, text::ErrorTitle, {}, {}, {}};
    // No solution and infinitely many are answers to give, not refusals.
    const Cramer& s = *system;
    // The numbers go in written order a, b, e, c, d, f, so they read as the two rows on screen.
    return {{},
            {},
            {s.a, s.b, s.e, s.c, s.d, s.f},
            [s](const QStringList& answers) {
                // QStringList::value gives an empty string for a missing index, so fewer than two
                // answers are still checked.
                return CheckAnswers(s, answers.value(0), answers.value(1));
            },
            [s] { return Explain(s, RememberedMethod(EquationKind::System2)); }};
}

std::optional<Cramer> Eq_V2_D1::solved() const
{
    // Every box must pass before any is read. The values then go row by row: a, b, e from Text1,
    // Text2, Text5, then c, d, f from Text3, Text4, Text6.
    for (const QLineEdit* box : {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6}) {
        if (!IsNumericText(box))
            return std::nullopt;
    }
    // أ س + ب ص = ع and ج س + د ص = ق.
    return SolveByCramer(ValueOf(ui.Text1), ValueOf(ui.Text2), ValueOf(ui.Text5), ValueOf(ui.Text3),
                         ValueOf(ui.Text4), ValueOf(ui.Text6));
}

Working Eq_V2_D1::explain(const std::optional<Cramer>& system, Method method)
{
    if (!system)
        return Refusal(StepsTitle(method), text::NotNumeric);
    return Explain(*system, method);
}

void Eq_V2_D1::Command3_Click()
{
    // A new start also empties the result boxes Text7 and Text8, which a refused solve leaves
    // alone.
    for (QLineEdit* box :
         {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7, ui.Text8})
        SetText(box, {});
    SetSpokenResult(ui.Command1, {});
}

working::Graph Eq_V2_D1::graph(const std::optional<Cramer>& system)
{
    if (!system)
        return RefusedGraph(text::NotNumeric);
    return GraphOf(*system);
}

} // namespace windows
