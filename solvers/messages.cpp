#include "solvers/messages.h"

namespace solvers
{

working::Working Refusal(const QString& title, const QString& message)
{
    working::Working w;
    w.title = title;
    // The working says it in its own words where the window's words are
    // not grammatical ("يوجد قيمة"); the message box keeps them as they are.
    w.add(working::Line::Style::Message)
        << (message == text::NotNumeric ? QStringLiteral("توجد قيمة أو أكثر غير رقمية") : message);
    return w;
}

} // namespace solvers
