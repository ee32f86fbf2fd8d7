#include "solvers/frm1.h"

#include "platform/message.h"
#include "platform/number_text.h"

namespace solvers
{

using namespace platform;

namespace
{

const QString NoUniqueSolution = QStringLiteral("عفواً .. لا يوجد حل وحيد لهذه المعادلات");
const QString TooLarge = QStringLiteral("عفواً .. الأعداد كبيرة جداً ولا يمكن حساب الحل");

// A box that does not begin with a number counts as 0; false when its
// leading number lies beyond the range of a double.
bool readLeniently(const QLineEdit* box, double& into)
{
    const std::optional<double> number = LeadingReal(GetText(box));
    if (!number)
        return false;
    into = *number;
    return true;
}

} // namespace

frm1::frm1()
    : Window(7545, 5925), Text1(setUpForm(), QStringLiteral("Text1")), b(this, QStringLiteral("b")),
      ans(this, QStringLiteral("ans"))
{
    connect(ui.Command1, &QPushButton::clicked, this, &frm1::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &frm1::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &frm1::Command3_Click);
    Text1(1)->setFocus();
}

QWidget* frm1::setUpForm()
{
    ui.setupUi(this);
    finishLayout();
    return this;
}

void frm1::Command1_Click()
{
    Step step = readEquations();
    if (step == Step::Done)
        step = system.Eliminate();
    if (step == Step::Done)
        step = system.SubstituteBack();
    if (step == Step::ZeroPivot) {
        // Empty or non-numeric boxes count as 0 and are the likelier cause.
        ShowMessage(allBoxesNumeric() ? NoUniqueSolution : text::NotNumeric, style::Error,
                    text::ProgramTitle);
        return;
    }
    if (step == Step::BeyondRange) {
        ShowMessage(TooLarge, style::Error, text::ProgramTitle);
        return;
    }
    // The value at five decimals is read back, so it is written in the
    // general form without trailing zeros.
    for (int i = 1; i <= 3; ++i)
        SetText(ans(i), RealToSignedText(*TextToReal(FormatPattern(system.sol[i], u"0#.#####"))));
}

Step frm1::readEquations()
{
    int boxNo = 1;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            if (!readLeniently(Text1(boxNo), system.coef[i][j]))
                return Step::BeyondRange;
            ++boxNo;
        }
        ++boxNo; // there is no Text1(4) and no Text1(8)
    }
    for (int i = 1; i <= 3; ++i) {
        if (!readLeniently(b(i), system.rhs[i]))
            return Step::BeyondRange;
    }
    return Step::Done;
}

bool frm1::allBoxesNumeric() const
{
    for (int n : {1, 2, 3, 5, 6, 7, 9, 10, 11}) {
        if (!IsNumericText(GetText(Text1(n))))
            return false;
    }
    for (int i = 1; i <= 3; ++i) {
        if (!IsNumericText(GetText(b(i))))
            return false;
    }
    return true;
}

void frm1::Command2_Click()
{
    for (int n : {1, 2, 3, 5, 6, 7, 9, 10, 11})
        SetText(Text1(n), {});
    for (int i = 1; i <= 3; ++i)
        SetText(b(i), {});
    for (int i = 1; i <= 3; ++i)
        SetText(ans(i), {});
}

void frm1::Command3_Click()
{
    CloseWindow(this);
}

} // namespace solvers
