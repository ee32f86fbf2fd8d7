// Reading practice answers: every syntax a student may type, with its exact
// value and whether it is in simplest form; the phrases with their variants;
// refusals with their reasons; and bounds that keep long pastes quick.
#include "numbers/answer_text.h"
#include "numbers/number_text.h"
#include "tests/support/exact_literal.h"

#include <QTest>

using numbers::ReadAnswer;
using numbers::SurdSum;
using numbers::TypedAnswer;
using testing::Q;
using Kind = TypedAnswer::Kind;
using Form = TypedAnswer::Form;
using Unsimplified = TypedAnswer::Unsimplified;
using Refusal = TypedAnswer::Refusal;

Q_DECLARE_METATYPE(TypedAnswer::Kind)
Q_DECLARE_METATYPE(TypedAnswer::Form)
Q_DECLARE_METATYPE(TypedAnswer::Unsimplified)
Q_DECLARE_METATYPE(TypedAnswer::Refusal)

namespace
{

// "1 -1/2@5 3@2" is 1 − (1/2)√5 + 3√2: rational parts, and coefficient@radicand.
SurdSum Value(const QString& text)
{
    // Adds the terms one by one to a default-constructed SurdSum. For "1 -1/2@5 3@2", the part "1"
    // adds 1, "-1/2@5" adds (−1/2)·√5 and "3@2" adds 3·√2. The table also writes coefficients as
    // decimals ("1.5") or with an exponent ("1e-4000"), and all of them go to Q.
    SurdSum sum;
    // SkipEmptyParts means that doubled or edge spaces produce no parts, so only real terms reach
    // Q.
    for (const QString& part : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList pieces = part.split('@');
        // The text before any '@' is the coefficient. It is built as an exact rational through Q,
        // so the expected value never passes through floating point.
        const SurdSum factor(Q(pieces[0].toStdString()));
        // A part without '@' is a rational term. A part with '@' is its coefficient times the
        // square root of the radicand after the '@'. Only the first two pieces are read.
        sum = sum + (pieces.size() == 1 ? factor
                                        : factor * SurdSum::SquareRoot(Q(pieces[1].toStdString())));
    }
    return sum;
}

// Builds the long inputs of the bounds rows by concatenating n copies of s. For example,
// Repeat("1+", 64) + "1" holds 65 numbers. When n is 0 or negative, the result is empty.
QString Repeat(const QString& s, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Gives the failure message of QVERIFY2. The kind and the refusal are printed as their underlying
// integers, followed by the text the refusal points at.
const char* Describe(const TypedAnswer& a)
{
    // The buffer is static so that the returned pointer is still valid after the function returns.
    // Each call overwrites it, so a pointer must be used before the next call.
    static QByteArray text;
    text = "kind " + QByteArray::number(static_cast<int>(a.kind)) + ", refusal " +
           QByteArray::number(static_cast<int>(a.refusal)) + " near «" + a.near.toUtf8() + "»";
    return text.constData();
}

} // namespace

// QTest runs each *_data slot to fill a table of rows, then calls the slot of the same name
// without the suffix once for each row.
class TestAnswerText : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives the typed text, its exact value in the notation of Value, the form the text
    // was written in, the simplification it still lacks, and how many decimal places were typed.
    void values_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<Form>("form");
        QTest::addColumn<Unsimplified>("unsimplified");
        QTest::addColumn<int>("places"); // -1: not a lone decimal

