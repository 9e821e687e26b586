// Parameter values a test's set-up takes as the device's, as a read of them marks them: the parameter files keep
// only values read (a value never read holds the list's definition, none the device gave).
#pragma once

#include "parameters/parametercontener.h"

inline void MarkParameterValuesRead(TParameterHolder* aList)
{
    TParameterItems* items = aList ? aList->Parameters() : nullptr;
    for (int i = 0; items && i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        if (item->ValueType() == t_pvalue_string || item->ValueType() == t_pvalue_string4)
            item->SetValueInStr(item->ValueInStr());
        else
            item->SetValue(item->Value());
    }
}
