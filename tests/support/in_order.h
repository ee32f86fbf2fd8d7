// A test's check that a text holds pieces one after another, each found
// after the end of the one before; a failure names the first missing piece.
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

namespace testing
{

inline void ContainsInOrder(const QString& text, const QStringList& pieces)
{
    qsizetype from = 0;
    for (const QString& piece : pieces) {
        const qsizetype at = text.indexOf(piece, from);
        QVERIFY2(at >= 0, qPrintable("missing after position " + QString::number(from) + ": " +
                                     piece + "\n" + text));
        from = at + piece.size();
    }
}

} // namespace testing
