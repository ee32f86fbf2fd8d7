/*
 * Builds a form for one worksheet from checkboxes and number boxes: kinds of equation with a count
 * each, kinds of answer, special cases with their share, the coefficient range, a sheet number and
 * the kind of key. The constructor fills the form from the last request made in this session, or
 * from defaults, and always draws a new random sheet number. On create, request() reads the form
 * into a WorksheetRequest, and CheckSettings can turn it into a WorksheetProblem. create() then
 * makes the exercises, remembers the request, asks for two save paths and writes the question and
 * key PDFs in the current notation.
 */
#include "windows/worksheet_dialog.h"

#include "numbers/number_text.h"
#include "platform/message.h"
#include "platform/save_file.h"
#include "windows/notation_settings.h"
#include "windows/worksheet_files.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <optional>

namespace windows
{

using namespace solvers;

namespace
{

const QString kTitle = QStringLiteral("أوراق التمارين");

// What the last sheet of this session asked for: the next opening starts
// from it, with a new sheet number.
std::optional<WorksheetRequest>& Last()
{
    // A function-local static lives for the whole process and is shared by every dialog. It stays
    // empty until some create() gets as far as making exercises.
    static std::optional<WorksheetRequest> last;
    return last;
}

// A box's whole number within [lowest, highest]; else `outside`, a value
// that CheckSettings refuses with the box's reason.
long long Whole(const QLineEdit* box, long long lowest, long long highest, long long outside)
{
    // Text that does not parse, that is not whole, or that falls outside the bounds falls back to
    // `outside`. With bounds 1 to 40, both "2.5" and "41" give `outside`.
    const std::optional<numbers::Rational> value = numbers::TextToReal(box->text());
    if (!value || !value->isInteger() || *value < numbers::Rational(long(lowest)) ||
        *value > numbers::Rational(long(highest)))
        return outside;
    // This line is reached only after the range check, so the value returned is a whole number in
    // [lowest, highest].
    return std::stoll(value->toString());
}

QLineEdit* NumberBox(QWidget* parent, const QString& name, const QString& spoken, int digits)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(spoken);
    box->setMaxLength(12);
    box->setAlignment(Qt::AlignCenter);
    // The width allows for `digits` zeros plus three more. For digits 2 that is five zero-widths.
    // The 12-character limit applies whatever `digits` is.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (digits + 3));
    return box;
}

} // namespace

