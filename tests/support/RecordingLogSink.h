// A communication log sink that keeps every row as "CLASS|message", for tests that check what was logged.
#pragma once

#include "transport/ComLog.h"

#include <QStringList>

class TRecordingLogSink : public TComLogSink
{
public:
    QStringList Rows;

    bool Has(const QString& Row) const { return Rows.contains(Row); }
    bool Has(const QString& ClassName, const QString& Msg) const { return Has(ClassName + QLatin1Char('|') + Msg); }
    int Count(const QString& Row) const { return int(Rows.count(Row)); }
    int CountStarting(const QString& Prefix) const;
    // How many rows one class has.
    int CountOf(const QString& ClassName) const { return int(Of(ClassName).size()); }
    // The messages of one class, in order.
    QStringList Of(const QString& ClassName) const;

protected:
    void DoAddLog(const QString& ClassName, const QString& Msg, TLogClassType, TDateTime) override;
};
