// A value converter that knows three length units by their unit codes, 45 (m), 48 (cm) and 49 (mm), and
// fails for any other code. It records every conversion it is asked for, so that a test sees how often and
// between which codes a model converted.
#pragma once

#include "foundation/BaseValueConverter.h"

#include <utility>
#include <vector>

class TFakeLengthConverter : public TBaseValueConverter
{
public:
    using TBaseValueConverter::ConvertValueByUnitCode;
    using TBaseValueConverter::TBaseValueConverter;

    static constexpr Word Metre = 45;
    static constexpr Word Centimetre = 48;
    static constexpr Word Millimetre = 49;

    bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode, double& aNewConvertedValue,
                                Integer) override
    {
        Asked.emplace_back(aOValueUnitCode, aNewUnitCode);
        const double from = MillimetresPerUnit(aOValueUnitCode);
        const double to = MillimetresPerUnit(aNewUnitCode);
        if (from == 0 || to == 0)
            return false;
        aNewConvertedValue = aOValue * from / to;
        return true;
    }
    bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode,
                                double& aNewConvertedValue) override
    {
        return ConvertValueByUnitCode(aOValue, aOValueUnitCode, aNewUnitCode, aNewConvertedValue, -2);
    }
    bool ConvertValueByUnitCode(double aOValue, Word aOValueUnitCode, Word aNewUnitCode, QString& aText,
                                Integer aDecimalNum) override
    {
        double value = aOValue;
        const bool ok = ConvertValueByUnitCode(aOValue, aOValueUnitCode, aNewUnitCode, value, aDecimalNum);
        aText = QString::number(value);
        return ok;
    }

    // (from, to) of every conversion asked for, in order.
    std::vector<std::pair<Word, Word>> Asked;

private:
    static double MillimetresPerUnit(Word aUnitCode)
    {
        switch (aUnitCode) {
        case Metre: return 1000;
        case Centimetre: return 10;
        case Millimetre: return 1;
        default: return 0;
        }
    }
};