        // A short local alias, so that the rows in simplest form stay on one line.
        const auto No = Unsimplified::No;
        // clang-format off
        // Whole numbers and decimals, in every digit system and decimal mark.
        QTest::newRow("integer") << "3" << "3" << Form::Integer << No << -1;
        QTest::newRow("ASCII minus") << "-12" << "-12" << Form::Integer << No << -1;
        // U+2212 MINUS SIGN must read exactly like the ASCII hyphen-minus.
        QTest::newRow("minus sign U+2212") << "−12" << "-12" << Form::Integer << No << -1;
        QTest::newRow("plus sign") << "+7" << "7" << Form::Integer << No << -1;
        QTest::newRow("Arabic-Indic digits") << "١٢٣" << "123" << Form::Integer << No << -1;
        QTest::newRow("Extended Arabic-Indic digits") << "۱۲۳" << "123" << Form::Integer << No << -1;
        // The value is compared exactly, so 0.5 must equal 1/2. The places count is the number of
        // digits typed after the point, not a property of the value.
        QTest::newRow("decimal point") << "0.5" << "1/2" << Form::Decimal << No << 1;
        QTest::newRow("decimal comma") << "-1,25" << "-5/4" << Form::Decimal << No << 2;
        QTest::newRow("Arabic decimal separator") << "٠٫٣٣" << "0.33" << Form::Decimal << No << 2;
        // 0.50 and 0.5 have the same value, but the typed zero counts: 2 places against 1.
        QTest::newRow("trailing zero kept as places") << "0.50" << "1/2" << Form::Decimal << No << 2;
        QTest::newRow("leading point") << ".5" << "1/2" << Form::Decimal << No << 1;
        // The exponent shifts the places. 3.3 has 1 digit after the point, and E-1 adds one more,
        // giving 0.33 with 2 places.
        QTest::newRow("exponent") << "3.3E-1" << "0.33" << Form::Decimal << No << 2;
        // 1.5e3 = 1500. The exponent moves the point past every digit, so no places remain and
        // decimalPlaces is empty, which the test reads as −1.
        QTest::newRow("large exponent has no places") << "1.5e3" << "1500" << Form::Decimal << No << -1;
        // RLM (U+200F), LRM (U+200E), ALM (U+061C) and the spaces around them are skipped. They
        // must neither break the number nor hide its sign.
        QTest::newRow("marks and spaces") << "\u200F -\u200E2.5 \u061C" << "-2.5" << Form::Decimal << No << 1;
        // This is the lower bound of what is accepted. The refusals table rejects 1e-4001 as
        // TooSmall.
        QTest::newRow("smallest readable") << "1e-4000" << "1e-4000" << Form::Decimal << No << 4000;

        // Fractions and mixed numbers, with / and ÷.
        QTest::newRow("fraction") << "3/4" << "3/4" << Form::Fraction << No << -1;
        QTest::newRow("negative fraction") << "−3/4" << "-3/4" << Form::Fraction << No << -1;
        QTest::newRow("division sign") << "3 ÷ 4" << "3/4" << Form::Fraction << No << -1;
        QTest::newRow("Arabic-Indic fraction") << "٣/٤" << "3/4" << Form::Fraction << No << -1;
        QTest::newRow("reducible fraction") << "2/4" << "1/2" << Form::Fraction << Unsimplified::Reducible << -1;
        // A denominator of 1 counts as a reducible fraction, not as a whole number.
        QTest::newRow("denominator 1") << "3/1" << "3" << Form::Fraction << Unsimplified::Reducible << -1;
        // A zero numerator is marked Unfinished rather than Reducible, because the answer should
        // simply be 0.
        QTest::newRow("zero over five") << "0/5" << "0" << Form::Fraction << Unsimplified::Unfinished << -1;
        // A sign in the denominator turns the text into an Expression, although the value is an
        // ordinary −3/4.
        QTest::newRow("sign in the denominator") << "3/−4" << "-3/4" << Form::Expression << Unsimplified::Unfinished << -1;
        QTest::newRow("mixed number") << "1 1/2" << "3/2" << Form::MixedNumber << No << -1;
        QTest::newRow("negative mixed number") << "−1 1/2" << "-3/2" << Form::MixedNumber << No << -1;
        QTest::newRow("mixed number, Arabic-Indic") << "٢ ٣÷٤" << "11/4" << Form::MixedNumber << No << -1;
        QTest::newRow("mixed number to reduce") << "1 2/4" << "3/2" << Form::MixedNumber << Unsimplified::Reducible << -1;
        // The fraction part 3/2 is at least 1, so 1 3/2 = 5/2 is left Unfinished.
        QTest::newRow("improper mixed number") << "1 3/2" << "5/2" << Form::MixedNumber << Unsimplified::Unfinished << -1;
        QTest::newRow("a sum left to add") << "1 + 1/2" << "3/2" << Form::Expression << Unsimplified::Unfinished << -1;
        QTest::newRow("a product left to do") << "2 × 3" << "6" << Form::Expression << Unsimplified::Unfinished << -1;
        // A decimal in a numerator makes an Expression. 1.5/3 = (3/2)/3 = 1/2.
        QTest::newRow("a decimal over a number") << "1.5/3" << "1/2" << Form::Expression << Unsimplified::Unfinished << -1;
        QTest::newRow("in parentheses") << "(3)" << "3" << Form::Expression << Unsimplified::Unfinished << -1;
        // Division groups from the left: (6/2)/3 = 1, not 6/(2/3) = 9.
        QTest::newRow("left to right") << "6/2/3" << "1" << Form::Expression << Unsimplified::Unfinished << -1;

