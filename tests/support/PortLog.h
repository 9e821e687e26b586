// What a port or engine reported through its log event, kept for the test to check and printed when the test
// failed (or always with MODEM_LOG set in the environment).
#pragma once

#include <QString>
#include <QStringList>

#include <iostream>
#include <vector>

class TObject;

class TPortLog
{
public:
    struct TRow
    {
        QString ClassName;
        QString Msg;
    };

    // The handler to assign to a log event.
    auto Handler()
    {
        return [this](TObject*, const QString& ClassName, const QString& Msg, int) { FRows.push_back({ClassName, Msg}); };
    }

    // The messages of one class, in order.
    QStringList Rows(const QString& ClassName) const
    {
        QStringList rows;
        for (const TRow& r : FRows)
            if (r.ClassName == ClassName)
                rows << r.Msg;
        return rows;
    }
    int Count(const QString& ClassName) const { return int(Rows(ClassName).size()); }
    bool Has(const QString& ClassName, const QString& Msg) const { return Rows(ClassName).contains(Msg); }
    // Every row as "CLASS | message".
    QStringList Lines() const
    {
        QStringList lines;
        for (const TRow& r : FRows)
            lines << r.ClassName + QStringLiteral(" | ") + r.Msg;
        return lines;
    }
    void Clear() { FRows.clear(); }

    void PrintIf(bool Failed) const
    {
        if (Failed || qEnvironmentVariableIsSet("MODEM_LOG"))
            for (const QString& line : Lines())
                std::cerr << line.toStdString() << "\n";
    }

private:
    std::vector<TRow> FRows;
};
