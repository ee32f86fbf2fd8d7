// The worked solution of three linear equations by Cramer's rule, each
// determinant expanded along its first row.
#include "solvers/elimination.h"
#include "solvers/messages.h"
#include "solvers/working_parts.h"

#include <array>

namespace solvers
{

using namespace parts;

namespace
{

using Matrix = std::array<std::array<Rational, 3>, 3>;

// The coefficients with column `replaced` (0, 1, 2; −1 for none) taken
// from the right-hand sides.
Matrix MatrixOf(const System3& s, int replaced = -1)
{
    Matrix m;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m[i][j] = j == replaced ? s.rhs[i + 1] : s.coef[i + 1][j + 1];
    }
    return m;
}

// The 2×2 minor of the first row's entry in column `column`: the rows
// below it without that column, in order.
std::array<Rational, 4> Minor(const Matrix& m, int column)
{
    std::array<Rational, 4> minor;
    int k = 0;
    for (int i = 1; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (j != column)
                minor[k++] = m[i][j];
        }
    }
    return minor;
}

Math DeterminantOf(const std::array<Rational, 4>& minor)
{
    return Math::Determinant(Math::Value(minor[0]), Math::Value(minor[1]), Math::Value(minor[2]),
                             Math::Value(minor[3]));
}

Math DeterminantOf(const Matrix& m)
{
    std::vector<std::vector<Math>> rows;
    for (const auto& row : m)
        rows.push_back({Math::Value(row[0]), Math::Value(row[1]), Math::Value(row[2])});
    return Math::Determinant(std::move(rows));
}

Math Delta(const char* sub = nullptr)
{
    const Math delta = Name("Δ");
    return sub ? Math::Subscript(delta, Letter(sub, Math::Role::Unknown)) : delta;
}

// The expansion along the first row, the signs + − + of its places taken
// into its entries:
//   name = |m| = a × |A| − b × |B| + c × |C|
//          = a × (ad − bc) − …            the minors worked out
//          = a × A − b × B + c × C = p − q + r = value
// Returns the value.
Rational AddExpansion(Working& w, const Math& name, const Matrix& m)
{
    std::array<std::array<Rational, 4>, 3> minors;
    std::array<Rational, 3> minorValue;
    std::array<Rational, 3> product;
    for (int j = 0; j < 3; ++j) {
        minors[j] = Minor(m, j);
        const auto& n = minors[j];
        minorValue[j] = n[0] * n[3] - n[1] * n[2];
        product[j] = m[0][j] * minorValue[j];
    }
    const Rational value = product[0] - product[1] + product[2];

    std::vector<Math> expansion, worked, valued;
    for (int j = 0; j < 3; ++j) {
        const auto& n = minors[j];
        // The sign of the entry's place (+ − +) taken into its own:
        // "− 3 ×" rather than "+ (−3) ×".
        const Rational signedEntry = j == 1 ? -m[0][j] : m[0][j];
        const Math entry = Math::Value(j == 0 ? m[0][j] : signedEntry.abs());
        if (j > 0) {
            for (auto* items : {&expansion, &worked, &valued})
                items->push_back(S(signedEntry.sign() < 0 ? "−" : "+"));
        }
        expansion.insert(expansion.end(), {entry, S("×"), DeterminantOf(n)});
        worked.insert(worked.end(), {entry, S("×"),
                                     Math::Parentheses(Math::Row({Product({n[0], n[3]}), S("−"),
                                                                  Product({n[1], n[2]}, true)}))});
        valued.insert(valued.end(), {entry, S("×"), Math::Term(minorValue[j])});
    }
    w.add() << Chain({name, DeterminantOf(m), Math::Row(std::move(expansion))});
    w.add() << Math::Row({S("="), Math::Row(std::move(worked))});
    // The products with their places' signs, as one sum: p − q + r.
    std::vector<std::pair<Rational, Math>> terms{
        {product[0], {}}, {-product[1], {}}, {product[2], {}}};
    w.add() << Math::Row(
        {S("="), Chain({Math::Row(std::move(valued)), Sum(terms), Math::Value(value)})});
    return value;
}

} // namespace

working::Working ExplainByCramer(const Elimination& e)
{
    Working w;
    w.title = text::StepsByCramer;
    const System3& s = e.start;
    w.add() << "المعادلات:";
    for (int i = 1; i <= 3; ++i)
        w.add() << Equation({{s.coef[i][1], X()}, {s.coef[i][2], Y()}, {s.coef[i][3], Z()}},
                            s.rhs[i]);

    w.add() << "محدد المعاملات، بالفك على عناصر الصف الأول والإشارات بالتناوب: + ثم − ثم +";
    const Rational delta = AddExpansion(w, Delta(), MatrixOf(s));
    if (delta.isZero()) {
        w.add() << "بما أن" << Chain({Delta(), N(0)})
                << "فقاعدة كرامر لا تحدد الحل: إما أنه لا يوجد حل وإما أن للنظام عدداً لا "
                   "نهائياً من الحلول.";
        w.add() << "نكمل بطريقة الحذف لنعرف أيهما:";
        const Working elimination = Explain(e);
        w.lines.insert(w.lines.end(), elimination.lines.begin(), elimination.lines.end());
        return w;
    }

    static const char* const names[] = {"س", "ص", "ع"};
    std::array<Rational, 4> top;
    for (int j = 0; j < 3; ++j) {
        w.add() << "نضع عمود الثوابت مكان عمود" << Variable(j + 1) << ":";
        top[j + 1] = AddExpansion(w, Delta(names[j]), MatrixOf(s, j));
    }

    w.add() << "بما أن" << Math::Row({Delta(), S("≠"), N(0)}) << "فللنظام حل وحيد:";
    std::array<Rational, 4> sol;
    for (int j = 1; j <= 3; ++j) {
        sol[j] = top[j] / delta;
        const Math value = Math::Value(sol[j]);
        std::vector<Math> steps{Variable(j), Math::Row({Delta(names[j - 1]), S("÷"), Delta()})};
        const auto quotient = Quotient(top[j], delta);
        if (quotient)
            steps.push_back(*quotient);
        const bool simplified = quotient && !(*quotient == value);
        steps.push_back(value);
        Line& line = w.add(Line::Style::Result) << Chain(std::move(steps));
        if (simplified && value.kind() == Math::Kind::Fraction)
            line << "(في أبسط صورة)";
    }
    three::AddShownValues(w, sol);
    three::AddChecks(w, s, sol);
    return w;
}

working::Working Explain(const Elimination& e, Method method)
{
    if (method == Method::Cramer3)
        return ExplainByCramer(e);
    return Explain(e);
}

} // namespace solvers
