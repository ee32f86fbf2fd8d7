// A worksheet's two PDFs as a teacher gets them: made by `talmraz worksheet`
// without a display and read back with pdftotext. The questions carry the
// exercises asked for, numbered, each written as a teacher writes it; solved
// again here, exactly, from the coefficients the page prints, each has an
// answer of the kind chosen, and the key prints those answers under the same
// numbers. The same sheet number gives the same text, another number another
// sheet. The dialog "أوراق التمارين" refuses each setting out of its range
// with its reason, and asks once before replacing either file.
#include "numbers/exact.h"
#include "numbers/number_text.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "solvers/cramer.h"
#include "solvers/elimination.h"
#include "solvers/first_degree.h"
#include "solvers/quadratic.h"
#include "tests/support/gui_test.h"
#include "windows/notation_settings.h"
#include "windows/worksheet_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

using namespace platform;

// Runs the program's worksheet command without a display and reads both PDFs back from pdftotext's
// word boxes. ItemsOf groups words by page, row and "(n)" label column into numbered items.
// Equation turns an item's tokens back into coefficients, and Solve solves them exactly with the
// library's solvers. OfKind and Printed decide whether each answer has a kind asked for and
// appears in the key. Further tests cover the sheet number, failed writes, the two-column layout
// and the WorksheetDialog opened from the main window. HOME points at a temporary folder, where
// the dialog tests find and clear their saved files.
Q_DECLARE_METATYPE(working::Preset)
using numbers::Rational;
using numbers::Surd;

namespace
{

// Each external process gets up to sixty seconds.
constexpr int kWaitMs = 60000;
// The PDFs print the minus sign U+2212, not the ASCII hyphen; every token comparison uses this
// one.
const QString kMinus = QStringLiteral("−");

// status stays −1 when the program does not finish in time or does not exit normally, so every
// caller's status comparison fails.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Where no window can be shown: no display, no Wayland, no platform named.
Run Talmraz(const QStringList& arguments)
{
    // Removing these variables leaves the program no display to open, so the command must work
    // headless.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TALMRAZ_BINARY), arguments);
    Run run;
    // On timeout or a crash, the empty Run is returned and the output is not read.
    if (!program.waitForFinished(kWaitMs) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = program.exitCode();
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    return run;
}

QString PdfToText(const QStringList& arguments)
{
    QProcess pdftotext;
    // Returns whatever pdftotext wrote to standard output, which is empty if it could not run.
    pdftotext.start(QStringLiteral("pdftotext"), arguments);
    pdftotext.waitForFinished(kWaitMs);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A word as the reader finds it: its letters as written (presentation forms
// folded back), without direction marks.
QString Plain(const QString& text)
{
    // NFKC folds Arabic presentation forms back to base letters. It also turns a superscript ²
    // into a plain 2, which is why Equation reads a 2 right after an unknown as a square.
    QString plain = text.normalized(QString::NormalizationForm_KC);
    // Drops the marks LRM and RLM, the embeddings and overrides U+202A–U+202E, and the isolates
    // U+2066–U+2069.
    plain.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}"
                                                   "\\x{2066}-\\x{2069}]")));
    return plain;
}

// One word from pdftotext: its page counted from 1, its box with y growing downward, and its
// folded text.
struct Word {
    int page = 0;
    QRectF box;
    QString text;
};

