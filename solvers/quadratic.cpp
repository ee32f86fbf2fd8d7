#include "solvers/quadratic.h"

namespace solvers
{

using numbers::Surd;

Quadratic SolveQuadratic(const numbers::Rational& a, const numbers::Rational& b,
                         const numbers::Rational& c)
{
    Quadratic q;
    q.a = a, q.b = b, q.c = c;
    if (a.isZero())
        return q;
    q.discriminant = b * b - 4 * a * c;
    const int sign = q.discriminant.sign();
    if (sign < 0) {
        q.kind = Quadratic::Kind::NoRealRoot;
        return q;
    }
    q.kind = sign == 0 ? Quadratic::Kind::OneRoot : Quadratic::Kind::TwoRoots;
    const Surd root = Surd::SquareRoot(q.discriminant);
    q.first = (Surd(-b) + root) / (2 * a);
    q.second = (Surd(-b) - root) / (2 * a);
    return q;
}

} // namespace solvers
