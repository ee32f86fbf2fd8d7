// Window services and the message box, driven for real.
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/message.h"
#include "platform/windows.h"
#include "tests/support/gui_test.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace platform;

namespace
{

// An ordinary test window: a fixed layout size, a line edit named for a control array, and a
// button whose real clicks are counted. Most tests below open or build one.
class Probe : public Window
{
    Q_OBJECT
  public:
    // The layoutConventions test expects this size to come out as 348 × 255 pixels, which is 15
    // units per pixel on each side (5220 / 15 = 348, 3825 / 15 = 255).
    Probe() : Window(5220, 3825)
    {
        box = new QLineEdit(this);
        // controlArrayHasOnlyTheLayoutsIndices finds this box as index 5 of the array "Text1"
        // through this name. Renaming it breaks that test.
        box->setObjectName(QStringLiteral("Text1_5"));
        button = new QPushButton(QStringLiteral("زر"), this);
        // The geometry is fixed so that tests can click its centre, (50, 52) in window
        // coordinates, with QTest::mouseClick.
        button->setGeometry(10, 40, 80, 25);
        // clicks rises only when a click actually reaches the button. The modal test reads it to
        // tell whether input was blocked.
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        finishLayout();
    }
    QLineEdit* box;
    QPushButton* button;
    int clicks = 0;
};

// A separate type with the same content. OpenWindow keeps one window per type, so this can be open
// beside a Probe, and qobject_cast can pick out the modal one.
class ModalProbe : public Probe
{
    Q_OBJECT
};

class Refusing : public Probe
{
    Q_OBJECT
  public:
    void Form_Load() override { CloseWindow(this); }
};

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Runs after every test function. Tests that leave windows open rely on it, and it keeps
    // window counts from leaking into the next test.
    void cleanup() { testing::CloseAllWindows(); }

    // Refusing closes itself from Form_Load, so OpenWindow is expected to return null and to leave
    // no visible window behind.
    void windowRefusedInItsLoadIsNeverShown()
    {
        QVERIFY(!OpenWindow<Refusing>(Show::Modeless));
        QCOMPARE(testing::VisibleWindowCount(), 0);
    }

    void oneInstancePerWindow()
    {
        auto* probe = OpenWindow<Probe>(Show::Modeless);
        QVERIFY(probe && probe->isVisible());
        SetText(probe->box, QStringLiteral("12"));
        probe->showMinimized();
        // Opening a window that is already open returns the same object, restores it from
        // minimised and keeps the text typed into it.
        QCOMPARE(OpenWindow<Probe>(Show::Modeless), probe);
        QVERIFY(!probe->isMinimized());
        QCOMPARE(GetText(probe->box), QStringLiteral("12"));
        QCOMPARE(testing::VisibleWindowCount(), 1);

        // After CloseWindow the next OpenWindow gives a fresh instance, whose box starts empty
        // rather than holding "12".
        CloseWindow(probe);
        auto* again = OpenWindow<Probe>(Show::Modeless);
        QVERIFY(again && again->isVisible());
        QCOMPARE(GetText(again->box), QString());
    }

