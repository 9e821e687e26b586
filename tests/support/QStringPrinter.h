// Readable failure messages for Qt strings: a string is shown in quotes. One definition for every test
// file, as the files of a test program may be compiled together.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}
