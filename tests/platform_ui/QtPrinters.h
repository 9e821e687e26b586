// Readable failure messages for Qt strings.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

inline void PrintTo(const QStringList& List, std::ostream* Out)
{
    *Out << '{';
    for (qsizetype i = 0; i < List.size(); ++i)
        *Out << (i ? ", \"" : "\"") << List[i].toStdString() << '"';
    *Out << '}';
}
