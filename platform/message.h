// ShowMessage: the program's modal message box, called with the style values
// of the Windows message box API that the windows' handlers are written in.
#pragma once

#include <QString>

namespace platform
{

namespace style
{
constexpr unsigned RtlReading = 0x00100000;
constexpr unsigned Right = 0x00080000;
constexpr unsigned IconError = 0x10;
constexpr unsigned IconQuestion = 0x20;
constexpr unsigned IconInformation = 0x40;
constexpr unsigned YesNo = 0x04;

constexpr unsigned Error = RtlReading | Right | IconError;               // 0x180010
constexpr unsigned Information = RtlReading | Right | IconInformation;   // 0x180040
constexpr unsigned Question = RtlReading | Right | IconQuestion | YesNo; // 0x180024
} // namespace style

constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Modal box; CR LF in the prompt breaks the line. Returns the pressed button.
// A Yes/No box answers No to Escape and to its close box. A box whose title
// shows no words is named for assistive technology by `accessibleName`.
int ShowMessage(const QString& prompt, unsigned styleValue, const QString& title,
                const QString& accessibleName = {});

} // namespace platform
