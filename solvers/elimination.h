// The exact solution of three linear equations in س, ص and ع, free of
// widgets: elimination, then back substitution. The window frm1 shows the
// result; its worked solution shows every row operation.
//
// Rows are exchanged only when a pivot is zero, with the first row below it
// whose entry in that column is not zero; there is no search for a larger
// pivot. A column with no such row has no pivot, and elimination goes on in
// the next column, so a system without a unique solution still ends in
// triangular (echelon) form and shows which case it is.
#pragma once

#include "numbers/exact.h"
#include "solvers/kinds.h"
#include "working/working.h"

#include <array>
#include <vector>

namespace solvers
{

// Index 0 of every dimension is unused, so the indices read as in the
// equations: coef[i][j] is the coefficient of variable j (1 س, 2 ص, 3 ع) in
// equation i, and rhs[i] its right-hand side.
struct System3 {
    std::array<std::array<numbers::Rational, 4>, 4> coef;
    std::array<numbers::Rational, 4> rhs;
};

struct RowOperation {
    enum class Kind {
        Exchange, // rows `row` and `pivotRow` change places: the pivot was zero
        Subtract, // row -= multiplier × pivotRow
    };
    Kind kind = Kind::Subtract;
    int row = 0;
    int pivotRow = 0;
    int column = 0; // of the pivot
    numbers::Rational multiplier;
    System3 after;
};

struct Elimination {
    enum class Kind { Unique, NoSolution, Infinite };

    System3 start;
    // Only the operations that change something: a row whose entry below the
    // pivot is already zero is left alone.
    std::vector<RowOperation> steps;
    System3 triangular;
    // pivotColumn[j]: variable j has a pivot; the others are free.
    std::array<bool, 4> pivotColumn{};
    Kind kind = Kind::Unique;
    int contradiction = 0;                // NoSolution: a row that reads 0 = k with k ≠ 0
    std::array<numbers::Rational, 4> sol; // Unique
};

Elimination Eliminate(const System3& system);

// How the answer comes: the augmented table, every row operation, the
// triangular form, back substitution with the values the window shows and
// the check; for no solution or infinitely many, the row that says so and
// the solutions with their free unknowns.
working::Working Explain(const Elimination& elimination);

// The same system by Cramer's rule (المحددات): Δ, Δس, Δص and Δع expanded
// along their first rows with the 2×2 minors, the quotients and the check.
// When Δ = 0 the rule cannot decide, and the working says so and goes on by
// elimination to tell no solution from infinitely many.
working::Working ExplainByCramer(const Elimination& elimination);
// The working in `method`, one of MethodsOf(EquationKind::System3);
// elimination for any other.
working::Working Explain(const Elimination& elimination, Method method);

// What both workings of three equations write alike.
namespace three
{
// "القيم كما تظهرها النافذة:" with the values rounded as the window's boxes
// round them, "=" where that is exact.
void AddShownValues(working::Working& w, const std::array<numbers::Rational, 4>& sol);
// "التحقق بالتعويض:" and the three equations as typed, checked at `sol`.
void AddChecks(working::Working& w, const System3& s, const std::array<numbers::Rational, 4>& sol);
} // namespace three

// Opens the working with how the boxes were read, when one was empty or did
// not hold a number: the window reads such a box as 0, or as the number it
// begins with.
void SayLenientReading(working::Working& working);

} // namespace solvers
