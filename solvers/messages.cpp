#include "solvers/messages.h"

namespace solvers
{

working::Working Refusal(const QString& title, const QString& message)
{
    working::Working w;
    w.title = title;
    w.add(working::Line::Style::Message) << message;
    return w;
}

} // namespace solvers
