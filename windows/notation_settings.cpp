/*
 * Keeps the notation in effect in a function-local static that is loaded on first use, reads and
 * writes it as named INI values through QSettings, and tells open windows when it changes. Every
 * read or write first passes Readable, which rejects a file that WellFormed finds malformed or
 * whose version key is above kVersion, so such a file is neither interpreted nor rewritten.
 * SetNotation is the only code here that assigns the static: it stores the new notation, rewrites
 * locked result boxes, then emits changed(). ResultText turns any digit or decimal mark into one
 * plain form before styling it.
 */
#include "windows/notation_settings.h"

#include "platform/controls.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <optional>

namespace windows
{

using working::NumberStyle;

namespace
{

// The version of the keys below; a file of a later version may mean
// something else by them.
constexpr int kVersion = 1;

// The version key is written beside every store, so a later read can refuse a file laid out by a
// newer version.
const QString kVersionKey = QStringLiteral("notation/version");
const QString kDigitsKey = QStringLiteral("notation/digits");
const QString kDecimalKey = QStringLiteral("notation/decimal");
const QString kLettersKey = QStringLiteral("notation/letters");
const QString kDirectionKey = QStringLiteral("notation/direction");

// The decimal marks by name: a bare comma would read as a list.
struct Mark {
    const char* name;
    QChar mark;
};
// The names are what the file holds; LoadNotation keeps the default mark when the stored name
// matches none of them.
const Mark kMarks[] = {
    {"point", QLatin1Char('.')}, {"comma", QLatin1Char(',')}, {"arabic", QChar(0x066B)}};

// Whether the file holds settings as QSettings writes them: text of
// sections and keys. QSettings reads past lines it cannot parse and would
// write the file again without them.
bool WellFormed(const QString& path)
{
    QFile file(path);
    // A missing file counts as well formed: QSettings then reads nothing, the defaults stand, and
    // a store may create the file.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Bytes that are not valid UTF-8 fail the check, instead of being decoded with replacement
    // characters and then rewritten.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    if (utf8.hasError())
        return false;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        // A section header must end with a bracket and any other line must hold an equals sign; a
        // stray line such as "digits latin" fails the whole file, so it is not quietly dropped by
        // the next write.
        if (line.startsWith(QLatin1Char('[')) ? !line.endsWith(QLatin1Char(']'))
                                              : !line.contains(QLatin1Char('=')))
            return false;
        // A control character other than tab marks the file as binary or damaged.
        for (QChar c : line) {
            if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
                return false;
        }
    }
    return true;
}

// Whether the file can be read as ours: read without error, of a version we
// know.
bool Readable(const QSettings& settings)
{
    if (!WellFormed(settings.fileName()))
        return false;
    bool number = false;
    // A missing version key reads as kVersion, so an unversioned or new file is accepted; a
    // non-numeric version, or one such as 2, rejects the file.
    const int version = settings.value(kVersionKey, kVersion).toInt(&number);
    return settings.status() == QSettings::NoError && number && version <= kVersion;
}

// Maps a stored string to an enum by exact, case-sensitive match; any other text, including a
// missing value, gives nullopt and the caller keeps its default.
template <class T>
std::optional<T> Named(const QVariant& value,
                       std::initializer_list<std::pair<const char*, T>> names)
{
    const QString text = value.toString();
    for (const auto& [name, choice] : names) {
        if (text == QLatin1String(name))
            return choice;
    }
    return std::nullopt;
}

Notation& Current()
{
    // Read on the first call only; SetNotation changes the notation by assigning through the
    // returned reference.
    static Notation notation = LoadNotation(SettingsPath());
    return notation;
}

// The results the open windows show, written again in the notation in
// effect: a result box is a locked box, and no other box is locked.
void RestyleResults()
{
    // Only read-only, non-empty line edits are taken as results and rewritten; empty boxes are
    // left alone.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (box->isReadOnly() && !box->text().isEmpty())
                platform::SetText(box, ResultText(box->text()));
        }
    }
}

} // namespace