        // Roots.
        QTest::newRow("root") << "√2" << "1@2" << Form::Radical << No << -1;
        QTest::newRow("root in words") << "جذر 2" << "1@2" << Form::Radical << No << -1;
        QTest::newRow("root in words, no space, tatweel") << "جـذر٣" << "1@3" << Form::Radical << No << -1;
        // √8 = √(4·2) = 2√2. The square factor left under the root sets Unsimplified::Root.
        QTest::newRow("root of a group") << "√(8)" << "2@2" << Form::Radical << Unsimplified::Root << -1;
        QTest::newRow("negative root") << "−√2" << "-1@2" << Form::Radical << No << -1;
        QTest::newRow("coefficient beside") << "2√3" << "2@3" << Form::Radical << No << -1;
        QTest::newRow("coefficient times") << "2 × √3" << "2@3" << Form::Radical << No << -1;
        QTest::newRow("coefficient 1") << "1√3" << "1@3" << Form::Radical << Unsimplified::Unfinished << -1;
        // √2/2 is (1/2)√2, which is already simplest, so a root over a number keeps the Radical
        // form.
        QTest::newRow("root over") << "√2/2" << "1/2@2" << Form::Radical << No << -1;
        QTest::newRow("root term over") << "2√3 / 3" << "2/3@3" << Form::Radical << No << -1;
        QTest::newRow("root term over, grouped") << "(2√3)/3" << "2/3@3" << Form::Radical << No << -1;
        // 2√3/4 = (1/2)√3. The common factor 2 makes it Reducible.
        QTest::newRow("root term over, to reduce") << "2√3/4" << "1/2@3" << Form::Radical << Unsimplified::Reducible << -1;
        // √8/2 = 2√2/2 = √2. The row expects Root here, although a factor of 2 could also be
        // cancelled.
        QTest::newRow("root to simplify") << "√8/2" << "1@2" << Form::Radical << Unsimplified::Root << -1;
        // √4 = 2, so a root of a perfect square reads as a rational value marked Root.
        QTest::newRow("root of a square") << "√4" << "2" << Form::Radical << Unsimplified::Root << -1;
        // √(1/2) = √2/2. Fractions and decimals under the root are marked Root.
        QTest::newRow("root of a fraction") << "√(1/2)" << "1/2@2" << Form::Radical << Unsimplified::Root << -1;
        QTest::newRow("root of a decimal") << "√0.5" << "1/2@2" << Form::Radical << Unsimplified::Root << -1;
        QTest::newRow("root in the denominator") << "1/√2" << "1/2@2" << Form::Expression << Unsimplified::RootInDenominator << -1;
        // Multiplying by the conjugate gives (1 − √2)/(1 − 2) = −1 + √2, which is the expected "-1
        // 1@2".
        QTest::newRow("conjugate cleared") << "1/(1 + √2)" << "-1 1@2" << Form::Expression << Unsimplified::RootInDenominator << -1;

