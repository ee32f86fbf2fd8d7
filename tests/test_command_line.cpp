// The command line's reading, without any window: which command a list of
// arguments is, with what in it, and why a wrong one is wrong; the help and
// the manual page naming every option; and what `solve` prints for texts a
// box could not hold. The program itself, its exit statuses and its texts
// beside the windows' are tested with the windows (test_solve_command).
#include "shell/command_line.h"

#include <QFile>
#include <QTest>

using namespace shell;
using namespace solvers;

namespace
{

// Writes a method as "english/kindword", taking the first kind in kEquationKinds whose method list
// holds m. "one" stands for a method that no kind lists, as in the linear rows.
QString Methods(Method m)
{
    for (EquationKind kind : kEquationKinds) {
        for (const MethodName& name : MethodsOf(kind)) {
            if (name.method == m)
                return QLatin1String(name.english) + QLatin1Char('/') + KindWord(kind);
        }
    }
    return QStringLiteral("one");
}

// The command, written out so that a table row can say what it must be.
QString Described(const Command& command)
{
    if (std::holds_alternative<StartWindows>(command))
        return QStringLiteral("windows");
    if (std::holds_alternative<ShowHelp>(command))
        return QStringLiteral("help");
    if (std::holds_alternative<ShowVersion>(command))
        return QStringLiteral("version");
    if (const auto* bad = std::get_if<BadUsage>(&command))
        return QStringLiteral("bad: ") + bad->english;
    // Numbers are joined with '|' exactly as typed, so an empty number shows as "||" and no
    // conversion is tested here.
    if (const auto* solve = std::get_if<SolveCommand>(&command))
        return QStringLiteral("solve %1 [%2] %3 %4")
            .arg(KindWord(solve->kind), solve->numbers.join(QLatin1Char('|')),
                 Methods(solve->method),
                 solve->pdf.isEmpty() ? QStringLiteral("text")
                                      : QStringLiteral("pdf ") + solve->pdf);
    // Every other alternative has been returned above, so this must be a WorksheetCommand.
    // std::get throws std::bad_variant_access if the variant holds anything else.
    const auto& sheet = std::get<WorksheetCommand>(command);
    const WorksheetSettings& s = sheet.settings;
    QStringList answers;
    for (AnswerKind a : s.answers)
        answers << AnswerWord(a);
    QStringList specials;
    for (Special sp : s.specials)
        specials << SpecialWord(sp);
    QStringList methods;
    for (const auto& [kind, method] : sheet.methods)
        methods << Methods(method);
    // The four counts are in the order the rows show: linear, system2, quadratic, system3. For
    // example, "--kind linear,quadratic=5 --count 8" gives 8,0,5,0. The seed shows as "#new" when
    // none was given.
    return QStringLiteral("worksheet %1,%2,%3,%4 [%5] [%6] %7% %8..%9 #%10 [%11] %12 %13 %14")
        .arg(s.count[0])
        .arg(s.count[1])
        .arg(s.count[2])
        .arg(s.count[3])
        .arg(answers.join(QLatin1Char(',')), specials.join(QLatin1Char(',')))
        .arg(s.specialShare)
        .arg(s.lowest)
        .arg(s.highest)
        .arg(sheet.numberGiven ? QString::number(s.number) : QStringLiteral("new"))
        .arg(methods.join(QLatin1Char(',')),
             sheet.workedKey ? QStringLiteral("worked") : QStringLiteral("answers"),
             sheet.questions, sheet.key);
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // The command column is a prefix of Described. For a bad command, it is "bad: " and the start
    // of the English reason.
    void readsTheArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("command"); // a bad one: the start of its reason

        const QString ws = QStringLiteral("worksheet");
        // Both output files, appended to each worksheet row that is not about the file options
        // themselves.
        const QStringList files = {"--questions", "q.pdf", "--key", "k.pdf"};
        // clang-format off
        QTest::newRow("nothing: the windows") << QStringList{} << "windows";
        // Qt's own options, with their values, are left to Qt and still mean the windows. The next
        // row shows that a value-taking one without its value is bad usage.
        QTest::newRow("Qt's options: the windows")
            << QStringList{"-platform", "offscreen", "--style", "Fusion", "-reverse"} << "windows";
        QTest::newRow("a Qt option without its value") << QStringList{"-style"}
            << "bad: the option -style needs a value";
        QTest::newRow("an unknown option") << QStringList{"-x"}
            << "bad: \"-x\" is neither a command nor an option";
        QTest::newRow("an unknown command") << QStringList{"solv", "linear", "1", "2"}
            << "bad: \"solv\" is neither a command nor an option";
        QTest::newRow("Qt's options, then a word") << QStringList{"-reverse", "linear"}
            << "bad: \"linear\" is neither";
        QTest::newRow("--help") << QStringList{"--help"} << "help";
        QTest::newRow("-h") << QStringList{"-h"} << "help";
        QTest::newRow("--help with more") << QStringList{"--help", "solve"}
            << "bad: --help takes nothing after it";
        QTest::newRow("--version") << QStringList{"--version"} << "version";

        QTest::newRow("linear") << QStringList{"solve", "linear", "2", "-4"}
            << "solve linear [2|-4] one text";
        QTest::newRow("two variables") << QStringList{"solve", "system2", "1", "2", "3", "4", "5", "6"}
            << "solve system2 [1|2|3|4|5|6] cramer/system2 text";
        QTest::newRow("quadratic to a PDF") << QStringList{"solve", "quadratic", "1", "-3", "2", "--pdf", "r.pdf"}
            << "solve quadratic [1|-3|2] formula/quadratic pdf r.pdf";
        // Options may come before the kind. "--text=" with an equals sign is not the --text
        // option.
        QTest::newRow("options first, --pdf=FILE") << QStringList{"solve", "--pdf=r.pdf", "--text=", "quadratic"}
            << "bad: solve has no option \"--text=\"";
        // A --pdf=FILE argument between the numbers is taken out of the number list, and the space
        // in its file name is kept.
        QTest::newRow("--pdf=FILE among the numbers") << QStringList{"solve", "quadratic", "1", "--pdf=a b.pdf", "-3", "2"}
            << "solve quadratic [1|-3|2] formula/quadratic pdf a b.pdf";
        // Numbers are kept as typed texts at this stage. Empty, "x" and "12e" all pass, and only
        // solving reads them.
        QTest::newRow("three variables, any texts") << QStringList{"solve", "system3", "1", "", "x", "4", "−5", "6", "7", "8", "9", "10", "11", "12e"}
            << "solve system3 [1||x|4|−5|6|7|8|9|10|11|12e] elimination/system3 text";
        QTest::newRow("Arabic-Indic digits, kept as typed") << QStringList{"solve", "linear", "٢٫٥", "−٤"}
            << "solve linear [٢٫٥|−٤] one text";
        // After "--", every argument is a number even if it looks like an option.
        QTest::newRow("after --, options are numbers") << QStringList{"solve", "linear", "--", "--5", "--text"}
            << "solve linear [--5|--text] one text";
        // --help anywhere among the numbers wins over the solve command.
        QTest::newRow("--help among the numbers") << QStringList{"solve", "linear", "1", "--help"} << "help";
        QTest::newRow("--text") << QStringList{"solve", "--text", "linear", "1", "2"}
            << "solve linear [1|2] one text";
        QTest::newRow("too few numbers") << QStringList{"solve", "linear", "2"}
            << "bad: linear takes 2 numbers; 1 given";
        QTest::newRow("too many numbers") << QStringList{"solve", "quadratic", "1", "2", "3", "4"}
            << "bad: quadratic takes 3 numbers; 4 given";
        QTest::newRow("no kind") << QStringList{"solve"} << "bad: say which kind of equation";
        QTest::newRow("no such kind") << QStringList{"solve", "cubic", "1", "2", "3", "4"}
            << "bad: \"cubic\" is no kind of equation";
        // The kind must be the first word after solve, so "2" is rejected as a kind.
        QTest::newRow("the kind after the numbers") << QStringList{"solve", "2", "-4", "linear"}
            << "bad: \"2\" is no kind";
        QTest::newRow("--text and --pdf") << QStringList{"solve", "linear", "1", "2", "--text", "--pdf", "x.pdf"}
            << "bad: choose one of --text and --pdf";
        QTest::newRow("--pdf without a file") << QStringList{"solve", "linear", "1", "2", "--pdf"}
            << "bad: the option --pdf needs a value";
        QTest::newRow("--pdf= without a file") << QStringList{"solve", "linear", "1", "2", "--pdf="}
            << "bad: the option --pdf needs a value";
        QTest::newRow("--pdf twice") << QStringList{"solve", "linear", "1", "2", "--pdf", "a", "--pdf", "b"}
            << "bad: the option --pdf is given twice";
        QTest::newRow("an unknown option") << QStringList{"solve", "linear", "1", "2", "--pfd", "a"}
            << "bad: solve has no option \"--pfd\"";
        QTest::newRow("a method by its short name") << QStringList{"solve", "system2", "1", "2", "3", "4", "5", "6", "--method", "cramer"}
            << "solve system2 [1|2|3|4|5|6] cramer/system2 text";
        QTest::newRow("a method by its Arabic name") << QStringList{"solve", "system2", "1", "2", "3", "4", "5", "6", "--method=المحددات (كرامر)"}
            << "solve system2 [1|2|3|4|5|6] cramer/system2 text";
        // Method names are matched without regard to letter case.
        QTest::newRow("a method in capitals") << QStringList{"solve", "quadratic", "1", "2", "3", "--method", "FORMULA"}
            << "solve quadratic [1|2|3] formula/quadratic text";
        QTest::newRow("elimination of three variables") << QStringList{"solve", "system3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "--method", "الحذف (جاوس)"}
            << "solve system3 [1|2|3|4|5|6|7|8|9|10|11|12] elimination/system3 text";
        QTest::newRow("factoring by its short name") << QStringList{"solve", "quadratic", "1", "2", "3", "--method", "factoring"}
            << "solve quadratic [1|2|3] factoring/quadratic text";
        QTest::newRow("completing the square by its Arabic name") << QStringList{"solve", "quadratic", "1", "2", "3", "--method", "إكمال المربع"}
            << "solve quadratic [1|2|3] square/quadratic text";
        // The reason lists every method of the kind, with its short and Arabic names.
        QTest::newRow("another kind's method") << QStringList{"solve", "system2", "1", "2", "3", "4", "5", "6", "--method", "formula"}
            << "bad: system2 equations have no method \"formula\"; their methods: cramer (المحددات (كرامر)), elimination (الحذف), substitution (التعويض).";
        // With both systems chosen, one short name selects the method of each.
        QTest::newRow("one short name for both systems")
            << QStringList{ws, "--kind", "system2,system3", "--method", "elimination"} + files
            << "worksheet 0,10,0,10 [whole] [] 25% -10..10 #new [elimination/system2,elimination/system3] answers q.pdf k.pdf";
        QTest::newRow("a method for a linear equation") << QStringList{"solve", "linear", "1", "2", "--method", "cramer"}
            << "bad: linear equations are solved in one way";
        QTest::newRow("--method twice") << QStringList{"solve", "quadratic", "1", "2", "3", "--method", "formula", "--method", "formula"}
            << "bad: the option --method is given twice";

        // --count sets the kinds without an "=N" of their own, --seed is read from Arabic-Indic
        // digits as 42, and --method applies only to the chosen kind that has it (quadratic).
        QTest::newRow("a worksheet with every option")
            << QStringList{ws, "--kind", "linear,quadratic=5", "--count", "8", "--answers", "whole, fraction",
                           "--special", "repeated-root", "--special-share", "30%", "--range", "-5..12",
                           "--seed", "٤٢", "--method", "formula", "--key-style", "worked"} + files
            << "worksheet 8,0,5,0 [whole,fraction] [repeated-root] 30% -5..12 #42 [formula/quadratic] worked q.pdf k.pdf";
        // The defaults: 10 exercises per kind, whole answers, no specials, a 25% share, range
        // −10..10, a new seed, and an answers-only key.
        QTest::newRow("a worksheet's defaults")
            << QStringList{ws, "--kind=system3", "--questions=a.pdf", "--key=b.pdf"}
            << "worksheet 0,0,0,10 [whole] [] 25% -10..10 #new [] answers a.pdf b.pdf";
        // --kind may be repeated and its kinds add up. "none" in --special adds nothing next to
        // no-solution.
        QTest::newRow("kinds given twice, --kind again")
            << QStringList{ws, "--kind", "system2", "--kind", "system3=3", "--special", "none,no-solution"} + files
            << "worksheet 0,10,0,3 [whole] [no-solution] 25% -10..10 #new [] answers q.pdf k.pdf";
        // This Arabic name belongs only to the three-variable elimination (system2's elimination
        // is "الحذف" in the reason above). So only system3 gets a method, even though --method
        // comes before --kind system3.
        QTest::newRow("one method for both systems")
            << QStringList{ws, "--kind", "system2", "--method", "الحذف (جاوس)", "--kind", "system3"} + files
            << "worksheet 0,10,0,10 [whole] [] 25% -10..10 #new [elimination/system3] answers q.pdf k.pdf";
        QTest::newRow("a method no chosen kind has")
            << QStringList{ws, "--kind", "linear", "--method", "formula"} + files
            << "bad: none of the chosen kinds has a method \"formula\"";
        QTest::newRow("a method of both systems")
            << QStringList{ws, "--kind", "system2,system3", "--method", "cramer"} + files
            << "worksheet 0,10,0,10 [whole] [] 25% -10..10 #new [cramer/system2,cramer/system3] answers q.pdf k.pdf";
        QTest::newRow("no kind") << QStringList{ws} + files << "bad: say which kinds of equation with --kind";
        QTest::newRow("a kind twice") << QStringList{ws, "--kind", "linear,linear"} + files
            << "bad: the option --kind linear is given twice";
        QTest::newRow("no key") << QStringList{ws, "--kind", "linear", "--questions", "q.pdf"}
            << "bad: name both files";
        QTest::newRow("one file for both") << QStringList{ws, "--kind", "linear", "--questions", "q.pdf", "--key", "q.pdf"}
            << "bad: the questions and the key go to two different files";
        QTest::newRow("a word that is no option") << QStringList{ws, "linear"} + files
            << "bad: worksheet takes options only, not \"linear\"";
        // The count after "=" must be 1 to 40.
        QTest::newRow("41 exercises") << QStringList{ws, "--kind", "linear=41"} + files
            << "bad: --kind \"linear=41\" is not accepted: a count is 1 to 40.";
        QTest::newRow("--count 0") << QStringList{ws, "--kind", "linear", "--count", "0"} + files
            << "bad: --count \"0\" is not accepted";
        QTest::newRow("a fractional count") << QStringList{ws, "--kind", "linear", "--count", "2.5"} + files
            << "bad: --count \"2.5\" is not accepted";
        QTest::newRow("an unknown answer") << QStringList{ws, "--kind", "linear", "--answers", "whole,irrational"} + files
            << "bad: --answers \"irrational\" is not accepted";
        QTest::newRow("surds for linear equations") << QStringList{ws, "--kind", "linear", "--answers", "surd"} + files
            << "bad: none of the chosen answers fits linear exercises";
        QTest::newRow("a repeated root of two variables") << QStringList{ws, "--kind", "system2", "--special", "repeated-root"} + files
            << "bad: repeated-root occurs in none of the chosen kinds";
        QTest::newRow("a share of 95 %") << QStringList{ws, "--kind", "system2", "--special", "no-solution", "--special-share", "95"} + files
            << "bad: --special-share \"95\" is not accepted";
        QTest::newRow("a range the wrong way") << QStringList{ws, "--kind", "linear", "--range", "10..-10"} + files
            << "bad: --range \"10..-10\" is not accepted";
        QTest::newRow("a range beyond 999") << QStringList{ws, "--kind", "linear", "--range", "-1000..5"} + files
            << "bad: --range \"-1000..5\" is not accepted";
        QTest::newRow("a range without its dots") << QStringList{ws, "--kind", "linear", "--range", "-10"} + files
            << "bad: --range \"-10\" is not accepted";
        QTest::newRow("sheet number 0") << QStringList{ws, "--kind", "linear", "--seed", "0"} + files
            << "bad: --seed \"0\" is not accepted";
        QTest::newRow("an unknown key style") << QStringList{ws, "--kind", "linear", "--key-style", "full"} + files
            << "bad: --key-style \"full\" is not accepted";
        QTest::newRow("--seed twice") << QStringList{ws, "--kind", "linear", "--seed", "1", "--seed", "2"} + files
            << "bad: the option --seed is given twice";
        QTest::newRow("an unknown worksheet option") << QStringList{ws, "--kind", "linear", "--pdf", "x"} + files
            << "bad: worksheet has no option \"--pdf\"";
        // clang-format on
    }

    // Besides the prefix, a bad command must carry an Arabic reason. BadUsageText must start with
    // the program-name prefix and the Arabic reason, and end with the pointer to --help.
    void readsTheArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, command);
        const Command read = ParseCommandLine(arguments);
        const QString described = Described(read);
        QVERIFY2(described.startsWith(command), qPrintable(described));
        if (const auto* bad = std::get_if<BadUsage>(&read)) {
            QVERIFY(!bad->arabic.isEmpty());
            const QByteArray said = BadUsageText(*bad);
            QVERIFY(said.startsWith("talmraz: " + bad->arabic.toUtf8() + "\ntalmraz: "));
            QVERIFY(said.endsWith("talmraz --help\n"));
        }
    }

    // The help and the manual page name every option of both commands and
    // every method; the help in both languages.
    void helpAndManualNameEveryOption()
    {
        const QString help = HelpText();
        // MAN_PAGE is a path macro given at build time. The test fails if the page cannot be
        // opened.
        QFile manual(QStringLiteral(MAN_PAGE));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        const QString man = QString::fromUtf8(manual.readAll());
        for (const char* option :
             {"--method",     "--text",          "--pdf",           "--help",
              "--version",    "--kind",          "--count",         "--answers",
              "--special",    "--special-share", "--range",         "--seed",
              "--key-style",  "--questions",     "--key",           "solve",
              "worksheet",    "linear",          "system2",         "quadratic",
              "system3",      "whole",           "fraction",        "decimal",
              "surd",         "no-solution",     "infinitely-many", "repeated-root",
              "no-real-root", "answers|worked"}) {
            const QString name = QString::fromLatin1(option);
            // The help is written in two languages, so each name must appear at least twice.
            QVERIFY2(help.count(name) >= 2, option); // once in each language
            QString troff = name;
            // Troff writes a hyphen as "\-", so the manual is searched in that escaped form.
            troff.replace(QLatin1Char('-'), QLatin1String("\\-"));
            QVERIFY2(man.contains(troff), option);
        }
        for (EquationKind kind : kEquationKinds) {
            for (const MethodName& m : MethodsOf(kind)) {
                QVERIFY2(help.contains(m.arabic), qPrintable(m.arabic));
                QVERIFY2(man.contains(QLatin1String(m.english)), m.english);
            }
        }
        QVERIFY(help.contains(QStringLiteral("الاستعمال:")));
        QVERIFY(help.contains(QStringLiteral("Usage:")));
        // Arabic text in the manual is written as troff \[uXXXX] escapes, so the check looks for
        // the escaped form.
        QVERIFY(man.contains(QStringLiteral("\\[u0627]\\[u0644]\\[u0627]\\[u0633]"))); // Arabic
    }

    // A text that fills a box (a paste cut short) is never read, whatever
    // it says; one character less is the number it writes.
    void aTextThatFillsItsBoxIsNotRead_data()
    {
        // The kind is stored as an int because no metatype for EquationKind is declared here.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("numbers");
        // The first number is left blank and is filled in by the test itself.
        QTest::newRow("linear") << int(EquationKind::Linear) << QStringList{"", "1"};
        QTest::newRow("three variables")
            << int(EquationKind::System3)
            << QStringList{"", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"};
    }

    void aTextThatFillsItsBoxIsNotRead()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, numbers);
        const SolveCommand command{
            EquationKind(kind), numbers, DefaultMethod(EquationKind(kind)), {}};
        SolveCommand fits = command;
        // kBoxLength − 2 spaces and "2" make kBoxLength − 1 characters, one short of a full box,
        // and they read as 2.
        fits.numbers[0] = QString(kBoxLength - 2, QLatin1Char(' ')) + QLatin1Char('2');
        QCOMPARE(Solve(fits).status, int(kSolved));
        SolveCommand full = fits;
        // One more space makes exactly kBoxLength characters. The text is then refused, even
        // though it would still read as 2.
        full.numbers[0].prepend(QLatin1Char(' '));
        const SolveOutput refused = Solve(full);
        QCOMPARE(refused.status, int(kRefused));
        // A refused solve prints nothing on standard output. The only message is the Arabic line
        // on standard error.
        QCOMPARE(refused.out, QByteArray());
        QCOMPARE(refused.err, QByteArray("talmraz: يوجد قيمة أو أكثر غير رقمية\n"));
    }
};

// No application object is created, since parsing and solving run without any window.
QTEST_APPLESS_MAIN(TestCommandLine)

#include "test_command_line.moc"
