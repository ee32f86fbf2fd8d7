// The four kinds of equation and the methods that solve them, by the names a
// teacher and a script use. The command line, the worksheets and the
// worked-solution windows all look a kind or a method up here, so a method
// added later is named in this one table and nowhere else.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace solvers
{

enum class EquationKind {
    Linear,    // a س + b = 0
    System2,   // a س + b ص = c, two equations
    Quadratic, // a س² + b س + c = 0
    System3,   // a س + b ص + c ع = d, three equations
};

inline constexpr EquationKind kEquationKinds[] = {EquationKind::Linear, EquationKind::System2,
                                                  EquationKind::Quadratic, EquationKind::System3};

// "linear", "system2", "quadratic", "system3": the command line's words.
QString KindWord(EquationKind kind);
std::optional<EquationKind> KindOfWord(QStringView word);
// The caption of the main menu's button for the kind.
QString KindCaption(EquationKind kind);
// How many numbers the kind takes, in the order they are written: 2, 6, 3, 12.
int NumberCount(EquationKind kind);
// The caption of the kind's solver window.
QString WindowTitle(EquationKind kind);

enum class Method {
    OneStep,          // a س + b = 0: there is one way
    Cramer2,          // المحددات (كرامر)
    Elimination2,     // الحذف
    Substitution2,    // التعويض
    Formula,          // القانون العام
    Factoring,        // التحليل إلى العوامل
    CompletingSquare, // إكمال المربع
    Gauss3,           // الحذف (جاوس)
    Cramer3,          // المحددات (كرامر)
};

struct MethodName {
    Method method;
    EquationKind kind;
    QString arabic;      // as the method choice lists it
    const char* english; // the command line's short name
    // Whether its worked solution is written; the others are named so that
    // asking for one says "not yet" rather than "no such method".
    bool available;
};

// Every method of the kind, today's first; none for a س + b = 0, which is
// solved in one way only.
std::vector<MethodName> MethodsOf(EquationKind kind);
// The method the kind's window shows.
Method DefaultMethod(EquationKind kind);
// By its Arabic name or its short name (any letter case); nothing when the
// kind has no method of that name.
std::optional<MethodName> FindMethod(EquationKind kind, QStringView name);

} // namespace solvers
