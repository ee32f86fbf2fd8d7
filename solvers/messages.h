// The words of the windows' message boxes and the titles of the worked
// solutions, in one place: the windows show them, and the worked solutions
// end with them where there is no answer.
#pragma once

#include "working/working.h"

#include <QString>

namespace solvers
{

namespace text
{
inline const QString ProgramTitle = QStringLiteral("تلمراز");
inline const QString ErrorTitle = QStringLiteral("خطأ");
inline const QString NotNumeric = QStringLiteral("يوجد قيمة أو أكثر غير رقمية");
inline const QString ZeroRefused = QStringLiteral("عفواً .. لا يمكن قبول الصفر في هذه الخانة");
inline const QString TwoNoSolution = QStringLiteral("عفواً .. لا يوجد حل لهاتين المعادلتين");
inline const QString TwoInfinitelyMany =
    QStringLiteral("عفواً .. لهاتين المعادلتين عدد لا نهائي من الحلول");
inline const QString NoRealSolution = QStringLiteral("عفواً لا يوجد حل حقيقي لهذه المعادلة !!");
inline const QString ThreeNoSolution = QStringLiteral("عفواً .. لا يوجد حل لهذه المعادلات");
inline const QString ThreeInfinitelyMany =
    QStringLiteral("عفواً .. لهذه المعادلات عدد لا نهائي من الحلول");
inline const QString TooLarge = QStringLiteral("عفواً .. الأعداد كبيرة جداً ولا يمكن حساب الحل");

// The titles of the worked solutions.
inline const QString Steps = QStringLiteral("خطوات الحل");
inline const QString StepsByCramer = QStringLiteral("خطوات الحل بقاعدة كرامر");
inline const QString StepsByElimination = QStringLiteral("خطوات الحل بطريقة الحذف");
inline const QString StepsBySubstitution = QStringLiteral("خطوات الحل بطريقة التعويض");
inline const QString StepsByFactoring = QStringLiteral("خطوات الحل بالتحليل إلى العوامل");
inline const QString StepsByCompletingSquare = QStringLiteral("خطوات الحل بإكمال المربع");
} // namespace text

// The working of boxes that stop a solve before any arithmetic: the title,
// then only the window's words for why (NotNumeric in grammatical words).
working::Working Refusal(const QString& title, const QString& message);

} // namespace solvers
