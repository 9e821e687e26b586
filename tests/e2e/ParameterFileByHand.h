// A parameter file edited by hand, as a user edits one: the values of some parameters given.
#pragma once

#include "parameters/parametercontener.h"

#include <QRegularExpression>
#include <QString>

#include <map>
#include <set>

// The file's text with Values given (number, text of the value with a '.' for the decimals): an item of the file
// takes its value in the decimals the file's numbers have (those of a float it holds); a number the file holds no
// item of gets one, made as the file makes its items (one of them copied) with the number, name and type of the
// device's list Items. With Only, the items of other numbers are taken out. The count follows the items. Empty for a
// file with no item.
inline QString ParameterXmlWithValues(QString Text, const std::map<Integer, QString>& Values,
                                      const TParameterItems* Items, bool Only)
{
    QChar decimal = QLatin1Char('.');
    static const QRegularExpression number(QStringLiteral(R"re(\bValue="-?\d+([.,])\d)re"));
    if (const QRegularExpressionMatch found = number.match(Text); found.hasMatch())
        decimal = found.captured(1).front();
    const auto withValue = [decimal](QString Element, const QString& Value) {
        return Element.replace(QRegularExpression(QStringLiteral(R"re(\bValue="[^"]*")re")),
                               QStringLiteral("Value=\"%1\"").arg(QString(Value).replace('.', decimal)));
    };
    static const QRegularExpression item(QStringLiteral(R"re(\s*<Item\s[^>]*\bID="(\d+)"[^>]*/>)re"));
    QString kept;
    qsizetype from = -1, to = -1;
    QString model;
    std::set<Integer> inFile;
    int count = 0;
    for (const QRegularExpressionMatch& match : item.globalMatch(Text)) {
        if (from < 0)
            from = match.capturedStart();
        to = match.capturedEnd();
        model = match.captured(0);
        const auto value = Values.find(match.captured(1).toInt());
        if (value == Values.end()) {
            if (!Only) {
                kept += match.captured(0);
                ++count;
            }
            continue;
        }
        inFile.insert(value->first);
        kept += withValue(match.captured(0), value->second);
        ++count;
    }
    if (from < 0)
        return QString();
    for (const auto& [parameter, value] : Values) {
        const TParameterItem* listed = Items ? Items->GetItemByPID(parameter) : nullptr;
        if (inFile.count(parameter) || !listed)
            continue;
        QString element = withValue(model, value);
        element.replace(QRegularExpression(QStringLiteral(R"re(\bID="\d+")re")), QStringLiteral("ID=\"%1\"").arg(parameter));
        element.replace(QRegularExpression(QStringLiteral(R"re(\bName="[^"]*")re")),
                        QStringLiteral("Name=\"%1\"").arg(listed->Name().toHtmlEscaped()));
        element.replace(QRegularExpression(QStringLiteral(R"re(\bType="\d+")re")),
                        QStringLiteral("Type=\"%1\"").arg(int(listed->ValueType())));
        kept += element;
        ++count;
    }
    Text.replace(from, to - from, kept);
    Text.replace(QRegularExpression(QStringLiteral("<Record_Number>\\d+</Record_Number>")),
                 QStringLiteral("<Record_Number>%1</Record_Number>").arg(count));
    return Text;
}

// The numbers of the device's list that the device keeps read-only (what it only tells), each given a value the list
// does not hold: one above it, else one below, within its limits, and a number a single holds exactly. By number, as a
// file's text (a '.' for the decimals).
inline std::map<Integer, QString> ReadOnlyValuesOtherThanHeld(const TParameterItems* Items)
{
    std::map<Integer, QString> values;
    for (int i = 0; Items && i < Items->Count(); ++i) {
        const TParameterItem* item = Items->GetItem(i);
        if (!item->Used() || !item->ReadOnlyParameter() || item->ParamGroup() == pt_Hidden
            || (item->ValueType() != t_pvalue_single && item->ValueType() != t_pvalue_integer))
            continue;
        const double held = item->Value();
        for (const double step : {1.0, -1.0})
            if (!values.count(item->ParameterNumberID()) && (!item->MinValueCheck() || held + step >= item->MinValue())
                && (!item->MaxValueCheck() || held + step <= item->MaxValue())
                && double(Single(held + step)) == held + step)
                values[item->ParameterNumberID()] = QString::number(held + step, 'g', 9);
    }
    return values;
}
