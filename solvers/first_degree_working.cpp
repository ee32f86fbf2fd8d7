// The worked solution of a س + b = 0.
#include "solvers/first_degree.h"
#include "solvers/messages.h"
#include "solvers/working_parts.h"

namespace solvers
{

using namespace parts;

working::Working Explain(const FirstDegree& e)
{
    Working w;
    w.title = text::Steps;
    w.add() << "المعادلة:" << Chain({AsTyped({{e.a, X()}, {e.b, {}}}), Math::Value(0)});

    if (!e.solvable) {
        w.add() << "معامل" << X() << "صفر، ولا يُقسم على الصفر: المعادلة ليست من الدرجة الأولى.";
        if (e.b.isZero())
            w.add() << "مهما كانت" << X() << "فإن" << Chain({Math::Value(0), Math::Value(0)})
                    << ": كل عدد حقيقي حل.";
        else
            w.add() << "مهما كانت" << X() << "فإن الطرف الأيمن يساوي" << Math::Value(e.b)
                    << "وهو لا يساوي 0: لا يوجد حل.";
        w.add(Line::Style::Message) << text::ZeroRefused;
        return w;
    }

    const Rational minusB = -e.b;
    if (e.b.isZero())
        w.add() << "الحد الثابت صفر:" << Chain({Sum({{e.a, X()}}), Math::Value(0)});
    else
        w.add() << "ننقل" << Math::Value(e.b)
                << "إلى الطرف الآخر:" << Chain({Sum({{e.a, X()}}), Math::Value(minusB)});

    if (e.a == Rational(1)) {
        AddValue(w, {}, X(), {}, e.x);
    } else {
        Line division;
        division << "نقسم الطرفين على" << Math::Value(e.a) << ":";
        AddValue(w, std::move(division), X(),
                 {Math::Fraction(Math::Value(minusB), Math::Value(e.a))}, e.x);
    }

    // a × x + b = (a x) + b = 0
    Line& check = w.add(Line::Style::Check) << "التحقق بالتعويض:";
    const Rational left = e.a * e.x + e.b;
    check << Chain({Math::Row({Math::Value(e.a), S("×"), Math::Term(e.x), S("+"), Math::Term(e.b)}),
                    Math::Row({Math::Value(e.a * e.x), S("+"), Math::Term(e.b)}),
                    Math::Value(left)});
    Checked(check, left, 0);
    return w;
}

} // namespace solvers
