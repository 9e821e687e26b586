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

class QelY320Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
