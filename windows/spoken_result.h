// The words of a result for a screen reader: "س يساوي سالب اثنين فاصلة
// خمسة", the number read from its box as the student sees it.
#pragma once

#include "working/spoken_text.h"

#include <QLineEdit>
#include <QString>

namespace windows
{

inline QString ResultWords(const QString& unknown, const QLineEdit* box)
{
    return unknown + QStringLiteral(" يساوي ") +
           working::SpokenNumber(box->text(), working::Case::Accusative);
}

} // namespace windows
