// Window Eq_V1_D1: the first-degree equation a س + b = 0. The coefficient a
// is typed into Text1 and the constant b into Text2; the solve button writes
// س = -b / a into the locked Text3, or a message says why it cannot.
#pragma once

#include "platform/windows.h"
#include "solvers/first_degree.h"
#include "ui_eq_v1_d1.h"
#include "working/graph.h"
#include "working/working.h"

#include <optional>

namespace windows
{

struct PracticeProblem;

class Eq_V1_D1 : public platform::Window
{
    Q_OBJECT

  public:
    Eq_V1_D1();

    void Command1_Click(); // "إبدأ الحل": solves into Text3
    void Command2_Click(); // "بداية جديدة": empties the boxes
    void Command3_Click(); // "عودة": closes the window
    void Command4_Click(); // "خطوات الحل": opens the worked solution
    void Command5_Click(); // "الرسم البياني": opens the graph
    void Command6_Click(); // "تحقق من إجابتي": opens the practice window

    Ui::Eq_V1_D1 ui;

  private:
    // The equation of the boxes, solved; nothing when a box holds no number.
    std::optional<solvers::FirstDegree> solved() const;
    // Its worked solution, or the solve button's refusal.
    static working::Working explain(const std::optional<solvers::FirstDegree>& equation);
    // Its graph, or the solve button's refusal.
    static working::Graph graph(const std::optional<solvers::FirstDegree>& equation);
    // The equation to practise on, or the solve button's refusal.
    PracticeProblem practice() const;
};

} // namespace windows
