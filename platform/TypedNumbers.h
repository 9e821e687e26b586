// Numbers the user types. Every field that takes a number from the keyboard reads it here, so that a number
// is read the same way everywhere and is never taken ten or a thousand times off what the user meant.
//
// The user's own decimal separator is always the decimal separator. "." and "," are both read where the text
// leaves no doubt: with both in the text, the last one (which must stand once) is the decimal separator and
// the other groups the thousands; a lone one that cannot group thousands (not followed by exactly three
// digits, or after a leading zero) is the decimal separator. Groups of thousands may also be separated by a
// blank (space, no-break space) or the user's own thousand separator, and must be whole groups of three. A
// text that could be read two ways ("1,234" when the user's decimal separator is "."; "1.234" when it is ",")
// is refused rather than guessed, also in a field of whole numbers (where the other reading would be refused
// as no whole number, not taken a thousand times larger); only a field that shows the thousand separators
// itself reads the user's own thousand separator as grouping thousands. Anything else is no number.
#pragma once

#include "platform/SysUtils.h"

#include <QString>

#include <limits>

enum TTypedNumberError {
    tne_None,       // read
    tne_Empty,      // nothing but blanks
    tne_NotANumber, // characters or an order no number has
    tne_Unclear,    // the text reads as two numbers, a thousand times apart
    tne_NotWhole,   // a whole number was asked for
    tne_OutOfRange, // beyond what the number's type holds
    tne_Negative,   // below zero, where the number's type holds no negative numbers
    tne_NotKept,    // more digits than the number's type keeps: it would be kept as another number
};

struct TTypedNumberRules
{
    // Only whole numbers: a text with decimals or a fraction is refused.
    bool WholeNumber = false;
    // The field shows thousand separators itself: the user's thousand separator groups thousands.
    bool ThousandsShown = false;
    // What the type the number goes into holds: a number beyond is refused (tne_OutOfRange; tne_Negative below
    // a Lowest of 0), never taken as infinity or cut to the type. By default a double's range.
    Extended Lowest = -static_cast<Extended>(std::numeric_limits<double>::max());
    Extended Highest = static_cast<Extended>(std::numeric_limits<double>::max());
    // The number is kept in a single-precision float and shown with this many decimals: a number the float would
    // keep as another one at those decimals (99999999 is kept as 100000000) is refused (tne_NotKept), never
    // taken to be cut. Negative: not checked.
    int KeptInSingleDecimals = -1;

    // The ranges of the types typed numbers go into: a single-precision float (every number a device keeps), a
    // 32-bit integer and a byte.
    TTypedNumberRules& HoldingSingle();
    TTypedNumberRules& HoldingInteger();
    TTypedNumberRules& HoldingByte();
};

// The number of Text typed under the separators of FS. On tne_None Value holds it; otherwise Value is
// untouched. Exponents ("1.5E3") are taken; "INF" and "NAN" are no number a user types.
TTypedNumberError ReadTypedNumber(const QString& Text, Extended& Value, const TFormatSettings& FS,
                                  TTypedNumberRules Rules = {});
TTypedNumberError ReadTypedNumber(const QString& Text, Extended& Value, TTypedNumberRules Rules = {});

// The message that refuses Text typed into the field captioned Field (a caption without its closing colon;
// empty when the field has none), in the user's language, naming the user's decimal separator where that
// helps; empty for tne_None.
QString TypedNumberRefusal(TTypedNumberError Error, const QString& Field, const QString& Text,
                           const TFormatSettings& FS);
QString TypedNumberRefusal(TTypedNumberError Error, const QString& Field, const QString& Text);
// The same for a text read with Rules: a number not kept tells the number the field would keep instead.
QString TypedNumberRefusal(TTypedNumberError Error, const QString& Field, const QString& Text,
                           const TFormatSettings& FS, const TTypedNumberRules& Rules);

// A message about a field: "Field: Message", or the message alone when the field has no caption.
QString FieldMessage(const QString& Field, const QString& Message);

// A number of a file that does not record its decimal separator (a CSV or text file, written under another
// locale or edited by hand): read with FS's decimal separator, failing that with "." or "," (the program writes
// no thousand separators, so such a number reads one way only), failing that as a number typed with groups of
// thousands ("1.234,5"). False, with Value untouched, for anything else, also for a number too large for Value.
bool ReadFileNumber(const QString& Text, Single& Value, const TFormatSettings& FS);
