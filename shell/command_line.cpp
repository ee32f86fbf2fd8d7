/*
 * Turns the program's arguments into a Command. No arguments, or only Qt's own options, start the
 * windows; --help and --version must stand alone; solve and worksheet each get their own parser,
 * built on an Options reader that walks the list once. Every mistake becomes a BadUsage with an
 * Arabic and an English message, returned at the first problem found, and BadUsageText writes both
 * lines and a pointer to --help. HelpText fills its usage text with the same limits the parsers
 * check. Solve runs a parsed solve command and maps its status to an exit status and to bytes for
 * standard output and standard error.
 */
#include "shell/command_line.h"

#include "numbers/number_text.h"

#include <QSet>

#include <array>
#include <utility>

namespace shell
{

using namespace solvers;

namespace
{

// Each usage error carries both languages; BadUsageText prints the Arabic line first.
BadUsage Bad(const QString& arabic, const QString& english)
{
    return {arabic, english};
}

// Qt's own options, which QApplication reads: those that take a value, and
// the others. Written with one dash or two.
bool IsQtOption(QStringView argument, bool* takesValue)
{
    // Compared after the dashes are stripped, so "-style" and "--style" both match "style". An
    // option that takes a value makes ParseCommandLine skip the argument after it.
    static const std::array<QLatin1String, 15> withValue = {
        QLatin1String("platform"),        QLatin1String("platformpluginpath"),
        QLatin1String("platformtheme"),   QLatin1String("plugin"),
        QLatin1String("qwindowgeometry"), QLatin1String("geometry"),
        QLatin1String("qwindowicon"),     QLatin1String("icon"),
        QLatin1String("qwindowtitle"),    QLatin1String("title"),
        QLatin1String("display"),         QLatin1String("name"),
        QLatin1String("session"),         QLatin1String("style"),
        QLatin1String("stylesheet")};
    static const std::array<QLatin1String, 5> flags = {
        QLatin1String("reverse"), QLatin1String("nograb"), QLatin1String("dograb"),
        QLatin1String("sync"), QLatin1String("widgetcount")};
    // Anything without a leading dash, such as a stray word, is not a Qt option, and
    // ParseCommandLine then rejects it.
    if (!argument.startsWith(QLatin1Char('-')))
        return false;
    // "--" and "-" leave an empty name, which matches neither table and so is not a Qt option.
    QStringView name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    for (QLatin1String option : withValue) {
        if (name == option) {
            *takesValue = true;
            return true;
        }
    }
    for (QLatin1String option : flags) {
        if (name == option) {
            *takesValue = false;
            return true;
        }
    }
    // takesValue is written only when the option is known, so callers read it only after a true
    // result.
    return false;
}

// Options of the form --name VALUE or --name=VALUE, and flags --name.
class Options
{
  public:
    // from is the first index to read; both parsers pass 1 to skip the command word itself.
    Options(const QStringList& arguments, int from) : arguments_(arguments), next_(from) {}

    // The next argument that is no option, or an option: false at the end.
    bool read()
    {
        // Reaching the end ends the caller's while loop; no state is reset here, so the last
        // argument stays readable.
        if (next_ >= arguments_.size())
            return false;
        current_ = arguments_[next_++];
        // After a bare "--" has been seen, even arguments that begin with "--" count as
        // positional. Single-dash arguments are never options here.
        isOption_ = !ended_ && current_.startsWith(QLatin1String("--"));
        // The first bare "--" is swallowed and reading goes on with the next argument; a second
        // "--" after it is then positional.
        if (isOption_ && current_ == QLatin1String("--")) {
            ended_ = true;
            return read();
        }
        // Cleared on every read so hasValue and value never see the previous option's "=" part.
        value_.reset();
        name_ = current_;
        if (isOption_) {
            // Splits only at the first "=": "--pdf=a=b.pdf" gives the name "--pdf" and the value
            // "a=b.pdf". Positional arguments keep any "=" whole.
            if (const qsizetype equals = current_.indexOf(QLatin1Char('=')); equals > 0) {
                name_ = current_.left(equals);
                value_ = current_.mid(equals + 1);
            }
        }
        return true;
    }

    bool isOption() const { return isOption_; }
    const QString& name() const { return name_; }
    const QString& argument() const { return current_; }

    // The option's value: after "=" or the next argument.
    std::optional<QString> value()
    {
        // An inline "=VALUE" wins, even when empty ("--pdf=" gives ""), which callers reject as
        // missing.
        if (value_)
            return value_;
        if (next_ >= arguments_.size())
            return std::nullopt;
        // Otherwise the next argument is consumed as the value, whatever it looks like, so the
        // following read starts after it.
        return arguments_[next_++];
    }

    // A flag written with a value ("--text=x") is a mistake.
    bool hasValue() const { return value_.has_value(); }