        // p + q√m as a school writes it.
        QTest::newRow("1+√2") << "1+√2" << "1 1@2" << Form::Radical << No << -1;
        QTest::newRow("root first") << "√2 − 1" << "-1 1@2" << Form::Radical << No << -1;
        QTest::newRow("negative rational part") << "−1 − √2" << "-1 -1@2" << Form::Radical << No << -1;
        QTest::newRow("1 + 2√3 / 3") << "1 + 2√3 / 3" << "1 2/3@3" << Form::Radical << No << -1;
        QTest::newRow("halves apart") << "1/2 + √3/2" << "1/2 1/2@3" << Form::Radical << No << -1;
        // A shared denominator is divided into both terms: (1 + √5)/2 = 1/2 + (1/2)√5.
        QTest::newRow("over a common denominator") << "(1 + √5)/2" << "1/2 1/2@5" << Form::Radical << No << -1;
        QTest::newRow("over, with ÷ and −") << "(−1 − √5) ÷ 2" << "-1/2 -1/2@5" << Form::Radical << No << -1;
        QTest::newRow("sign in front of the fraction") << "−(1 + √5)/2" << "-1/2 -1/2@5" << Form::Radical << No << -1;
        // √8 = 2√2, so (2 − 2√2)/2 = 1 − √2. The unsimplified root is reported rather than the
        // common factor.
        QTest::newRow("(2−√8)/2") << "(2−√8)/2" << "1 -1@2" << Form::Radical << Unsimplified::Root << -1;
        QTest::newRow("common factor left") << "(2 − 2√2)/2" << "1 -1@2" << Form::Radical << Unsimplified::Reducible << -1;
        QTest::newRow("denominator 1 over a sum") << "(1 + √2)/1" << "1 1@2" << Form::Radical << Unsimplified::Reducible << -1;
        // (1 + √2)(1 − √2) = 1 − 2 = −1.
        QTest::newRow("a product of sums") << "(1 + √2)(1 − √2)" << "-1" << Form::Expression << Unsimplified::Unfinished << -1;
        QTest::newRow("a decimal rational part") << "1.5 + √2" << "1.5 1@2" << Form::Radical << No << -1;
        QTest::newRow("zero rational part") << "0 + √2" << "1@2" << Form::Radical << Unsimplified::Unfinished << -1;
        QTest::newRow("Arabic-Indic root sum") << "١ + جذر ٢" << "1 1@2" << Form::Radical << No << -1;
        QTest::newRow("roots multiplied") << "√2 × √3" << "1@6" << Form::Expression << Unsimplified::Unfinished << -1;
        QTest::newRow("roots beside") << "√2√2" << "2" << Form::Expression << Unsimplified::Unfinished << -1;
        // √8 = 2√2, so √2 + √8 gathers to 3√2. This is marked Root, unlike two different
        // radicands, which stay an Unfinished sum.
        QTest::newRow("√2 and √8 gathered") << "√2 + √8" << "3@2" << Form::Expression << Unsimplified::Root << -1;
        QTest::newRow("two different roots") << "√2 + √3" << "1@2 1@3" << Form::Expression << Unsimplified::Unfinished << -1;
        // Multiplying by 1 − √2 gives √3(1 − √2)/(1 − 2) = −√3 + √6, which is the expected "-1@3
        // 1@6".
        QTest::newRow("a different root over a conjugate") << "√3/(1 + √2)" << "-1@3 1@6" << Form::Expression << Unsimplified::RootInDenominator << -1;