// Builds the groups top to bottom and wires the buttons. It then sets every control from the
// starting request, because the signal connections only react to later changes.
WorksheetDialog::WorksheetDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kTitle);
    setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(this);

    auto* kindsBox = new QGroupBox(
        QStringLiteral("المعادلات، وعدد تمارين كل نوع (من 1 إلى %1)").arg(kMaxExercises), this);
    auto* kindsGrid = new QGridLayout(kindsBox);
    for (EquationKind kind : kEquationKinds) {
        const auto i = std::size_t(kind);
        // The arrays are indexed by std::size_t(kind), so each kind's enum value must fall within
        // the size of kinds and counts.
        kinds[i] = new QCheckBox(KindCaption(kind), kindsBox);
        kinds[i]->setObjectName(QStringLiteral("kind_%1").arg(KindWord(kind)));
        counts[i] = NumberBox(kindsBox, QStringLiteral("count_%1").arg(KindWord(kind)),
                              QStringLiteral("عدد تمارين «%1»").arg(KindCaption(kind)), 2);
        kindsGrid->addWidget(kinds[i], int(i), 0);
        kindsGrid->addWidget(counts[i], int(i), 1);
        // A count box is enabled only while its kind is ticked. toggled fires only on a change, so
        // the starting state is set by hand further down.
        connect(kinds[i], &QCheckBox::toggled, counts[i], &QWidget::setEnabled);
    }
    kindsGrid->setColumnStretch(0, 1);
    layout->addWidget(kindsBox);

    auto* answersBox = new QGroupBox(QStringLiteral("الإجابات"), this);
    auto* answersGrid = new QGridLayout(answersBox);
    for (AnswerKind kind : kAnswerKinds) {
        const auto i = std::size_t(kind);
        QString caption = AnswerCaption(kind);
        if (kind == AnswerKind::Fraction)
            caption += QStringLiteral(" (مقاماتها حتى %1)").arg(kMaxDenominator);
        if (kind == AnswerKind::Surd)
            caption += QStringLiteral(" (للدرجة الثانية)");
        answers[i] = new QCheckBox(caption, answersBox);
        answers[i]->setObjectName(QStringLiteral("answer_%1").arg(AnswerWord(kind)));
        // Two per row: index i goes to row i/2, column i%2. Index 3, for example, lands in row 1,
        // column 1.
        answersGrid->addWidget(answers[i], int(i) / 2, int(i) % 2);
    }
    layout->addWidget(answersBox);

    auto* specialsBox = new QGroupBox(QStringLiteral("حالات خاصة"), this);
    auto* specialsGrid = new QGridLayout(specialsBox);
    for (Special special : kSpecials) {
        const auto i = std::size_t(special);
        specials[i] = new QCheckBox(SpecialCaption(special), specialsBox);
        specials[i]->setObjectName(QStringLiteral("special_%1").arg(SpecialWord(special)));
        specialsGrid->addWidget(specials[i], int(i) / 2, int(i) % 2);
    }
    auto* shareRow = new QHBoxLayout;
    auto* shareLabel =
        new QLabel(QStringLiteral("نسبتها المئوية من تمارين كل نوع تقع فيه (من 1 إلى %1):")
                       .arg(kMaxSpecialShare),
                   specialsBox);
    share = NumberBox(specialsBox, QStringLiteral("share"),
                      QStringLiteral("نسبة الحالات الخاصة في المئة"), 2);
    shareLabel->setBuddy(share);
    shareRow->addWidget(shareLabel);
    shareRow->addWidget(share);
    shareRow->addStretch();
    // The share row takes grid row 2 and spans both columns, below the specials laid out two per
    // row.
    specialsGrid->addLayout(shareRow, 2, 0, 1, 2);
    layout->addWidget(specialsBox);

    auto* numbersRow = new QHBoxLayout;
    auto* fromLabel = new QLabel(QStringLiteral("المعاملات من"), this);
    lowest = NumberBox(this, QStringLiteral("lowest"), QStringLiteral("أصغر معامل"), 4);
    auto* toLabel = new QLabel(QStringLiteral("إلى"), this);
    highest = NumberBox(this, QStringLiteral("highest"), QStringLiteral("أكبر معامل"), 4);
    auto* numberLabel = new QLabel(QStringLiteral("رقم الورقة"), this);
    number = NumberBox(this, QStringLiteral("number"), QStringLiteral("رقم الورقة"), 9);
    fromLabel->setBuddy(lowest);
    toLabel->setBuddy(highest);
    numberLabel->setBuddy(number);
    for (QWidget* w : std::initializer_list<QWidget*>{fromLabel, lowest, toLabel, highest})
        numbersRow->addWidget(w);
    numbersRow->addStretch();
    numbersRow->addWidget(numberLabel);
    numbersRow->addWidget(number);
    layout->addLayout(numbersRow);

    auto* keyBox = new QGroupBox(QStringLiteral("ورقة الحل"), this);
    auto* keyRow = new QHBoxLayout(keyBox);
    keyAnswers = new QRadioButton(QStringLiteral("الإجابات وحدها"), keyBox);
    keyAnswers->setObjectName(QStringLiteral("keyAnswers"));
    keyWorked = new QRadioButton(QStringLiteral("خطوات الحل كاملة"), keyBox);
    keyWorked->setObjectName(QStringLiteral("keyWorked"));
    keyRow->addWidget(keyAnswers);
    keyRow->addWidget(keyWorked);
    keyRow->addStretch();
    layout->addWidget(keyBox);

    auto* buttons = new QHBoxLayout;
    createButton = new QPushButton(QStringLiteral("إنشاء"), this);
    createButton->setObjectName(QStringLiteral("create"));
    // As the default button, create is what Enter presses.
    createButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("إغلاق"), this);
    closeButton->setObjectName(QStringLiteral("close"));
    buttons->addStretch();
    buttons->addWidget(createButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    connect(createButton, &QPushButton::clicked, this, [this] {
        // The dialog is accepted only when create() succeeds. A refused setting, a cancelled save
        // or a failed write leaves it open with its entries kept.
        if (create())
            accept();
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // The last sheet's settings, or a linear sheet of whole answers.
    WorksheetRequest start;
    start.settings.count = {10, 0, 0, 0};
    // The last request is copied whole, but its sheet number is replaced below by a fresh random
    // one.
    if (Last())
        start = *Last();
    for (EquationKind kind : kEquationKinds) {
        const auto i = std::size_t(kind);
        const int n = start.settings.count[i];
        kinds[i]->setChecked(n > 0);
        counts[i]->setEnabled(n > 0);
        // An unticked kind still shows 10, greyed out, so ticking it offers 10 exercises.
        counts[i]->setText(QString::number(n > 0 ? n : 10));
    }
    for (AnswerKind kind : kAnswerKinds)
        answers[std::size_t(kind)]->setChecked(start.settings.answers.count(kind) > 0);
    for (Special special : kSpecials)
        specials[std::size_t(special)]->setChecked(start.settings.specials.count(special) > 0);
    share->setText(QString::number(start.settings.specialShare));
    lowest->setText(QString::number(start.settings.lowest));
    highest->setText(QString::number(start.settings.highest));
    // bounded excludes its upper bound, so the sheet number falls between 1 and 99999.
    number->setText(QString::number(QRandomGenerator::global()->bounded(1u, 100000u)));
    (start.workedKey ? keyWorked : keyAnswers)->setChecked(true);
}

// Reads every control into a request and leaves judging the values to CheckSettings. Only a
// request that CheckSettings passes is returned; otherwise its problem is.
std::variant<WorksheetRequest, WorksheetProblem> WorksheetDialog::request() const
{
    WorksheetRequest r;
    WorksheetSettings& s = r.settings;
    for (EquationKind kind : kEquationKinds) {
        const auto i = std::size_t(kind);
        // An unchecked kind's count is not read; a checked one's must be
        // 1 to 40, which -1 is not.
        s.count[i] = kinds[i]->isChecked() ? int(Whole(counts[i], 1, kMaxExercises, -1)) : 0;
    }
    s.answers.clear();
    for (AnswerKind kind : kAnswerKinds) {
        if (answers[std::size_t(kind)]->isChecked())
            s.answers.insert(kind);
    }
    for (Special special : kSpecials) {
        if (specials[std::size_t(special)]->isChecked())
            s.specials.insert(special);
    }
    // An invalid share becomes 0, below the allowed 1. It is read even when no special case is
    // ticked, and CheckSettings decides whether that matters.
    s.specialShare = int(Whole(share, 1, kMaxSpecialShare, 0));
    // Each bound's fallback lies just outside ±kCoefficientLimit, on its own side, so a bad box is
    // refused rather than silently clamped.
    const long long lo =
        Whole(lowest, -kCoefficientLimit, kCoefficientLimit, -kCoefficientLimit - 1);
    const long long hi =
        Whole(highest, -kCoefficientLimit, kCoefficientLimit, kCoefficientLimit + 1);
    s.lowest = int(lo);
    s.highest = int(hi);
    // An invalid sheet number becomes 0, below the allowed minimum of 1.
    s.number = std::uint32_t(Whole(number, 1, kMaxSheetNumber, 0));
    r.workedKey = keyWorked->isChecked();
    if (std::optional<WorksheetProblem> problem = CheckSettings(s))
        return *problem;
    return r;
}

bool WorksheetDialog::create()
{
    // Two points can refuse: the settings check in request(), then MakeWorksheet itself. Either
    // one shows its Arabic reason and keeps the dialog open.
    const auto asked = request();
    if (const auto* problem = std::get_if<WorksheetProblem>(&asked)) {
        platform::ShowMessage(problem->arabic, platform::style::Error, kTitle);
        return false;
    }
    const WorksheetRequest& r = std::get<WorksheetRequest>(asked);
    const auto made = MakeWorksheet(r.settings);
    if (const auto* problem = std::get_if<WorksheetProblem>(&made)) {
        platform::ShowMessage(problem->arabic, platform::style::Error, kTitle);
        return false;
    }
    // The request is remembered before the save question. A cancelled or failed save therefore
    // still carries these settings into the next opening.
    Last() = r;
    const Notation& notation = CurrentNotation();
    // The exercises, sheet number, key choice and the notation's letters go in. The empty braces
    // take that parameter's default-constructed value.
    const SheetSet sheets = SheetsOf(std::get<std::vector<Exercise>>(made), r.settings.number,
                                     r.workedKey, {}, notation.letters);
    const platform::SaveFormat format{QStringLiteral("حفظ أوراق التمارين"), kTitle,
                                      QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
                                      QStringLiteral("ورقة-%1").arg(r.settings.number)};
    // Two paths are asked for, one per ending, in the order questions then key. Cancelling gives
    // nullopt and returns false without a message.
    const std::optional<QStringList> paths =
        platform::AskSavePaths(this, format, {kQuestionsEnding, kKeyEnding});
    if (!paths)
        return false;
    QString error;
    // paths->at(0) receives the questions and paths->at(1) the key, matching the order of the
    // endings. The last argument is true only for a left-to-right notation.
    if (!WriteSheets(sheets, paths->at(0), paths->at(1), &error, notation.numbers,
                     notation.direction == Notation::Direction::LeftToRight)) {
        platform::ShowMessage(QStringLiteral("تعذّر حفظ الملف: ") + error, platform::style::Error,
                              kTitle);
        return false;
    }
    return true;
}

} // namespace windows