QString ResultText(const QString& text, const NumberStyle& style)
{
    QString written = text;
    // The text is normalised before styling: each of the three marks becomes style.decimalMark and
    // each digit becomes its ASCII digit. For example, "-٠٫٥" with a point mark becomes "-0.5",
    // and StyledDigits then applies the style's digits.
    for (QChar& c : written) {
        if (c == QLatin1Char('.') || c == QLatin1Char(',') || c == QChar(0x066B))
            c = style.decimalMark;
        else if (c.isDigit())
            c = QLatin1Char(static_cast<char>('0' + c.digitValue()));
    }
    return working::StyledDigits(written, style);
}

QString ResultText(const QString& text)
{
    return ResultText(text, CurrentNotation().numbers);
}

QString SettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/talmraz/talmraz.conf");
}

QVariant StoredSetting(const QString& key)
{
    // The file is opened afresh on each call, so it is read as it is now; an unreadable file gives
    // an invalid QVariant, not whatever QSettings could parse.
    const QSettings settings(SettingsPath(), QSettings::IniFormat);
    return Readable(settings) ? settings.value(key) : QVariant();
}

bool StoreSetting(const QString& key, const QVariant& value)
{
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    if (!Readable(settings) || !settings.isWritable())
        return false;
    // The version goes in with every value; sync writes now, so the returned status covers the
    // write.
    settings.setValue(kVersionKey, kVersion);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

Notation LoadNotation(const QString& path)
{
    // Starts from the default; a field is replaced only when its key holds a known name, so one
    // bad value leaves the others in effect.
    Notation notation;
    const QSettings settings(path, QSettings::IniFormat);
    if (!Readable(settings))
        return notation;
    if (auto digits = Named<NumberStyle::Digits>(
            settings.value(kDigitsKey), {{"latin", NumberStyle::Digits::Latin},
                                         {"arabic-indic", NumberStyle::Digits::ArabicIndic}}))
        notation.numbers.digits = *digits;
    const QString mark = settings.value(kDecimalKey).toString();
    for (const Mark& known : kMarks) {
        if (mark == QLatin1String(known.name))
            notation.numbers.decimalMark = known.mark;
    }
    if (auto letters = Named<Notation::Letters>(
            settings.value(kLettersKey),
            {{"arabic", Notation::Letters::Arabic}, {"latin", Notation::Letters::Latin}}))
        notation.letters = *letters;
    if (auto direction = Named<Notation::Direction>(
            settings.value(kDirectionKey),
            {{"rtl", Notation::Direction::RightToLeft}, {"ltr", Notation::Direction::LeftToRight}}))
        notation.direction = *direction;
    return notation;
}

bool StoreNotation(const QString& path, const Notation& notation)
{
    QSettings settings(path, QSettings::IniFormat);
    if (!Readable(settings) || !settings.isWritable())
        return false;
    // A mark that is not in kMarks is stored as the first name, "point".
    const char* mark = kMarks[0].name;
    for (const Mark& known : kMarks) {
        if (notation.numbers.decimalMark == known.mark)
            mark = known.name;
    }
    settings.setValue(kVersionKey, kVersion);
    settings.setValue(kDigitsKey, notation.numbers.digits == NumberStyle::Digits::ArabicIndic
                                      ? QStringLiteral("arabic-indic")
                                      : QStringLiteral("latin"));
    settings.setValue(kDecimalKey, QLatin1String(mark));
    settings.setValue(kLettersKey, notation.letters == Notation::Letters::Latin
                                       ? QStringLiteral("latin")
                                       : QStringLiteral("arabic"));
    settings.setValue(kDirectionKey, notation.direction == Notation::Direction::LeftToRight
                                         ? QStringLiteral("ltr")
                                         : QStringLiteral("rtl"));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

const Notation& CurrentNotation()
{
    return Current();
}

NotationChanges& NotationSignal()
{
    static NotationChanges changes;
    return changes;
}

void SetNotation(const Notation& notation)
{
    // An unchanged notation does nothing: no write, no restyle, no signal. Current() is set before
    // RestyleResults and the signal because both read CurrentNotation. A failed store is ignored,
    // so the choice lasts for this run only.
    if (Current() == notation)
        return;
    Current() = notation;
    StoreNotation(SettingsPath(), notation);
    RestyleResults();
    Q_EMIT NotationSignal().changed();
}

} // namespace windows
