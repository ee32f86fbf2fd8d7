// The exact solution of two linear equations in س and ص by Cramer's rule,
// free of widgets:
//   a س + b ص = e
//   c س + d ص = f
// (the window Eq_V2_D1 writes them أ س + ب ص = ع and ج س + د ص = ق).
#pragma once

#include "numbers/exact.h"
#include "solvers/kinds.h"
#include "working/working.h"

namespace solvers
{

struct Cramer {
    enum class Kind {
        Unique,
        NoSolution, // D = 0 and the right-hand sides do not follow the rows
        Infinite,   // D = 0 and one equation says what the other says, or nothing
    };

    numbers::Rational a, b, e;
    numbers::Rational c, d, f;
    numbers::Rational D;  // a d - b c
    numbers::Rational Dx; // e d - b f
    numbers::Rational Dy; // a f - e c
    Kind kind = Kind::Unique;
    numbers::Rational x, y; // Dx ÷ D and Dy ÷ D when unique
};

Cramer SolveByCramer(const numbers::Rational& a, const numbers::Rational& b,
                     const numbers::Rational& e, const numbers::Rational& c,
                     const numbers::Rational& d, const numbers::Rational& f);

// How the answer comes: the three determinants, the two quotients and their
// check; when D = 0, why there is no unique solution and which case it is.
working::Working Explain(const Cramer& system);

// The same system as a class solving by elimination (الحذف) or by
// substitution (التعويض) writes it, to the same answers, with the same
// check and the same reasons where there is no single answer.
working::Working ExplainByElimination(const Cramer& system);
working::Working ExplainBySubstitution(const Cramer& system);
// The working in `method`, one of MethodsOf(EquationKind::System2);
// determinants for any other.
working::Working Explain(const Cramer& system, Method method);
// Its heading: "خطوات الحل بطريقة الحذف".
const QString& StepsTitle(Method method);

} // namespace solvers