  private:
    // A reference, not a copy: the list must outlive the Options object, as the caller's list does
    // in both parsers.
    const QStringList& arguments_;
    qsizetype next_;
    QString current_;
    QString name_;
    std::optional<QString> value_;
    bool isOption_ = false;
    // Becomes true at the first bare "--" and never goes back.
    bool ended_ = false;
};

BadUsage MissingValue(const QString& option)
{
    return Bad(QStringLiteral("الخيار %1 يحتاج إلى قيمة.").arg(option),
               QStringLiteral("the option %1 needs a value.").arg(option));
}

BadUsage GivenTwice(const QString& option)
{
    return Bad(QStringLiteral("الخيار %1 مذكور مرتين.").arg(option),
               QStringLiteral("the option %1 is given twice.").arg(option));
}

BadUsage UnknownOption(const QString& command, const QString& option)
{
    return Bad(QStringLiteral("لا يعرف الأمر %1 الخيار «%2».").arg(command, option),
               QStringLiteral("%1 has no option \"%2\".").arg(command, option));
}

// The kind words in kEquationKinds order, used in messages that list the choices.
QString KindWords()
{
    QStringList words;
    for (EquationKind kind : kEquationKinds)
        words << KindWord(kind);
    return words.join(QStringLiteral(", "));
}

BadUsage UnknownKind(const QString& word)
{
    return Bad(
        QStringLiteral("«%1» ليس نوعاً من المعادلات؛ الأنواع: %2.").arg(word, KindWords()),
        QStringLiteral("\"%1\" is no kind of equation; the kinds are %2.").arg(word, KindWords()));
}

// Lists only the available methods, each as its English name with its Arabic one: in «» and joined
// with the Arabic comma for the Arabic message, in parentheses and joined with ", " for the
// English one.
QString AvailableMethods(EquationKind kind, bool arabic)
{
    QStringList names;
    for (const MethodName& m : MethodsOf(kind)) {
        if (m.available)
            names << (arabic ? QStringLiteral("%1 «%2»") : QStringLiteral("%1 (%2)"))
                         .arg(QLatin1String(m.english), m.arabic);
    }
    return names.join(arabic ? QStringLiteral("، ") : QStringLiteral(", "));
}

// The method of the kind by that name, when its working is written.
std::variant<Method, BadUsage> MethodOf(EquationKind kind, const QString& name)
{
    // A kind without named methods refuses --method entirely, before any name is looked up.
    if (MethodsOf(kind).empty())
        return Bad(QStringLiteral("لمعادلات %1 طريقة حل واحدة، فلا يُختار لها --method.")
                       .arg(KindWord(kind)),
                   QStringLiteral("%1 equations are solved in one way: --method does not apply.")
                       .arg(KindWord(kind)));
    // FindMethod also finds methods that are not available yet, so an unknown name and an
    // unavailable method get different messages.
    const std::optional<MethodName> found = FindMethod(kind, name);
    if (!found)
        return Bad(QStringLiteral("لا توجد طريقة «%1» لمعادلات %2؛ طرقها: %3.")
                       .arg(name, KindWord(kind), AvailableMethods(kind, true)),
                   QStringLiteral("%2 equations have no method \"%1\"; their methods: %3.")
                       .arg(name, KindWord(kind), AvailableMethods(kind, false)));
    if (!found->available)
        return Bad(QStringLiteral("طريقة «%1» لمعادلات %2 غير متاحة بعد؛ المتاح: %3.")
                       .arg(found->arabic, KindWord(kind), AvailableMethods(kind, true)),
                   QStringLiteral("the method %1 (%2) for %3 equations is not available yet; "
                                  "available: %4.")
                       .arg(QLatin1String(found->english), found->arabic, KindWord(kind),
                            AvailableMethods(kind, false)));
    return found->method;
}

Command ParseSolve(const QStringList& arguments)
{
    // Used only in UnknownOption messages, so the user sees which command rejected the option.
    const QString command = QStringLiteral("solve");
    Options options(arguments, 1);
    QStringList positional;
    std::optional<QString> method;
    std::optional<QString> pdf;
    bool text = false;
    // Options and positional arguments may be mixed in any order; the first bad option stops
    // parsing, so "--help" after a bad option still gives the error.
    while (options.read()) {
        if (!options.isOption()) {
            positional << options.argument();
            continue;
        }
        const QString& name = options.name();
        if (name == QLatin1String("--help")) {
            return ShowHelp{};
        } else if (name == QLatin1String("--text")) {
            // "--text=x" is reported as an unknown option, with the whole argument quoted.
            if (options.hasValue())
                return UnknownOption(command, options.argument());
            text = true;
        } else if (name == QLatin1String("--pdf") || name == QLatin1String("--method")) {
            // One branch serves both options: into refers to whichever optional is being filled,
            // so the repeat and missing-value checks are shared.
            std::optional<QString>& into = name == QLatin1String("--pdf") ? pdf : method;
            if (into)
                return GivenTwice(name);
            // With no value left at the end of the list, into becomes empty again and the next
            // line reports it missing.
            into = options.value();
            if (!into || into->isEmpty())
                return MissingValue(name);
        } else {
            return UnknownOption(command, options.argument());
        }
    }
    // Checked only after the loop, so the order of --text and --pdf does not matter.
    if (text && pdf)
        return Bad(QStringLiteral("اختر واحداً من --text و--pdf."),
                   QStringLiteral("choose one of --text and --pdf."));
    if (positional.isEmpty())
        return Bad(QStringLiteral("اذكر نوع المعادلة: %1.").arg(KindWords()),
                   QStringLiteral("say which kind of equation: %1.").arg(KindWords()));
    // The first positional argument names the kind; all that follow are its numbers, kept as text
    // and read later by SolveTexts.
    const std::optional<EquationKind> kind = KindOfWord(positional.first());
    if (!kind)
        return UnknownKind(positional.first());
    SolveCommand solve;
    solve.kind = *kind;
    solve.numbers = positional.mid(1);
    // Only the count is checked here; whether each number can be read is left to the solver, which
    // reports Unreadable.
    const int wanted = NumberCount(*kind);
    if (solve.numbers.size() != wanted)
        return Bad(QStringLiteral("معادلات %1 تأخذ %2 من الأعداد، وذُكر %3.")
                       .arg(KindWord(*kind))
                       .arg(wanted)
                       .arg(solve.numbers.size()),
                   QStringLiteral("%1 takes %2 numbers; %3 given.")
                       .arg(KindWord(*kind))
                       .arg(wanted)
                       .arg(solve.numbers.size()));
    // The kind's default method applies unless --method was given; MethodOf then checks the name
    // against this kind only.
    solve.method = DefaultMethod(*kind);
    if (method) {
        auto found = MethodOf(*kind, *method);
        if (const BadUsage* bad = std::get_if<BadUsage>(&found))
            return *bad;
        solve.method = std::get<Method>(found);
    }
    // An empty pdf means no PDF was asked for; Solve prints the text only in that case.
    solve.pdf = pdf.value_or(QString());
    return solve;
}

// A whole number written as the boxes write numbers ("12", "١٢", "−3"),
// within [lowest, highest].
std::optional<long long> WholeNumber(const QString& text, long long lowest, long long highest)
{
    // Reads the text as the windows read a box, so Arabic-Indic digits and the Unicode minus are
    // accepted. Bounds are compared as Rationals, so a huge value is refused before any
    // conversion.
    const std::optional<numbers::Rational> value = numbers::TextToReal(text);
    if (!value || !value->isInteger() || *value < numbers::Rational(long(lowest)) ||
        *value > numbers::Rational(long(highest)))
        return std::nullopt;
    // Only a whole number within the bounds reaches here, so its decimal text fits a long long;
    // for example "١٢" gives 12.
    return std::stoll(value->toString());
}

QStringList Items(const QString& value)
{
    // Items are trimmed, so "linear, quadratic" works. Empty items such as "a,,b" stay in the list
    // and are checked like any other item.
    QStringList items = value.split(QLatin1Char(','));
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

BadUsage BadValue(const QString& option, const QString& value, const QString& arabicWants,
                  const QString& englishWants)
{
    return Bad(QStringLiteral("قيمة %1 «%2» غير مقبولة: %3.").arg(option, value, arabicWants),
               QStringLiteral("%1 \"%2\" is not accepted: %3.").arg(option, value, englishWants));
}

Command ParseWorksheet(const QStringList& arguments)
{
    const QString command = QStringLiteral("worksheet");
    // Example: "--kind linear=5,quadratic --count 3" gives linear 5 and quadratic 3; without
    // --count, quadratic would get 10.
    constexpr int kDefaultCount = 10;
    WorksheetCommand sheet;
    WorksheetSettings& settings = sheet.settings;
    // Cleared so that only kinds named by --answers count; if none are named, Whole alone is put
    // back after the loop.
    settings.answers.clear();
    // Both arrays are indexed by the EquationKind value, so they assume the four kinds number 0 to
    // 3. counts holds the per-kind "=COUNT" parts, kinds records which kinds were asked for.
    std::array<std::optional<int>, 4> counts;
    std::array<bool, 4> kinds{};
    std::optional<int> count;
    // Records the single-use options seen so far, to catch them when given twice.
    QSet<QString> given;
    // Method names wait until every --kind has been read, because --method may come before the
    // kinds it applies to.
    QStringList methodNames;
    Options options(arguments, 1);
    while (options.read()) {
        // worksheet takes no positional arguments, not even after "--".
        if (!options.isOption())
            return Bad(QStringLiteral("الأمر worksheet لا يأخذ «%1»؛ كل ما يأخذه خيارات.")
                           .arg(options.argument()),
                       QStringLiteral("worksheet takes options only, not \"%1\".")
                           .arg(options.argument()));
        const QString& name = options.name();
        if (name == QLatin1String("--help"))
            return ShowHelp{};
        static const QSet<QString> known = {QStringLiteral("--kind"),
                                            QStringLiteral("--count"),
                                            QStringLiteral("--answers"),
                                            QStringLiteral("--special"),
                                            QStringLiteral("--special-share"),
                                            QStringLiteral("--range"),
                                            QStringLiteral("--seed"),
                                            QStringLiteral("--method"),
                                            QStringLiteral("--key-style"),
                                            QStringLiteral("--questions"),
                                            QStringLiteral("--key")};
        if (!known.contains(name))
            return UnknownOption(command, options.argument());
        // Every known option except --help takes a value, and an empty one is refused for all of
        // them.
        const std::optional<QString> value = options.value();
        if (!value || value->isEmpty())
            return MissingValue(name);
        // --kind and --method may be given again; each of the others once.
        if (name != QLatin1String("--kind") && name != QLatin1String("--method")) {
            if (given.contains(name))
                return GivenTwice(name);
            given.insert(name);
        }
        // One --kind may list several kinds, and --kind may be repeated, but each kind may appear
        // only once in all of them.
        if (name == QLatin1String("--kind")) {
            for (const QString& item : Items(*value)) {
                const qsizetype equals = item.indexOf(QLatin1Char('='));
                // With no "=" the item is the word as it stands; otherwise the word before "=" is
                // trimmed, so "linear = 5" is accepted.
                const QString word = equals < 0 ? item : item.left(equals).trimmed();
                const std::optional<EquationKind> kind = KindOfWord(word);
                if (!kind)
                    return UnknownKind(word);
                const auto index = std::size_t(*kind);
                if (kinds[index])
                    return GivenTwice(QStringLiteral("--kind %1").arg(word));
                kinds[index] = true;
                if (equals >= 0) {
                    const QString n = item.mid(equals + 1).trimmed();
                    // An "=COUNT" must be a whole number from 1 to kMaxExercises; the item is
                    // quoted in the error.
                    const auto c = WholeNumber(n, 1, kMaxExercises);
                    if (!c)
                        return BadValue(name, item,
                                        QStringLiteral("العدد من 1 إلى %1").arg(kMaxExercises),
                                        QStringLiteral("a count is 1 to %1").arg(kMaxExercises));
                    counts[index] = int(*c);
                }
            }
        } else if (name == QLatin1String("--count")) {
            const auto c = WholeNumber(*value, 1, kMaxExercises);
            if (!c)
                return BadValue(name, *value,
                                QStringLiteral("العدد من 1 إلى %1").arg(kMaxExercises),
                                QStringLiteral("a count is 1 to %1").arg(kMaxExercises));
            count = int(*c);
        } else if (name == QLatin1String("--answers")) {
            // Answer kinds form a set, so naming one twice inside the list is harmless.
            for (const QString& item : Items(*value)) {
                const std::optional<AnswerKind> answer = AnswerOfWord(item);
                if (!answer)
                    return BadValue(name, item,
                                    QStringLiteral("whole أو fraction أو decimal أو surd"),
                                    QStringLiteral("one of whole, fraction, decimal, surd"));
                settings.answers.insert(*answer);
            }
        } else if (name == QLatin1String("--special")) {
            for (const QString& item : Items(*value)) {
                // "none" only adds nothing: "none,no-solution" still includes no-solution.
                if (item == QLatin1String("none"))
                    continue;
                const std::optional<Special> special = SpecialOfWord(item);
                if (!special)
                    return BadValue(
                        name, item,
                        QStringLiteral("none أو no-solution أو infinitely-many أو repeated-root أو "
                                       "no-real-root"),
                        QStringLiteral("none or one of no-solution, infinitely-many, "
                                       "repeated-root, no-real-root"));
                settings.specials.insert(*special);
            }
        } else if (name == QLatin1String("--special-share")) {
            QString percent = *value;
            // A trailing ASCII "%" or Arabic percent sign is dropped, so "30%" and "30٪" both read
            // as 30. The error quotes the value as written.
            if (percent.endsWith(QLatin1Char('%')) || percent.endsWith(QChar(0x066A)))
                percent.chop(1);
            const auto share = WholeNumber(percent, 1, kMaxSpecialShare);
            if (!share)
                return BadValue(name, *value,
                                QStringLiteral("نسبة مئوية من 1 إلى %1").arg(kMaxSpecialShare),
                                QStringLiteral("a percentage from 1 to %1").arg(kMaxSpecialShare));
            settings.specialShare = int(*share);
        } else if (name == QLatin1String("--range")) {
            // Splits at the first "..". dots > 0 requires a lower bound before it, so "..10"
            // fails, while "-10..10" gives −10 and 10.
            const qsizetype dots = value->indexOf(QLatin1String(".."));
            const auto lowest =
                dots > 0 ? WholeNumber(value->left(dots), -kCoefficientLimit, kCoefficientLimit)
                         : std::nullopt;
            const auto highest =
                dots > 0 ? WholeNumber(value->mid(dots + 2), -kCoefficientLimit, kCoefficientLimit)
                         : std::nullopt;
            // Both ends must read and the range must be strictly increasing: "5..5" and "7..3" are
            // refused.
            if (!lowest || !highest || *lowest >= *highest)
                return BadValue(
                    name, *value,
                    QStringLiteral("عددان صحيحان «أصغر..أكبر» ضمن −%1..%1، مثل "
                                   "‎-10..10")
                        .arg(kCoefficientLimit),
                    QStringLiteral("two whole numbers LOW..HIGH within -%1..%1, such as -10..10")
                        .arg(kCoefficientLimit));
            settings.lowest = int(*lowest);
            settings.highest = int(*highest);
        } else if (name == QLatin1String("--seed")) {
            // The sheet number must be 1 to kMaxSheetNumber. numberGiven tells the caller not to
            // pick a fresh one.
            const auto number = WholeNumber(*value, 1, kMaxSheetNumber);
            if (!number)
                return BadValue(name, *value,
                                QStringLiteral("رقم الورقة من 1 إلى %1").arg(kMaxSheetNumber),
                                QStringLiteral("a sheet number from 1 to %1").arg(kMaxSheetNumber));
            settings.number = std::uint32_t(*number);
            sheet.numberGiven = true;
        } else if (name == QLatin1String("--method")) {
            methodNames << *value;
        } else if (name == QLatin1String("--key-style")) {
            // Only the two words are accepted, in any case order of options; "worked" selects the
            // full worked key.
            if (*value != QLatin1String("answers") && *value != QLatin1String("worked"))
                return BadValue(name, *value, QStringLiteral("answers أو worked"),
                                QStringLiteral("answers or worked"));
            sheet.workedKey = *value == QLatin1String("worked");
        } else if (name == QLatin1String("--questions")) {
            // The last branch can only be --key, since unknown names were refused above.
            sheet.questions = *value;
        } else {
            sheet.key = *value;
        }
    }
    // For each kind asked for, the count is its own "=COUNT", else --count, else kDefaultCount.
    // Kinds not asked for keep whatever count settings already holds.
    bool anyKind = false;
    for (EquationKind kind : kEquationKinds) {
        const auto index = std::size_t(kind);
        anyKind = anyKind || kinds[index];
        if (kinds[index])
            settings.count[index] = counts[index].value_or(count.value_or(kDefaultCount));
    }
    if (!anyKind)
        return Bad(QStringLiteral("اذكر أنواع المعادلات بالخيار --kind: %1.").arg(KindWords()),
                   QStringLiteral("say which kinds of equation with --kind: %1.").arg(KindWords()));
    // Whole is the default answer kind when --answers named none.
    if (settings.answers.empty())
        settings.answers.insert(AnswerKind::Whole);
    // Each name sets the method of every kind asked for that has a method
    // by that name ("cramer" both systems'); a name that none has is wrong.
    for (const QString& methodName : methodNames) {
        // A name is matched against every chosen kind. Example: "cramer" sets the method of both
        // system kinds when both are chosen, and only of the one chosen otherwise.
        bool used = false;
        for (EquationKind kind : kEquationKinds) {
            // Kinds not chosen, and kinds with no method of that name, are skipped; MethodOf then
            // refuses an unavailable method.
            if (!kinds[std::size_t(kind)] || !FindMethod(kind, methodName))
                continue;
            auto found = MethodOf(kind, methodName);
            if (const BadUsage* bad = std::get_if<BadUsage>(&found))
                return *bad;
            // Two names that both resolve for the same kind count as giving that kind's method
            // twice.
            if (sheet.methods.count(kind))
                return GivenTwice(QStringLiteral("--method (%1)").arg(KindWord(kind)));
            sheet.methods[kind] = std::get<Method>(found);
            used = true;
        }
        if (!used)
            return Bad(
                QStringLiteral("لا توجد طريقة «%1» لأي من الأنواع المختارة.").arg(methodName),
                QStringLiteral("none of the chosen kinds has a method \"%1\".").arg(methodName));
    }
    // Both output files are required, and they must differ as written.
    if (sheet.questions.isEmpty() || sheet.key.isEmpty())
        return Bad(QStringLiteral("اذكر ملفي الورقتين: --questions ملف و--key ملف."),
                   QStringLiteral("name both files: --questions FILE and --key FILE."));
    if (sheet.questions == sheet.key)
        return Bad(QStringLiteral("ورقة التمارين وورقة الحل في ملفين مختلفين."),
                   QStringLiteral("the questions and the key go to two different files."));
    // CheckSettings judges the combination last, after every option has been read on its own.
    if (const std::optional<WorksheetProblem> problem = CheckSettings(settings))
        return Bad(problem->arabic, problem->english);
    return sheet;
}

QString MethodLines(bool arabic)
{
    // Builds one indented line per kind that has named methods, ending in a newline, for the %1
    // slot of HelpText.
    QString lines;
    for (EquationKind kind : kEquationKinds) {
        const std::vector<MethodName> methods = MethodsOf(kind);
        if (methods.empty())
            continue;
        QStringList names;
        for (const MethodName& m : methods) {
            QString name = QStringLiteral("%1 «%2»").arg(QLatin1String(m.english), m.arabic);
            // Methods that are not yet available are still listed, marked as later in the language
            // of the text.
            if (!m.available)
                name += arabic ? QStringLiteral(" (لاحقاً)") : QStringLiteral(" (later)");
            names << name;
        }
        lines += QStringLiteral("      %1: %2\n")
                     .arg(KindWord(kind),
                          names.join(arabic ? QStringLiteral("، ") : QStringLiteral(", ")));
    }
    return lines;
}

} // namespace

QStringList Arguments(int argc, char* argv[])
{
    // Starts at 1 to leave out the program's own name, so the list holds only the user's arguments
    // and decodes them in the local 8-bit encoding.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

Command ParseCommandLine(const QStringList& arguments)
{
    // With no arguments the windows start.
    if (arguments.isEmpty())
        return StartWindows{};
    const QString& first = arguments.first();
    // --help and --version are taken only as the first argument and refuse anything after them.
    if (first == QLatin1String("--help") || first == QLatin1String("-h"))
        return arguments.size() == 1
                   ? Command(ShowHelp{})
                   : Command(Bad(QStringLiteral("لا يأخذ --help شيئاً بعده."),
                                 QStringLiteral("--help takes nothing after it.")));
    if (first == QLatin1String("--version"))
        return arguments.size() == 1
                   ? Command(ShowVersion{})
                   : Command(Bad(QStringLiteral("لا يأخذ --version شيئاً بعده."),
                                 QStringLiteral("--version takes nothing after it.")));
    // The command word must come first; "solve" and "worksheet" elsewhere in the list fall through
    // to the Qt-option check below and are rejected.
    if (first == QLatin1String("solve"))
        return ParseSolve(arguments);
    if (first == QLatin1String("worksheet"))
        return ParseWorksheet(arguments);
    // The windows with Qt's options, every one of them known.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // Every argument must be a Qt option or a value that one takes. Example: "-style fusion"
        // reads "-style", takes "fusion" as its value, and starts the windows.
        bool takesValue = false;
        if (!IsQtOption(arguments[i], &takesValue))
            return Bad(QStringLiteral("«%1» ليس أمراً ولا خياراً يعرفه البرنامج.").arg(arguments[i]),
                       QStringLiteral("\"%1\" is neither a command nor an option of the program.")
                           .arg(arguments[i]));
        // The value is skipped by the increment. When the option is the last argument,
        // arguments.last() is that option, which the message names.
        if (takesValue && ++i == arguments.size())
            return MissingValue(arguments.last());
    }
    // Qt's options are accepted here but not applied; QApplication reads them from the arguments
    // it is given.
    return StartWindows{};
}

QString HelpText()
{
    // The Arabic text comes first, then the English one. Each fills %1 with its method lines and
    // %2 to %6 with the limits the parsers check, so help and checks cannot disagree.
    return QStringLiteral(
               "تلمراز: حل المعادلات المدرسية، وأوراق تمارين بحلولها.\n"
               "\n"
               "الاستعمال:\n"
               "  talmraz\n"
               "  talmraz solve النوع الأعداد… [--method الطريقة] [--text | --pdf ملف]\n"
               "  talmraz worksheet --kind النوع[=العدد][,…] [خيارات] --questions ملف --key ملف\n"
               "  talmraz --help | --version\n"
               "\n"
               "بلا وسائط يفتح البرنامج قائمته الرئيسية، نسخةً واحدة لكل مستخدم. أما الأمران "
               "solve وworksheet فلا يحتاجان إلى شاشة، ويعملان بجانب نسخة مفتوحة من البرنامج.\n"
               "\n"
               "talmraz solve\n"
               "  يحل معادلة واحدة كما تحلها نافذتها، ويطبع خطوات الحل نصاً هو ما ينسخه زر «نسخ»، "
               "أو يحفظها ملف PDF. تُكتب الأعداد بترتيبها في المعادلة، ويُقرأ كل منها كما تقرأ "
               "النافذة خانتها (بالأرقام 123 أو ١٢٣، والفاصلة . أو ٫):\n"
               "    linear     a b                        a س + b = 0\n"
               "    system2    a1 b1 c1 a2 b2 c2          a س + b ص = c، معادلتان\n"
               "    quadratic  a b c                      a س² + b س + c = 0\n"
               "    system3    a1 b1 c1 d1 … a3 b3 c3 d3  a س + b ص + c ع = d، ثلاث معادلات؛ "
               "وما لا يبدأ بعدد يُقرأ صفراً كما في نافذتها\n"
               "  --method الطريقة   طريقة الحل، باسمها المختصر أو العربي:\n"
               "%1"
               "  --text             يطبع خطوات الحل (إذا لم يُذكر --pdf)\n"
               "  --pdf ملف          يحفظ خطوات الحل ملف PDF\n"
               "  حالة الخروج: 0 إذا حُلّت؛ 1 إذا لم يكن لها حل وحيد (لا حل، أو عدد لا نهائي من "
               "الحلول، أو لا جذور حقيقية، أو صفر في خانة لا تقبله)؛ 2 إذا كان فيها عدد غير مقروء، "
               "أو كان الأمر خاطئاً، أو تعذّر حفظ الملف. ومع 1 و2 تُكتب رسالة النافذة في مجرى "
               "الأخطاء.\n"
               "\n"
               "talmraz worksheet\n"
               "  ينشئ ورقة تمارين وورقة حلها، ملفي PDF. رقم الورقة نفسه مع الإعدادات نفسها يعطي "
               "الورقة نفسها على أي جهاز. كل تمرين يُحل بدقة قبل طباعته، ولا يتكرر تمرين في "
               "الورقة.\n"
               "  --kind النوع[=العدد][,…]    أنواع المعادلات (linear, system2, quadratic, "
               "system3)، ولكل نوع عدد تمارينه من 1 إلى %2\n"
               "  --count العدد               عدد تمارين كل نوع لم يُذكر عدده (10 إن لم يُذكر)\n"
               "  --answers نوع[,…]           الإجابات: whole أعداد صحيحة، fraction كسور بسيطة "
               "مقاماتها حتى %3، decimal كسور عشرية بمنزلة واحدة، surd جذور غير نسبية (لمعادلات "
               "الدرجة الثانية)؛ whole إن لم يُذكر\n"
               "  --special حالة[,…]          حالات خاصة تدخل الورقة: no-solution لا يوجد حل، "
               "infinitely-many عدد لا نهائي من الحلول، repeated-root جذر مكرر، no-real-root لا "
               "توجد جذور حقيقية؛ none لا شيء (إن لم يُذكر)\n"
               "  --special-share النسبة      نسبتها المئوية من تمارين كل نوع تقع فيه، من 1 إلى "
               "%4 (25 إن لم تُذكر)، ولا تكون التمارين كلها\n"
               "  --range أصغر..أكبر          مدى المعاملات، أعداداً صحيحة ضمن −%5..%5 "
               "(‎-10..10 إن لم يُذكر)\n"
               "  --seed الرقم                رقم الورقة، من 1 إلى %6؛ إن لم يُذكر اختير رقم "
               "جديد، وطُبع على الورقة وفي المخرجات\n"
               "  --method الطريقة            طريقة الحل في ورقة الحل، لكل نوع مختار له طريقة "
               "بهذا الاسم (يتكرر)\n"
               "  --key-style answers|worked  ورقة الحل: الإجابات وحدها (إن لم يُذكر) أو خطوات "
               "الحل كاملة\n"
               "  --questions ملف --key ملف   ملف ورقة التمارين وملف ورقة الحل\n"
               "  حالة الخروج: 0 إذا حُفظت الورقتان؛ 2 إذا كان الأمر خاطئاً، أو لم تتسع الإعدادات "
               "للتمارين المطلوبة (ويُذكر السبب)، أو تعذّر حفظ ملف.\n"
               "\n")
               .arg(MethodLines(true))
               .arg(kMaxExercises)
               .arg(kMaxDenominator)
               .arg(kMaxSpecialShare)
               .arg(kCoefficientLimit)
               .arg(kMaxSheetNumber) +
           QStringLiteral(
               "Talmraz: school equations solved, and worksheets with answer keys.\n"
               "\n"
               "Usage:\n"
               "  talmraz\n"
               "  talmraz solve KIND NUMBER... [--method NAME] [--text | --pdf FILE]\n"
               "  talmraz worksheet --kind KIND[=COUNT][,...] [OPTIONS] --questions FILE --key "
               "FILE\n"
               "  talmraz --help | --version\n"
               "\n"
               "Without arguments the program opens its main menu, one copy per user. The "
               "commands solve and worksheet need no display and run beside an open copy.\n"
               "\n"
               "talmraz solve\n"
               "  Solves one equation as its window does and prints the worked solution as the "
               "text its button \"نسخ\" copies, or saves it as a PDF. The numbers come in the "
               "order the equation writes them, each read as the window reads its box (digits "
               "123 or ١٢٣, a point . or ٫):\n"
               "    linear     a b                        a x + b = 0\n"
               "    system2    a1 b1 c1 a2 b2 c2          a x + b y = c, two equations\n"
               "    quadratic  a b c                      a x² + b x + c = 0\n"
               "    system3    a1 b1 c1 d1 ... a3 b3 c3 d3  a x + b y + c z = d, three "
               "equations; an argument that does not begin with a number reads as 0, as in "
               "its window\n"
               "  --method NAME      the method, by its short or its Arabic name:\n"
               "%1"
               "  --text             print the worked solution (without --pdf)\n"
               "  --pdf FILE         save the worked solution as a PDF\n"
               "  Exit status: 0 when solved; 1 when there is no single answer (no solution, "
               "infinitely many, no real root, or 0 where the window refuses it); 2 when a number "
               "cannot be read, the command is wrong, or the file cannot be saved. With 1 and 2 "
               "the window's message goes to standard error.\n"
               "\n"
               "talmraz worksheet\n"
               "  Makes a sheet of exercises and its answer key, two PDFs. The same sheet number "
               "and settings give the same sheet on any machine. Every exercise is solved exactly "
               "before it is printed, and none repeats on a sheet.\n"
               "  --kind KIND[=COUNT][,...]   the kinds of equation (linear, system2, quadratic, "
               "system3), each with 1 to %2 exercises\n"
               "  --count COUNT               the count of each kind given without one "
               "(default 10)\n"
               "  --answers KIND[,...]        the answers: whole numbers, fraction (denominators "
               "up to %3), decimal (one place), surd (irrational roots, quadratics only); "
               "default whole\n"
               "  --special CASE[,...]        special cases to include: no-solution, "
               "infinitely-many, repeated-root, no-real-root; default none\n"
               "  --special-share PERCENT     their share of the exercises of each kind they "
               "occur in, 1 to %4 (default 25), never all\n"
               "  --range LOW..HIGH           the coefficients, whole numbers within -%5..%5 "
               "(default -10..10)\n"
               "  --seed NUMBER               the sheet's number, 1 to %6; without it a new one "
               "is chosen, printed on the sheet and on standard output\n"
               "  --method NAME               the key's method, for each chosen kind with a "
               "method of that name (may be repeated)\n"
               "  --key-style answers|worked  the key: answers only (default) or full worked "
               "solutions\n"
               "  --questions FILE --key FILE the questions' file and the key's file\n"
               "  Exit status: 0 when both files are saved; 2 when the command is wrong, the "
               "settings do not allow the exercises asked for (the reason is said), or a file "
               "cannot be saved.\n")
               .arg(MethodLines(false))
               .arg(kMaxExercises)
               .arg(kMaxDenominator)
               .arg(kMaxSpecialShare)
               .arg(kCoefficientLimit)
               .arg(kMaxSheetNumber);
}

QByteArray ErrorLine(const QString& message)
{
    // Every error line starts with the program's name and is encoded as UTF-8, so Arabic messages
    // survive on standard error.
    return (QStringLiteral("talmraz: ") + message + QLatin1Char('\n')).toUtf8();
}

QByteArray BadUsageText(const BadUsage& usage)
{
    // Both languages, then a line naming --help for the full usage.
    return ErrorLine(usage.arabic) + ErrorLine(usage.english) +
           QByteArrayLiteral("talmraz --help\n");
}

SolveOutput Solve(const SolveCommand& command)
{
    SolveOutput output;
    // SolveTexts does the reading and solving; this function only maps the result to streams and
    // an exit status.
    output.solved = SolveTexts(command.kind, command.numbers, command.method);
    // Unreadable numbers count as a refused command, the same status as a usage error in the help
    // text.
    switch (output.solved.status) {
    case TextSolve::Status::Solved:
        output.status = kSolved;
        break;
    case TextSolve::Status::NoSingleAnswer:
        output.status = kNoSingleAnswer;
        break;
    case TextSolve::Status::Unreadable:
        output.status = kRefused;
        break;
    }
    // Text goes to standard output only when the solve was not refused and no PDF was asked for; a
    // solve with no single answer still prints its working.
    if (output.status != kRefused && command.pdf.isEmpty()) {
        output.out = working::PlainText(output.solved.working).toUtf8();
        // Guarantees that output ends in a newline.
        if (!output.out.endsWith('\n'))
            output.out += '\n';
    }
    // Any result other than solved writes the solver's message to standard error, even when
    // working was printed too.
    if (output.status != kSolved)
        output.err = ErrorLine(output.solved.message);
    return output;
}

} // namespace shell
