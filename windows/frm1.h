// Window frm1: a linear system of three equations in س, ص and ع. The
// coefficients are typed into the control array Text1 (row i, variable j in
// Text1(4 (i - 1) + j)) and the right-hand sides into b; the solve button
// reads them leniently into the working storage, eliminates, substitutes
// back exactly (solvers/elimination.h) and writes the three values, rounded
// to five decimals, into the locked boxes ans, or a message says why it
// cannot.
#pragma once

#include "platform/controls.h"
#include "platform/windows.h"
#include "solvers/elimination.h"
#include "ui_frm1.h"
#include "working/working.h"

#include <optional>

namespace windows
{

struct PracticeProblem;

class frm1 : public platform::Window
{
    Q_OBJECT

  public:
    frm1();

    void Command1_Click(); // "الحل": solves into ans
    void Command2_Click(); // "بداية جديدة": empties the boxes
    void Command3_Click(); // "عودة": closes the window
    void Command4_Click(); // "خطوات الحل": opens the worked solution
    // Command5 is the other windows' graph, which this window has not.
    void Command6_Click(); // "تحقق من إجابتي": opens the practice window

    Ui::frm1 ui;
    // Text1(1..3, 5..7, 9..11), b(1..3), ans(1..3); they look into the form,
    // which setUpForm sets up first.
    platform::ControlArray<QLineEdit> Text1;
    platform::ControlArray<QLineEdit> b;
    platform::ControlArray<QLineEdit> ans;

  private:
    enum class Reading { Done, TooLarge, Unreadable };

    QWidget* setUpForm();
    Reading readEquations();
    // The message that ends a solve before any arithmetic, or none.
    static const QString* refusalOf(Reading reading);
    bool allBoxesNumeric() const;
    // The boxes read and eliminated: the reading, and the elimination when
    // the reading is done.
    struct Solved {
        Reading reading = Reading::Done;
        std::optional<solvers::Elimination> solution;
        // Whether every box held a number: else some were read leniently.
        bool numeric = true;
    };
    Solved solved();
    // The worked solution of a solve in `method`, or its refusal.
    static working::Working explain(const Solved& solved, solvers::Method method);
    // The system to practise on, or the solve button's refusal.
    PracticeProblem practice();

    // The window's working storage: each solve writes every entry before it
    // reads it.
    solvers::System3 system;
};

} // namespace windows
