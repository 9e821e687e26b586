// Readable failure messages for Qt strings.
#pragma once

#include "support/QStringPrinter.h"

#include <QStringList>
#include <ostream>

inline void PrintTo(const QStringList& List, std::ostream* Out)
{
    *Out << '{';
    // The separator goes before each item but the first, so two items print as {"a", "b"}.
    for (qsizetype i = 0; i < List.size(); ++i)
        *Out << (i ? ", \"" : "\"") << List[i].toStdString() << '"';
    *Out << '}';
}
