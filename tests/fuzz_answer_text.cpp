// libFuzzer target for reading practice answers and checking them. The
// input bytes are read as UTF-16 (so lone surrogates and NUL occur). Every
// text is read or refused with a reason; a box's number reads as the same
// value; a value written back as plain fractions and roots reads as itself;
// a form called simplest holds one root at most; and the checker grades the
// text against a linear and a quadratic equation without failing.
#include "numbers/answer_text.h"
#include "numbers/number_text.h"
#include "solvers/practice.h"
#include "working/plain_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

using namespace numbers;

namespace
{

[[noreturn]] void Fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "fuzz_answer_text: %s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

QString Fraction(const Rational& r)
{
    return QStringLiteral("(") + QString::fromStdString(r.numerator().toString()) + QStringLiteral("/") +
           QString::fromStdString(r.denominator().toString()) + QStringLiteral(")");
}

// p + (q₁)×√m₁ + …, in ASCII and √: a text the reader must read as v.
QString Written(const SurdSum& v)
{
    QString text = Fraction(v.rational());
    for (std::size_t i = 0; i < v.rootCount(); ++i) {
        text += QStringLiteral(" + ") + Fraction(v.coefficient(i)) + QStringLiteral("×√") +
                QString::fromStdString(v.radicand(i).toString());
    }
    return text;
}

void CheckReading(const QString& text, const TypedAnswer& a)
{
    using K = TypedAnswer::Kind;
    if ((a.kind == K::Unreadable) != (a.refusal != TypedAnswer::Refusal::None))
        Fail("a refusal without its reason, or a reason without refusal", text);

    if (const std::optional<Rational> box = TextToReal(text)) {
        const bool same = a.kind == K::Value && a.value == SurdSum(*box);
        const bool tooSmall =
            a.kind == K::Unreadable && a.refusal == TypedAnswer::Refusal::TooSmall && box->isZero();
        const bool full = a.refusal == TypedAnswer::Refusal::MayBeCut && text.size() >= kFullBox;
        if (!same && !tooSmall && !full)
            Fail("a box's number is not the same answer", text);
    }
    if (a.kind != K::Value)
        return;
    if (a.decimalPlaces && (a.form != TypedAnswer::Form::Decimal || !a.value.isRational()))
        Fail("decimal places of something that is no decimal", text);
    if (a.unsimplified == TypedAnswer::Unsimplified::No && a.value.rootCount() > 1)
        Fail("a simplest form with two different roots", text);
    if ((a.form == TypedAnswer::Form::Integer || a.form == TypedAnswer::Form::Decimal) &&
        a.unsimplified != TypedAnswer::Unsimplified::No)
        Fail("a plain number called unsimplified", text);
    // Integers within a double's range, so that each is a number of a box.
    if (a.value.bits() <= 900) {
        const QString written = Written(a.value);
        const TypedAnswer back = ReadAnswer(written);
        if (back.kind != K::Value || !(back.value == a.value))
            Fail("the value written back reads otherwise", written);
    }
}

void CheckChecker(const QString& text)
{
    // 3 س + 1 = 0 and 2 س² − 4 س − 3 = 0: a fraction and surd roots.
    const solvers::PracticeCheck linear =
        solvers::CheckAnswers(solvers::SolveFirstDegree(Rational(3), Rational(1)), text);
    const solvers::PracticeCheck quadratic = solvers::CheckAnswers(
        solvers::SolveQuadratic(Rational(2), Rational(-4), Rational(-3)), text, QString());
    for (const solvers::PracticeCheck* check : {&linear, &quadratic}) {
        if (check->boxes.empty() || check->boxes.front().lines.empty())
            Fail("a box checked without a word", text);
        const solvers::BoxCheck& box = check->boxes.front();
        if (box.verdict == solvers::Verdict::Rounded &&
            (box.rightPlaces < 1 || box.rightPlaces > box.places))
            Fail("a rounded value right to no place, or to more than it writes", text);
        working::PlainText(check->feedback());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString text;
    text.reserve(static_cast<qsizetype>(size / 2));
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text += QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));

    const TypedAnswer a = ReadAnswer(text);
    CheckReading(text, a);
    CheckChecker(text);
    return 0;
}
