// The arithmetic of the three-variable window frm1, free of widgets: the
// window reads its twelve boxes into coef and rhs, Eliminate turns the system
// into upper triangular form, SubstituteBack computes sol from it, and the
// window writes sol into its three result boxes.
//
// Every operation is one double operation rounded on its own, in a fixed
// order, so the same boxes give the same bits on every machine; each result
// is checked and one beyond the range of a double ends the solve.
#pragma once

#include <array>

namespace solvers
{

// How a step of the solve ended.
enum class Step {
    Done,
    ZeroPivot,   // no row gives a non-zero pivot: no unique solution
    BeyondRange, // a result lies beyond the range of a double
};

// Index 0 of every dimension is unused, so the indices read as in the
// equations: coef[i][j] is the coefficient of variable j (1 س, 2 ص, 3 ع) in
// equation i.
struct LinearSystem3 {
    std::array<std::array<double, 4>, 4> coef{};
    std::array<double, 4> rhs{};
    // mult[i][k]: the multiplier with which row k is subtracted from row i.
    std::array<std::array<double, 4>, 4> mult{};
    std::array<double, 4> sol{};

    // Forward elimination with pivot steps k = 1, 2. A pivot that is exactly
    // zero is replaced by the first row below it with a non-zero entry in
    // its column; no other row is ever exchanged.
    Step Eliminate();

    // After Eliminate: sol[3], then sol[2] and sol[1].
    Step SubstituteBack();
};

} // namespace solvers
