// Reading a practice answer: a recursive descent over the grammar of
// answer_text.h. Each piece carries its exact value and what it looks like
// (its shape), from which the whole answer's form and whether it is in
// lowest terms follow. Numbers are read by the boxes' own TextToReal.
#include "numbers/answer_text.h"

#include "numbers/characters.h"
#include "numbers/number_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace numbers
{

namespace
{

using namespace characters;
using Refusal = TypedAnswer::Refusal;
using Unsimplified = TypedAnswer::Unsimplified;

// number() counts every number it reads in numbers_ and refuses the text with TooLong once the
// count passes this.
constexpr int kMostNumbers = 64;
// enter() raises depth_ for each root and group and refuses with TooLong past this; root() and
// group() lower it again when they return normally.
constexpr int kMostDepth = 32;
// check() refuses with TooLong any value with more distinct roots than this, or more bits than
// kMostBits. It runs after each root, product, quotient and partial sum.
constexpr std::size_t kMostRoots = 8;
constexpr std::size_t kMostBits = std::size_t{1} << 18;
// Beyond the places any number of a box can write: a zero such as
// "0e-99999" writes no meaningful count.
constexpr long long kMostPlaces = 40000;
// Exponent digits are gathered with std::min against this cap, so exponent * 10 + digit stays
// within long long however many digits are typed.
constexpr long long kExponentCap = 1'000'000'000'000'000;
// A refused number is named by its start.
constexpr qsizetype kNearLength = 24;

// Thrown anywhere inside Reader and caught only in ReadAnswer, which copies both fields into the
// answer.
struct Refused {
    Refusal refusal;
    QString near;
};

constexpr char16_t kRoot = u'√';
const std::u16string_view kRootWord = u"جذر";

bool IsMultiplication(char16_t c)
{
    // ASCII and typographic signs read alike, so "2*3" and "2×3" give the same product.
    return c == u'×' || c == u'*' || c == u'·' || c == 0x22C5;
}

bool IsDivision(char16_t c)
{
    return c == u'/' || c == u'÷' || c == 0x2215 || c == 0x2044;
}

// Tatweel and the harakat: they lengthen or vowel a word, never change it.
bool IsArabicMark(char16_t c)
{
    // Normalized drops these, and rootWordEnd skips them between the letters of the root word.
    return c == 0x0640 || (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

// Letters of the Arabic blocks; the digits, separators and punctuation
// among them are not letters.
bool IsArabicLetter(char16_t c)
{
    // The ranges step around the two Arabic digit runs, so wordAt and refuseHere never take a
    // digit for part of a word.
    return (c >= 0x0620 && c <= 0x064A) || (c >= 0x066E && c <= 0x06D3) || c == 0x06D5 ||
           (c >= 0x06FA && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0xFB50 && c <= 0xFDFB) || (c >= 0xFE70 && c <= 0xFEFC);
}

// The form in which the phrases are compared.
std::u16string Normalized(std::u16string_view text)
{
    // Drops every space, not only extra ones, so "لا حل" and "لاحل" compare equal. It also folds
    // letter variants to one letter.
    std::u16string out;
    for (char16_t c : text) {
        // Spaces and marks are skipped before the switch, so a marked variant still folds.
        if (IsWhiteSpace(c) || IsArabicMark(c))
            continue;
        switch (c) {
        case u'أ':
        case u'إ':
        case u'آ':
        case u'ٱ':
            c = u'ا';
            break;
        case u'ى':
        case u'ی':
        case u'ئ':
            c = u'ي';
            break;
        case u'ة':
            c = u'ه';
            break;
        case u'ؤ':
            c = u'و';
            break;
        case u'ک':
            c = u'ك';
            break;
        default:
            break;
        }
        out.push_back(c);
    }
    // Strips any run of final punctuation, so "لا حل!!" matches. Punctuation inside the text stays
    // and makes the match fail.
    while (!out.empty() && std::u16string_view(u".!،؛؟").find(out.back()) != std::u16string::npos)
        out.pop_back();
    return out;
}

TypedAnswer::Kind PhraseKind(std::u16string_view text)
{
    struct Phrase {
        std::u16string_view text;
        TypedAnswer::Kind kind;
    };
    using K = TypedAnswer::Kind;
    // Each phrase is normalized on every call, like the key, so table entries may carry hamza,
    // spaces or ∅ as written.
    static const std::array<Phrase, 17> phrases{{
        {u"لا يوجد حل", K::NoSolution},
        {u"لا توجد حلول", K::NoSolution},
        {u"لا يوجد حلول", K::NoSolution},
        {u"لا حل", K::NoSolution},
        {u"∅", K::NoSolution},
        {u"مجموعة الحل = ∅", K::NoSolution},
        {u"مجموعة الحل خالية", K::NoSolution},
        {u"لا يوجد حل حقيقي", K::NoRealSolution},
        {u"لا توجد حلول حقيقية", K::NoRealSolution},
        {u"لا يوجد جذر حقيقي", K::NoRealSolution},
        {u"لا توجد جذور حقيقية", K::NoRealSolution},
        {u"لا جذور حقيقية", K::NoRealSolution},
        {u"عدد لا نهائي", K::InfinitelyMany},
        {u"عدد لا نهائي من الحلول", K::InfinitelyMany},
        {u"لا نهائي", K::InfinitelyMany},
        {u"عدد غير منته", K::InfinitelyMany},
        {u"عدد غير منته من الحلول", K::InfinitelyMany},
    }};
    // The key is normalized once. It is the text after any "unknown =", as ReadAnswer passes it.
    const std::u16string key = Normalized(text);
    for (const Phrase& phrase : phrases) {
        if (Normalized(phrase.text) == key)
            return phrase.kind;
    }
    // Value means no phrase matched, and ReadAnswer then reads the text as an expression.
    return K::Value;
}

// What a piece of the answer looks like, as far as simplest forms go.
enum class Shape {
    Integer,      // digits
    Decimal,      // digits with a separator or an exponent
    Fraction,     // integer / integer
    Mixed,        // integer integer/integer
    Root,         // √ and its argument
    RootTerm,     // integer or decimal beside or times a root: 2√3
    RootOver,     // a root or root term over an integer: 2√3/3
    SurdSum,      // a rational form and a root form added: 1 + √2
    SurdFraction, // (P ± Q√m)/W
    Other,
};

// Built bottom-up by the Reader's rules. Each rule makes a new Piece from the shapes and flags of
// its parts; FormOf and ReadAnswer read only the top one.
struct Piece {
    SurdSum value;
    Shape shape = Shape::Other;
    bool negative = false; // a sign written in front of the shape
    bool grouped = false;  // in parentheses
    // Why it is not in simplest form, standing alone without parentheses.
    Unsimplified why = Unsimplified::Unfinished;
    bool rootInDenominator = false;
    bool roughRoot = false; // holds a root that can be simplified
    // Fraction: the numerator; RootTerm, RootOver: the root's coefficient.
    Rational coefficient;
    Rational bottom; // Fraction, RootOver: the denominator
    bool decimalCoefficient = false;
    // SurdSum: the rational part and the root's coefficient are written as
    // whole numbers, as in the top of (P ± Q√m)/W.
    bool integerParts = false;
    // Set by number() only when the count is from 1 to kMostPlaces; a whole number or a large
    // exponent leaves it empty.
    std::optional<long long> places; // a number: its decimal places
};

// The RationalForm, RootForm and PositiveInteger tests all require this. So "(3)/4" or "3/−4"
// never reach the simplest shapes.
bool Plain(const Piece& p)
{
    return !p.grouped && !p.negative;
}

bool RationalForm(const Piece& p)
{
    return Plain(p) && (p.shape == Shape::Integer || p.shape == Shape::Decimal ||
                        p.shape == Shape::Fraction || p.shape == Shape::Mixed);
}

bool RootForm(const Piece& p)
{
    return Plain(p) &&
           (p.shape == Shape::Root || p.shape == Shape::RootTerm || p.shape == Shape::RootOver);
}

bool PositiveInteger(const Piece& p)
{
    return Plain(p) && p.shape == Shape::Integer;
}

// top/bottom (whole numbers, bottom > 0) in lowest terms.
bool Lowest(const Rational& top, const Rational& bottom)
{
    // Reducing and comparing denominators tests for a common factor. For 2/4 the reduced
    // denominator is 2, not 4, so it fails; for 3/4 it is 4, so it passes. A zero top reduces to
    // denominator 1, so callers test zero first.
    return (top / bottom).denominator() == bottom.numerator();
}

// A piece in none of the simplest shapes, made of a and b.
Piece Other(SurdSum value, const Piece& a, const Piece& b, bool rootDivided)
{
    // Never yields Reducible. The reasons come in the header's order: a root in a denominator,
    // then a root to simplify, else Unfinished.
    Piece p;
    p.value = std::move(value);
    // rootDivided is true when divide() was given an irrational divisor.
    p.rootInDenominator = a.rootInDenominator || b.rootInDenominator || rootDivided;
    p.roughRoot = a.roughRoot || b.roughRoot;
    p.why = p.rootInDenominator ? Unsimplified::RootInDenominator
            : p.roughRoot       ? Unsimplified::Root
                                : Unsimplified::Unfinished;
    return p;
}

// A recursive descent over s_ with one cursor, pos_. Call unknown() first, then answer() once.
// Each rule consumes its text and returns a Piece or throws Refused.
class Reader
{
  public:
    explicit Reader(std::u16string_view text) : s_(text) {}

    // ReadAnswer looks at this after unknown() to test for an empty rest or a phrase.
    std::u16string_view rest() const { return s_.substr(pos_); }

    // "س =" and the like at the start; nothing is consumed without "=".
    void unknown(TypedAnswer& answer)
    {
        skipSpaces();
        // Kept so the cursor can be rewound when no "=" follows.
        const std::size_t start = pos_;
        if (atEnd())
            return;
        QString letter;
        switch (peek()) {
        case u'س':
        case u'x':
        case u'X':
            letter = QStringLiteral("س");
            break;
        case u'ص':
        case u'y':
        case u'Y':
            letter = QStringLiteral("ص");
            break;
        case u'ع':
        case u'z':
        case u'Z':
            letter = QStringLiteral("ع");
            break;
        default:
            return;
        }
        ++pos_;
        int index = 0;
        if (!atEnd()) {
            const char16_t c = peek();
            // ₁, ₂ or a digit 1 or 2 in any system becomes the index. Any other character stays
            // unconsumed, and the "=" test below then rewinds.
            const int digit = c == u'₁' ? 1 : c == u'₂' ? 2 : DigitValue(c);
            if (digit == 1 || digit == 2) {
                index = digit;
                ++pos_;
            }
        }
        skipSpaces();
        // Without "=", everything read here is given back. So "x + 1" is parsed whole and then
        // refused at its letter.
        if (atEnd() || peek() != u'=') {
            pos_ = start;
            return;
        }
        ++pos_;
        // If nothing but an operator follows, refuseMissing names "=" as the place.
        last_ = QStringLiteral("=");
        answer.unknown = letter;
        answer.unknownIndex = index;
    }

    Piece answer()
    {
        Piece p = expression();
        skipSpaces();
        if (!atEnd())
            refuseHere();
        return p;
    }

  private:
    bool atEnd() const { return pos_ >= s_.size(); }
    char16_t peek() const { return s_[pos_]; }
    // Yields a zero character past the end, so callers may look one ahead without a bounds test.
    char16_t peekAt(std::size_t at) const { return at < s_.size() ? s_[at] : char16_t{}; }
    void skipSpaces()
    {
        while (!atEnd() && IsWhiteSpace(peek()))
            ++pos_;
    }
    QString textOf(std::size_t from, std::size_t to) const
    {
        return QString::fromUtf16(s_.data() + from, static_cast<qsizetype>(to - from));
    }
    // The character at `at`, a surrogate pair whole.
    QString characterAt(std::size_t at) const
    {
        // Takes both halves of a surrogate pair, so near never shows half a character.
        const bool pair = QChar::isHighSurrogate(s_[at]) && at + 1 < s_.size() &&
                          QChar::isLowSurrogate(s_[at + 1]);
        return textOf(at, at + (pair ? 2 : 1));
    }
    // The Arabic word starting at `at`.
    QString wordAt(std::size_t at) const
    {
        std::size_t end = at;
        // Letters and marks together, so a word with harakat is reported whole.
        while (end < s_.size() && (IsArabicLetter(s_[end]) || IsArabicMark(s_[end])))
            ++end;
        return textOf(at, end);
    }

    bool startsNumber(std::size_t at) const
    {
        // A separator starts a number only when a digit follows, so ".5" reads but a lone "." is
        // refused as an unknown character.
        return at < s_.size() && (DigitValue(s_[at]) >= 0 ||
                                  (IsDecimalSeparator(s_[at]) && DigitValue(peekAt(at + 1)) >= 0));
    }
    // The root word, tatweel and harakat allowed between its letters.
    std::size_t rootWordEnd(std::size_t at) const
    {
        // Marks may stand before, between and after the three letters. A return of 0 means no
        // match, which is free because a match always ends past its letters.
        for (char16_t letter : kRootWord) {
            while (at < s_.size() && IsArabicMark(s_[at]))
                ++at;
            if (at >= s_.size() || s_[at] != letter)
                return 0;
            ++at;
        }
        while (at < s_.size() && IsArabicMark(s_[at]))
            ++at;
        return at;
    }
    bool startsRoot(std::size_t at) const
    {
        return at < s_.size() && (s_[at] == kRoot || rootWordEnd(at) != 0);
    }
    bool startsBeside(std::size_t at) const
    {
        // Only a root or "(" may follow without an operator. term() refuses a number there as
        // SideBySide.
        return startsRoot(at) || (at < s_.size() && s_[at] == u'(');
    }

    [[noreturn]] void refuseHere() const
    {
        // The checks go from most to least specific; only the last one names a bare unknown
        // character.
        const char16_t c = peek();
        if (c == u')')
            throw Refused{Refusal::UnopenedParenthesis, QStringLiteral(")")};
        if (c == u'±' || c == 0x2213)
            throw Refused{Refusal::PlusMinus, characterAt(pos_)};
        if (startsNumber(pos_))
            throw Refused{Refusal::SideBySide, numberTextAt(pos_)};
        if (IsArabicLetter(c) || IsArabicMark(c))
            throw Refused{Refusal::UnknownWords, wordAt(pos_)};
        throw Refused{Refusal::UnknownCharacter, characterAt(pos_)};
    }

    // Where an atom should start and none does.
    [[noreturn]] void refuseMissing() const
    {
        // An atom is expected at the end, at ")" or at an operator, so the missing number is
        // reported after last_: "3 +" gives near "+", and "√" alone gives near "√".
        if (atEnd() || peek() == u')' || IsSign(peek()) || IsMultiplication(peek()) ||
            IsDivision(peek()))
            throw Refused{Refusal::MissingNumber, last_};
        refuseHere();
    }

    // Scans without consuming. A second separator ends the number. "e" counts only with digits
    // after it (and an optional sign), so "2e" ends before the "e".
    std::size_t numberEnd(std::size_t at, bool* integer = nullptr) const
    {
        bool separator = false;
        while (at < s_.size()) {
            if (DigitValue(s_[at]) >= 0) {
                ++at;
            } else if (!separator && IsDecimalSeparator(s_[at])) {
                separator = true;
                ++at;
            } else {
                break;
            }
        }
        bool exponent = false;
        if (at < s_.size() && (s_[at] == u'e' || s_[at] == u'E')) {
            std::size_t e = at + 1;
            if (e < s_.size() && IsSign(s_[e]))
                ++e;
            if (e < s_.size() && DigitValue(s_[e]) >= 0) {
                exponent = true;
                while (e < s_.size() && DigitValue(s_[e]) >= 0)
                    ++e;
                at = e;
            }
        }
        // The out value is true only with no separator and no exponent, which is what a mixed
        // number's parts need.
        if (integer)
            *integer = !separator && !exponent;
        return at;
    }
    QString numberTextAt(std::size_t at) const
    {
        const QString text = textOf(at, numberEnd(at));
        // Long numbers are cut to kNearLength characters and an ellipsis.
        return text.size() > kNearLength ? text.left(kNearLength) + QStringLiteral("…") : text;
    }

    void check(const SurdSum& value) const
    {
        if (value.rootCount() > kMostRoots || value.bits() > kMostBits)
            throw Refused{Refusal::TooLong, {}};
    }

    // The loop reads the mantissa. numberEnd from the start then gives the full extent; if that
    // reaches past the cursor, the rest is the exponent.
    Piece number()
    {
        const std::size_t start = pos_;
        bool separator = false;
        bool nonZero = false;
        long long fractionDigits = 0;
        while (!atEnd()) {
            const int d = DigitValue(peek());
            if (d >= 0) {
                nonZero = nonZero || d != 0;
                if (separator)
                    ++fractionDigits;
                ++pos_;
            } else if (!separator && IsDecimalSeparator(peek())) {
                separator = true;
                ++pos_;
            } else {
                break;
            }
        }
        long long exponent = 0;
        bool hasExponent = false;
        const std::size_t end = numberEnd(start);
        if (end > pos_) {
            // e, an optional sign, digits
            hasExponent = true;
            // Steps over the "e"; numberEnd has already made sure digits follow.
            ++pos_;
            const bool negative = IsMinus(peek());
            if (IsSign(peek()))
                ++pos_;
            for (; pos_ < end; ++pos_)
                exponent = std::min(exponent * 10 + DigitValue(peek()), kExponentCap);
            if (negative)
                exponent = -exponent;
        }
        if (++numbers_ > kMostNumbers)
            throw Refused{Refusal::TooLong, {}};
        const QStringView text(s_.data() + start, static_cast<qsizetype>(end - start));
        // The whole text, exponent included, goes through the box reader. No value means it is out
        // of range, which is TooLarge.
        const std::optional<Rational> value = TextToReal(text);
        if (!value)
            throw Refused{Refusal::TooLarge, numberTextAt(start)};
        // A zero from a mantissa with a nonzero digit is an underflow, refused rather than read as
        // 0.
        if (value->isZero() && nonZero)
            throw Refused{Refusal::TooSmall, numberTextAt(start)};
        Piece p;
        p.value = SurdSum(*value);
        p.shape = separator || hasExponent ? Shape::Decimal : Shape::Integer;
        p.why = Unsimplified::No;
        // "3.3E-1" gives 1 − (−1) = 2 places, "0.50" gives 2, and "1.5E3" gives 1 − 3 = −2, so it
        // gets no places.
        const long long places = fractionDigits - exponent;
        if (places >= 1 && places <= kMostPlaces)
            p.places = places;
        last_ = textOf(start, end);
        return p;
    }

    void enter()
    {
        if (++depth_ > kMostDepth)
            throw Refused{Refusal::TooLong, {}};
    }

    Piece root()
    {
        enter();
        const std::size_t start = pos_;
        // The root sign is one character; the root word ends where rootWordEnd says.
        pos_ = peek() == kRoot ? pos_ + 1 : rootWordEnd(pos_);
        const QString sign = textOf(start, pos_);
        last_ = sign;
        skipSpaces();
        bool minus = false;
        // A sign right after the root belongs to the radicand: "√−4" is refused as NegativeRoot,
        // and "√−(−4)" reads as √4.
        if (!atEnd() && IsSign(peek())) {
            minus = IsMinus(peek());
            last_ = characterAt(pos_);
            ++pos_;
        }
        const Piece argument = atom();
        // Only a rational radicand is allowed, so "√(1 + √2)" is refused.
        if (!argument.value.isRational())
            throw Refused{Refusal::RootOfIrrational, sign};
        const Rational radicand = minus ? -argument.value.rational() : argument.value.rational();
        if (radicand.sign() < 0)
            throw Refused{Refusal::NegativeRoot, sign};
        const Surd root = Surd::SquareRoot(radicand);
        Piece p;
        p.value = SurdSum(root);
        p.shape = Shape::Root;
        // Simplest only for a bare whole radicand whose root stays irrational with coefficient 1.
        // A sign, a decimal, a fraction or a group gives Root.
        const bool simplest = !minus && !argument.negative && argument.shape == Shape::Integer &&
                              !root.isRational() && root.coefficient() == Rational(1);
        p.why = simplest ? Unsimplified::No : Unsimplified::Root;
        // A rough root inside the argument carries up even when this root looks simple.
        p.roughRoot = !simplest || argument.roughRoot;
        p.rootInDenominator = argument.rootInDenominator;
        check(p.value);
        // Lowered only on a normal return; a throw ends the reading anyway.
        --depth_;
        return p;
    }

    Piece group()
    {
        enter();
        ++pos_;
        last_ = QStringLiteral("(");
        Piece p = expression();
        skipSpaces();
        if (atEnd())
            throw Refused{Refusal::UnclosedParenthesis, QStringLiteral("(")};
        // Anything other than ")" is reported for what it is.
        if (peek() != u')')
            refuseHere();
        ++pos_;
        // FormOf gives Expression for any grouped piece, and ReadAnswer turns No into Unfinished,
        // so "(3)" is right but not finished.
        p.grouped = true;
        --depth_;
        return p;
    }

    Piece atom()
    {
        skipSpaces();
        if (startsNumber(pos_))
            return number();
        if (startsRoot(pos_))
            return root();
        if (!atEnd() && peek() == u'(')
            return group();
        // refuseMissing never returns, so no value is needed after it.
        refuseMissing();
    }

    Piece factor()
    {
        skipSpaces();
        // A sign is only taken here after an operator, because expression() takes a leading sign
        // first.
        if (!atEnd() && IsSign(peek())) {
            const bool minus = IsMinus(peek());
            last_ = characterAt(pos_);
            ++pos_;
            Piece p = atom();
            if (minus)
                p.value = -p.value;
            // A sign here comes after another operator: 3/−4, 1 + −2.
            Piece other = Other(p.value, p, p, false);
            other.negative = true;
            return other;
        }
        return atom();
    }

    // whole space whole divop whole, at the cursor.
    bool startsMixed() const
    {
        // Looks ahead without consuming: a whole number, at least one space, a whole number, a
        // divop and a whole number, with no separator or exponent in any of the three.
        if (!startsNumber(pos_))
            return false;
        bool integer = false;
        std::size_t at = numberEnd(pos_, &integer);
        if (!integer || at >= s_.size() || !IsWhiteSpace(s_[at]))
            return false;
        while (at < s_.size() && IsWhiteSpace(s_[at]))
            ++at;
        if (!startsNumber(at))
            return false;
        at = numberEnd(at, &integer);
        if (!integer)
            return false;
        while (at < s_.size() && IsWhiteSpace(s_[at]))
            ++at;
        if (at >= s_.size() || !IsDivision(s_[at]))
            return false;
        ++at;
        while (at < s_.size() && IsWhiteSpace(s_[at]))
            ++at;
        // The comma operator calls numberEnd for its integer flag, then tests it.
        return startsNumber(at) && (numberEnd(at, &integer), integer);
    }

    Piece mixed()
    {
        const Rational whole = number().value.rational();
        skipSpaces();
        const Rational top = number().value.rational();
        skipSpaces();
        // Steps over the divop that startsMixed found.
        ++pos_;
        skipSpaces();
        const Rational bottom = number().value.rational();
        if (bottom.isZero())
            throw Refused{Refusal::DivisionByZero, {}};
        Piece p;
        p.value = SurdSum(whole + top / bottom);
        p.shape = Shape::Mixed;
        // "0 1/2", "1 0/3" and "1 5/4" are Unfinished. Otherwise "1 1/2" is No and "1 2/4" is
        // Reducible.
        if (whole.isZero() || top.isZero() || top >= bottom)
            p.why = Unsimplified::Unfinished;
        else
            p.why = Lowest(top, bottom) ? Unsimplified::No : Unsimplified::Reducible;
        return p;
    }

    Piece multiply(const Piece& a, const Piece& b)
    {
        SurdSum value = a.value * b.value;
        check(value);
        // Only an unsigned, ungrouped number before a bare root makes a RootTerm. "√2 × 2" and
        // "(2)√3" fall to Other.
        if (Plain(a) && (a.shape == Shape::Integer || a.shape == Shape::Decimal) && Plain(b) &&
            b.shape == Shape::Root) {
            // Copying b keeps the root's why and flags, so "2√8" still says Root.
            Piece p = b;
            p.value = std::move(value);
            p.shape = Shape::RootTerm;
            p.coefficient = a.value.rational();
            p.decimalCoefficient = a.shape == Shape::Decimal;
            // A coefficient of 0 or 1, as in "1√2", leaves an operation to drop.
            if (p.why == Unsimplified::No &&
                (p.coefficient.isZero() || p.coefficient == Rational(1)))
                p.why = Unsimplified::Unfinished;
            return p;
        }
        return Other(std::move(value), a, b, false);
    }

    Piece divide(const Piece& a, const Piece& b)
    {
        // A zero divisor is refused before Quotient is asked.
        if (b.value.isZero())
            throw Refused{Refusal::DivisionByZero, {}};
        // No quotient is refused as DivisionByRoots.
        std::optional<SurdSum> value = Quotient(a.value, b.value);
        if (!value)
            throw Refused{Refusal::DivisionByRoots, {}};
        check(*value);
        // Only a plain whole divisor can give a simplest shape. An irrational divisor sets
        // rootDivided, so "1/√2" is RootInDenominator.
        if (!PositiveInteger(b))
            return Other(std::move(*value), a, b, !b.value.isRational());
        const Rational& W = b.value.rational();
        Piece p = a;
        p.value = std::move(*value);
        p.grouped = false;
        p.bottom = W;
        // A bottom of 1 is never simplest, so "3/1" is Reducible.
        const bool over = W >= Rational(2);
        if (PositiveInteger(a)) {
            p.shape = Shape::Fraction;
            p.coefficient = a.value.rational();
            // 3/4 is No, 2/4 is Reducible and 0/4 is Unfinished.
            p.why = a.value.isZero()                   ? Unsimplified::Unfinished
                    : over && Lowest(p.coefficient, W) ? Unsimplified::No
                                                       : Unsimplified::Reducible;
            return p;
        }
        // The copy of a keeps its why, so a root still to simplify stays Root. Otherwise 2√3/3 is
        // No, 2√3/2 is Reducible, and a decimal coefficient is Unfinished.
        if (!a.negative && (a.shape == Shape::Root || a.shape == Shape::RootTerm)) {
            // 2√3/3, √2/2, (2√3)/3
            if (a.shape == Shape::Root)
                p.coefficient = Rational(1);
            p.shape = Shape::RootOver;
            if (p.why == Unsimplified::No)
                p.why = !over || !Lowest(p.coefficient, W) ? Unsimplified::Reducible
                        : a.decimalCoefficient             ? Unsimplified::Unfinished
                                                           : Unsimplified::No;
            return p;
        }
        // Only a grouped sum with whole parts qualifies, which expression() marks with
        // integerParts.
        if (a.grouped && !a.negative && a.shape == Shape::SurdSum && a.integerParts) {
            // (P ± Q√m)/W in lowest terms: W is the least denominator.
            p.shape = Shape::SurdFraction;
            if (p.why == Unsimplified::No)
                p.why = over && p.value.commonDenominator() == W ? Unsimplified::No
                                                                 : Unsimplified::Reducible;
            return p;
        }
        return Other(p.value, a, b, false);
    }

    Piece term()
    {
        skipSpaces();
        Piece acc = startsMixed() ? mixed() : factor();
        // After a division, a factor beside would be read two ways.
        bool afterDivision = acc.shape == Shape::Mixed;
        for (;;) {
            skipSpaces();
            if (atEnd())
                break;
            const char16_t c = peek();
            if (IsMultiplication(c) || IsDivision(c)) {
                last_ = characterAt(pos_);
                ++pos_;
                const Piece next = factor();
                // An operator resets the flag, so after "2/3 × 4" a beside root is a plain
                // product.
                afterDivision = IsDivision(c);
                acc = afterDivision ? divide(acc, next) : multiply(acc, next);
            } else if (startsBeside(pos_)) {
                if (afterDivision)
                    throw Refused{Refusal::UnclearDivision,
                                  startsRoot(pos_) ? QString(kRoot) : QStringLiteral("(")};
                // A beside root or group multiplies: 2√3, 2(1 + √2), √2√3.
                acc = multiply(acc, atom());
            } else if (startsNumber(pos_)) {
                // "√2 3" or "(1) 2" has two numbers with no operator.
                throw Refused{Refusal::SideBySide, numberTextAt(pos_)};
            } else {
                break;
            }
        }
        return acc;
    }

    Piece expression()
    {
        skipSpaces();
        bool leadingSign = false;
        bool minus = false;
        // The answer's own leading sign is taken here, so "−3/4" parses 3/4 as a Fraction and only
        // marks it negative.
        if (!atEnd() && IsSign(peek())) {
            leadingSign = true;
            minus = IsMinus(peek());
            last_ = characterAt(pos_);
            ++pos_;
        }
        Piece first = term();
        if (minus)
            first.value = -first.value;
        // A second sign comes in through factor() and is already negative, so "− −3" becomes
        // Other.
        if (leadingSign && first.negative)
            first = Other(first.value, first, first, false); // two signs: − −3
        else if (minus)
            first.negative = !first.negative;

        // The values are summed as terms are read, and check() limits the size after each
        // addition.
        std::vector<Piece> terms{std::move(first)};
        SurdSum sum = terms.front().value;
        for (;;) {
            skipSpaces();
            if (atEnd() || !IsSign(peek()))
                break;
            const bool subtract = IsMinus(peek());
            last_ = characterAt(pos_);
            ++pos_;
            Piece next = term();
            if (subtract)
                next.value = -next.value;
            sum = sum + next.value;
            check(sum);
            terms.push_back(std::move(next));
        }
        // A lone term keeps its shape, so "−3/4" stays a Fraction.
        if (terms.size() == 1)
            return std::move(terms.front());

        // The fold gathers root flags from every term for the first-reason order.
        Piece p = Other(sum, terms[0], terms[1], false);
        for (std::size_t i = 2; i < terms.size(); ++i)
            p = Other(sum, p, terms[i], false);
        // Three or more terms stay Other.
        if (terms.size() != 2)
            return p;
        // A rational form and a root form, in either order: 1 − √2, √3/3 + 1/2.
        // The first term's own sign belongs to the sum.
        Piece head = terms[0];
        // A subtracted term is only negated in value, so "1 − √2" keeps terms[1] plain. Clearing
        // head's flag does the same for the first term.
        head.negative = false;
        const bool rootFirst = RootForm(head) && RationalForm(terms[1]);
        if (!rootFirst && !(RationalForm(head) && RootForm(terms[1])))
            return p;
        const Piece& rational = rootFirst ? terms[1] : head;
        const Piece& root = rootFirst ? head : terms[1];
        p.shape = Shape::SurdSum;
        // The rational part's reason comes before the root's. A zero rational part, as in "0 +
        // √2", leaves an operation.
        p.why = rational.why != Unsimplified::No ? rational.why
                : root.why != Unsimplified::No   ? root.why
                : rational.value.isZero()        ? Unsimplified::Unfinished
                                                 : Unsimplified::No;
        // divide() needs this to accept (P ± Q√m)/W.
        p.integerParts = rational.shape == Shape::Integer &&
                         (root.shape == Shape::Root ||
                          (root.shape == Shape::RootTerm && !root.decimalCoefficient));
        return p;
    }

    std::u16string_view s_;
    std::size_t pos_ = 0;
    int numbers_ = 0;
    int depth_ = 0;
    // Set by unknown(), number(), root(), group() and each operator, and read only by
    // refuseMissing.
    QString last_; // the last operator or number read, for a missing number
};

TypedAnswer::Form FormOf(const Piece& p)
{
    using F = TypedAnswer::Form;
    // Parentheses make any shape an Expression, matching "(3)" in the header.
    if (p.grouped)
        return F::Expression;
    switch (p.shape) {
    case Shape::Integer:
        return F::Integer;
    case Shape::Decimal:
        return F::Decimal;
    case Shape::Fraction:
        return F::Fraction;
    case Shape::Mixed:
        return F::MixedNumber;
    case Shape::Root:
    case Shape::RootTerm:
    case Shape::RootOver:
    case Shape::SurdSum:
    case Shape::SurdFraction:
        return F::Radical;
    case Shape::Other:
        break;
    }
    return F::Expression;
}

} // namespace

TypedAnswer ReadAnswer(QStringView text)
{
    TypedAnswer answer;
    // The length is checked before anything else, so a cut paste is refused whatever it holds.
    if (text.size() >= kFullBox) {
        answer.kind = TypedAnswer::Kind::Unreadable;
        answer.refusal = Refusal::MayBeCut;
        return answer;
    }
    std::u16string visible;
    visible.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        // One formatting character refuses the whole text. Invisible marks are dropped so they
        // cannot split a number.
        if (IsHiddenFormatting(c.unicode())) {
            answer.kind = TypedAnswer::Kind::Unreadable;
            answer.refusal = Refusal::HiddenFormatting;
            return answer;
        }
        if (!IsInvisibleMark(c.unicode()))
            visible.push_back(c.unicode());
    }
    // All spaces leaves the default Empty kind.
    if (std::all_of(visible.begin(), visible.end(), IsWhiteSpace))
        return answer;

    Reader reader(visible);
    reader.unknown(answer);
    // "س =" alone is still Empty, but with unknown already filled in.
    if (std::all_of(reader.rest().begin(), reader.rest().end(), IsWhiteSpace))
        return answer; // "س =" and nothing yet
    // Phrases are looked for only after any "unknown =", so "س = لا حل" is NoSolution.
    const TypedAnswer::Kind phrase = PhraseKind(reader.rest());
    if (phrase != TypedAnswer::Kind::Value) {
        answer.kind = phrase;
        return answer;
    }
    try {
        const Piece p = reader.answer();
        answer.kind = TypedAnswer::Kind::Value;
        answer.value = p.value;
        answer.form = FormOf(p);
        // A grouped piece that would otherwise be simplest still has parentheses to drop.
        answer.unsimplified =
            p.grouped && p.why == Unsimplified::No ? Unsimplified::Unfinished : p.why;
        // Places are reported only for a lone decimal, not for one inside a sum or parentheses.
        if (p.shape == Shape::Decimal && !p.grouped && p.places)
            answer.decimalPlaces = static_cast<int>(*p.places);
    } catch (const Refused& refused) {
        answer.kind = TypedAnswer::Kind::Unreadable;
        answer.refusal = refused.refusal;
        answer.near = refused.near;
    }
    return answer;
}

} // namespace numbers