std::vector<Word> WordsOf(const QString& pdf)
{
    std::vector<Word> words;
    // -bbox writes one page element per page with word elements and their boxes; "-" sends the
    // output to standard output.
    QXmlStreamReader xml(PdfToText({QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            // Words belong to the page element last opened.
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const auto at = [&a](const char* name) {
                return a.value(QLatin1String(name)).toDouble();
            };
            Word w{
                page, QRectF(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax"))), {}};
            // The attributes are read first, because readElementText moves the reader past the
            // element.
            w.text = Plain(xml.readElementText());
            words.push_back(w);
        }
    }
    return words;
}

// One numbered item of a sheet: the words of each of its rows, in reading
// order (right to left), of the kinds that carry its mathematics.
struct Item {
    // label is the n of "(n)"; rows holds one token list per line of the page.
    int label = 0;
    int page = 0;
    QRectF at; // its number's place
    std::vector<QStringList> rows;
    QStringList all() const
    {
        QStringList tokens;
        for (const QStringList& row : rows)
            tokens << row;
        return tokens;
    }
};

// Matches a label such as "(12)" and captures 12.
const QRegularExpression kLabel(QStringLiteral("^\\((\\d+)\\)$"));
// A negative number's sign is drawn at the right of its digits, where a
// right-to-left row starts; the reader keeps a run of digits and sign in
// the order drawn, "7−" for −7.
const QRegularExpression kToken(QStringLiteral("^(−?\\d+(\\.\\d+)?−?|[+−=≈<>Δ]|[سصع])$"));

// The items of a sheet, in the order of their numbers. An item's words lie
// to the left of its number, in its column: the column of the nearest
// number to their right.
std::vector<Item> ItemsOf(const QString& pdf)
{
    std::vector<Word> words = WordsOf(pdf);
    std::vector<Item> items;
    // Pages are taken in order until a page has no words.
    for (int page = 1;; ++page) {
        std::vector<Word> on;
        for (const Word& w : words) {
            if (w.page == page)
                on.push_back(w);
        }
        if (on.empty())
            break;
        // Rows: words whose middles lie within a third of a line.
        std::sort(on.begin(), on.end(), [](const Word& a, const Word& b) {
            // Words are sorted by vertical middle, so each row forms one run.
            return a.box.center().y() < b.box.center().y();
        });
        std::vector<std::vector<Word>> rows;
        for (const Word& w : on) {
            // A new row starts when a word's middle is more than 8 points below the first word of
            // the current row. For example, middles 100, 104 and 107 form one row, and 110 starts
            // the next.
            if (rows.empty() || w.box.center().y() - rows.back().front().box.center().y() > 8)
                rows.emplace_back();
            rows.back().push_back(w);
        }
        // current maps a column's right edge to the index of the item that is open there.
        std::map<int, int> current; // a column's right edge -> its item
        std::vector<int> columns;
        for (const Word& w : on) {
            // Each label's right edge becomes a column edge, sorted and without duplicates for the
            // lookup below.
            if (kLabel.match(w.text).hasMatch())
                columns.push_back(qRound(w.box.right()));
        }
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        for (std::vector<Word>& row : rows) {
            // Right edge descending, so each row reads right to left.
            std::sort(row.begin(), row.end(),
                      [](const Word& a, const Word& b) { return a.box.right() > b.box.right(); });
            // A number's minus sign that the reader took for a word of
            // its own: it touches the digits, at their right where the
            // row reads right to left (the sign read first), else at
            // their left.
            for (std::size_t i = 1; i < row.size(); ++i) {
                Word& before = row[i - 1];
                Word& after = row[i];
                // Touching means a gap of under 2 points between the right-hand word's left edge
                // and the left-hand word's right edge.
                const bool touching = before.box.left() - after.box.right() < 2;
                // A minus at the right of digits, or (next branch) at their left, joins them into
                // one word "−7" covering both boxes.
                if (touching && before.text == kMinus && after.text.front().isDigit()) {
                    after.text.prepend(kMinus);
                    after.box = after.box.united(before.box);
                    row.erase(row.begin() + qsizetype(i - 1));
                    // Stepping back compares the merged word with its next neighbour again.
                    --i;
                } else if (touching && after.text == kMinus && before.text.front().isDigit()) {
                    before.text.prepend(kMinus);
                    before.box = before.box.united(after.box);
                    row.erase(row.begin() + qsizetype(i));
                    --i;
                }
            }
            // A row that starts at the right margin with no number is a
            // part's instruction: the items before it have ended.
            if (!columns.empty() && !kLabel.match(row.front().text).hasMatch() &&
                row.front().box.right() > columns.back() - 10) {
                current.clear();
                continue;
            }
            std::map<int, QStringList> tokens;
            for (const Word& w : row) {
                // Picks the first column edge at or right of the word's right edge less 1. For
                // example, with edges {300, 550}, a word ending at 420 goes to 550. Words right of
                // every label are skipped.
                const auto column =
                    std::lower_bound(columns.begin(), columns.end(), qRound(w.box.right()) - 1);
                if (column == columns.end())
                    continue;
                const QRegularExpressionMatch label = kLabel.match(w.text);
                if (label.hasMatch()) {
                    // A label opens a new item in its column, replacing any item open there.
                    items.push_back({label.captured(1).toInt(), page, w.box, {}});
                    current[*column] = int(items.size()) - 1;
                } else if (current.count(*column) && kToken.match(w.text).hasMatch()) {
                    QString token = w.text;
                    // "7−" as drawn becomes "−7".
                    if (token.size() > 1 && token.endsWith(kMinus))
                        token = kMinus + token.chopped(1);
                    tokens[*column] << token;
                }
            }
            // Each column's tokens become one row of its open item; a column with no tokens in
            // this row adds nothing.
            for (auto& [column, list] : tokens)
                items[std::size_t(current[column])].rows.push_back(list);
        }
        // An item ends with its page.
        current.clear();
    }
    return items;
}

Rational R(const QString& text)
{
    // Unreadable text counts as 0.
    QString t = text;
    if (t.size() > 1 && t.endsWith(kMinus))
        t = kMinus + t.chopped(1);
    t.replace(kMinus, QStringLiteral("-"));
    return numbers::TextToReal(t).value_or(Rational(0));
}

// "a س² + b س + c = 0" read back: the coefficient of each unknown ("س²"
// for the square), "" for the constant, "=" for the right-hand side.
std::map<QString, Rational> Equation(const QStringList& tokens)
{
    // Coefficients keyed by unknown ("س", "س²"); "" holds the left-hand constant and "=" the
    // right-hand side.
    std::map<QString, Rational> terms;
    // sign applies to the next term; number holds a number still waiting for its unknown.
    Rational sign(1);
    std::optional<Rational> number;
    bool right = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString& t = tokens[i];
        if (t == QLatin1String("+") || t == kMinus) {
            // A number with no unknown after it is a constant term.
            if (number)
                terms[QString()] = terms[QString()] + sign * *number;
            number.reset();
            sign = Rational(t == kMinus ? -1 : 1);
        } else if (t == QLatin1String("=")) {
            if (number)
                terms[QString()] = terms[QString()] + sign * *number;
            number.reset();
            right = true;
        } else if (t.front().isLetter()) {
            QString unknown = t;
            // A number right after an unknown is its power.
            if (i + 1 < tokens.size() && tokens[i + 1] == QLatin1String("2")) {
                unknown += QStringLiteral("²");
                ++i;
            }
            // A term printed without a number has coefficient 1, so "− س" gives −1.
            terms[unknown] = terms[unknown] + sign * number.value_or(Rational(1));
            number.reset();
            sign = Rational(1);
        } else {
            number = R(t);
        }
    }
    // For example, "2 س + 3 = 7" gives س → 2, "" → 3 and "=" → 7.
    if (right && number)
        terms[QStringLiteral("=")] = *number;
    return terms;
}

// The order matches the counts column, which these values index.
enum Kind { Linear, System2, Quadratic, System3 };

// The exact answers of the printed exercise, or nothing when it has none
// or many; `special` says which case.
struct Solved {
    // answers is empty for "none", "many" and "no real"; discriminant is set only for quadratics.
    std::vector<Surd> answers;
    QString special; // "", "none", "many", "repeated", "no real"
    Rational discriminant;
};

Solved Solve(Kind kind, const Item& item)
{
    Solved s;
    auto rowOf = [&item](std::size_t i) { return Equation(item.rows.at(i)); };
    const QString x = QStringLiteral("س"), y = QStringLiteral("ص"), z = QStringLiteral("ع");
    const QString eq = QStringLiteral("=");
    switch (kind) {
    case Linear: {
        auto e = rowOf(0);
        // The x coefficient and the left constant less the right side, the two values
        // SolveFirstDegree takes in the other test as well.
        const auto r = solvers::SolveFirstDegree(e[x], e[QString()] - e[eq]);
        s.answers = {Surd(r.x)};
        break;
    }
    case Quadratic: {
        auto e = rowOf(0);
        const auto r = solvers::SolveQuadratic(e[QStringLiteral("س²")], e[x], e[QString()] - e[eq]);
        s.discriminant = r.discriminant;
        if (r.kind == solvers::Quadratic::Kind::TwoRoots)
            s.answers = {r.first, r.second};
        else if (r.kind == solvers::Quadratic::Kind::OneRoot)
            s.answers = {r.first}, s.special = QStringLiteral("repeated");
        else
            s.special = QStringLiteral("no real");
        break;
    }
    case System2: {
        auto a = rowOf(0), b = rowOf(1);
        // Each right-hand side is taken less the row's left constant, so a constant on either side
        // is moved across.
        const auto r = solvers::SolveByCramer(a[x], a[y], a[eq] - a[QString()], b[x], b[y],
                                              b[eq] - b[QString()]);
        if (r.kind == solvers::Cramer::Kind::Unique)
            s.answers = {Surd(r.x), Surd(r.y)};
        else
            s.special = r.kind == solvers::Cramer::Kind::NoSolution ? QStringLiteral("none")
                                                                    : QStringLiteral("many");
        break;
    }
    case System3: {
        solvers::System3 system;
        // The three printed rows fill the 1-indexed System3, with the same move of constants.
        for (int i = 1; i <= 3; ++i) {
            auto e = rowOf(std::size_t(i - 1));
            system.coef[i][1] = e[x], system.coef[i][2] = e[y], system.coef[i][3] = e[z];
            system.rhs[i] = e[eq] - e[QString()];
        }
        const auto r = solvers::Eliminate(system);
        if (r.kind == solvers::Elimination::Kind::Unique)
            s.answers = {Surd(r.sol[1]), Surd(r.sol[2]), Surd(r.sol[3])};
        else
            s.special = r.kind == solvers::Elimination::Kind::NoSolution ? QStringLiteral("none")
                                                                         : QStringLiteral("many");
        break;
    }
    }
    return s;
}

bool OfKind(const Surd& answer, const QString& kind)
{
    // Kinds are named as on the command line. A whole value passes "decimal" and the fall-through
    // "fraction" (denominator at most 12) as well.
    if (kind == QLatin1String("surd"))
        return !answer.isRational();
    if (!answer.isRational())
        return false;
    const Rational& v = answer.rational();
    if (kind == QLatin1String("whole"))
        return v.isInteger();
    if (kind == QLatin1String("decimal"))
        return (v * Rational(10)).isInteger();
    return v.denominator() <= Rational(12);
}

// 0.digits × 10^exp10 written out: "−2.5", "0.793237875809633".
QString Text(const numbers::DecimalDigits& d)
{
    // For example, digits "25" give "2.5" at exp10 1, "0.025" at exp10 −1 and "250" at exp10 3.
    const QString digits = QString::fromStdString(d.digits);
    const auto point = qsizetype(d.exp10);
    QString t;
    if (digits.isEmpty())
        t = QStringLiteral("0");
    else if (point <= 0)
        t = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    else if (point >= digits.size())
        t = digits + QString(point - digits.size(), QLatin1Char('0'));
    else
        t = digits.left(point) + QLatin1Char('.') + digits.mid(point);
    return (d.negative ? kMinus : QString()) + t;
}

QString Text(const Rational& v)
{
    // Used for integers and one-place decimals, which end well within 40 digits.
    return Text(*numbers::ExactDigits(v, 40));
}

// The words an answer may print: a whole number or a decimal as one word, a
// fraction as its sign, numerator and denominator, an irrational root as its
// decimal rounded once to 15 digits. A decimal of one place may be printed
// as either.
std::vector<QStringList> Printed(const Surd& answer)
{
    // An irrational root must appear as one word, its decimal rounded to 15 digits.
    if (!answer.isRational())
        return {{Text(numbers::Round(answer, 15))}};
    const Rational& v = answer.rational();
    if (v.isInteger())
        return {{Text(v)}};
    // A fraction is up to three separate words (magnitude of the numerator, denominator, and a
    // minus when negative), matched in any order.
    QStringList fraction = {Text(v.numerator().abs()), Text(v.denominator())};
    if (v.sign() < 0)
        fraction << kMinus;
    // A one-place decimal may be printed as "−2.5" or as its fraction.
    if ((v * Rational(10)).isInteger())
        return {{Text(v)}, fraction};
    return {fraction};
}

QByteArray Read(const QString& path)
{
    // A missing or unreadable file gives an empty array.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// folder receives the command's files; home stands in for HOME and receives the dialog's saves.
class TestWorksheetSheets : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QTemporaryDir home;

    QStringList files(const QString& name) const
    {
        // Index 1 is the questions path and index 3 the key path; every test reads them that way.
        return {QStringLiteral("--questions"), folder.filePath(name + QStringLiteral("-q.pdf")),
                QStringLiteral("--key"), folder.filePath(name + QStringLiteral("-k.pdf"))};
    }

  private Q_SLOTS:
    void initTestCase()
    {
        // Test mode keeps standard paths apart from the user's own, and HOME is pointed at home.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder.isValid());
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
    }

    // Windows opened by one test function are closed before the next.
    void cleanup() { testing::CloseAllWindows(); }

    void init()
    {
        // Only the three tests that read PDFs require pdftotext; when it is missing they fail with
        // this message.
        const QString test = QString::fromLatin1(QTest::currentTestFunction());
        if (test == QLatin1String("sheetsReadBack") ||
            test == QLatin1String("theSheetNumberDecides") ||
            test == QLatin1String("dialogWritesInTheNotation"))
            QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                     "reading the sheets back needs pdftotext (Debian poppler-utils)");
    }

    // The settings, the kinds with their counts in the order the sheet
    // takes them, and the answer kinds asked for.
    void sheetsReadBack_data()
    {
        // options are the arguments after "worksheet"; counts is indexed by Kind; specials says
        // whether special cases were asked for.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<int>>("counts"); // linear, system2, quadratic, system3
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("specials");

        QTest::newRow("twelve linear, whole answers")
            << QStringList{"--kind", "linear=12", "--seed", "11"} << QList<int>{12, 0, 0, 0}
            << QStringList{"whole"} << false;
        QTest::newRow("linear, fractions and decimals")
            << QStringList{"--kind", "linear=10", "--answers", "fraction,decimal", "--seed", "5"}
            << QList<int>{10, 0, 0, 0} << QStringList{"fraction", "decimal"} << false;
        QTest::newRow("systems of two with no solution and infinitely many")
            << QStringList{"--kind",          "system2=8",
                           "--special",       "no-solution,infinitely-many",
                           "--special-share", "30",
                           "--seed",          "3"}
            << QList<int>{0, 8, 0, 0} << QStringList{"whole"} << true;
        QTest::newRow("quadratics, surds and whole roots, repeated and no real root")
            << QStringList{"--kind",    "quadratic=10",
                           "--answers", "whole,surd",
                           "--special", "repeated-root,no-real-root",
                           "--seed",    "9"}
            << QList<int>{0, 0, 10, 0} << QStringList{"whole", "surd"} << true;
        QTest::newRow("systems of three, fractions, a narrow range")
            << QStringList{"--kind",  "system3=4", "--answers", "fraction",
                           "--range", "-5..5",     "--seed",    "2"}
            << QList<int>{0, 0, 0, 4} << QStringList{"fraction"} << false;
        // The largest kind count together with the largest sheet number.
        QTest::newRow("all four kinds, forty linear, the largest sheet number")
            << QStringList{"--kind", "linear=40,system2=2,quadratic=3,system3=2", "--seed",
                           "999999999"}
            << QList<int>{40, 2, 3, 2} << QStringList{"whole"} << false;
    }

    void sheetsReadBack()
    {
        QFETCH(QStringList, options);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, answers);
        QFETCH(bool, specials);
        // The first 12 characters of the tag name each row's own files.
        const QString name = QString::fromUtf8(QTest::currentDataTag()).left(12);
        const QStringList paths = files(name);
        const Run run = Talmraz(QStringList{"worksheet"} + options + paths);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        // Nothing is printed, because the sheet number was given with --seed.
        QCOMPARE(run.out, QByteArray()); // the number was given

        const std::vector<Item> questions = ItemsOf(paths[1]);
        const std::vector<Item> key = ItemsOf(paths[3]);
        const int total = std::accumulate(counts.begin(), counts.end(), 0);
        // Both sheets must hold one item per exercise.
        QCOMPARE(int(questions.size()), total);
        QCOMPARE(int(key.size()), total);
        int index = 0;
        int special = 0;
        // Kinds are walked in the sheet's order, and index runs over both sheets together.
        for (Kind kind : {Linear, System2, Quadratic, System3}) {
            for (int n = 0; n < counts[kind]; ++n, ++index) {
                const Item& q = questions[std::size_t(index)];
                const Item& k = key[std::size_t(index)];
                const QString where = QStringLiteral("exercise %1: %2 | key: %3")
                                          .arg(index + 1)
                                          .arg(q.all().join(' '), k.all().join(' '));
                QCOMPARE(q.label, index + 1);
                QCOMPARE(k.label, index + 1);
                // One printed row per equation: 1, 2 or 3.
                const std::size_t rows = kind == System2 ? 2 : kind == System3 ? 3 : 1;
                QVERIFY2(q.rows.size() == rows, qPrintable(where));
                // Written as a teacher writes: no coefficient 1, no "+ −".
                for (const QStringList& row : q.rows) {
                    for (qsizetype i = 0; i + 1 < row.size(); ++i) {
                        // No 1 or −1 directly before an unknown, and no "+" followed by a negative
                        // number.
                        QVERIFY2(!((row[i] == QLatin1String("1") || row[i] == kMinus + '1') &&
                                   row[i + 1].front().isLetter()),
                                 qPrintable(where));
                        QVERIFY2(!(row[i] == QLatin1String("+") && row[i + 1].startsWith(kMinus)),
                                 qPrintable(where));
                    }
                }
                const Solved s = Solve(kind, q);
                // No solution, infinitely many and no real root count as special, and must have
                // been asked for. A no-real-root key shows the discriminant; the other two keys
                // show no "=".
                if (!s.special.isEmpty() && s.special != QLatin1String("repeated")) {
                    QVERIFY2(specials, qPrintable(where));
                    ++special;
                    if (s.special == QLatin1String("no real"))
                        QVERIFY2(k.all().contains(Text(s.discriminant)), qPrintable(where));
                    else
                        QVERIFY2(!k.all().contains(QStringLiteral("=")), qPrintable(where));
                    continue;
                }
                // A repeated root counts as special but is still checked as an answer below.
                special += s.special.isEmpty() ? 0 : 1;
                // Every answer of one of the kinds asked for, and printed
                // in the key.
                const bool fits =
                    std::any_of(answers.begin(), answers.end(), [&s](const QString& a) {
                        return std::all_of(s.answers.begin(), s.answers.end(),
                                           [&a](const Surd& v) { return OfKind(v, a); });
                    });
                QVERIFY2(fits, qPrintable(where));
                // Words are removed once matched, so two equal answers, such as x = y = 2, need
                // two printings.
                QStringList printed = k.all();
                for (const Surd& answer : s.answers) {
                    bool found = false;
                    for (const QStringList& form : Printed(answer)) {
                        // Working on a copy means a form that matches only in part takes nothing
                        // away.
                        QStringList left = printed;
                        found = std::all_of(form.begin(), form.end(), [&left](const QString& w) {
                            return left.removeOne(w);
                        });
                        if (found) {
                            printed = left;
                            break;
                        }
                    }
                    QVERIFY2(found, qPrintable(where + " lacks " + Printed(answer)[0].join(' ')));
                }
            }
        }
        if (specials)
            QVERIFY(special > 0 && special < total);
    }

    // The same number gives the same words; another number another sheet;
    // without a number one is chosen, said, and printed on both sheets.
    void theSheetNumberDecides()
    {
        const QStringList options = {
            "worksheet",   "--kind", "quadratic=6,system2=4", "--answers", "whole,fraction,surd",
            "--key-style", "worked"};
        // -raw gives the text in content order, so equal sheets give equal strings.
        auto textOf = [](const QString& pdf) { return PdfToText({"-raw", pdf, "-"}); };
        QStringList texts;
        // Runs a and b use 42 and run c uses 43; each text holds the questions followed by the
        // key.
        for (const QString& run : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
            const QString seed =
                run == QLatin1String("c") ? QStringLiteral("43") : QStringLiteral("42");
            QCOMPARE(Talmraz(options + QStringList{"--seed", seed} + files(run)).status, 0);
            texts << textOf(files(run)[1]) + textOf(files(run)[3]);
        }
        QCOMPARE(texts[0], texts[1]);
        QVERIFY(texts[0] != texts[2]);
        // A worked key numbers each exercise as its sheet does.
        QCOMPARE(int(ItemsOf(files(QStringLiteral("a"))[3]).size()), 10);

        // Without --seed, the chosen number alone is printed: 1 to 9 digits, no leading zero.
        const Run chosen = Talmraz(options + files(QStringLiteral("d")));
        QCOMPARE(chosen.status, 0);
        const QString number = QString::fromUtf8(chosen.out).trimmed();
        QVERIFY2(QRegularExpression(QStringLiteral("^[1-9]\\d{0,8}$")).match(number).hasMatch(),
                 chosen.out.constData());
        // Some word on each sheet ends in that number.
        for (const QString& pdf : {files(QStringLiteral("d"))[1], files(QStringLiteral("d"))[3]}) {
            const std::vector<Word> words = WordsOf(pdf);
            QVERIFY(std::any_of(words.begin(), words.end(),
                                [&number](const Word& w) { return w.text.endsWith(number); }));
        }
        QCOMPARE(
            Talmraz(options + QStringList{"--seed", number} + files(QStringLiteral("e"))).status,
            0);
        // Running again with the printed number reproduces the questions.
        QCOMPARE(textOf(files(QStringLiteral("e"))[1]), textOf(files(QStringLiteral("d"))[1]));
    }

    // Files that cannot be written: status 2 with the reason, and an
    // earlier file left as it was.
    void unwritableFiles()
    {
        // Written beforehand, so the failed run below can be seen to leave it byte for byte.
        const QString earlier = folder.filePath(QStringLiteral("earlier-k.pdf"));
        {
            QFile file(earlier);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4 an earlier key");
        }
        // The questions path lies in a folder that does not exist; the run must end with status 2
        // and an Arabic reason on standard error.
        const Run missing = Talmraz({"worksheet", "--kind", "linear", "--seed", "1", "--questions",
                                     folder.filePath("missing/q.pdf"), "--key", earlier});
        QCOMPARE(missing.status, 2);
        QVERIFY2(missing.err.contains("غير موجود"), missing.err.constData());
        QCOMPARE(Read(earlier), QByteArray("%PDF-1.4 an earlier key"));
        // A key path that names a folder must also end with status 2.
        const Run folderKey =
            Talmraz({"worksheet", "--kind", "linear", "--seed", "1", "--questions",
                     folder.filePath("fine-q.pdf"), "--key", folder.path()});
        QCOMPARE(folderKey.status, 2);
        QVERIFY2(folderKey.err.contains("مجلد"), folderKey.err.constData());
    }

    // Items two to a row where every item of their part fits in half the
    // page, the first at the right, where reading starts; a part with a
    // wider item (a root with its decimal) one to a row.
    void twoColumnsWhereTheyFit()
    {
        // Four linear exercises and three quadratics with whole or surd answers.
        QVERIFY(Talmraz(QStringList{"worksheet", "--kind", "linear=4,quadratic=3", "--answers",
                                    "whole,surd", "--seed", "8"} +
                        files(QStringLiteral("columns")))
                    .status == 0);
        const std::vector<Item> key = ItemsOf(files(QStringLiteral("columns"))[3]);
        QCOMPARE(int(key.size()), 7);
        // The first label's right edge marks the right column.
        const qreal right = key[0].at.right();
        // Pairs (0, 1) and (2, 3): the first of each at the right edge, the second over 100 points
        // to its left, both at the same top.
        for (int i = 0; i < 4; i += 2) {
            QCOMPARE(key[std::size_t(i)].at.right(), right);
            QVERIFY(key[std::size_t(i + 1)].at.right() < right - 100);
            QCOMPARE(key[std::size_t(i + 1)].at.top(), key[std::size_t(i)].at.top());
        }
        bool surd = false;
        // Each quadratic sits at the right edge, below the previous one or on a later page.
        for (std::size_t i = 4; i < 7; ++i) {
            QCOMPARE(key[i].at.right(), right);
            QVERIFY(key[i].at.top() > key[i - 1].at.top() || key[i].page > key[i - 1].page);
            // A '.' in a key item is a root's decimal; the layout claim holds only if such a root
            // was drawn.
            surd = surd || key[i].all().join(' ').contains(QLatin1Char('.'));
        }
        QVERIFY2(surd, "no irrational root to widen the quadratics' part");
    }

    // -----------------------------------------------------------------------
    // The dialog

    void menuOpensTheDialogOnlyWhenAsked()
    {
        auto* menu = OpenWindow<shell::main>(Show::Modeless);
        QVERIFY(menu);
        // Opening the main window creates no worksheet dialog by itself.
        QVERIFY(menu->findChildren<windows::WorksheetDialog*>().isEmpty());
        // The ampersand that marks the accelerator key is removed before comparing.
        QCOMPARE(QString(menu->ui.Command7->text()).remove(QLatin1Char('&')),
                 QStringLiteral("أوراق التمارين"));
        QString title;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        // Each modal raised by the click is captured for its title and direction, then rejected to
        // close it.
        testing::HandleModals([&] { QTest::mouseClick(menu->ui.Command7, Qt::LeftButton); },
                              [&](QWidget* modal) {
                                  title = modal->windowTitle();
                                  direction = modal->layoutDirection();
                                  QVERIFY(qobject_cast<windows::WorksheetDialog*>(modal));
                                  static_cast<QDialog*>(modal)->reject();
                              });
        QCOMPARE(title, QStringLiteral("أوراق التمارين"));
        QCOMPARE(direction, Qt::RightToLeft);
    }

    // A box out of its range, or choices that cannot make a sheet: "إنشاء"
    // says why, and asks for no file.
    void dialogRefusesWithReasons_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");

        // box names a child object. "off" unticks it, "only" leaves that answer box alone ticked,
        // and any other text is typed into it.
        const QString count =
            QStringLiteral("عدد تمارين «معادلات الدرجة الأولى بمتغير واحد» من 1 إلى 40");
        QTest::newRow("no exercise") << "count_linear"
                                     << "0" << count;
        QTest::newRow("41 exercises") << "count_linear"
                                      << "41" << count;
        QTest::newRow("a count with a point") << "count_linear"
                                              << "2.5" << count;
        QTest::newRow("a count that is no number") << "count_linear"
                                                   << "عشرة" << count;
        QTest::newRow("an empty count") << "count_linear"
                                        << "" << count;
        const QString range = QStringLiteral("مدى المعاملات بين");
        QTest::newRow("range beyond -999") << "lowest"
                                           << "-1000" << range;
        // 1000 written in Arabic-Indic digits is read as a number and refused like −1000.
        QTest::newRow("range beyond 999") << "highest"
                                          << "١٠٠٠" << range;
        QTest::newRow("range ends equal") << "highest"
                                          << "-10" << range;
        QTest::newRow("range end no number") << "lowest"
                                             << "x" << range;
        const QString number = QStringLiteral("رقم الورقة من 1 إلى 999999999");
        QTest::newRow("sheet number 0") << "number"
                                        << "0" << number;
        QTest::newRow("sheet number of ten digits") << "number"
                                                    << "1000000000" << number;
        QTest::newRow("sheet number negative") << "number"
                                               << "-3" << number;
        const QString share = QStringLiteral("نسبة الحالات الخاصة من 1 إلى 90");
        QTest::newRow("special share 0") << "share"
                                         << "0" << share;
        QTest::newRow("special share all") << "share"
                                           << "100" << share;
        QTest::newRow("no kind of equation")
            << "kind_linear"
            << "off" << QStringLiteral("اختر نوعاً واحداً على الأقل من المعادلات");
        QTest::newRow("no kind of answer")
            << "answer_whole"
            << "off" << QStringLiteral("اختر نوعاً واحداً على الأقل من الإجابات");
        QTest::newRow("surds only for linear")
            << "answer_surd"
            << "only" << QStringLiteral("الجذور غير النسبية لمعادلات الدرجة الثانية وحدها");
        // Forty linear exercises from −10..−9 leave too few different equations; the count and
        // lowest are set below.
        QTest::newRow("forty from a range of two") << "highest"
                                                   << "-9" << QStringLiteral("لا تتسع المعاملات");
    }

    void dialogRefusesWithReasons()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        auto* menu = OpenWindow<shell::main>(Show::Modeless);
        windows::WorksheetDialog dialog(menu);
        // A valid share, so that only the box under test is out of range.
        dialog.share->setText(QStringLiteral("25"));
        // The share is checked only when a kind with a special case is chosen.
        if (box == QLatin1String("share")) {
            dialog.kinds[1]->setChecked(true);
            dialog.counts[1]->setText(QStringLiteral("5"));
            dialog.specials[0]->setChecked(true);
        }
        if (box == QLatin1String("highest") && text == QLatin1String("-9"))
            dialog.counts[0]->setText(QStringLiteral("40"));
        if (text == QLatin1String("off")) {
            dialog.findChild<QCheckBox*>(box)->setChecked(false);
        } else if (text == QLatin1String("only")) {
            for (QCheckBox* answer : dialog.answers)
                answer->setChecked(answer->objectName() == box);
        } else {
            if (box == QLatin1String("highest") && text == QLatin1String("-9"))
                dialog.lowest->setText(QStringLiteral("-10"));
            dialog.findChild<QLineEdit*>(box)->setText(text);
        }
        QStringList seen;
        // create must fail. Message boxes are accepted and any other modal, such as a file dialog,
        // is rejected and named by class, so the count check catches it.
        testing::HandleModals(
            [&] { QVERIFY(!dialog.create()); },
            [&](QWidget* modal) {
                auto* message = qobject_cast<QMessageBox*>(modal);
                seen << (message ? message->text()
                                 : QString::fromLatin1(modal->metaObject()->className()));
                if (message)
                    message->accept();
                else
                    static_cast<QDialog*>(modal)->reject();
            });
        // Exactly one modal, the refusal, and no file written to home.
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().contains(reason), qPrintable(seen.first()));
        QVERIFY(QDir(home.path()).entryList(QDir::Files).isEmpty());
    }

    // One save dialog for both files; an existing one of them is named in
    // one question, and "لا" leaves it byte for byte.
    void replacingAsks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("existing");
        // typed is entered in the save dialog; existing files are written first with known bytes.
        QTest::addColumn<QString>("answer"); // "" when no question may come

        QTest::newRow("nothing there") << "sheet" << QStringList{} << "";
        QTest::newRow("the questions exist, no")
            << "sheet" << QStringList{"sheet-أسئلة.pdf"} << "no";
        QTest::newRow("the key exists, typed with .pdf, yes")
            << "sheet.pdf" << QStringList{"sheet-حل.pdf"} << "yes";
        QTest::newRow("both exist, typed as the key's name, no")
            << "sheet-حل.pdf" << QStringList{"sheet-أسئلة.pdf", "sheet-حل.pdf"} << "no";
        QTest::newRow("a file named as typed is not asked about")
            << "sheet" << QStringList{"sheet.pdf"} << "";
    }

    void replacingAsks()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, existing);
        QFETCH(QString, answer);
        const QByteArray earlier = "%PDF-1.4 an earlier sheet";
        for (const QString& name : existing) {
            QFile file(home.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        auto* menu = OpenWindow<shell::main>(Show::Modeless);
        windows::WorksheetDialog dialog(menu);
        // Three linear exercises.
        dialog.counts[0]->setText(QStringLiteral("3"));
        dialog.show();
        QStringList questions;
        int dialogs = 0;
        bool created = false;
        testing::HandleModals([&] { created = dialog.create(); },
                              [&](QWidget* modal) {
                                  if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                                      // After "no" the save dialog opens again; rejecting it makes
                                      // create return false.
                                      if (++dialogs > 1) {
                                          files->reject();
                                          return;
                                      }
                                      files->selectFile(typed);
                                      // Queued, so that accept runs from the event loop rather
                                      // than inside this handler.
                                      QMetaObject::invokeMethod(files, "accept",
                                                                Qt::QueuedConnection);
                                      return;
                                  }
                                  auto* box = qobject_cast<QMessageBox*>(modal);
                                  QVERIFY(box);
                                  questions << box->text();
                                  // Clicks the button whose role matches the wanted answer.
                                  for (QAbstractButton* b : box->buttons()) {
                                      if (box->buttonRole(b) == (answer == QLatin1String("yes")
                                                                     ? QMessageBox::YesRole
                                                                     : QMessageBox::NoRole))
                                          b->click();
                                  }
                              });
        // "sheet", "sheet.pdf" and "sheet-حل.pdf" all lead to these two names.
        const QStringList written = {QStringLiteral("sheet-أسئلة.pdf"),
                                     QStringLiteral("sheet-حل.pdf")};
        if (answer.isEmpty()) {
            QVERIFY2(questions.isEmpty(), qPrintable(questions.join('|')));
        } else {
            QCOMPARE(questions.size(), 1);
            for (const QString& name : existing)
                QVERIFY2(questions.first().contains(name), qPrintable(questions.first()));
        }
        // Answering "no" reopens the save dialog exactly once.
        QCOMPARE(dialogs, answer == QLatin1String("no") ? 2 : 1);
        // With "no", both files keep their earlier bytes or stay absent; otherwise both must be
        // new PDFs.
        QCOMPARE(created, answer != QLatin1String("no"));
        for (const QString& name : written) {
            const QByteArray bytes = Read(home.filePath(name));
            if (answer == QLatin1String("no"))
                QCOMPARE(bytes, existing.contains(name) ? earlier : QByteArray());
            else
                QVERIFY(bytes.startsWith("%PDF-") && bytes != earlier);
        }
        // home is emptied for the next row.
        for (const QString& name : QDir(home.path()).entryList(QDir::Files))
            QFile::remove(home.filePath(name));
    }

    void dialogWritesInTheNotation_data()
    {
        QTest::addColumn<working::Preset>("preset");
        QTest::newRow("Mashriq") << working::Preset::Mashriq;
        QTest::newRow("Maghreb") << working::Preset::Maghreb;
    }

    // The dialog's sheets in the notation chosen: every digit of the
    // questions and of the worked key (the sheet's number, the items'
    // numbers, the mathematics) in its digits, its letters for the unknowns
    // and the coefficients.
    void dialogWritesInTheNotation()
    {
        QFETCH(working::Preset, preset);
        const working::Notation notation = working::PresetNotation(preset);
        windows::SetNotation(notation);
        // The notation is global and is reset to the default when the function returns.
        const auto restore = qScopeGuard([] { windows::SetNotation({}); });
        auto* menu = OpenWindow<shell::main>(Show::Modeless);
        windows::WorksheetDialog dialog(menu);
        // Two of every kind, fraction answers as well, sheet number 27 and a worked key.
        for (int kind = 0; kind < 4; ++kind) {
            dialog.kinds[std::size_t(kind)]->setChecked(true);
            dialog.counts[std::size_t(kind)]->setText(QStringLiteral("2"));
        }
        dialog.answers[1]->setChecked(true); // fractions too
        dialog.number->setText(QStringLiteral("27"));
        dialog.keyWorked->setChecked(true);
        dialog.show();
        bool created = false;
        testing::HandleModals([&] { created = dialog.create(); },
                              [&](QWidget* modal) {
                                  auto* files = qobject_cast<QFileDialog*>(modal);
                                  QVERIFY(files);
                                  files->selectFile(QStringLiteral("styled"));
                                  QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
                              });
        QVERIFY(created);
        const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
        // One of six Arabic letters standing alone, not inside a word.
        const QRegularExpression loneLetter(QStringLiteral("(?<!\\p{L})[سصعأبج](?!\\p{L})"));
        for (const QString& name :
             {QStringLiteral("styled-أسئلة.pdf"), QStringLiteral("styled-حل.pdf")}) {
            const QString words = PdfToText({home.filePath(name), QStringLiteral("-")});
            QFile::remove(home.filePath(name));
            // Each sheet prints the number 27 in the notation's digits.
            QVERIFY2(words.contains(working::StyledDigits(QStringLiteral("27"), notation.numbers)),
                     qPrintable(words));
            // Mashriq prints no Latin digit and uses "س"; Maghreb prints no lone Arabic letter and
            // uses x and z.
            if (preset == working::Preset::Mashriq) {
                QVERIFY2(!words.contains(latinDigit), qPrintable(words));
                QVERIFY2(words.contains(QStringLiteral("س")), qPrintable(words));
            } else {
                QVERIFY2(!words.contains(loneLetter), qPrintable(words));
                QVERIFY2(words.contains(QLatin1Char('x')) && words.contains(QLatin1Char('z')),
                         qPrintable(words));
            }
        }
    }
};

int main(int argc, char* argv[])
{
    // RunGuiTest runs the test class and returns its result as the exit status.
    return testing::RunGuiTest<TestWorksheetSheets>(argc, argv);
}

#include "test_worksheet_sheets.moc"
