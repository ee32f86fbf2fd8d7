// The exact solution of two linear equations in س and ص by Cramer's rule,
// free of widgets:
//   a س + b ص = e
//   c س + d ص = f
// (the window Eq_V2_D1 writes them أ س + ب ص = ع and ج س + د ص = ق).
#pragma once

#include "platform/exact.h"
#include "platform/working.h"

namespace solvers
{

struct Cramer {
    enum class Kind {
        Unique,
        NoSolution, // D = 0 and the right-hand sides do not follow the rows
        Infinite,   // D = 0 and one equation says what the other says, or nothing
    };

    platform::Rational a, b, e;
    platform::Rational c, d, f;
    platform::Rational D;  // a d - b c
    platform::Rational Dx; // e d - b f
    platform::Rational Dy; // a f - e c
    Kind kind = Kind::Unique;
    platform::Rational x, y; // Dx ÷ D and Dy ÷ D when unique
};

Cramer SolveByCramer(const platform::Rational& a, const platform::Rational& b,
                     const platform::Rational& e, const platform::Rational& c,
                     const platform::Rational& d, const platform::Rational& f);

// How the answer comes: the three determinants, the two quotients and their
// check; when D = 0, why there is no unique solution and which case it is.
platform::Working Explain(const Cramer& system);

} // namespace solvers
