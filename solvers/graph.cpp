// The graphs' content: which curves, which points, and what they mean. The
// picture writes each coordinate short (exact when that is short, else a
// decimal of four digits after ≈); the lines beside it write it exactly,
// with the decimal the window shows beside a value no short decimal writes.
#include "solvers/graph.h"

#include "numbers/number_text.h"
#include "solvers/messages.h"
#include "solvers/working_parts.h"
#include "working/plain_text.h"

namespace solvers
{

using namespace parts;
using working::Curve;
using working::Graph;
using working::Mark;

namespace
{

// Functions, not constants: nothing of this runs before a graph is asked for.
QString Title()
{
    return QStringLiteral("الرسم البياني");
}

Surd Zero()
{
    return Surd();
}

// The longest coordinate the picture writes exactly, in characters.
constexpr qsizetype kShortestExact = 9;
// The significant digits of a coordinate the picture writes rounded.
constexpr int kShortDigits = 4;

QString Visible(const Math& m)
{
    QString text = PlainText(m);
    for (QChar mark : {QChar(0x200E), QChar(0x200F)})
        text.remove(mark);
    return text;
}

Rational Rounded(const Surd& value, int digits)
{
    const numbers::DecimalDigits d = numbers::Round(value, digits);
    return Rational::FromDecimal(d.negative, d.digits,
                                 d.exp10 - static_cast<long long>(d.digits.size()));
}

// A coordinate as the picture writes it.
Math Short(const Surd& value)
{
    if (value.isRational()) {
        Math exact = Math::Value(value.rational());
        // "−5 × 10²⁹⁹" is as short as "−5E+299": its spaces and the 1 of
        // its 10 aside.
        QString text = Visible(exact).remove(QLatin1Char(' '));
        if (text.contains(QStringLiteral("×10")))
            text.chop(1);
        if (text.size() <= kShortestExact)
            return exact;
    }
    return Math::Row({S("≈"), Math::Value(Rounded(value, kShortDigits))});
}

// A coordinate as the lines write it: exact, and the window's decimal
// beside it where no decimal of at most 15 digits writes it.
Math Full(const Surd& value)
{
    if (!value.isRational())
        return Math::Row({RootValue(value), S("≈"), Math::Decimal(value)});
    const Rational& r = value.rational();
    if (numbers::ExactText(r, 15))
        return Math::Value(r);
    return Math::Row({Math::Value(r), S("≈"), Math::Decimal(value)});
}

Mark MarkAt(Mark::Role role, const Surd& x, const Surd& y, bool optional = false)
{
    Mark m;
    m.role = role;
    m.x = x;
    m.y = y;
    m.xText = Short(x);
    m.yText = Short(y);
    m.optional = optional;
    return m;
}

// "(x، y)" with the exact coordinates.
Math FullPoint(const Surd& x, const Surd& y)
{
    return Math::Parentheses(Math::Row({Full(x), S("،"), Full(y)}));
}

Math Squared(const Math& base)
{
    return Math::Power(base, S("2"));
}

// ص = a س² + b س + c, a line when a is 0.
Curve Function(const Rational& a, const Rational& b, const Rational& c)
{
    Curve curve;
    curve.kind = a.isZero() ? Curve::Kind::Line : Curve::Kind::Parabola;
    if (a.isZero()) {
        // ص = b س + c is −b س + ص = c.
        curve.a = -b;
        curve.b = 1;
        curve.c = c;
    } else {
        curve.a = a, curve.b = b, curve.c = c;
    }
    curve.equation = Chain({Y(), Sum({{a, Squared(X())}, {b, X()}, {c, {}}})});
    return curve;
}

// a س + b ص = c as the student typed it, written as a teacher does.
Curve LineOf(const Rational& a, const Rational& b, const Rational& c)
{
    Curve curve;
    curve.a = a, curve.b = b, curve.c = c;
    curve.equation = Chain({Sum({{a, X()}, {b, Y()}}), Math::Value(c)});
    return curve;
}

void Meaning(Graph& g, const QString& sentence)
{
    g.meaning = sentence;
    g.lines.insert(g.lines.begin(), working::Line{working::Line::Style::Result, {sentence}});
}

Line& Add(Graph& g)
{
    g.lines.push_back(working::Line{});
    return g.lines.back();
}

} // namespace

Graph RefusedGraph(const QString& message)
{
    Graph g;
    g.title = Title();
    g.meaning = message;
    g.lines.push_back(working::Line{working::Line::Style::Message, {message}});
    return g;
}

Graph GraphOf(const FirstDegree& e)
{
    if (!e.solvable)
        return RefusedGraph(text::ZeroRefused);
    Graph g;
    g.title = Title();
    g.curves.push_back(Function(0, e.a, e.b));
    g.marks.push_back(MarkAt(Mark::Role::Root, e.x, Zero()));
    Meaning(g, QStringLiteral("يقطع المستقيم محور السينات في نقطة واحدة، وإحداثيها السيني هو حل "
                              "المعادلة."));
    Add(g) << "الحل:" << Chain({X(), Full(e.x)});
    Add(g) << "نقطة التقاطع مع محور السينات:" << FullPoint(e.x, Zero());
    return g;
}

Graph GraphOf(const Cramer& s)
{
    Graph g;
    g.title = Title();
    const bool firstIsLine = !s.a.isZero() || !s.b.isZero();
    const bool secondIsLine = !s.c.isZero() || !s.d.isZero();
    if (firstIsLine)
        g.curves.push_back(LineOf(s.a, s.b, s.e));
    if (secondIsLine) {
        g.curves.push_back(LineOf(s.c, s.d, s.f));
        g.curves.back().sameAsPrevious = firstIsLine && s.kind == Cramer::Kind::Infinite;
    }

    if (s.kind == Cramer::Kind::Unique) {
        g.marks.push_back(MarkAt(Mark::Role::Meeting, s.x, s.y));
        Meaning(g, QStringLiteral("يتقاطع المستقيمان في نقطة واحدة هي حل النظام."));
        Add(g) << "نقطة التقاطع:" << FullPoint(s.x, s.y);
        Add(g) << "الحل:" << Chain({X(), Full(s.x)}) << "،" << Chain({Y(), Full(s.y)});
        return g;
    }
    if (firstIsLine && secondIsLine) {
        Meaning(g, s.kind == Cramer::Kind::NoSolution
                       ? QStringLiteral("المستقيمان متوازيان: لا يلتقيان أبداً، فلا يوجد حل.")
                       : QStringLiteral("المستقيمان منطبقان: كل نقطة من المستقيم حل، فللنظام عدد "
                                        "لا نهائي من الحلول."));
        return g;
    }
    // A row of zeros: 0 = its right-hand side, which no point satisfies or
    // every point does.
    const auto zeroRow = [&](bool isLine, const Rational& rhs, const char* name) {
        if (isLine)
            return;
        Add(g) << "معاملات المعادلة" << name << "أصفار:" << Equals(Math::Value(0), Math::Value(rhs))
               << (rhs.isZero() ? "يحققها كل زوج" : "لا يحققها أي زوج") << S("(س ، ص)")
               << "، فليس لها مستقيم.";
    };
    zeroRow(firstIsLine, s.e, "الأولى");
    zeroRow(secondIsLine, s.f, "الثانية");
    if (s.kind == Cramer::Kind::NoSolution)
        Meaning(g, QStringLiteral("لا توجد نقطة تحقق المعادلتين معاً، فلا يوجد حل."));
    else if (firstIsLine || secondIsLine)
        Meaning(g, QStringLiteral("كل نقطة من المستقيم حل، فللنظام عدد لا نهائي من الحلول."));
    else
        Meaning(g, QStringLiteral("كل نقطة من المستوى حل، فللنظام عدد لا نهائي من الحلول."));
    return g;
}

Graph GraphOf(const Quadratic& e)
{
    if (e.kind == Quadratic::Kind::NotQuadratic)
        return RefusedGraph(text::ZeroRefused);
    Graph g;
    g.title = Title();
    g.curves.push_back(Function(e.a, e.b, e.c));
    // The vertex (−b/2a, −Δ/4a) and the axis of symmetry through it.
    const Rational h = -e.b / (2 * e.a);
    const Rational k = -e.discriminant / (4 * e.a);
    g.symmetryAxis = h;

    switch (e.kind) {
    case Quadratic::Kind::NotQuadratic:
        break;
    case Quadratic::Kind::TwoRoots:
        // From left to right, whatever the sign of a.
        for (const Surd& root : (e.first - e.second).sign() < 0 ? std::vector{e.first, e.second}
                                                                : std::vector{e.second, e.first})
            g.marks.push_back(MarkAt(Mark::Role::Root, root, Zero()));
        g.marks.push_back(MarkAt(Mark::Role::Vertex, h, k));
        Meaning(g, QStringLiteral("يقطع المنحنى محور السينات في نقطتين، وإحداثياهما السينيان "
                                  "هما جذرا المعادلة."));
        if (g.marks[0].x.isRational() && numbers::ExactText(g.marks[0].x.rational(), 15) &&
            g.marks[1].x.isRational() && numbers::ExactText(g.marks[1].x.rational(), 15)) {
            Add(g) << "الجذران:" << Full(g.marks[0].x) << "و" << Full(g.marks[1].x);
        } else {
            // One line each, named as the worked solution names them: a
            // root with its decimal is a line's worth.
            Add(g) << "الجذران:";
            Add(g) << Chain({Math::Subscript(X(), S("1")), Full(e.first)});
            Add(g) << Chain({Math::Subscript(X(), S("2")), Full(e.second)});
        }
        break;
    case Quadratic::Kind::OneRoot:
        // The vertex is the root.
        g.marks.push_back(MarkAt(Mark::Role::Vertex, h, Zero()));
        Meaning(g, QStringLiteral("يمس المنحنى محور السينات في رأسه: للمعادلة جذر حقيقي مكرر."));
        Add(g) << "الجذر المكرر:" << Full(h);
        break;
    case Quadratic::Kind::NoRealRoot:
        g.marks.push_back(MarkAt(Mark::Role::Vertex, h, k));
        Meaning(g, QStringLiteral("لا يقطع المنحنى محور السينات: لا توجد للمعادلة جذور حقيقية."));
        break;
    }
    Add(g) << "الرأس:" << FullPoint(h, k);
    Add(g) << "محور التماثل:" << Chain({X(), Full(h)});
    // Where it meets the ص axis, unless a point marked already stands there.
    if (!h.isZero() && !e.c.isZero())
        g.marks.push_back(MarkAt(Mark::Role::YIntercept, Zero(), e.c, true));
    Add(g) << "نقطة التقاطع مع محور الصادات:" << FullPoint(Zero(), e.c);
    return g;
}

} // namespace solvers
