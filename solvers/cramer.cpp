#include "solvers/cramer.h"

namespace solvers
{

Cramer SolveByCramer(const numbers::Rational& a, const numbers::Rational& b,
                     const numbers::Rational& e, const numbers::Rational& c,
                     const numbers::Rational& d, const numbers::Rational& f)
{
    Cramer s;
    s.a = a, s.b = b, s.e = e;
    s.c = c, s.d = d, s.f = f;
    s.D = a * d - b * c;
    s.Dx = e * d - b * f;
    s.Dy = a * f - e * c;
    if (!s.D.isZero()) {
        s.x = s.Dx / s.D;
        s.y = s.Dy / s.D;
        return s;
    }
    // The rank of the coefficients against the rank with the right-hand
    // sides. With D = 0 the coefficients have rank 1 or, all zero, rank 0;
    // the augmented rows have rank 2 exactly when Dx or Dy is non-zero.
    const bool coefficientsZero = a.isZero() && b.isZero() && c.isZero() && d.isZero();
    const bool inconsistent =
        coefficientsZero ? !e.isZero() || !f.isZero() : !s.Dx.isZero() || !s.Dy.isZero();
    s.kind = inconsistent ? Cramer::Kind::NoSolution : Cramer::Kind::Infinite;
    return s;
}

} // namespace solvers
