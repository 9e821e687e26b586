// A TM450 device object with its built-in parameter list, and a small TM450 written from the command
// layouts: its answers carry no maker error and status words, only the command's own data.
#pragma once

#include "QelDriverTestSupport.h"

#include "drivers/DevQelTM450.h"
#include "drivers/HARTQelTM450.h"
#include "parameters/parametercontener.h"

#include <map>

// Plays the device for tests that run whole batches: it answers a request from the command number
// and data alone, in the layouts the driver decodes. Its public fields are the device's contents,
// which a test sets before the run, and Sent records the requests in order for checks afterwards.
// Writes are echoed or answered from the fixed contents; they do not change the fields, so a later
// read returns the old values.
struct TTM450Model
{
    // Units of variables 1-4.
    Byte LengthUnit = 49;
    Byte VolumeUnit = 43;
    std::vector<std::pair<float, float>> Points;
    // Reported point count (the points themselves stay in Points).
    int ReportedPoints = -1;
    Byte Blocks = 3;
    // The key is 2 * pair for the first float and 2 * pair + 1 for the second. Pair 1 has no entry
    // here: the lookup adds zeros, which read as an empty unit name and 0.
    std::map<int, float> Pairs = {{0, 5000.0f}, {1, 7000.0f}, {4, 2000.0f}, {5, 1500.0f},
                                  {6, 50.0f},   {7, 1000.0f}, {8, 250.0f},  {9, 900.0f}};
    std::vector<TQelRequest> Sent;

    // Several commands read the first data byte, and some skip two, without checking the length,
    // so requests must come complete.
    TBytes Answer(const TQelRequest& r)
    {
        Sent.push_back(r);
        const TBytes& d = r.Data;
        switch (r.Cmd) {
        case 2: return FloatBytes(12.0f) + FloatBytes(50.0f);
        case 3:
            return FloatBytes(12.0f) + TBytes{49} + FloatBytes(1.0f) + TBytes{49} + FloatBytes(2.0f) + TBytes{43}
                   + FloatBytes(3.0f) + TBytes{43} + FloatBytes(4.0f);
        case 12: return TBytes(24, 0);
        case 13: return TBytes(18, 0) + TBytes{1, 1, 100};
        case 14: return TBytes{0, 0, 1, 49} + FloatBytes(0) + FloatBytes(0) + FloatBytes(0);
        case 15: return TBytes{0, 0, 49} + FloatBytes(4000.0f) + FloatBytes(100.0f) + FloatBytes(2.0f) + TBytes{0, 69};
        case 48: return TBytes(7, 0);
        case 50: return TBytes{1, 2, 3, 4};
        case 6:
        case 34:
        case 35:
        case 53: return d;
        // The request's first two bytes are left out of the echo.
        case 161: return TBytes(d.begin() + 2, d.end());
        case 163: return TBytes(d.begin() + 2, d.end()) + TBytes{0};
        case 54: {
            // Variables 1 and 2 are lengths, the others volumes.
            const Byte unit = d[0] <= 2 ? LengthUnit : VolumeUnit;
            return TBytes{d[0], 0, 0, 1, unit} + FloatBytes(1) + FloatBytes(0) + FloatBytes(0) + FloatBytes(0);
        }
        case 132: return TBytes{1, 0, 2, 3, 4};
        case 133: return TBytes(d.begin(), d.begin() + 3);
        case 134: return TBytes{d[0]} + FloatBytes(Pairs[2 * d[0]]) + FloatBytes(Pairs[2 * d[0] + 1]);
        case 135: return d;
        case 137: return TBytes(9, 0);
        case 140:
        case 141: {
            // A point past the end of Points is answered as 0/0. A write (141) gets the stored
            // point back as well, not the one sent.
            const auto point = d[0] < Points.size() ? Points[d[0]] : std::pair{0.0f, 0.0f};
            return TBytes{d[0]} + FloatBytes(point.first) + FloatBytes(point.second);
        }
        // ReportedPoints, when not negative, overrides the real size, so a count can be tried that
        // the points do not match.
        case 142: return TBytes{Byte(ReportedPoints >= 0 ? ReportedPoints : int(Points.size()))};
        case 143: return TBytes{d[0]};
        case 148: return FloatBytes(2.5f) + TBytes{7};
        case 156: return TBytes{1, 2, 100, 4, 5, 6, 200, 8, 9, 10, 50, 12};
        case 160: {
            switch (d[0]) {
            case 0: return TBytes{0, 'F', 'R', '1', '2', 0, 0, 0, 0, 0, 0, 0};
            case 1: return TBytes{1, 'D', 'E', '3', 0, 0, 0, 0, 0, 0, 0, 0};
            case 2: return TBytes{2, 'V', '1', '.', '2', 0, 0, 0, 0, 0, 0, 0};
            case 3: return TBytes{3, 0x01, 0x02, 0x03};
            case 4: return TBytes{4, 'N', 'X'};
            default: return TBytes{5, 'C', 'A', 'F', 'E'};
            }
        }
        case 162: return TBytes{3, 1, 2, 1, 9};
        case 164: return TBytes{d[0]} + FloatBytes(d[0] == 3 ? 1.5f : 263.0f) + FloatBytes(d[0] == 3 ? 2.0f : 150.0f);
        case 165: return TBytes(d.begin() + 2, d.end());
        case 180:
        case 182: return TBytes(24, 0);
        case 184:
            if (d[0] == 0)
                return TBytes{0, 2} + FloatBytes(1000.0f) + FloatBytes(40.0f) + FloatBytes(80.0f) + TBytes{Blocks};
            // Block n holds twenty samples of value n, so a mixed-up block shows in its data.
            return TBytes{1, d[1]} + TBytes(20, d[1]);
        // An unlisted command gets no data, which a driver expecting some sees as a short answer.
        default: return {};
        }
    }

    TQelResponder Responder()
    {
        // The returned function keeps a pointer to this model, which must stay alive and in place
        // while it is used.
        return [this](const TQelRequest& r) { return Answer(r); };
    }
};

class TM450Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Device = CreateOwned<TDev_HartQelTM450>(nullptr, 1, 0);
        Dev = Device->TM450Driver();
        // A fatal failure in SetUp keeps the test body from running, so tests may use Dev
        // unchecked.
        ASSERT_NE(Dev, nullptr);
        TDevice device;
        // Without these address fields the driver would refuse to build any request.
        device.DevHARTType = 5;
        device.DevID = 0x0A0B0C;
        device.DevFactID = 69;
        device.DevTypeID = 236;
        Dev->SetDeviceIDData(device);
        Params()->UnCheckedAll();
        Params()->ClearAll_DownloadUploadCheckedState();
    }

    TParameterItems* Params() const { return Device->DeviceParameterHolder()->Parameters(); }
    // A parameter that cannot be read fails the test but does not stop it; 0 is returned.
    float P(int aNum) const
    {
        Single value = 0;
        EXPECT_TRUE(Params()->GetPValue(Word(aNum), value)) << "P" << aNum;
        return value;
    }
    // The assertion ends only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Set(int aNum, float aValue) { ASSERT_GE(Params()->SetPValue(Word(aNum), aValue), 0) << "P" << aNum; }
    void Mark(int aNum) { Params()->SetPDwlUplCheckedState(Word(aNum), true); }
    std::vector<TQelRequest> Run() { return RunBatch(Dev, Model.Responder()); }

    // Owns the device object; Dev is a plain pointer obtained from it and must not be deleted.
    TOwnedPtr<TDev_HartQelTM450> Device;
    THART_QelTM450* Dev = nullptr;
    TTM450Model Model;
};