        // What stands before the answer.
        QTest::newRow("unknown named") << "س = 1/2" << "1/2" << Form::Fraction << No << -1;
        // A subscript digit after the unknown is accepted as its index.
        QTest::newRow("unknown with index") << "x₂=−√2" << "-1@2" << Form::Radical << No << -1;
        // clang-format on
    }

    // Each row must read as a value whose SurdSum equals the expected one exactly. The form, the
    // missing simplification and the places must match as well.
    void values()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(Form, form);
        QFETCH(Unsimplified, unsimplified);
        QFETCH(int, places);
        const TypedAnswer a = ReadAnswer(text);
        // Kind is checked first, with Describe, so a refusal shows its reason instead of a failed
        // value comparison.
        QVERIFY2(a.kind == Kind::Value, Describe(a));
        QVERIFY(a.value == Value(value));
        QCOMPARE(a.form, form);
        QCOMPARE(a.unsimplified, unsimplified);
        // value_or(-1) maps an absent count of places to the −1 used in the table.
        QCOMPARE(a.decimalPlaces.value_or(-1), places);
    }

    void unknownNamed()
    {
        // The Latin letter x is reported as the Arabic unknown س. The digit after it becomes
        // unknownIndex, and leading spaces are skipped.
        const TypedAnswer x = ReadAnswer(QStringLiteral(" x1 = 3"));
        QCOMPARE(x.unknown, QStringLiteral("س"));
        QCOMPARE(x.unknownIndex, 1);
        // A phrase answer keeps the unknown written before it.
        const TypedAnswer y = ReadAnswer(QStringLiteral("ص=لا يوجد حل"));
        QCOMPARE(y.unknown, QStringLiteral("ص"));
        QCOMPARE(y.kind, Kind::NoSolution);
        // An unknown with only spaces after "=" counts as an empty answer, not a refusal.
        QCOMPARE(ReadAnswer(QStringLiteral("ع =  ")).kind, Kind::Empty);
        // Without an unknown, the field is a null QString.
        QCOMPARE(ReadAnswer(QStringLiteral("3")).unknown, QString());
    }

    // Each phrase is matched despite changed spacing, tatweel, diacritics (shadda, tanwin), alef
    // maqsura for ya, ta marbuta written as ha, or plural wording.
    void phrases_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        // clang-format off
        QTest::newRow("no solution") << "لا يوجد حل" << Kind::NoSolution;
        QTest::newRow("no solution, no spaces") << "لايوجدحل" << Kind::NoSolution;
        QTest::newRow("no solution, shadda and full stop") << "لا يوجد حلّ." << Kind::NoSolution;
        QTest::newRow("no solutions, plural") << "لا توجد حلول" << Kind::NoSolution;
        // The empty-set sign alone, with spaces around it, counts as no solution.
        QTest::newRow("empty set") << " ∅ " << Kind::NoSolution;
        QTest::newRow("solution set empty") << "مجموعة الحل = ∅" << Kind::NoSolution;
        QTest::newRow("solution set empty, ta marbuta as ha") << "مجموعه الحل خاليه" << Kind::NoSolution;
        QTest::newRow("no real solution") << "لا يوجد حل حقيقي" << Kind::NoRealSolution;
        QTest::newRow("no real roots") << "لا توجد جذور حقيقية" << Kind::NoRealSolution;
        QTest::newRow("no real root, alef maqsura") << "لا يوجد جذر حقيقى" << Kind::NoRealSolution;
        QTest::newRow("infinitely many") << "عدد لا نهائي" << Kind::InfinitelyMany;
        QTest::newRow("infinitely many, alef maqsura") << "عدد لا نهائى" << Kind::InfinitelyMany;
        QTest::newRow("infinitely many, no hamza") << "عدد لانهايي" << Kind::InfinitelyMany;
        QTest::newRow("infinitely many of solutions") << "عدد لا نهائي من الحلول" << Kind::InfinitelyMany;
        QTest::newRow("infinitely many, tatweel and marks") << "\u200Fعـدد لا نهائيٌ" << Kind::InfinitelyMany;
        QTest::newRow("not ending") << "عدد غير منتهٍ" << Kind::InfinitelyMany;
        QTest::newRow("empty") << "" << Kind::Empty;
        // A no-break space and an RLM count as blank, just like ordinary spaces.
        QTest::newRow("spaces") << " \u00A0\u200F " << Kind::Empty;
        // clang-format on
    }

    // Only the kind is checked, because phrase answers carry no value.
    void phrases()
    {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        const TypedAnswer a = ReadAnswer(text);
        QVERIFY2(a.kind == kind, Describe(a));
    }

    // near is the piece of the text a refusal points at. It is empty for refusals that concern the
    // whole answer.
    void refusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("near");
        // clang-format off
        QTest::newRow("a letter") << "3x" << Refusal::UnknownCharacter << "x";
        QTest::newRow("an unknown in the answer") << "2س" << Refusal::UnknownWords << "س";
        QTest::newRow("words that are no phrase") << "لا أعرف" << Refusal::UnknownWords << "لا";
        // A phrase followed by more text is refused as a whole. near points at its first word.
        QTest::newRow("a phrase with a number") << "لا يوجد حل 2" << Refusal::UnknownWords << "لا";
        // near holds the whole emoji, both UTF-16 units of the surrogate pair, not half of it.
        QTest::newRow("a character outside the plane") << "3😀" << Refusal::UnknownCharacter << "😀";
        // Unlike the directional marks skipped in the values rows, an override and a zero-width
        // joiner are refused, and near is empty.
        QTest::newRow("an override") << "\u202E12" << Refusal::HiddenFormatting << "";
        QTest::newRow("a joiner") << "1\u200D2" << Refusal::HiddenFormatting << "";
        QTest::newRow("plus at the end") << "1 +" << Refusal::MissingNumber << "+";
        QTest::newRow("root alone") << "√" << Refusal::MissingNumber << "√";
        QTest::newRow("root word alone") << "1 + جذر" << Refusal::MissingNumber << "جذر";
        QTest::newRow("division by nothing") << "3 ÷" << Refusal::MissingNumber << "÷";
        QTest::newRow("empty parentheses") << "()" << Refusal::MissingNumber << "(";
        QTest::newRow("two operators") << "2 × / 3" << Refusal::MissingNumber << "×";
        QTest::newRow("unknown with nothing but a sign") << "س = −" << Refusal::MissingNumber << "−";
        // For numbers side by side, near is the second one.
        QTest::newRow("two numbers") << "2 3" << Refusal::SideBySide << "3";
        QTest::newRow("two answers in one box") << "2, 3" << Refusal::SideBySide << "3";
        QTest::newRow("a number after a root") << "√3 2" << Refusal::SideBySide << "2";
        QTest::newRow("a number after a group") << "(1 + √2)2" << Refusal::SideBySide << "2";
        // A decimal cannot be the whole part of a mixed number, so "1/2" is side by side with 1.5,
        // and near starts at its "1".
        QTest::newRow("decimals are no mixed number") << "1.5 1/2" << Refusal::SideBySide << "1";
        QTest::newRow("a second separator") << "1.5.2" << Refusal::SideBySide << ".2";
        QTest::newRow("unclosed") << "(1 + √2" << Refusal::UnclosedParenthesis << "(";
        QTest::newRow("unopened") << "1 + √2)" << Refusal::UnopenedParenthesis << ")";
        // 2/3√3 could mean (2/3)√3 or 2/(3√3), so a root or group written beside a divisor is
        // refused instead of guessed.
        QTest::newRow("a root beside, after a division") << "2/3√3" << Refusal::UnclearDivision << "√";
        QTest::newRow("a group beside, after a division") << "6 ÷ 2(1 + 2)" << Refusal::UnclearDivision << "(";
        QTest::newRow("a root beside a mixed number") << "1 1/2 √3" << Refusal::UnclearDivision << "√";
        QTest::newRow("plus-minus") << "1 ± √2" << Refusal::PlusMinus << "±";
        // 2e308 is just above the largest double (about 1.798e308, the bound accepted in
        // boxNumbersAreAnswers).
        QTest::newRow("beyond a double") << "2e308" << Refusal::TooLarge << "2e308";
        // A long literal is cut in near to 24 characters followed by an ellipsis.
        QTest::newRow("beyond a double, long") << Repeat("9", 400) << Refusal::TooLarge << Repeat("9", 24) + "…";
        QTest::newRow("below 1E-4000") << "1e-4001" << Refusal::TooSmall << "1e-4001";
        // An exponent far past the 64-bit integer range still yields TooSmall, not some other
        // refusal.
        QTest::newRow("a huge negative exponent") << "5E-99999999999999999999" << Refusal::TooSmall << "5E-99999999999999999999";
        QTest::newRow("division by zero") << "1/0" << Refusal::DivisionByZero << "";
        QTest::newRow("division by zero in a mixed number") << "1 1/0" << Refusal::DivisionByZero << "";
        // The divisor only becomes zero after √2 − √2 cancels, and this is still reported as
        // DivisionByZero.
        QTest::newRow("division by a zero sum") << "1/(√2 − √2)" << Refusal::DivisionByZero << "";
        QTest::newRow("negative root") << "√−4" << Refusal::NegativeRoot << "√";
        QTest::newRow("negative root, grouped") << "جذر (1 − 5)" << Refusal::NegativeRoot << "جذر";
        QTest::newRow("root of a root") << "√√2" << Refusal::RootOfIrrational << "√";
        QTest::newRow("root of a root sum") << "√(1 + √2)" << Refusal::RootOfIrrational << "√";
        // A denominator holding two different roots is refused, while one root plus a rational
        // (row "conjugate cleared") is rationalized.
        QTest::newRow("division by two roots") << "1/(√2 + √3)" << Refusal::DivisionByRoots << "";
        // 32767 characters is the full box. Such a paste may have been cut short, so it is refused
        // whatever it says.
        QTest::newRow("a full box") << Repeat("1", 32767) << Refusal::MayBeCut << "";
        // 65 numbers are refused. The longPastes row with 63 products, 64 numbers in all, still
        // reads.
        QTest::newRow("too many numbers") << Repeat("1+", 64) + "1" << Refusal::TooLong << "";
        QTest::newRow("too deep") << Repeat("(", 40) + "1" + Repeat(")", 40) << Refusal::TooLong << "";
        QTest::newRow("too many roots") << "√2+√3+√5+√7+√11+√13+√17+√19+√23" << Refusal::TooLong << "";
        // Expanding the product gives 2·2·2·2 = 16 terms over different radicands.
        QTest::newRow("too many roots in a product") << "(√2+√3)(√5+√7)(√11+√13)(√17+1)" << Refusal::TooLong << "";
        // clang-format on
    }

    // Kind and refusal are checked in one QVERIFY2, so a mismatch in either prints both through
    // Describe.
    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(Refusal, refusal);
        QFETCH(QString, near);
        const TypedAnswer a = ReadAnswer(text);
        QVERIFY2(a.kind == Kind::Unreadable && a.refusal == refusal, Describe(a));
        QCOMPARE(a.near, near);
    }

    // Every number a box reads is an answer of the same value; only a value
    // below 1E-4000, which a box reads as 0, is refused here.
    void boxNumbersAreAnswers_data()
    {
        // Each row is named by its own text. The list covers negative zero, a bare trailing point,
        // the largest double, Arabic-Indic digits with an exponent, and embedded directional
        // marks.
        QTest::addColumn<QString>("text");
        for (const char* text : {"0", "-0", "1e-300", "−٣٫٥e٢", "  7 ", "1.7976931348623157e308",
                                 "\u200F-1\u0662\u200E.5e3", "5.", "0.000"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }

    void boxNumbersAreAnswers()
    {
        QFETCH(QString, text);
        // TextToReal is the reader of a number box. It must accept each text before the answer
        // reader's result is compared with it.
        const std::optional<numbers::Rational> box = numbers::TextToReal(text);
        QVERIFY(box);
        const TypedAnswer a = ReadAnswer(text);
        QVERIFY2(a.kind == Kind::Value, Describe(a));
        // The box's rational, lifted to a SurdSum, must equal the answer's value exactly.
        QVERIFY(a.value == SurdSum(*box));
    }

    // The longest pastes read (one character more fills the box, and is
    // refused) are read or refused at once; the sizes of the numbers inside
    // stay bounded.
    void longPastes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        // The box length. A paste of n characters fills it and is refused as MayBeCut, so the rows
        // here stay at n − 1 characters or fewer.
        const int n = 32767;
        // "0." plus n − 3 threes is n − 1 characters: the longest decimal still read.
        QTest::newRow("digits after the point") << "0." + Repeat("3", n - 3) << Kind::Value;
        QTest::newRow("a root of a long decimal") << "√0." + Repeat("7", n - 4) << Kind::Value;
        // The radicand is 0.000…77 with 3000 leading zeros. It is still read as a value, as far
        // above the 1E-4000 bound as the text allows.
        QTest::newRow("a root of a long tiny decimal")
            << "√0." + Repeat("0", 3000) + Repeat("7", n - 3005) << Kind::Value;
        // Only spaces, up to the box length, still read as an empty answer.
        QTest::newRow("spaces") << Repeat(" ", n - 1) << Kind::Empty;
        QTest::newRow("opening parentheses") << Repeat("(", n - 1) << Kind::Unreadable;
        QTest::newRow("roots of roots") << Repeat("√", n - 1) << Kind::Unreadable;
        QTest::newRow("signs") << Repeat("−", n - 1) << Kind::Unreadable;
        // 63 factors of 1.7e308 and a final 1 make 64 numbers, the count the refusals table
        // allows. The product is far beyond any double, yet it reads as a value.
        QTest::newRow("products of big numbers") << Repeat("1.7e308×", 63) + "1" << Kind::Value;
        // 60 divisions by 1e-3999 are expected to give Unreadable, unlike the products of big
        // numbers above.
        QTest::newRow("quotients of tiny numbers")
            << "1" + Repeat("÷1e-3999", 60) << Kind::Unreadable;
        // The phrase is 10 characters, and n − 11 tatweels bring the text to n − 1. The trailing
        // tatweels do not stop the phrase from matching.
        QTest::newRow("a phrase and noise")
            << "لا يوجد حل" + Repeat("ـ", n - 11) << Kind::NoSolution;
    }

    // Only the kind is asserted. These rows check that such pastes are read to a result.
    void longPastes()
    {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        const TypedAnswer a = ReadAnswer(text);
        QVERIFY2(a.kind == kind, Describe(a));
    }
};

// A QCoreApplication-based main, since reading answers needs no widgets.
QTEST_GUILESS_MAIN(TestAnswerText)
#include "test_answer_text.moc"
