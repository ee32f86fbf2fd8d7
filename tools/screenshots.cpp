// Renders every window of the program, and its message boxes, to PNG files
// on the offscreen platform, with a worked example typed in where that helps
// to judge the layout: at the screen scales 1, 1.5 and 2 and with a dark
// desktop palette.
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots <output-dir>
// writes main.png (scale 1), main-1.5x.png, main-2x.png and main-dark.png,
// and so on for every window and box. One variant alone:
//   screenshots <output-dir> --scale 2 | --dark | --contrast light|dark
#include "platform/layout.h"
#include "platform/message.h"
#include "platform/single_instance.h"
#include "platform/windows.h"
#include "shell/main.h"
#include "solvers/messages.h"
#include "tests/support/gui_test.h"
#include "windows/display_settings.h"
#include "windows/eq_v1_d1.h"
#include "windows/eq_v1_d2.h"
#include "windows/eq_v2_d1.h"
#include "windows/frm1.h"
#include "windows/graph_window.h"
#include "windows/notation_settings.h"
#include "windows/practice_window.h"
#include "windows/settings_dialog.h"
#include "windows/working_window.h"
#include "windows/worksheet_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <tuple>

using namespace platform;
using namespace windows;
namespace text = solvers::text;

namespace
{

QDir out;
QString suffix; // of the variant: "", "-1.5x", "-2x" or "-dark"

void save(QWidget* window, const QString& name)
{
    const QString path = out.filePath(name + suffix + QLatin1String(".png"));
    window->grab().save(path);
    QTextStream(stdout) << path << '\n';
}

void saveMessage(const std::function<void()>& action, const QString& name,
                 const QString& button = QStringLiteral("موافق"))
{
    if (const auto seen = testing::AnswerMessage(action, button)) {
        const QString path = out.filePath(name + suffix + QLatin1String(".png"));
        seen->picture.save(path);
        QTextStream(stdout) << path << '\n';
    }
}

// A solver window's worked solution, opened by `open`, whole: as tall as
// its lines need, whatever the screen of the tool.
void saveSteps(QWidget* solver, const std::function<void()>& open, const QString& name)
{
    open();
    WorkingWindow* steps = OpenWorking(solver);
    if (!steps)
        return;
    // Its lines wrapped to the window's width, without the scroll bar that
    // a shorter window needs.
    const auto* area = steps->findChild<QScrollArea*>();
    for (int pass = 0; pass < 2; ++pass) {
        const int width = area->viewport()->width();
        steps->resize(steps->width(), area->widget()->heightForWidth(width) + 72);
        QCoreApplication::processEvents();
    }
    save(steps, name);
    steps->close();
    QCoreApplication::processEvents();
}

// A solver window's graph, opened by `open`, at the size it opens with.
void saveGraph(QWidget* solver, const std::function<void()>& open, const QString& name)
{
    open();
    GraphWindow* graph = OpenGraph(solver);
    if (!graph)
        return;
    QCoreApplication::processEvents();
    save(graph, name);
    graph->close();
    QCoreApplication::processEvents();
}

// A solver window's practice window, opened by `open`, with `answers`
// typed and checked and `hints` lines of the worked solution revealed
// (all of them for -1), as tall as its lines need.
void savePractice(QWidget* solver, const std::function<void()>& open, const QStringList& answers,
                  int hints, const QString& name)
{
    open();
    PracticeWindow* practice = OpenPractice(solver);
    if (!practice)
        return;
    const QList<QLineEdit*> boxes = practice->answerBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setText(answers.value(i));
    practice->check();
    if (hints < 0)
        practice->showAll();
    for (int i = 0; i < hints; ++i)
        practice->hint();
    QCoreApplication::processEvents();
    const auto* area = practice->findChild<QScrollArea*>();
    practice->resize(practice->width(), practice->height() - area->viewport()->height() +
                                            area->widget()->sizeHint().height() + 4);
    QCoreApplication::processEvents();
    save(practice, name);
    practice->close();
    QCoreApplication::processEvents();
}

void renderAll()
{
    auto* menu = OpenWindow<shell::main>(Show::Modeless);
    save(menu, QStringLiteral("main"));
    {
        // The worksheet dialog with a teacher's choices, its number fixed.
        WorksheetDialog sheet(menu);
        sheet.kinds[2]->setChecked(true);
        sheet.counts[2]->setText(QStringLiteral("8"));
        sheet.answers[3]->setChecked(true);
        sheet.specials[3]->setChecked(true);
        sheet.number->setText(QStringLiteral("4711"));
        sheet.show();
        QCoreApplication::processEvents();
        save(&sheet, QStringLiteral("worksheets"));
        sheet.close();
    }
    {
        // The settings dialog on each preset.
        SettingsDialog settings(menu);
        for (const auto& [preset, name] : {std::pair{working::Preset::Mashriq, "mashriq"},
                                           std::pair{working::Preset::Default, "default"},
                                           std::pair{working::Preset::Maghreb, "maghreb"}}) {
            settings.setNotation(working::PresetNotation(preset));
            settings.show();
            QCoreApplication::processEvents();
            save(&settings, QStringLiteral("settings-%1").arg(QLatin1String(name)));
        }
        settings.close();
    }
    saveMessage([menu] { menu->Command4_Click(); }, QStringLiteral("about"));
    saveMessage([menu] { menu->Command5_Click(); }, QStringLiteral("exit-question"),
                QStringLiteral("لا"));
    saveMessage(
        [] {
            ShowMessage(QStringLiteral("عفواً .. لا يمكن تشغيل أكثر من نسخة من البرنامج"),
                        style::Error, text::ProgramTitle);
        },
        QStringLiteral("another-copy"));

    auto* first = OpenWindow<windows::Eq_V1_D1>(Show::Modeless);
    save(first, QStringLiteral("Eq_V1_D1"));
    first->ui.Text1->setText(QStringLiteral("-4"));
    first->ui.Text2->setText(QStringLiteral("2"));
    first->Command1_Click();
    save(first, QStringLiteral("Eq_V1_D1-solved"));
    first->ui.Text1->setText(QStringLiteral("3"));
    first->ui.Text2->setText(QStringLiteral("1"));
    saveSteps(
        first, [first] { first->Command4_Click(); }, QStringLiteral("Eq_V1_D1-steps"));
    savePractice(
        first, [first] { first->Command6_Click(); }, {QStringLiteral("-0.33")}, 2,
        QStringLiteral("Eq_V1_D1-practice"));
    first->ui.Text1->setText(QStringLiteral("4"));
    first->ui.Text2->setText(QStringLiteral("-6"));
    saveGraph(
        first, [first] { first->Command5_Click(); }, QStringLiteral("Eq_V1_D1-graph"));
    first->ui.Text1->setText(QStringLiteral("1E-6"));
    first->ui.Text2->setText(QStringLiteral("1"));
    saveGraph(
        first, [first] { first->Command5_Click(); }, QStringLiteral("Eq_V1_D1-graph-small-slope"));
    // The longest result the window writes, which its box shows whole.
    first->ui.Text1->setText(QStringLiteral("-3"));
    first->ui.Text2->setText(QStringLiteral("-3.70370370370370E-300"));
    first->Command1_Click();
    save(first, QStringLiteral("Eq_V1_D1-long-result"));
    saveMessage(
        [first] {
            first->ui.Text1->clear();
            first->Command1_Click();
        },
        QStringLiteral("not-numeric"));

    auto* quadratic = OpenWindow<windows::Eq_V1_D2>(Show::Modeless);
    save(quadratic, QStringLiteral("Eq_V1_D2"));
    quadratic->ui.Text1->setText(QStringLiteral("1"));
    quadratic->ui.Text2->setText(QStringLiteral("1"));
    quadratic->ui.Text3->setText(QStringLiteral("-1"));
    quadratic->Command1_Click();
    save(quadratic, QStringLiteral("Eq_V1_D2-solved"));
    quadratic->ui.Text1->setText(QStringLiteral("2"));
    quadratic->ui.Text2->setText(QStringLiteral("-4"));
    quadratic->ui.Text3->setText(QStringLiteral("-3"));
    saveSteps(
        quadratic, [quadratic] { quadratic->Command4_Click(); }, QStringLiteral("Eq_V1_D2-steps"));
    // By factoring (an equation that splits its middle term) and by
    // completing the square, then back to the general formula for the
    // pictures that follow.
    const auto quadraticIn = [quadratic](int index) {
        quadratic->Command4_Click();
        if (WorkingWindow* steps = OpenWorking(quadratic))
            steps->findChild<QComboBox*>(QStringLiteral("methodChoice"))->setCurrentIndex(index);
    };
    quadratic->ui.Text2->setText(QStringLiteral("-5"));
    saveSteps(
        quadratic, [quadraticIn] { quadraticIn(1); }, QStringLiteral("Eq_V1_D2-steps-factoring"));
    quadratic->ui.Text2->setText(QStringLiteral("-4"));
    saveSteps(
        quadratic, [quadraticIn] { quadraticIn(2); }, QStringLiteral("Eq_V1_D2-steps-square"));
    quadraticIn(0);
    OpenWorking(quadratic)->close();
    // The window, its working, graph and practice in each notation, the
    // program's own beside the others for comparison.
    for (const auto& [preset, name] : {std::pair{working::Preset::Mashriq, "mashriq"},
                                       std::pair{working::Preset::Default, "default"},
                                       std::pair{working::Preset::Maghreb, "maghreb"}}) {
        SetNotation(working::PresetNotation(preset));
        quadratic->Command1_Click();
        save(quadratic, QStringLiteral("Eq_V1_D2-solved-%1").arg(QLatin1String(name)));
        saveSteps(
            quadratic, [quadratic] { quadratic->Command4_Click(); },
            QStringLiteral("Eq_V1_D2-steps-%1").arg(QLatin1String(name)));
        saveGraph(
            quadratic, [quadratic] { quadratic->Command5_Click(); },
            QStringLiteral("Eq_V1_D2-graph-%1").arg(QLatin1String(name)));
        savePractice(
            quadratic, [quadratic] { quadratic->Command6_Click(); },
            {QStringLiteral("(2 + √10)/2"), QStringLiteral("1 + √2")}, 1,
            QStringLiteral("Eq_V1_D2-practice-%1").arg(QLatin1String(name)));
    }
    SetNotation({});
    savePractice(
        quadratic, [quadratic] { quadratic->Command6_Click(); },
        {QStringLiteral("(2 + √10)/2"), QStringLiteral("1 + √2")}, 1,
        QStringLiteral("Eq_V1_D2-practice"));
    saveGraph(
        quadratic, [quadratic] { quadratic->Command5_Click(); }, QStringLiteral("Eq_V1_D2-graph"));
    for (const auto& [a, b, c, name] :
         {std::tuple{"1", "-5", "6", "Eq_V1_D2-graph-roots-2-3"},
          std::tuple{"1", "-2", "1", "Eq_V1_D2-graph-one-root"},
          std::tuple{"1", "2", "5", "Eq_V1_D2-graph-no-real-root"},
          std::tuple{"1E-6", "0", "-1", "Eq_V1_D2-graph-small-a"},
          std::tuple{"1E+6", "0", "-1", "Eq_V1_D2-graph-large-a"},
          std::tuple{"1", "-2000001", "1000001000000", "Eq_V1_D2-graph-far-roots"}}) {
        quadratic->ui.Text1->setText(QString::fromUtf8(a));
        quadratic->ui.Text2->setText(QString::fromUtf8(b));
        quadratic->ui.Text3->setText(QString::fromUtf8(c));
        saveGraph(
            quadratic, [quadratic] { quadratic->Command5_Click(); }, QString::fromUtf8(name));
    }
    quadratic->ui.Text1->setText(QStringLiteral("2"));
    quadratic->ui.Text2->setText(QStringLiteral("-4"));
    quadratic->ui.Text3->setText(QStringLiteral("5"));
    saveSteps(
        quadratic, [quadratic] { quadratic->Command4_Click(); },
        QStringLiteral("Eq_V1_D2-steps-complex"));
    saveMessage(
        [quadratic] {
            quadratic->ui.Text3->setText(QStringLiteral("1"));
            quadratic->Command1_Click();
        },
        QStringLiteral("Eq_V1_D2-no-real-solution"));

    auto* system = OpenWindow<windows::Eq_V2_D1>(Show::Modeless);
    save(system, QStringLiteral("Eq_V2_D1"));
    const auto type = [system](const QStringList& values) {
        const QList<QLineEdit*> boxes = {system->ui.Text1, system->ui.Text2, system->ui.Text5,
                                         system->ui.Text3, system->ui.Text4, system->ui.Text6};
        for (int i = 0; i < boxes.size(); ++i)
            boxes.at(i)->setText(values.at(i));
    };
    type({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("1"),
          QStringLiteral("-1.5"), QStringLiteral("-1")});
    system->Command1_Click();
    save(system, QStringLiteral("Eq_V2_D1-solved"));
    saveSteps(
        system, [system] { system->Command4_Click(); }, QStringLiteral("Eq_V2_D1-steps"));
    // The same system in the other methods, then back to the determinants
    // for the pictures that follow.
    const auto inMethod = [system](int index) {
        system->Command4_Click();
        if (WorkingWindow* steps = OpenWorking(system))
            steps->findChild<QComboBox*>(QStringLiteral("methodChoice"))->setCurrentIndex(index);
    };
    saveSteps(
        system, [inMethod] { inMethod(1); }, QStringLiteral("Eq_V2_D1-steps-elimination"));
    saveSteps(
        system, [inMethod] { inMethod(2); }, QStringLiteral("Eq_V2_D1-steps-substitution"));
    inMethod(0);
    OpenWorking(system)->close();
    savePractice(
        system, [system] { system->Command6_Click(); },
        {QStringLiteral("٤/٢"), QStringLiteral("1")}, 0, QStringLiteral("Eq_V2_D1-practice"));
    type({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("5"),
          QStringLiteral("-1"), QStringLiteral("3")});
    saveGraph(
        system, [system] { system->Command5_Click(); }, QStringLiteral("Eq_V2_D1-graph"));
    type({QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("3"),
          QStringLiteral("6"), QStringLiteral("5")});
    saveGraph(
        system, [system] { system->Command5_Click(); }, QStringLiteral("Eq_V2_D1-graph-parallel"));
    type({QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("3"),
          QStringLiteral("6"), QStringLiteral("9")});
    saveGraph(
        system, [system] { system->Command5_Click(); }, QStringLiteral("Eq_V2_D1-graph-same-line"));
    saveMessage(
        [system, type] {
            type({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                  QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6")});
            system->Command1_Click();
        },
        QStringLiteral("Eq_V2_D1-infinitely-many"));

    // Opened modeless here so the tool goes on while it is open.
    auto* three = OpenWindow<windows::frm1>(Show::Modeless);
    save(three, QStringLiteral("frm1"));
    const auto typeRows = [three](const QStringList& values) {
        // Row by row: the three coefficients, then the right-hand side.
        for (int i = 0; i < 12; ++i) {
            const int n = i + 1;
            (n % 4 == 0 ? three->b(n / 4) : three->Text1(n))->setText(values.at(i));
        }
    };
    typeRows(QString(QStringLiteral("2 1 -1 8 -3 -1 2 -11 -2 1 2 -3")).split(QLatin1Char(' ')));
    three->Command1_Click();
    save(three, QStringLiteral("frm1-solved"));
    typeRows(QString(QStringLiteral("0 1 1 5 2 1 -1 1 1 -1 2 5")).split(QLatin1Char(' ')));
    saveSteps(
        three, [three] { three->Command4_Click(); }, QStringLiteral("frm1-steps"));
    // The same system by determinants, and one with fractions whose
    // approximations are rounded at two places; then back to elimination
    // and the windows' own rounding for the pictures that follow.
    const auto threeIn = [three](int method, int rounding) {
        three->Command4_Click();
        if (WorkingWindow* steps = OpenWorking(three)) {
            steps->findChild<QComboBox*>(QStringLiteral("methodChoice"))->setCurrentIndex(method);
            steps->findChild<QComboBox*>(QStringLiteral("roundingChoice"))
                ->setCurrentIndex(rounding);
        }
    };
    saveSteps(
        three, [threeIn] { threeIn(1, 0); }, QStringLiteral("frm1-steps-determinants"));
    typeRows(QString(QStringLiteral("2 1 1 1 1 3 1 2 1 1 4 3")).split(QLatin1Char(' ')));
    saveSteps(
        three, [threeIn] { threeIn(1, 1); }, QStringLiteral("frm1-steps-determinants-two-places"));
    threeIn(0, 0);
    OpenWorking(three)->close();
    typeRows(QString(QStringLiteral("0 1 1 5 2 1 -1 1 1 -1 2 5")).split(QLatin1Char(' ')));
    savePractice(
        three, [three] { three->Command6_Click(); },
        {QStringLiteral("1"), QStringLiteral("2 1/2"), QStringLiteral("1/0")}, -1,
        QStringLiteral("frm1-practice"));
    typeRows(QString(QStringLiteral("1 2 3 1 4 5 6 2 7 8 9 3")).split(QLatin1Char(' ')));
    saveSteps(
        three, [three] { three->Command4_Click(); }, QStringLiteral("frm1-steps-infinitely-many"));
    // Long numbers: lines wrapped to the window.
    typeRows(QString(QStringLiteral("123456789.123 -987654321.77 5555555.5 1234567.89 -2.5 "
                                    "77777777.1 -3.25 9 0.125 -4 99999.99 -7"))
                 .split(QLatin1Char(' ')));
    saveSteps(
        three, [three] { three->Command4_Click(); }, QStringLiteral("frm1-steps-long"));
    saveMessage(
        [three, typeRows] {
            typeRows(QString(QStringLiteral("1 2 3 1 4 5 6 2 7 8 9 3")).split(QLatin1Char(' ')));
            three->Command1_Click();
        },
        QStringLiteral("frm1-infinitely-many"));
}

} // namespace

int main(int argc, char* argv[])
{
    // The scale is the platform's, read when the application starts.
    bool oneVariant = false;
    bool dark = false;
    std::optional<bool> contrast; // white on black when true
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            qputenv("QT_SCALE_FACTOR", argv[++i]);
            suffix = QStringLiteral("-%1x").arg(QString::fromLatin1(argv[i]));
            oneVariant = true;
        } else if (std::strcmp(argv[i], "--dark") == 0) {
            dark = true;
            suffix = QStringLiteral("-dark");
            oneVariant = true;
        } else if (std::strcmp(argv[i], "--contrast") == 0 && i + 1 < argc) {
            contrast = std::strcmp(argv[++i], "dark") == 0;
            suffix = QStringLiteral("-contrast-%1").arg(QString::fromLatin1(argv[i]));
            oneVariant = true;
        }
    }
    // A school laptop's screen, 1366 × 768, unless the platform is given
    // one: the windows take their size from it.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        static QTemporaryDir dir;
        QFile screen(dir.filePath(QStringLiteral("screen.json")));
        if (screen.open(QIODevice::WriteOnly)) {
            screen.write(
                R"({ "screens": [ { "name": "laptop", "width": 1366, "height": 768 } ] })");
            screen.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
        }
    }
    // The method chosen for a picture stays out of the user's settings.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // Its menus are no copies of the program: each variant's opens beside
    // the others' and beside one the user runs.
    SetOneCopyTag((QStringLiteral("screenshots") + suffix).toStdString());
    // The notations it shows are no choice of the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    InitProgram(app);
    if (dark)
        QApplication::setPalette(testing::DarkPalette());
    if (contrast)
        ApplyContrast(*contrast ? Contrast::WhiteOnBlack : Contrast::BlackOnWhite);
    out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    out.mkpath(QStringLiteral("."));
    renderAll();
    if (oneVariant)
        return 0;

    // The other variants, each in a process of its own.
    const QList<QStringList> variants = {{QStringLiteral("--scale"), QStringLiteral("1.5")},
                                         {QStringLiteral("--scale"), QStringLiteral("2")},
                                         {QStringLiteral("--dark")}};
    for (const QStringList& variant : variants) {
        if (QProcess::execute(QCoreApplication::applicationFilePath(),
                              QStringList{out.path()} + variant) != 0)
            return 1;
    }
    return 0;
}
