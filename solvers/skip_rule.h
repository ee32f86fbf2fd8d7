// The skip-on-failure rule that the solve handlers run under: a statement
// that fails is skipped whole and the handler goes on with the next.
//
// A statement computes one Real from box texts (Read) and arithmetic; every
// single operation is checked, so a product that overflows inside a statement
// fails it even when a later operation would hide the infinity (x / (a * 2)
// is 0 when a * 2 overflows). Assigning the statement's Real to a Working
// value writes it only when nothing failed; a Working value starts empty,
// counts as 0 in arithmetic and comparisons, and writes the empty text.
#pragma once

#include <QString>
#include <QStringView>

#include <cmath>
#include <optional>

namespace solvers
{

class Real
{
  public:
    // Constants in a statement's formula (2, 4, -1) convert implicitly.
    Real(double value) : value_(value), ok_(std::isfinite(value)) {}

    static Real Failed() { return Real(); }

    bool ok() const { return ok_; }
    double value() const { return value_; }

    // A failure is a failed operand, a division by zero (0 / 0 included), or
    // a result beyond the range of a double; underflow towards zero is none.
    friend Real operator+(Real a, Real b) { return checked(a, b, a.value_ + b.value_); }
    friend Real operator-(Real a, Real b) { return checked(a, b, a.value_ - b.value_); }
    friend Real operator*(Real a, Real b) { return checked(a, b, a.value_ * b.value_); }
    friend Real operator/(Real a, Real b)
    {
        if (b.ok_ && b.value_ == 0)
            return Failed();
        return checked(a, b, a.value_ / b.value_);
    }
    friend Real operator-(Real a) { return a.ok_ ? Real(-a.value_) : Failed(); }

  private:
    Real() = default;

    static Real checked(Real a, Real b, double result)
    {
        return a.ok_ && b.ok_ ? Real(result) : Failed();
    }

    double value_ = 0;
    bool ok_ = false;
};

// The correctly rounded square root; a negative operand fails.
inline Real Sqrt(Real a)
{
    return a.ok() && a.value() >= 0 ? Real(std::sqrt(a.value())) : Real::Failed();
}

// A box text as a number; fails when the text is not one.
Real Read(QStringView text);

class Working
{
  public:
    // Ends one statement: keeps its value unless an operation in it failed.
    Working& operator=(Real statement)
    {
        if (statement.ok())
            value_ = statement.value();
        return *this;
    }

    bool empty() const { return !value_.has_value(); }
    // Empty counts as 0 in arithmetic and comparisons.
    Real operator()() const { return Real(value_.value_or(0.0)); }
    double number() const { return value_.value_or(0.0); }
    // RealToText of the value, or the empty text.
    QString text() const;

  private:
    std::optional<double> value_;
};

} // namespace solvers
