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
    w.add() << "المعادلة:" << Equation({{e.a, X()}, {e.b, {}}}, 0);

    if (!e.solvable) {
        w.add() << "معامل" << X() << "صفر، ولا يُقسم على الصفر: المعادلة ليست من الدرجة الأولى.";
        if (e.b.isZero())
            w.add() << "مهما كانت" << X() << "فإن" << Equals(N(0), N(0)) << ": كل عدد حقيقي حل.";
        else
            w.add() << "مهما كانت" << X() << "فإن الطرف الأيمن يساوي" << Math::Value(e.b)
                    << "وهو لا يساوي" << N(0) << ": لا يوجد حل.";
        w.add(Line::Style::Message) << text::ZeroRefused;
        return w;
    }

    // With no constant term the equation is already a س = 0. With a = 1 the
    // line that moves b gives the value, or the equation itself does.
    const Rational minusB = -e.b;
    if (e.a == Rational(1)) {
        Line line;
        if (e.b.isZero()) {
            w.lines.pop_back();
            line << "المعادلة:";
        } else {
            line << "ننقل" << Math::Value(e.b) << "إلى الطرف الآخر:";
        }
        AddValue(w, std::move(line), X(), {}, e.x);
    } else {
        if (!e.b.isZero())
            w.add() << "ننقل" << Math::Value(e.b)
                    << "إلى الطرف الآخر:" << Equation({{e.a, X()}}, minusB);
        Line division;
        division << "نقسم الطرفين على" << Math::Value(e.a) << ":";
        AddValue(w, std::move(division), X(), {*Quotient(minusB, e.a)}, e.x);
    }

    Line& check = w.add(Line::Style::Check) << "التحقق بالتعويض:";
    CheckSubstituted(check, {{e.a, e.x}, {e.b, std::nullopt}}, 0);
    return w;
}

} // namespace solvers
