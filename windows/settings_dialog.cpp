/*
 * Lets the student choose how mathematics is written and how text is shown, and redraws a sample
 * line on each change. Three preset radio buttons and four notation combo boxes are kept in step.
 * Clicking a preset writes that preset's notation into the combo boxes through setNotation.
 * Changing a combo box runs choicesChanged, which checks the preset those choices match, or none.
 * The flag setting_ is raised while either side is set from the other, so the two handlers do not
 * call each other back. Nothing takes effect until accept.
 */
#include "windows/settings_dialog.h"

#include "solvers/working_parts.h"
#include "windows/notation_settings.h"
#include "windows/working_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace windows
{

using working::Notation;
using working::NumberStyle;
using working::Preset;

namespace
{

// In the same order as presets_ and the radio buttons built from it, so index i of one is index i
// of the other.
constexpr Preset kPresets[] = {Preset::Mashriq, Preset::Default, Preset::Maghreb};

QString PresetName(Preset preset)
{
    switch (preset) {
    case Preset::Mashriq:
        return QStringLiteral("المشرق العربي: ١٢٣ و س ص ع");
    case Preset::Default:
        return QStringLiteral("أرقام 123 و س ص ع");
    case Preset::Maghreb:
        return QStringLiteral("المغرب العربي: 123 و x y z");
    }
    return {};
}

QComboBox* Choices(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

// Decimal marks in the order of the decimalMark_ combo box's items, so an index maps straight to a
// mark and back.
const QChar kMarks[] = {QChar(0x066B), QLatin1Char(','), QLatin1Char('.')};

// The quadratic formula and a root: every digit, mark and letter a notation
// writes otherwise.
working::Line SampleLine()
{
    using namespace solvers::parts;
    working::Line line;
    const Math formula = Math::Fraction(
        Math::Row({Negated(B()), S("±"),
                   Math::Root(Math::Row({Math::Power(B(), N(2)), S("−"), N(4), A(), C()}))}),
        Math::Row({N(2), A()}));
    line << Equals(X(), formula) << QStringLiteral("، ")
         << Equals(X(), Math::Value(Rational::FromDecimal(true, "15", -1)));
    return line;
}

} // namespace

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("الإعدادات"));
    setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(this);

    auto* group = new QGroupBox(QStringLiteral("طريقة الكتابة"), this);
    auto* groupLayout = new QVBoxLayout(group);
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        presets_[i] = new QRadioButton(PresetName(kPresets[i]), group);
        presets_[i]->setObjectName(QStringLiteral("preset_%1").arg(i));
        groupLayout->addWidget(presets_[i]);
        // toggled also fires for the button being turned off. Only the one turned on applies its
        // preset, and not while choicesChanged is checking buttons itself.
        connect(presets_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !setting_)
                setNotation(working::PresetNotation(kPresets[i]));
        });
    }

    auto* form = new QFormLayout;
    digits_ =
        Choices(group, QStringLiteral("digits"), {QStringLiteral("١٢٣"), QStringLiteral("123")});
    decimalMark_ =
        Choices(group, QStringLiteral("decimalMark"),
                {QStringLiteral("٫ (١٫٥)"), QStringLiteral(", (1,5)"), QStringLiteral(". (1.5)")});
    letters_ = Choices(group, QStringLiteral("letters"),
                       {QStringLiteral("س ص ع و أ ب ج"), QStringLiteral("x y z و a b c")});
    direction_ =
        Choices(group, QStringLiteral("direction"),
                {QStringLiteral("من اليمين إلى اليسار"), QStringLiteral("من اليسار إلى اليمين")});
    form->addRow(QStringLiteral("الأرقام:"), digits_);
    form->addRow(QStringLiteral("الفاصلة العشرية:"), decimalMark_);
    form->addRow(QStringLiteral("الحروف:"), letters_);
    form->addRow(QStringLiteral("اتجاه المعادلات:"), direction_);
    groupLayout->addLayout(form);
    // While setNotation fills the boxes one by one, each change is ignored; setNotation calls
    // choicesChanged once at its end instead.
    for (QComboBox* box : {digits_, decimalMark_, letters_, direction_}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!setting_)
                choicesChanged();
        });
    }

    sampleBox_ = new QVBoxLayout;
    groupLayout->addLayout(sampleBox_);
    layout->addWidget(group);

    auto* sight = new QGroupBox(QStringLiteral("العرض"), this);
    auto* displayForm = new QFormLayout(sight);
    QStringList percents;
    for (int percent : kTextPercents)
        percents << QStringLiteral("%1%").arg(percent);
    textSize_ = Choices(sight, QStringLiteral("textSize"), percents);
    textSize_->setAccessibleName(QStringLiteral("حجم الخط"));
    contrast_ = Choices(
        sight, QStringLiteral("contrast"),
        {QStringLiteral("بلا"), QStringLiteral("أسود على أبيض"), QStringLiteral("أبيض على أسود")});
    contrast_->setAccessibleName(QStringLiteral("تباين عالٍ"));
    displayForm->addRow(QStringLiteral("حجم الخط:"), textSize_);
    displayForm->addRow(QStringLiteral("تباين عالٍ:"), contrast_);
    nextStart_ =
        new QLabel(QStringLiteral("يظهر حجم الخط الجديد عند تشغيل البرنامج مرة أخرى."), sight);
    nextStart_->setObjectName(QStringLiteral("nextStart"));
    nextStart_->setWordWrap(true);
    displayForm->addRow(nextStart_);
    // Shows the restart note only while the chosen size differs from the running one, for example
    // 125% chosen while 100% is running.
    connect(textSize_, &QComboBox::currentIndexChanged, this, [this] {
        nextStart_->setVisible(this->display().textPercent != RunningTextPercent());
    });
    layout->addWidget(sight);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("موافق"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("okButton"));
    buttons->addButton(QStringLiteral("إلغاء"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Both run only after every box exists. setNotation reads all four notation boxes and builds
    // the sample, and setDisplay touches textSize_, contrast_ and nextStart_.
    setNotation(CurrentNotation());
    setDisplay(LoadDisplaySettings());
}

DisplaySettings SettingsDialog::display() const
{
    DisplaySettings display;
    // A combo box with no current item gives -1. Clamping here and max below keep the index inside
    // kTextPercents and the contrast values.
    display.textPercent =
        kTextPercents[std::clamp(textSize_->currentIndex(), 0, int(std::size(kTextPercents)) - 1)];
    display.contrast = Contrast(std::max(0, contrast_->currentIndex()));
    return display;
}

void SettingsDialog::setDisplay(const DisplaySettings& display)
{
    const auto* percent = std::ranges::find(kTextPercents, display.textPercent);
    // A stored size that is not among kTextPercents falls back to the first item.
    textSize_->setCurrentIndex(
        percent == std::end(kTextPercents) ? 0 : int(percent - std::begin(kTextPercents)));
    contrast_->setCurrentIndex(int(display.contrast));
    // Set here as well as by the size box's signal, because that signal does not fire when the
    // index stays the same.
    nextStart_->setVisible(display.textPercent != RunningTextPercent());
}

Notation SettingsDialog::notation() const
{
    Notation notation;
    notation.numbers.digits = digits_->currentIndex() == 0 ? NumberStyle::Digits::ArabicIndic
                                                           : NumberStyle::Digits::Latin;
    notation.numbers.decimalMark = kMarks[std::max(0, decimalMark_->currentIndex())];
    notation.letters =
        letters_->currentIndex() == 1 ? Notation::Letters::Latin : Notation::Letters::Arabic;
    notation.direction = direction_->currentIndex() == 1 ? Notation::Direction::LeftToRight
                                                         : Notation::Direction::RightToLeft;
    return notation;
}

void SettingsDialog::setNotation(const Notation& notation)
{
    setting_ = true;
    digits_->setCurrentIndex(notation.numbers.digits == NumberStyle::Digits::ArabicIndic ? 0 : 1);
    // A mark that is none of kMarks leaves the box on its current item.
    for (int i = 0; i < 3; ++i) {
        if (kMarks[i] == notation.numbers.decimalMark)
            decimalMark_->setCurrentIndex(i);
    }
    letters_->setCurrentIndex(notation.letters == Notation::Letters::Latin ? 1 : 0);
    direction_->setCurrentIndex(notation.direction == Notation::Direction::LeftToRight ? 1 : 0);
    setting_ = false;
    choicesChanged();
}

// The preset the choices make is checked; a mix checks none.
void SettingsDialog::choicesChanged()
{
    // Raised so that checking a button here does not reach setNotation and overwrite a mix of
    // choices with a preset.
    setting_ = true;
    const std::optional<Preset> preset = working::PresetOf(notation());
    // Auto-exclusive radio buttons will not uncheck the checked one, so exclusivity is lifted
    // while they are set; otherwise a mix of choices could not clear every preset.
    for (QRadioButton* button : presets_)
        button->setAutoExclusive(false);
    for (std::size_t i = 0; i < presets_.size(); ++i)
        presets_[i]->setChecked(preset == kPresets[i]);
    for (QRadioButton* button : presets_)
        button->setAutoExclusive(true);
    setting_ = false;
    showSample();
}

void SettingsDialog::showSample()
{
    const Notation chosen = notation();
    working::Working sample;
    sample.lines.push_back(SampleLine());
    // The old sample label is replaced rather than updated. Deleting it also takes it out of
    // sampleBox_, and it is null before the first call.
    delete sample_;
    // The letters are swapped in the sample before it is typeset, and the chosen numbers and
    // direction are passed as well, so the sample is written as the choices say.
    sample_ = NewLineLabel(working::Lettered(sample, chosen.letters).lines.front(), this,
                           chosen.numbers, chosen.direction == Notation::Direction::LeftToRight);
    sample_->setObjectName(QStringLiteral("sample"));
    sampleBox_->addWidget(sample_);
}

void SettingsDialog::accept()
{
    SetNotation(notation());
    const DisplaySettings chosen = display();
    // The display settings are written only when they differ from the stored ones; the contrast is
    // applied either way.
    if (chosen != LoadDisplaySettings())
        StoreDisplaySettings(chosen);
    ApplyContrast(chosen.contrast);
    QDialog::accept();
}

} // namespace windows
