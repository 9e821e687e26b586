// Helpers of the parameter-list fuzz targets: a list with known content and a comparable picture of it.
#pragma once

#include "parameters/parametercontener.h"

#include <QString>
#include <QStringList>

namespace fuzz {

// Every stored field of every parameter, one line each, raw bits for the numbers.
inline QStringList DescribeParameters(const TParameterItems* list)
{
    QStringList rows;
    // Bits make the comparison exact: a NaN matches itself, and 0 differs from -0, which a float
    // comparison would treat the other way round. For example, 2.5 becomes "40200000".
    const auto bits = [](Single value) { return QString::number(SingleToBits(value), 16); };
    // Rows follow list order, so an added, removed or swapped parameter changes the picture as
    // surely as a changed field does.
    for (int i = 0; i < list->Count(); ++i) {
        const TParameterItem* p = list->GetItem(i);
        // The position of a field in the row is its only label. A new stored field has to be added
        // here, or a refused load could change it unnoticed.
        rows << QStringList{QString::number(p->ParameterNumberID()),
                            p->NumStr(),
                            QString::number(p->Used()),
                            p->Name(),
                            p->Description(),
                            QString::number(p->ValueType()),
                            QString::number(p->DigitSegmentedType()),
                            QString::number(p->ParamGroup()),
                            bits(p->DefaultValue()),
                            p->DefaultValueInStr(),
                            bits(p->MaxValue()),
                            QString::number(p->MaxValueCheck()),
                            bits(p->MinValue()),
                            QString::number(p->MinValueCheck()),
                            QString::number(p->ValueBits(), 16),
                            p->ValueInStr(),
                            QString::number(p->ValueInStrMaxLength()),
                            QString::number(p->ValueDecimalNum()),
                            p->ValueUnitDim(),
                            QString::number(p->ValueUnitDimCode()),
                            QString::number(p->ValueUnitDimVisible()),
                            QString::number(p->SecurityLevel()),
                            QString::number(p->LastChangedExcludedOn()),
                            QString::number(p->ValueChanged()),
                            QString::number(p->CheckedForDownloadUpload()),
                            bits(p->LastOkValue())}
                    .join(u'|');
    }
    return rows;
}

// Four parameters, one of each value type, with values that differ from what Init gives.
inline void FillKnownParameters(TParameterItems* list)
{
    TParameterItem* level = list->AddUsed();
    level->SetParameterNumberID(1);
    level->SetName(QStringLiteral("Level"));
    // The limit is set and switched on before the value arrives; 2.5 lies below 10.
    level->SetMaxValue(10);
    level->SetMaxValueCheck(true);
    level->SetValueChecked(2.5f);
    level->SetValueUnitDim(QStringLiteral("m"));

    TParameterItem* mode = list->AddUsed();
    mode->SetParameterNumberID(2);
    // The type comes before the value, so that 12 is given to a parameter that is already an
    // integer.
    mode->SetValueType(t_pvalue_integer);
    mode->SetValueChecked(12);

    TParameterItem* code = list->AddUsed();
    code->SetParameterNumberID(3);
    code->SetString4Text(QStringLiteral("ab"));

    TParameterItem* tag = list->AddUsed();
    tag->SetParameterNumberID(4);
    tag->SetValueType(t_pvalue_string);
    // The length limit precedes the text; "TAG" uses 3 of the 8 characters.
    tag->SetValueInStrMaxLength(8);
    tag->SetValueInStr(QStringLiteral("TAG"));
    tag->SetReadOnlyParameter(false);
    // Comes last, once all four values are in place. ValueChanged and LastOkValue are both part of
    // the described row, so a later load that disturbs either of them shows up in the comparison.
    list->ValuesChangedOK();
}

} // namespace fuzz
