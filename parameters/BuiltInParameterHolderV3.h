// The second-model definition blocks the program carries among its resources, one per device family that
// has a programming window built on the second model (the Y320 and the YK320 share "DevQelY320").
#pragma once

#include <QString>

class TParameterHolderV3;

// Reads ":/parameters/<aResourceName>_ParameterHolderV3.xml" into the holder; the number of parameter items
// read, 0 when there is no such block or it cannot be read (the holder then keeps what it had).
int LoadBuiltInParameterHolderV3Block(TParameterHolderV3* aHolder, const QString& aResourceName);
