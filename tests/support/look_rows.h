#pragma once

#include "ui/look.h"

#include <QTest>

namespace corvasse::test {

// A data row for each look, named by its key, the look in column "look".
inline void addLookRows()
{
    QTest::addColumn<int>("look");
    for (const ui::LookName &n : ui::lookNames)
        QTest::newRow(QString::fromUtf16(n.key).toLatin1().constData()) << int(n.look);
}

} // namespace corvasse::test
