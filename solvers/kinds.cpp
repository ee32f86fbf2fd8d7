#include "solvers/kinds.h"

namespace solvers
{

QString KindWord(EquationKind kind)
{
    switch (kind) {
    case EquationKind::Linear:
        return QStringLiteral("linear");
    case EquationKind::System2:
        return QStringLiteral("system2");
    case EquationKind::Quadratic:
        return QStringLiteral("quadratic");
    case EquationKind::System3:
        return QStringLiteral("system3");
    }
    return {};
}

std::optional<EquationKind> KindOfWord(QStringView word)
{
    for (EquationKind kind : kEquationKinds) {
        if (word == KindWord(kind))
            return kind;
    }
    return std::nullopt;
}

QString KindCaption(EquationKind kind)
{
    switch (kind) {
    case EquationKind::Linear:
        return QStringLiteral("معادلات الدرجة الأولى بمتغير واحد");
    case EquationKind::System2:
        return QStringLiteral("معادلات الدرجة الأولى بمتغيرين");
    case EquationKind::Quadratic:
        return QStringLiteral("معادلات الدرجة الثانية بمتغير واحد");
    case EquationKind::System3:
        return QStringLiteral("معادلات الدرجة الأولى بثلاثة متغيرات");
    }
    return {};
}

int NumberCount(EquationKind kind)
{
    switch (kind) {
    case EquationKind::Linear:
        return 2;
    case EquationKind::System2:
        return 6;
    case EquationKind::Quadratic:
        return 3;
    case EquationKind::System3:
        return 12;
    }
    return 0;
}

QString WindowTitle(EquationKind kind)
{
    switch (kind) {
    case EquationKind::Linear:
        return QStringLiteral("حل معادلة من الدرجة الأولى");
    case EquationKind::System2:
        return QStringLiteral("معادلات الدرجة الأولى بمتغيرين");
    case EquationKind::Quadratic:
        return QStringLiteral("حل معادلات الدرجة الثانية");
    case EquationKind::System3:
        return QStringLiteral("معادلات الدرجة الأولى بثلاثة متغيرات");
    }
    return {};
}

std::vector<MethodName> MethodsOf(EquationKind kind)
{
    switch (kind) {
    case EquationKind::Linear:
        return {}; // one way only: no choice to name
    case EquationKind::System2:
        return {{Method::Cramer2, kind, QStringLiteral("المحددات (كرامر)"), "cramer", true},
                {Method::Elimination2, kind, QStringLiteral("الحذف"), "elimination", true},
                {Method::Substitution2, kind, QStringLiteral("التعويض"), "substitution", true}};
    case EquationKind::Quadratic:
        return {{Method::Formula, kind, QStringLiteral("القانون العام"), "formula", true},
                {Method::Factoring, kind, QStringLiteral("التحليل إلى العوامل"), "factoring", true},
                {Method::CompletingSquare, kind, QStringLiteral("إكمال المربع"), "square", true}};
    case EquationKind::System3:
        return {{Method::Gauss3, kind, QStringLiteral("الحذف (جاوس)"), "elimination", true},
                {Method::Cramer3, kind, QStringLiteral("المحددات (كرامر)"), "cramer", true}};
    }
    return {};
}

Method DefaultMethod(EquationKind kind)
{
    const std::vector<MethodName> methods = MethodsOf(kind);
    return methods.empty() ? Method::OneStep : methods.front().method;
}

std::optional<MethodName> FindMethod(EquationKind kind, QStringView name)
{
    const QStringView wanted = name.trimmed();
    for (const MethodName& m : MethodsOf(kind)) {
        if (wanted == m.arabic ||
            wanted.compare(QLatin1String(m.english), Qt::CaseInsensitive) == 0)
            return m;
    }
    return std::nullopt;
}

} // namespace solvers
