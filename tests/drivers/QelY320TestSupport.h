// The Y320 driver as its tests use it: a driver identified as a HART 7 device of type 38716, an echo store
// kept in plain vectors with the store's default info-parameter list, and the simulated Y320 behind the
// table-page runner.
#pragma once

#include "QelTableDriverTestSupport.h"
#include "drivers/HARTQelY320.h"
#include "drivers/Y320_MBlock.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "echo/ThresholdMapItems.h"
#include "foundation/DeviceIdentData.h"
#include "hart/HARTProtocolTypes.h"
#include "sim/SimQelY320Device.h"

#include <cstring>

constexpr Word Y320Type = 38716;
constexpr Cardinal Y320Id = 0x100320;

// The store's default list by position: position 5 is the threshold, 12 the sound velocity.
inline const int Y320StoreDefaultInfoNumbers[] = {3, 4, 5, 10, 11, 29, 70, 71, 72, 73, 74, 75, 65};

inline void IdentifyY320(THART_Generic* aDev, Cardinal aId = Y320Id)
{
    TDevice device;
    device.DevHARTType = 7;
    device.DevID = aId;
    device.DevFactID = 151;
    device.DevTypeID = Y320Type;
    aDev->SetDeviceIDData(device);
}

// The picture the driver's tests are written against, whatever the simulated device shows by default: sample
// i at (i - 100) x 0.25 + 0.5 m (coefficients 100, 0.25, 0.125, 0.5), 200 samples on a floor of 200 to 234
// with a level echo of 2000 at sample 150 (13 m) and one negative sample (160); the echo list 1.25, 2.5 and
// 4.75 m with the second selected; the level at 4.75 m, the distance at 13 m; no threshold offset (P34 0); a
// main threshold line at 5.5,
// 13 and 40 m (A/D 1200, in the calibration set 1500, then 800 and 600) and one mask at 20.5 m (A/D 1000,
// 2.5 m wide).
inline void SetY320TestPicture(TSimQelY320Device& aSim)
{
    aSim.Coefficients() = {100.0F, 0.25F, 0.125F, 0.5F};
    std::vector<Word>& lf = aSim.EchoMap(0);
    lf.assign(200, 0);
    for (size_t i = 0; i < lf.size(); ++i)
        lf[i] = Word(200 + (i * 6) % 40);
    for (size_t i = 145; i < 156; ++i)
        lf[i] = Word(2000 - 150 * (i > 150 ? i - 150 : 150 - i));
    lf[160] = Word(301);
    aSim.EchoList() = {{1.25F, 42.5F}, {2.5F, 18.0F}, {4.75F, 7.25F}};
    aSim.SetSelectedPeak(1);
    // No threshold offset: the points show the device's own A/D values.
    aSim.SetParameterValue(34, 0);
    aSim.Variable(0)->Value = 4.75F;
    aSim.Variable(1)->Value = 13.0F;
    const auto putSingle = [](QByteArray& Page, int At, float Value) {
        quint32 bits = 0;
        std::memcpy(&bits, &Value, sizeof bits);
        for (int i = 0; i < 4; ++i)
            Page[At + i] = char(bits >> (8 * i));
    };
    const auto put16 = [](QByteArray& Page, int At, int Value) {
        Page[At] = char(Value & 0xFF);
        Page[At + 1] = char((Value >> 8) & 0xFF);
    };
    for (int page : {0, 1}) {
        QByteArray& bytes = aSim.DescriptorPage(page);
        const float distances[3] = {5.5F, 13.0F, 40.0F};
        const int ad[3] = {page == 1 ? 1500 : 1200, 800, 600};
        for (int i = 0; i < 3; ++i) {
            putSingle(bytes, 37 + 6 * i, distances[i]);
            put16(bytes, 41 + 6 * i, ad[i]);
        }
        putSingle(bytes, 55, 20.5F);
        put16(bytes, 59, 1000);
        putSingle(bytes, 61, 2.5F);
    }
}

class QelY320Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetY320TestPicture(Sim);
        Dev = CreateOwned<THART_QelY320>(nullptr);
        IdentifyY320(Dev.get());
        auto store = std::make_unique<TFakeEchoTransferSink>();
        Store = store.get();
        for (int number : Y320StoreDefaultInfoNumbers)
            Store->AddInfoParam(number);
        Dev->SetEchoInfoStorageHolder(std::move(store));
    }

    std::vector<TQelRequest> Run(TSimHartDevice& aSim) { return RunBatchOnSim(Dev.get(), aSim); }
    std::vector<TQelRequest> Run() { return Run(Sim); }

    TEchoInfoParamValues* Info(int aNumber)
    {
        const Integer at = Store->InfoPosition(aNumber);
        return at < 0 ? nullptr : &Store->InfoParams[size_t(at)];
    }

    // The coefficients the simulated device sends, and the one-sample distance they give.
    void ReadCoefficients()
    {
        Dev->ClearBatchList();
        Dev->AddBatchListItem([this] { return Dev->ReadSweepControl_Cmd202(); });
        Run();
    }

    TThresholdCurveDescriptorSettings* Desc() const { return Dev->ThresholdCurveDescriptorSettings(); }
    TThresholdSettingsItems* UserMain() const
    {
        return Desc()->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems();
    }
    TThresholdSettingsItems* UserMasks() const
    {
        return Desc()->UserSettingsSet()->MaskThresholdSettings()->ThresholdSettingsItems();
    }

    TOwnedPtr<THART_QelY320> Dev;
    TFakeEchoTransferSink* Store = nullptr;
    TSimQelY320Device Sim{Y320Id, true};
};

// (command, selector) of every request: the mode byte of command 130 (after the password), -1 for command
// 40 (a current) and for requests without data, else the first data byte.
inline std::vector<std::pair<int, int>> CmdsWithFirstByte(const std::vector<TQelRequest>& aRequests)
{
    std::vector<std::pair<int, int>> result;
    for (const TQelRequest& request : aRequests) {
        int selector = request.Data.empty() || request.Cmd == 40 ? -1 : request.Data[0];
        if (request.Cmd == 130 && request.Data.size() >= 3)
            selector = request.Data[2];
        result.emplace_back(request.Cmd, selector);
    }
    return result;
}
