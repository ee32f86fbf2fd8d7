// The notation the student chose, kept across starts in the program's
// settings file. It is read when a window first needs it, never before the
// main menu shows. A settings file that cannot be read as ours (corrupt,
// written by a newer version, unreadable) gives the default notation and is
// never written over, so that nothing else in it is lost; a file that cannot
// be written keeps the choice for this run only. Nothing of this is shown
// to the student: the notation is a matter of taste, not of data.
#pragma once

#include "working/notation.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace windows
{

using working::Notation;

// The notation in effect: the stored one, read on the first call.
const Notation& CurrentNotation();
// Makes `notation` the one in effect, stores it, and tells the open windows.
void SetNotation(const Notation& notation);

// Sends changed() after SetNotation changed the notation in effect.
class NotationChanges : public QObject
{
    Q_OBJECT

  Q_SIGNALS:
    void changed();
};
NotationChanges& NotationSignal();

// A result box's text (RealToText, RealToSignedText) in the digits and the
// decimal mark of `style`, whatever digits and mark it holds: "-0.5" as
// "-٠٫٥". Its sign and its left-to-right form stay; a box reads it back as
// the same number.
QString ResultText(const QString& text, const working::NumberStyle& style);
// In the notation in effect.
QString ResultText(const QString& text);

// The program's settings file.
QString SettingsPath();
// One value of the settings file; nothing where the file is not ours to
// read (as for the notation below).
QVariant StoredSetting(const QString& key);
// Stores one value in the settings file, keeping every other; false,
// leaving the file as it was, where it is not ours to write.
bool StoreSetting(const QString& key, const QVariant& value);
// The notation stored in the settings file at `path`; the default where the
// file is missing, not ours to read, or a value is none we know.
Notation LoadNotation(const QString& path);
// Stores `notation` in the file at `path`, keeping every other setting in
// it; false, leaving the file as it was, where it is not ours to write.
bool StoreNotation(const QString& path, const Notation& notation);

} // namespace windows
