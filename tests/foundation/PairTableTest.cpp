// The number text of a pair value: the appending form writes the same bytes and reads back the same single
// as the text form, for every kind of value and separator.
#include "foundation/PairTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace {

Cardinal ValueBits(Single aValue)
{
    Cardinal bits = 0;
    std::memcpy(&bits, &aValue, sizeof bits);
    return bits;
}

} // namespace

TEST(PairTableTest, AppendedRoundTripTextIsTheTextWithItsReadBack)
{
    const Single values[] = {0.0f,
                             -0.0f,
                             0.1f,
                             -2.5f,
                             1.0f / 3.0f,
                             1e-7f,
                             1e-45f, // the smallest subnormal
                             3.4028235e38f,
                             123456789.0f,
                             -1e10f,
                             std::numeric_limits<Single>::quiet_NaN(),
                             -std::numeric_limits<Single>::quiet_NaN(),
                             std::numeric_limits<Single>::infinity(),
                             -std::numeric_limits<Single>::infinity()};
    // The usual separators, one outside ASCII, and one that collides with the exponent's letter.
    const QChar separators[] = {QLatin1Char('.'), QLatin1Char(','), QChar(0x00B7), QLatin1Char('e')};
    for (const QChar separator : separators) {
        TFormatSettings format = TFormatSettings::Invariant();
        format.DecimalSeparator = separator;
        for (const Single value : values) {
            SCOPED_TRACE(testing::Message()
                         << "value " << value << ", separator U+" << static_cast<int>(separator.unicode()));
            Single expectedReadBack = 0;
            const QString text = SingleToRoundTripText(value, format, expectedReadBack);
            std::string appended = "before;";
            Single readBack = 0;
            AppendSingleRoundTripText(appended, value, format, readBack);
            EXPECT_EQ(QByteArray::fromStdString(appended), "before;" + text.toUtf8());
            EXPECT_EQ(ValueBits(readBack), ValueBits(expectedReadBack));
        }
    }
}