    // OpenWindow with Show::Modal does not return until the modal window closes. The checks
    // therefore run from a zero-delay timer, which fires inside that wait once the modal window is
    // active.
    void modalWindowBlocksTheOthersUntilItCloses()
    {
        auto* other = OpenWindow<Probe>(Show::Modeless);
        QVERIFY(QTest::qWaitForWindowExposed(other));
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<ModalProbe*>(QApplication::activeModalWidget());
            // A failing QVERIFY here returns only from the lambda, not from the test. checked
            // records that the lambda ran to the end and is verified once OpenWindow returns.
            QVERIFY(modal);
            // A real click on the other window goes nowhere while the modal
            // one is open, and reaches its button once it has closed.
            QTest::mouseClick(other->windowHandle(), Qt::LeftButton, {},
                              other->button->geometry().center());
            QCOMPARE(other->clicks, 0);
            QTest::mouseClick(modal->windowHandle(), Qt::LeftButton, {},
                              modal->button->geometry().center());
            QCOMPARE(modal->clicks, 1);
            checked = true;
            // Closing the modal window ends the wait inside OpenWindow, which then returns null.
            CloseWindow(modal);
        });
        QVERIFY(!OpenWindow<ModalProbe>(Show::Modal));
        QVERIFY(checked);
        // The same click that was lost while the modal window was open now reaches the button, so
        // clicks goes from 0 to 1.
        QTest::mouseClick(other->windowHandle(), Qt::LeftButton, {},
                          other->button->geometry().center());
        QCOMPARE(other->clicks, 1);
    }

    void endProgramClosesEveryWindowAtOnce()
    {
        OpenWindow<Probe>(Show::Modeless);
        // Two windows of different types, both modeless, so EndProgram is shown to close more than
        // one kind at once.
        OpenWindow<ModalProbe>(Show::Modeless);
        QCOMPARE(testing::VisibleWindowCount(), 2);
        EndProgram();
        QCOMPARE(testing::VisibleWindowCount(), 0);
        // Runs after EndProgram so that later tests can open windows again.
        testing::RecoverFromEndProgram();
    }

    // Each row gives a style, the icon expected for it, the button labels expected, the label to
    // press, the code ShowMessage must return, and how the box is answered (a testing::Answer as
    // int).
    void messageBoxStyles_data()
    {
        QTest::addColumn<unsigned>("styleValue");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("how");

        const QStringList ok{QStringLiteral("موافق")};
        const QStringList yesNo{QStringLiteral("نعم"), QStringLiteral("لا")};
        const int button = int(testing::Answer::Button);
        QTest::newRow("error, OK")
            << style::Error << int(QMessageBox::Critical) << ok << ok[0] << IDOK << button;
        QTest::newRow("information, OK")
            << style::Information << int(QMessageBox::Information) << ok << ok[0] << IDOK << button;
        QTest::newRow("question, Yes") << style::Question << int(QMessageBox::Question) << yesNo
                                       << yesNo[0] << IDYES << button;
        QTest::newRow("question, No")
            << style::Question << int(QMessageBox::Question) << yesNo << yesNo[1] << IDNO << button;
        // Escape and the close box leave press empty. Both must still return IDNO from a Yes/No
        // box.
        QTest::newRow("question, Escape is No")
            << style::Question << int(QMessageBox::Question) << yesNo << QString() << IDNO
            << int(testing::Answer::Escape);
        QTest::newRow("question, close box is No")
            << style::Question << int(QMessageBox::Question) << yesNo << QString() << IDNO
            << int(testing::Answer::CloseBox);
    }

    void messageBoxStyles()
    {
        QFETCH(unsigned, styleValue);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);
        QFETCH(QString, press);
        QFETCH(int, answer);
        QFETCH(int, how);

        int pressed = 0;
        // AnswerMessage runs the lambda, answers the box it opens with press in the way given by
        // how, and returns what the box showed. It is empty if no box appeared.
        const auto seen = testing::AnswerMessage(
            [&] {
                pressed = ShowMessage(QStringLiteral("السطر الأول\r\nالسطر الثاني"), styleValue,
                                      QStringLiteral("تلمراز"));
            },
            press, testing::Answer(how));
        QVERIFY(seen);
        QCOMPARE(pressed, answer);
        QCOMPARE(seen->title, QStringLiteral("تلمراز"));
        // The "\r\n" in the message is shown as a single "\n".
        QCOMPARE(seen->text, QStringLiteral("السطر الأول\nالسطر الثاني"));
        QCOMPARE(int(seen->icon), icon);
        // The button lists are compared sorted, so their order on screen does not matter, only
        // their labels.
        QStringList shown = seen->buttons;
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
        // The box is right to left. AlignAbsolute makes AlignRight mean the physical right edge,
        // so the flag is not mirrored under that direction.
        QCOMPARE(seen->direction, Qt::RightToLeft);
        QVERIFY(seen->textAlignment & Qt::AlignRight);
        QVERIFY(seen->textAlignment & Qt::AlignAbsolute);
    }

    // A read-only result box 97 pixels wide shrinks its font until the 17-character value fits
    // within 97 - 8 = 89 pixels. It goes back to the normal size for a short value.
    void lockedBoxShowsEveryDigit()
    {
        Probe probe;
        QLineEdit result(&probe);
        result.setGeometry(0, 0, 97, 19);
        result.setReadOnly(true);
        const qreal normal = result.font().pointSizeF();

        const QString longRoot = QStringLiteral("-1.61803398874989");
        SetText(&result, longRoot);
        QCOMPARE(GetText(&result), longRoot);
        QVERIFY(result.font().pointSizeF() < normal);
        QVERIFY(QFontMetricsF(result.font()).horizontalAdvance(longRoot) < result.width() - 8);

        SetText(&result, QStringLiteral("2"));
        QCOMPARE(result.font().pointSizeF(), normal);

        // An input box keeps its type whatever the student writes.
        QLineEdit input(&probe);
        input.setGeometry(0, 0, 40, 19);
        SetText(&input, longRoot);
        QCOMPARE(input.font().pointSizeF(), normal);
    }

    // kept means ReadableOn must return the colour unchanged. Otherwise it must return another
    // colour that reaches ReadableContrast.
    void readableColours_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        const QColor darkGrey(0x2a, 0x2e, 0x32);
        const QColor lightGrey(0xef, 0xef, 0xef);
        QTest::newRow("dark red on light grey reads") << QColor(192, 0, 0) << lightGrey << true;
        QTest::newRow("dark red on dark grey lightens") << QColor(192, 0, 0) << darkGrey << false;
        QTest::newRow("navy on dark grey lightens") << QColor(0, 0, 128) << darkGrey << false;
        QTest::newRow("dark green on dark grey lightens") << QColor(0, 64, 0) << darkGrey << false;
        QTest::newRow("green just short on light grey darkens")
            << QColor(0, 128, 0) << lightGrey << false;
        QTest::newRow("highlight blue on white darkens")
            << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white) << false;
        QTest::newRow("white on black reads") << QColor(Qt::white) << QColor(Qt::black) << true;
        // Any colour against itself has a ratio of 1. Grey has zero saturation, so the hue check
        // below is skipped for this row.
        QTest::newRow("grey on the same grey turns black")
            << QColor(0x99, 0x99, 0x99) << QColor(0x99, 0x99, 0x99) << false;
    }

    // A layout's colour stays where it reads; otherwise the nearest colour of
    // its hue that reads takes its place.
    void readableColours()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        // The two ends of the contrast scale: 21 for black on white, 1 for a colour on itself.
        QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(ContrastRatio(colour, colour), 1.0);
        const QColor readable = ReadableOn(colour, background);
        QCOMPARE(readable == colour, kept);
        QVERIFY(ContrastRatio(readable, background) >= ReadableContrast);
        // A changed colour keeps its hue within 3 degrees. Hue is only checked when the colour has
        // saturation, because a grey has no hue.
        if (!kept && colour.hslSaturation() > 0) {
            QVERIFY(qAbs(readable.hslHue() - colour.hslHue()) <= 3);
            // The smallest step: a little less change would not read.
            const QColor halfway = QColor::fromRgbF((readable.redF() * 15 + colour.redF()) / 16,
                                                    (readable.greenF() * 15 + colour.greenF()) / 16,
                                                    (readable.blueF() * 15 + colour.blueF()) / 16);
            QVERIFY(ContrastRatio(halfway, background) < ReadableContrast + 0.5);
        }
    }

    // Both high-contrast palettes keep every text, the selection and the
    // focus ring at 7 : 1 or more, and colours a layout asks for follow.
    void highContrastPalettes()
    {
        // Both the light and the dark palette are checked the same way.
        for (const bool dark : {false, true}) {
            const QPalette palette = HighContrastPalette(dark);
            const auto ratio = [&](QPalette::ColorRole a, QPalette::ColorRole b) {
                return ContrastRatio(palette.color(a), palette.color(b));
            };
            // A ratio of exactly 21 means pure black and pure white in these roles.
            QCOMPARE(ratio(QPalette::WindowText, QPalette::Window), 21.0);
            QCOMPARE(ratio(QPalette::Text, QPalette::Base), 21.0);
            QCOMPARE(ratio(QPalette::ButtonText, QPalette::Button), 21.0);
            QVERIFY(ratio(QPalette::HighlightedText, QPalette::Highlight) >= HighContrast);
            QVERIFY(ratio(QPalette::Highlight, QPalette::Button) >= HighContrast);
            QVERIFY(ContrastRatio(palette.color(QPalette::Disabled, QPalette::Text),
                                  palette.color(QPalette::Disabled, QPalette::Base)) >=
                    HighContrast);
            if (dark)
                QCOMPARE(palette.color(QPalette::Highlight), QColor(255, 255, 0));

            // SetLeastContrast changes the threshold that ReadableOn uses for all later calls. It
            // is put back to ReadableContrast before the QVERIFY, so a failure cannot leave the
            // raised value set for other tests.
            SetLeastContrast(HighContrast);
            const QColor red = ReadableOn(QColor(192, 0, 0), palette.color(QPalette::Base));
            SetLeastContrast(ReadableContrast);
            QVERIFY(ContrastRatio(red, palette.color(QPalette::Base)) >= HighContrast);
        }
    }

    // Only Probe's "Text1_5" exists, so index 4 is absent. Calling the array with a missing index
    // throws std::out_of_range.
    void controlArrayHasOnlyTheLayoutsIndices()
    {
        Probe probe;
        ControlArray<QLineEdit> text1(&probe, QStringLiteral("Text1"));
        QCOMPARE(text1(5), probe.box);
        QVERIFY(!text1.contains(4));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, text1(4));
    }

    void layoutConventions()
    {
        Probe probe;
        QCOMPARE(probe.size(), QSize(348, 255)); // 5220 x 3825 twips
        QCOMPARE(probe.layoutDirection(), Qt::RightToLeft);
        // The window offers minimise but not maximise.
        QVERIFY(!(probe.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(probe.windowFlags() & Qt::WindowMinimizeButtonHint);

        QLabel label(&probe);
        // This system colour is expected to come out as the application's Highlight colour. The
        // lines below check it against that colour.
        label.setProperty("foreColour", QStringLiteral("system:13"));
        label.setProperty("layoutFont", QStringLiteral("Times New Roman,14.25,bold"));
        QLabel sign(QStringLiteral("+"), &probe);
        sign.setProperty("foreColour", QStringLiteral("#c00000"));
        QLineEdit result(&probe);
        // This system colour is expected to be the application's ToolTipBase colour, as the last
        // comparison checks.
        result.setProperty("backColour", QStringLiteral("system:24"));
        ApplyLayout(&probe);
        // The highlight colour, darkened where it would not read on the
        // window; a colour that reads stays as the layout names it.
        const QColor highlight = QApplication::palette().color(QPalette::Highlight);
        const QColor window = probe.palette().color(QPalette::Window);
        const QColor shown = label.palette().color(QPalette::WindowText);
        QVERIFY(qAbs(shown.hslHue() - highlight.hslHue()) <= 3);
        // The highlight colour is kept exactly only when it already reads on the window. Otherwise
        // a darker colour of the same hue is used.
        QCOMPARE(ContrastRatio(highlight, window) >= ReadableContrast, shown == highlight);
        QVERIFY(ContrastRatio(shown, window) >= ReadableContrast);
        QCOMPARE(sign.palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QCOMPARE(label.font().pointSizeF(), 14.25);
        QVERIFY(label.font().bold());
        // The family named in layoutFont is not used as asked. A different family is expected
        // first.
        QCOMPARE(label.font().families().value(0), QStringLiteral("Noto Naskh Arabic"));
        QCOMPARE(result.palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::ToolTipBase));

        // Qt's own strings, such as a box's context menu, speak Arabic.
        std::unique_ptr<QMenu> menu(result.createStandardContextMenu());
        // Entry 4 is expected to carry text. Any Arabic-script character in it shows that Qt's
        // translations are loaded, and the text is printed if the check fails.
        const QString copy = menu->actions().value(4)->text();
        QVERIFY2(std::any_of(copy.begin(), copy.end(),
                             [](QChar c) { return c.script() == QChar::Script_Arabic; }),
                 qPrintable(copy));
    }
};

int main(int argc, char* argv[])
{
    return testing::RunGuiTest<TestPlatform>(argc, argv);
}

#include "test_platform.moc"
