// Answer frames as a field device puts them on the wire, for the tests of the generic HART device, and a
// fixture that holds one device object.
#pragma once

#include "hart/HARTGeneric.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using TBytes = std::vector<Byte>;

inline Byte XorOf(const TBytes& aBytes)
{
    Byte sum = 0;
    for (Byte b : aBytes)
        sum ^= b;
    return sum;
}

// Preambles, then delimiter 0x06, the address (primary-master bit set), command, byte count, response code,
// status, the data and the checksum.
inline TBytes ShortAnswer(Byte aAddress, Byte aCmd, const TBytes& aData, Byte aResponse = 0, Byte aStatus = 0)
{
    TBytes frame = {0x06, Byte(0x80 | aAddress), aCmd, Byte(aData.size() + 2), aResponse, aStatus};
    frame.insert(frame.end(), aData.begin(), aData.end());
    frame.push_back(XorOf(frame));
    frame.insert(frame.begin(), {0xFF, 0xFF, 0xFF});
    return frame;
}

// The same as a long frame (delimiter 0x86) from the 5-byte address.
inline TBytes LongAnswer(const THART_Laddress& aAddress, Byte aCmd, const TBytes& aData, Byte aResponse = 0,
                         Byte aStatus = 0)
{
    TBytes frame = {0x86, Byte(0x80 | (aAddress.LAddressBytes[0] & 0x3F))};
    frame.insert(frame.end(), aAddress.LAddressBytes.begin() + 1, aAddress.LAddressBytes.end());
    frame.insert(frame.end(), {aCmd, Byte(aData.size() + 2), aResponse, aStatus});
    frame.insert(frame.end(), aData.begin(), aData.end());
    frame.push_back(XorOf(frame));
    frame.insert(frame.begin(), {0xFF, 0xFF, 0xFF});
    return frame;
}

// Any frame as a station puts it on the wire: aPreambles preambles, the delimiter, the address bytes as given
// (master and burst bits included), the command, the byte count, the counted bytes and the checksum.
inline TBytes WireFrame(Byte aDelimiter, const TBytes& aAddress, Byte aCmd, const TBytes& aCounted, int aPreambles = 3)
{
    TBytes frame = {aDelimiter};
    frame.insert(frame.end(), aAddress.begin(), aAddress.end());
    frame.insert(frame.end(), {aCmd, Byte(aCounted.size())});
    frame.insert(frame.end(), aCounted.begin(), aCounted.end());
    frame.push_back(XorOf(frame));
    frame.insert(frame.begin(), size_t(aPreambles), Byte(0xFF));
    return frame;
}

// The big-endian bytes of a single.
inline TBytes FloatBytes(float aValue)
{
    Cardinal bits = 0;
    static_assert(sizeof bits == sizeof aValue);
    std::memcpy(&bits, &aValue, sizeof bits);
    return {Byte(bits >> 24), Byte(bits >> 16), Byte(bits >> 8), Byte(bits)};
}

inline TBytes operator+(TBytes aLeft, const TBytes& aRight)
{
    aLeft.insert(aLeft.end(), aRight.begin(), aRight.end());
    return aLeft;
}

// The command 0 data of a HART 5 device: manufacturer 0x26, type 0x0F, 5 preambles, revision 5, device
// revision 3, software 1, hardware 5 with signalling 2, device id 0A 0B 0C.
inline TBytes Hart5Cmd0Data()
{
    return {254, 0x26, 0x0F, 5, 5, 3, 1, 0x2A, 0, 0x0A, 0x0B, 0x0C};
}

// The command 0 data of a HART 7 device of expanded type 38716 (97 3C), manufacturer 151, device id 0A 0B 0C.
inline TBytes Hart7Cmd0Data()
{
    return {254,  0x97, 0x3C, 5,    7,    2,    4,    0x19, 0x01, 0x0A, 0x0B,
            0x0C, 5,    4,    0x01, 0x02, 0x00, 0x00, 151,  0x00, 151,  0x81};
}

class THARTDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override { Dev = CreateOwned<THART_Generic>(nullptr); }

    // The device as HART 5 (manufacturer 0x26, type 0x0F) or HART 7 (type 38716) with the given id.
    void Identify(Integer aHARTRev, Cardinal aDevID = 0x001234)
    {
        TDevice device;
        device.DevHARTType = aHARTRev;
        device.DevID = aDevID;
        device.DevFactID = aHARTRev >= 7 ? 151 : 0x26;
        device.DevTypeID = aHARTRev >= 7 ? 38716 : 0x0F;
        Dev->SetDeviceIDData(device);
    }

    TComError Feed(const TBytes& aFrame) { return Dev->Process(aFrame.data(), int(aFrame.size())); }

    // The request last built, as the sender takes it.
    TBytes Taken()
    {
        TBufferType buffer{};
        Byte count = 0;
        if (!Dev->GetOutgoingFrame(buffer, count))
            return {};
        return TBytes(buffer.begin(), buffer.begin() + count);
    }

    // Builds the request with aBuild, then answers it with a long frame carrying aData.
    TComError AnswerLong(const std::function<bool()>& aBuild, const TBytes& aData, Byte aResponse = 0)
    {
        EXPECT_TRUE(aBuild());
        return Feed(LongAnswer(Dev->Laddress(), Byte(Dev->CmdTransmitted()), aData, aResponse));
    }

    TOwnedPtr<THART_Generic> Dev;
};
