/*
 * Reads box text into a Real, failed when unreadable, and writes a Working value back, empty when
 * unset.
 */
#include "solvers/skip_rule.h"

#include "platform/number_text.h"

namespace solvers
{

Real Read(QStringView text)
{
    if (const auto value = platform::TextToReal(text))
        return Real(*value);
    return Real::Failed();
}

QString Working::text() const
{
    return value_ ? platform::RealToText(*value_) : QString();
}

} // namespace solvers
