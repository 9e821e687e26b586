/*
 * Holds one on/off setting shared program-wide and signals listeners only when its value differs.
 */
#include "progwindows/FastPageRWMode.h"

TFastPageRWModeSwitch& TFastPageRWModeSwitch::Instance()
{
    static TFastPageRWModeSwitch instance;
    return instance;
}

void TFastPageRWModeSwitch::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    FEnabled = Value;
    emit Changed(Value);
}
