// Checking a student's answer: grade each box against the exact solution,
// then say it in lines of working. Substitutions are computed exactly on
// the student's own values, roots included.
#include "solvers/practice.h"

#include "numbers/number_text.h"
#include "solvers/from_text.h"
#include "solvers/messages.h"
#include "solvers/working_parts.h"
#include "working/plain_text.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace solvers
{

using namespace parts;
using numbers::SurdSum;
using numbers::TypedAnswer;
using AnswerKind = TypedAnswer::Kind;

static_assert(numbers::kFullBox == kBoxLength, "an answer box holds what an equation box holds");

namespace
{

// A number as the check of a practice answer writes it: exactly when it
// has at most 30 digits; an answer typed to more places is written as its
// window rounds it, after ≈, and a chain that holds one is not written.
Math Value(const Rational& r)
{
    constexpr int kExactDigits = 30;
    if (numbers::ExactText(r, kExactDigits) ||
        (numbers::ExactText(r.abs().numerator(), kExactDigits) &&
         numbers::ExactText(r.denominator(), kExactDigits)))
        return Math::Value(r);
    return Math::Row({S("≈"), Math::Decimal(r)});
}

// ---- Values as mathematics

// A value with one part: a rational, or one root with no rational beside it.
bool OnePart(const SurdSum& v)
{
    return v.isRational() || (v.rational().isZero() && v.rootCount() == 1);
}

// The sign of the part written first.
int LeadingSign(const SurdSum& v)
{
    return !v.rational().isZero() || v.isRational() ? v.rational().sign() : v.coefficient(0).sign();
}

// The exact value as the worked solution writes a root: over one whole
// denominator, "(2 + √10) ÷ 2", "−2√3", "√2 + √3".
Math ValueOf(const SurdSum& v)
{
    if (v.isRational())
        return Value(v.rational());
    const Rational W = v.commonDenominator();
    std::vector<Math> top;
    const Rational P = v.rational() * W;
    if (!P.isZero())
        top.push_back(Value(P));
    for (std::size_t i = 0; i < v.rootCount(); ++i) {
        const Rational Q = v.coefficient(i) * W;
        if (!top.empty())
            top.push_back(S(Q.sign() < 0 ? "−" : "+"));
        else if (Q.sign() < 0)
            top.push_back(S("−"));
        if (!(Q.abs() == Rational(1)))
            top.push_back(Value(Q.abs()));
        top.push_back(Math::Root(Value(v.radicand(i))));
    }
    Math numerator = Math::Row(std::move(top));
    if (W == Rational(1))
        return numerator;
    return Math::Fraction(std::move(numerator), Value(W));
}

// The value after an operator: in parentheses when negative or a sum.
Math TermOf(const SurdSum& v)
{
    if (OnePart(v) && LeadingSign(v) >= 0)
        return ValueOf(v);
    return Math::Parentheses(ValueOf(v));
}

// The value as the base of a power: bare only as a plain number, 3², not
// (1/2)² or (√2)².
Math BaseOf(const SurdSum& v)
{
    if (v.isRational() && v.rational().sign() >= 0) {
        Math m = Value(v.rational());
        if (m.kind() == Math::Kind::Number)
            return m;
    }
    return Math::Parentheses(ValueOf(v));
}

// One term c × factor of a substitution; the factor is a value, the square
// of a value, or none (a constant).
struct Substituted {
    Rational coefficient;
    SurdSum value; // of the factor; 1 for a constant
    bool constant = false;
    std::optional<SurdSum> squareOf;
};

Substituted Constant(const Rational& c)
{
    return {c, SurdSum(Rational(1)), true, std::nullopt};
}

Substituted Times(const Rational& c, const SurdSum& x)
{
    return {c, x, false, std::nullopt};
}

Substituted TimesSquare(const Rational& c, const SurdSum& x)
{
    return {c, x * x, false, x};
}

// c₁ × f₁ + c₂ × f₂ + …, as a teacher writes it: no zero term, no factor
// 1, "− 5 × 3" rather than "+ (−5) × 3". `computed`: a square worked out.
Math SignedSum(const std::vector<Substituted>& terms, bool computed)
{
    std::vector<Math> items;
    for (const Substituted& t : terms) {
        if (t.coefficient.isZero())
            continue;
        const bool first = items.empty();
        if (!first)
            items.push_back(S(t.coefficient.sign() < 0 ? "−" : "+"));
        const Rational c = first ? t.coefficient : t.coefficient.abs();
        if (t.constant) {
            items.push_back(Value(c));
            continue;
        }
        Math factor =
            t.squareOf && !computed ? Math::Power(BaseOf(*t.squareOf), S("2")) : TermOf(t.value);
        if (c == Rational(-1))
            items.push_back(S("−"));
        else if (!(c == Rational(1)))
            items.insert(items.end(), {Value(c), S("×")});
        items.push_back(std::move(factor));
    }
    if (items.empty())
        return Value(0);
    return Math::Row(std::move(items));
}

// The products, each a value: "18 − 12 − 3", "6 + 4√2 − (4 + 4√2) − 3".
Math SumOfProducts(const std::vector<Substituted>& terms)
{
    std::vector<Math> items;
    for (const Substituted& t : terms) {
        if (t.coefficient.isZero())
            continue;
        const SurdSum product = SurdSum(t.coefficient) * t.value;
        if (items.empty()) {
            items.push_back(ValueOf(product));
            continue;
        }
        const bool minus = LeadingSign(product) < 0;
        items.push_back(S(minus ? "−" : "+"));
        const SurdSum magnitude = minus ? -product : product;
        items.push_back(OnePart(magnitude) ? ValueOf(magnitude)
                                           : Math::Parentheses(ValueOf(magnitude)));
    }
    if (items.empty())
        return Value(0);
    return Math::Row(std::move(items));
}

SurdSum Total(const std::vector<Substituted>& terms)
{
    SurdSum total;
    for (const Substituted& t : terms)
        total = total + SurdSum(t.coefficient) * t.value;
    return total;
}

// Whether the working writes the value exactly: no more than its 30
// digits, no "≈".
bool WrittenExactly(const SurdSum& v)
{
    // Fewer than 30 digits above and below: at once.
    if (v.isRational() && v.bits() <= 96)
        return true;
    return !working::PlainText(ValueOf(v)).contains(u'≈');
}

// The chain "substituted = computed = products = total", each step only
// when it differs from the one before; nothing when a number in it would
// only be written rounded.
std::optional<Math> Substitution(const std::vector<Substituted>& terms, const SurdSum& total)
{
    // The products are the total already when no two of them add up:
    // "2√2 + 1" is not written again as "1 + 2√2".
    bool added = false;
    int products = 0;
    for (const Substituted& t : terms) {
        if (t.coefficient.isZero())
            continue;
        added = added || !OnePart(SurdSum(t.coefficient) * t.value);
        ++products;
    }
    const int parts = (total.rational().isZero() ? 0 : 1) + static_cast<int>(total.rootCount());
    added = added || parts != products;
    std::vector<Math> steps;
    for (Math step : {SignedSum(terms, false), SignedSum(terms, true), SumOfProducts(terms)}) {
        if (steps.empty() || working::PlainText(steps.back()) != working::PlainText(step))
            steps.push_back(std::move(step));
    }
    if (added || products <= 1) {
        Math value = ValueOf(total);
        if (working::PlainText(steps.back()) != working::PlainText(value))
            steps.push_back(std::move(value));
    }
    Math chain = Chain(std::move(steps));
    if (working::PlainText(chain).contains(u'≈'))
        return std::nullopt;
    return chain;
}

// Appends the substitution to the line and gives its total. Where a value
// is too long to be written exactly (`exactly` false), or a number of the
// chain would be, only what the left side becomes.
SurdSum AddSubstitution(Line& line, const std::vector<Substituted>& terms, bool exactly)
{
    const SurdSum total = Total(terms);
    std::optional<Math> chain;
    if (exactly)
        chain = Substitution(terms, total);
    if (chain)
        line << *chain;
    else
        line << "يصير الطرف الأيمن" << ValueOf(total);
    return total;
}

// "بالتعويض: … وليس 0", for an equation whose right side is 0, at x.
Line Substituted0(const std::vector<Substituted>& terms, const SurdSum& x)
{
    Line line{Line::Style::Step, {}};
    line << "بالتعويض:";
    AddSubstitution(line, terms, WrittenExactly(x));
    return line << "وليس" << Value(0);
}

// ---- Words

Math Name(const char* letter, int index = 0)
{
    if (index == 0)
        return Letter(letter, Math::Role::Unknown);
    return Math::Subscript(Letter(letter, Math::Role::Unknown), S(index == 1 ? "1" : "2"));
}

QString Quoted(const QString& text)
{
    return QStringLiteral("«") + text + QStringLiteral("»");
}

// Why a text cannot be read, in a few words.
QString Reason(const TypedAnswer& a)
{
    using R = TypedAnswer::Refusal;
    switch (a.refusal) {
    case R::None:
        break;
    case R::HiddenFormatting:
        return QStringLiteral("فيها علامة اتجاه مخفية تغيّر ترتيب ما يظهر.");
    case R::UnknownCharacter:
        return Quoted(a.near) + QStringLiteral(" ليس مما تُكتب به الإجابة.");
    case R::UnknownWords:
        return Quoted(a.near) + QStringLiteral(" ليست عدداً ولا إحدى العبارات «لا يوجد حل» و«لا "
                                               "يوجد حل حقيقي» و«عدد لا نهائي».");
    case R::MissingNumber:
        if (a.near.isEmpty())
            return QStringLiteral("ينقصها عدد.");
        return QStringLiteral("ينقص عدد بعد ") + Quoted(a.near) + QStringLiteral(".");
    case R::SideBySide:
        return QStringLiteral("عددان متجاوران بلا عملية بينهما، عند ") + Quoted(a.near) +
               QStringLiteral(".");
    case R::UnclosedParenthesis:
        return QStringLiteral("قوس «(» لم يُغلق.");
    case R::UnopenedParenthesis:
        return QStringLiteral("قوس «)» لم يُفتح.");
    case R::UnclearDivision:
        return QStringLiteral("لا يتضح المقام عند ") + Quoted(a.near) +
               QStringLiteral(" بعد القسمة: استعمل الأقواس.");
    case R::PlusMinus:
        return QStringLiteral("«±» تعطي جذرين: اكتب كل جذر في خانته.");
    case R::TooLarge:
        return QStringLiteral("العدد ") + Quoted(a.near) + QStringLiteral(" أكبر من أن يُقرأ.");
    case R::TooSmall:
        return QStringLiteral("العدد ") + Quoted(a.near) + QStringLiteral(" أصغر من أن يُقرأ.");
    case R::DivisionByZero:
        return QStringLiteral("فيها قسمة على صفر.");
    case R::NegativeRoot:
        return QStringLiteral("جذر العدد السالب ليس عدداً حقيقياً.");
    case R::RootOfIrrational:
        return QStringLiteral("جذر تحته جذر لا يُقرأ هنا.");
    case R::DivisionByRoots:
        return QStringLiteral("القسمة على مجموع جذور مختلفة لا تُقرأ هنا.");
    case R::TooLong:
        return QStringLiteral("الإجابة أطول من أن تُقرأ.");
    case R::MayBeCut:
        return QStringLiteral("الخانة ممتلئة، فقد تكون الإجابة مقطوعة.");
    }
    return {};
}

QString Hint(TypedAnswer::Unsimplified why)
{
    using U = TypedAnswer::Unsimplified;
    switch (why) {
    case U::No:
        break;
    case U::Reducible:
        return QStringLiteral("(يمكن اختصار الكسر)");
    case U::Root:
        return QStringLiteral("(يمكن تبسيط الجذر)");
    case U::RootInDenominator:
        return QStringLiteral("(لا يُترك جذر في المقام)");
    case U::Unfinished:
        return QStringLiteral("(بقيت عمليات لم تُجرَ)");
    }
    return {};
}

// "منزلتين عشريتين", "3 منازل عشرية", "12 منزلة عشرية".
void AddPlaces(Line& line, int n)
{
    if (n == 1)
        line << "منزلة عشرية واحدة";
    else if (n == 2)
        line << "منزلتين عشريتين";
    else
        line << Value(n) << (n <= 10 ? "منازل عشرية" : "منزلة عشرية");
}

Line Headed(Line::Style style, const Math& name)
{
    Line line{style, {}};
    line << name << ":";
    return line;
}

// ---- Grades

BoxCheck Empty(const TypedAnswer& a, const Math& name)
{
    BoxCheck box;
    box.answer = a;
    box.verdict = Verdict::Empty;
    box.lines.push_back(Headed(Line::Style::Step, name) << "لم تُكتب إجابة.");
    return box;
}

BoxCheck Correct(const TypedAnswer& a, const Math& name)
{
    BoxCheck box;
    box.answer = a;
    box.verdict = Verdict::Correct;
    box.lines.push_back(Headed(Line::Style::Check, name) << "صحيح" << S("✓"));
    return box;
}

BoxCheck Wrong(const TypedAnswer& a, const Math& name)
{
    BoxCheck box;
    box.answer = a;
    box.verdict = Verdict::Wrong;
    box.lines.push_back(Headed(Line::Style::Step, name) << "ليست صحيحة.");
    return box;
}

Rational TenToMinus(int n)
{
    return Rational::FromDecimal(false, "1", -n);
}

// |d − x| ≤ ½·10⁻ⁿ
bool RightTo(const Surd& error, int n)
{
    return (error * 2 - Surd(TenToMinus(n))).sign() <= 0;
}

// A lone decimal d of k places that is not x, graded as a rounded value of
// x. All exact: no digits of x are written out.
void GradeRounded(BoxCheck& box, const Rational& d, int k, const Surd& x)
{
    const Rational unit = TenToMinus(k);
    if (x.isRational() && (x.rational() / unit).isInteger())
        return; // the answer writes no more places: nothing to round
    Surd error = Surd(d) - x;
    if (error.sign() < 0)
        error = -error;
    // Rounded at the last place: within half a unit of it, or at exactly
    // half (x rational then) and away from zero.
    const int half = (error * 2 - Surd(unit)).sign();
    if (half < 0 || (half == 0 && d.abs() > x.rational().abs())) {
        box.verdict = Verdict::Rounded;
        box.places = box.rightPlaces = k;
        return;
    }
    // 2|d − x| ≈ 0.digits × 10^exp10, so n is −exp10 or one more.
    const numbers::DecimalDigits size = numbers::Round(error * 2, 1);
    long long n = std::min<long long>(k - 1, 1 - size.exp10);
    while (n >= 1 && !RightTo(error, static_cast<int>(n)))
        --n;
    if (n < 1)
        return;
    box.verdict = Verdict::Rounded;
    box.places = k;
    box.rightPlaces = static_cast<int>(n);
    // d is x cut after k places: |d| ≤ |x| < |d| + 10⁻ᵏ, same side of 0.
    const Surd magnitude = x.sign() < 0 ? -x : x;
    const Rational cut = d.abs();
    box.truncated = (d.sign() == 0 || d.sign() == x.sign()) &&
                    (magnitude - Surd(cut)).sign() >= 0 &&
                    (magnitude - Surd(cut + unit)).sign() < 0;
}

// A value compared with the answer x: its verdict, without lines.
BoxCheck Grade(const TypedAnswer& a, const Surd& x)
{
    BoxCheck box;
    box.answer = a;
    box.verdict = Verdict::Wrong;
    if (a.value == SurdSum(x)) {
        box.verdict = a.unsimplified == TypedAnswer::Unsimplified::No ? Verdict::Correct
                                                                      : Verdict::NotSimplified;
    } else if (a.decimalPlaces && a.value.isRational()) {
        GradeRounded(box, a.value.rational(), *a.decimalPlaces, x);
    }
    return box;
}

int Score(const BoxCheck& box)
{
    switch (box.verdict) {
    case Verdict::Correct:
        return 1'000'000;
    case Verdict::NotSimplified:
        return 999'999;
    case Verdict::Rounded:
        return box.rightPlaces; // a count of places below 40 001
    default:
        return -1;
    }
}

// The lines of a graded value; a wrong one gets the substitution `wrong`
// adds, if any.
template <typename Substitute> void Describe(BoxCheck& box, const Math& name, Substitute wrong)
{
    switch (box.verdict) {
    case Verdict::Correct:
        box.lines.push_back(Headed(Line::Style::Check, name) << "صحيح" << S("✓"));
        break;
    case Verdict::NotSimplified:
        box.lines.push_back(Headed(Line::Style::Step, name)
                            << "صحيح، لكن اكتبه في أبسط صورة" << Hint(box.answer.unsimplified));
        break;
    case Verdict::Rounded: {
        Line line = Headed(Line::Style::Step, name);
        line << "قيمة تقريبية صحيحة إلى";
        AddPlaces(line, box.rightPlaces);
        if (box.rightPlaces == box.places)
            line << "، والمطلوب القيمة الدقيقة.";
        else if (box.truncated)
            line << "فقط: قُطعت الأرقام بعدها ولم تُقرَّب.";
        else
            line << "فقط.";
        box.lines.push_back(std::move(line));
        break;
    }
    case Verdict::Wrong:
        box.lines.push_back(Headed(Line::Style::Step, name) << "ليست صحيحة.");
        wrong(box);
        break;
    case Verdict::Incomplete:
    case Verdict::Unreadable:
    case Verdict::Empty:
        break;
    }
}

// What every box is before it is compared: empty, unreadable, written for
// another unknown, or to be graded (nothing).
std::optional<BoxCheck> Unusable(const TypedAnswer& a, const Math& name, const char* letter)
{
    if (a.kind == AnswerKind::Empty)
        return Empty(a, name);
    BoxCheck box;
    box.answer = a;
    box.verdict = Verdict::Unreadable;
    if (a.kind == AnswerKind::Unreadable) {
        box.lines.push_back(Line{Line::Style::Message, {}} << "لا تُقرأ إجابة" << name << ":"
                                                           << Reason(a));
        return box;
    }
    if (!a.unknown.isEmpty() && a.unknown != QString::fromUtf8(letter)) {
        box.lines.push_back(Line{Line::Style::Message, {}}
                            << "هذه خانة" << name << "، وكُتبت فيها قيمة"
                            << Math::Symbol(a.unknown, Math::Role::Unknown) << ".");
        return box;
    }
    return std::nullopt;
}

bool IsPhrase(const TypedAnswer& a)
{
    return a.kind == AnswerKind::NoSolution || a.kind == AnswerKind::NoRealSolution ||
           a.kind == AnswerKind::InfinitelyMany;
}

// ---- Systems

const char* const kEquationNames[] = {"",
                                      "المعادلة الأولى:", "المعادلة الثانية:", "المعادلة الثالثة:"};

// The values substituted into each equation row · values = rhs; true when
// every equation holds.
bool AddSubstitutions(std::vector<Line>& lines,
                      const std::vector<std::pair<std::vector<Rational>, Rational>>& equations,
                      const std::vector<SurdSum>& values)
{
    lines.push_back(Line{Line::Style::Step, {}} << "بالتعويض في المعادلات:");
    const bool exactly = std::all_of(values.begin(), values.end(), WrittenExactly);
    bool all = true;
    for (std::size_t i = 0; i < equations.size(); ++i) {
        const auto& [row, rhs] = equations[i];
        std::vector<Substituted> terms;
        for (std::size_t j = 0; j < row.size(); ++j)
            terms.push_back(Times(row[j], values[j]));
        Line line{Line::Style::Step, {}};
        line << kEquationNames[i + 1];
        const SurdSum total = AddSubstitution(line, terms, exactly);
        if (total == SurdSum(rhs)) {
            line.style = Line::Style::Check;
            line << S("✓");
        } else {
            all = false;
            line << "وليس" << Value(rhs);
            const SurdSum difference = total - SurdSum(rhs);
            if (const auto surd = difference.surd()) {
                line << "، أي" << (surd->sign() > 0 ? "أكبر" : "أصغر") << "بمقدار"
                     << ValueOf(surd->sign() > 0 ? difference : -difference);
            } else {
                line << "، والفرق" << ValueOf(difference);
            }
        }
        lines.push_back(std::move(line));
    }
    return all;
}

struct SystemAnswer {
    // kind: Unique, or which phrase is right
    bool unique = true;
    AnswerKind phrase = AnswerKind::NoSolution;
    std::vector<Surd> solution;
    std::vector<std::pair<std::vector<Rational>, Rational>> equations;
};

bool PhraseFits(AnswerKind written, AnswerKind right)
{
    if (right == AnswerKind::InfinitelyMany)
        return written == AnswerKind::InfinitelyMany;
    // No solution at all: none in the real numbers either.
    return written == AnswerKind::NoSolution || written == AnswerKind::NoRealSolution;
}

PracticeCheck CheckSystem(const SystemAnswer& s, const std::vector<QString>& texts)
{
    static const char* const letters[] = {"س", "ص", "ع"};
    PracticeCheck check;
    std::vector<TypedAnswer> answers;
    for (const QString& text : texts)
        answers.push_back(numbers::ReadAnswer(text));

    bool rightPhrase = false;
    bool allValues = true;
    for (const TypedAnswer& a : answers) {
        rightPhrase = rightPhrase || (!s.unique && IsPhrase(a) && PhraseFits(a.kind, s.phrase));
        allValues = allValues && a.kind == AnswerKind::Value;
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const TypedAnswer& a = answers[i];
        const Math name = S(letters[i]);
        if (a.kind == AnswerKind::Empty && rightPhrase) {
            BoxCheck box;
            box.answer = a;
            box.verdict = Verdict::Correct; // the phrase is said once
            check.boxes.push_back(std::move(box));
            continue;
        }
        if (auto box = Unusable(a, name, letters[i])) {
            check.boxes.push_back(std::move(*box));
            continue;
        }
        if (IsPhrase(a)) {
            check.boxes.push_back(!s.unique && PhraseFits(a.kind, s.phrase) ? Correct(a, name)
                                                                            : Wrong(a, name));
            continue;
        }
        BoxCheck box =
            s.unique ? Grade(a, s.solution[i]) : BoxCheck{Verdict::Wrong, a, 0, 0, false, {}};
        Describe(box, name, [](BoxCheck&) {});
        check.boxes.push_back(std::move(box));
    }

    const bool allRight =
        std::all_of(check.boxes.begin(), check.boxes.end(), [](const BoxCheck& b) {
            return b.verdict == Verdict::Correct || b.verdict == Verdict::NotSimplified ||
                   b.verdict == Verdict::Rounded;
        });
    if (allRight)
        return check;
    if (!allValues) {
        if (std::any_of(answers.begin(), answers.end(),
                        [](const TypedAnswer& a) { return a.kind == AnswerKind::Value; }) &&
            std::none_of(answers.begin(), answers.end(), IsPhrase))
            check.lines.push_back(Line{Line::Style::Step, {}}
                                  << "للتعويض في المعادلات تُكتب قيمة في كل خانة.");
        return check;
    }
    std::vector<SurdSum> values;
    for (const TypedAnswer& a : answers)
        values.push_back(a.value);
    const bool holds = AddSubstitutions(check.lines, s.equations, values);
    if (holds && !s.unique) {
        // Values that satisfy a system with infinitely many solutions.
        for (std::size_t i = 0; i < check.boxes.size(); ++i) {
            BoxCheck& box = check.boxes[i];
            box.verdict = Verdict::Incomplete;
            box.lines = {Headed(Line::Style::Step, S(letters[i]))
                         << "تحقق المعادلات، لكنها ليست الإجابة كلها."};
        }
        check.lines.push_back(Line{Line::Style::Step, {}}
                              << "القيم تحقق كل المعادلات، لكن هل هي الحل الوحيد؟");
    }
    return check;
}

} // namespace

bool PracticeCheck::allCorrect() const
{
    return refusal.isEmpty() && !boxes.empty() &&
           std::all_of(boxes.begin(), boxes.end(),
                       [](const BoxCheck& box) { return box.verdict == Verdict::Correct; });
}

working::Working PracticeCheck::feedback() const
{
    Working w;
    w.title = QStringLiteral("التحقق من إجابتك");
    if (!refusal.isEmpty())
        w.add(Line::Style::Message) << refusal;
    for (const BoxCheck& box : boxes)
        w.lines.insert(w.lines.end(), box.lines.begin(), box.lines.end());
    w.lines.insert(w.lines.end(), lines.begin(), lines.end());
    return w;
}

PracticeCheck CheckAnswers(const FirstDegree& e, const QString& text)
{
    PracticeCheck check;
    if (!e.solvable) {
        check.refusal = text::ZeroRefused;
        return check;
    }
    const TypedAnswer a = numbers::ReadAnswer(text);
    const Math name = X();
    if (auto box = Unusable(a, name, "س")) {
        check.boxes.push_back(std::move(*box));
        return check;
    }
    if (IsPhrase(a)) {
        check.boxes.push_back(Wrong(a, name));
        return check;
    }
    BoxCheck box = Grade(a, e.x);
    Describe(box, name, [&e](BoxCheck& b) {
        const SurdSum& x = b.answer.value;
        b.lines.push_back(Substituted0({Times(e.a, x), Constant(e.b)}, x));
    });
    check.boxes.push_back(std::move(box));
    return check;
}

PracticeCheck CheckAnswers(const Cramer& s, const QString& x, const QString& y)
{
    SystemAnswer answer;
    answer.unique = s.kind == Cramer::Kind::Unique;
    answer.phrase =
        s.kind == Cramer::Kind::Infinite ? AnswerKind::InfinitelyMany : AnswerKind::NoSolution;
    answer.solution = {s.x, s.y};
    answer.equations = {{{s.a, s.b}, s.e}, {{s.c, s.d}, s.f}};
    return CheckSystem(answer, {x, y});
}

PracticeCheck CheckAnswers(const Elimination& e, const std::array<QString, 3>& xyz,
                           bool everyBoxNumeric)
{
    if (e.kind != Elimination::Kind::Unique && !everyBoxNumeric) {
        PracticeCheck check;
        check.refusal = text::NotNumeric;
        return check;
    }
    SystemAnswer answer;
    answer.unique = e.kind == Elimination::Kind::Unique;
    answer.phrase =
        e.kind == Elimination::Kind::Infinite ? AnswerKind::InfinitelyMany : AnswerKind::NoSolution;
    answer.solution = {e.sol[1], e.sol[2], e.sol[3]};
    for (int i = 1; i <= 3; ++i) {
        answer.equations.push_back(
            {{e.start.coef[i][1], e.start.coef[i][2], e.start.coef[i][3]}, e.start.rhs[i]});
    }
    return CheckSystem(answer, {xyz[0], xyz[1], xyz[2]});
}

PracticeCheck CheckAnswers(const Quadratic& e, const QString& first, const QString& second)
{
    PracticeCheck check;
    if (e.kind == Quadratic::Kind::NotQuadratic) {
        check.refusal = text::ZeroRefused;
        return check;
    }
    const std::array<TypedAnswer, 2> answers{numbers::ReadAnswer(first),
                                             numbers::ReadAnswer(second)};
    const std::array<Math, 2> names{Name("س", 1), Name("س", 2)};
    auto substitute = [&e](BoxCheck& b) {
        const SurdSum& x = b.answer.value;
        b.lines.push_back(Substituted0({TimesSquare(e.a, x), Times(e.b, x), Constant(e.c)}, x));
    };

    std::array<std::optional<BoxCheck>, 2> boxes;
    bool rightPhrase = false;
    for (std::size_t i = 0; i < 2; ++i) {
        const TypedAnswer& a = answers[i];
        rightPhrase = rightPhrase || (e.kind == Quadratic::Kind::NoRealRoot && IsPhrase(a) &&
                                      PhraseFits(a.kind, AnswerKind::NoRealSolution));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const TypedAnswer& a = answers[i];
        if (a.kind == AnswerKind::Empty && rightPhrase) {
            BoxCheck box;
            box.answer = a;
            box.verdict = Verdict::Correct;
            boxes[i] = std::move(box);
        } else if (auto box = Unusable(a, names[i], "س")) {
            boxes[i] = std::move(*box);
        } else if (IsPhrase(a)) {
            boxes[i] = e.kind == Quadratic::Kind::NoRealRoot &&
                               PhraseFits(a.kind, AnswerKind::NoRealSolution)
                           ? Correct(a, names[i])
                           : Wrong(a, names[i]);
        }
    }

    if (e.kind == Quadratic::Kind::NoRealRoot) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (!boxes[i]) {
                BoxCheck box;
                box.answer = answers[i];
                box.verdict = Verdict::Wrong;
                Describe(box, names[i], substitute);
                boxes[i] = std::move(box);
            }
        }
    } else {
        const std::array<Surd, 2> roots{e.first, e.second};
        // The roots in the order that suits the values best.
        std::array<BoxCheck, 2> straight, crossed;
        for (std::size_t i = 0; i < 2; ++i) {
            if (!boxes[i]) {
                straight[i] = Grade(answers[i], roots[i]);
                crossed[i] = Grade(answers[i], roots[1 - i]);
            }
        }
        const bool both = !boxes[0] && !boxes[1];
        const bool cross =
            both ? Score(crossed[0]) + Score(crossed[1]) > Score(straight[0]) + Score(straight[1])
                 : false;
        for (std::size_t i = 0; i < 2; ++i) {
            if (boxes[i])
                continue;
            BoxCheck box =
                both ? (cross ? crossed[i] : straight[i])
                     : (Score(crossed[i]) > Score(straight[i]) ? crossed[i] : straight[i]);
            const bool repeats = both && box.verdict == Verdict::Wrong &&
                                 e.kind == Quadratic::Kind::TwoRoots &&
                                 answers[i].value == answers[1 - i].value &&
                                 Score(cross ? crossed[1 - i] : straight[1 - i]) >= 0;
            if (repeats) {
                box.lines.push_back(Headed(Line::Style::Step, names[i])
                                    << "ليست صحيحة: هذا الجذر نفسه في الخانة الأخرى، "
                                       "وللمعادلة جذران مختلفان.");
            } else {
                Describe(box, names[i], substitute);
            }
            boxes[i] = std::move(box);
        }
        // A repeated root written once.
        for (std::size_t i = 0; i < 2; ++i) {
            const BoxCheck& other = *boxes[1 - i];
            if (e.kind == Quadratic::Kind::OneRoot && boxes[i]->verdict == Verdict::Empty &&
                (other.verdict == Verdict::Correct || other.verdict == Verdict::NotSimplified)) {
                BoxCheck box;
                box.answer = answers[i];
                box.verdict = Verdict::Correct;
                box.lines.push_back(Headed(Line::Style::Check, names[i])
                                    << "الجذر مكرر، ويكفي أن يُكتب مرة واحدة" << S("✓"));
                boxes[i] = std::move(box);
            }
        }
    }
    for (auto& box : boxes)
        check.boxes.push_back(std::move(*box));
    return check;
}

} // namespace solvers
