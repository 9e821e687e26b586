// The device-object factory of the program's network engine: which identified devices get which device
// class, and which are not supported.
#include "shell/HARTNetwork.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevQelY320.h"
#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelLP330.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/HARTQelY310.h"
#include "drivers/HARTQelY320.h"
#include "foundation/DeviceIdentData.h"
#include "parameters/parametercontener.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

class HARTNetworkFactoryTest : public ::testing::Test
{
protected:
    HARTNetworkFactoryTest() : Net(Create<THARTNetwork>(nullptr, 7)) {}

    TOwnedPtr<THARTNetworkDeviceObject> Make(Word Factory, Word Type, Integer DevID = 4)
    {
        TDevice device;
        device.DevFactID = Factory;
        device.DevTypeID = Type;
        device.DevID = 0x123456;
        return TOwnedPtr<THARTNetworkDeviceObject>(Net->CreateDeviceByIdent(device, DevID));
    }

    TOwnedPtr<THARTNetwork> Net;
};

template <class TDeviceClass, class TDriverClass>
void ExpectMade(THARTNetworkDeviceObject* Object, THARTNetwork* Net, const char* ClassName)
{
    ASSERT_NE(Object, nullptr);
    auto* device = dynamic_cast<TDeviceClass*>(Object);
    ASSERT_NE(device, nullptr) << typeid(*Object).name();
    EXPECT_EQ(device->GetClassName(), QString::fromLatin1(ClassName));
    EXPECT_EQ(typeid(*device->DeviceHARTEngine()), typeid(TDriverClass));
    EXPECT_EQ(device->Owner(), Net);
    EXPECT_EQ(device->MyNodeID(), 7);
    EXPECT_EQ(device->MyDevID(), 4);
    // The factory only makes the object: adding it to the list is the scan's business.
    EXPECT_EQ(Net->GetDeviceCount(), 0);
}

} // namespace

TEST_F(HARTNetworkFactoryTest, MakerEchoMapFamilyGetsItsOwnClassDriverAndParameterList)
{
    auto ln330 = Make(151, 3);
    ExpectMade<TDev_HartQelLN330, THART_QelLN330>(ln330.get(), Net.get(), "QelLN330_Device");
    auto lp330 = Make(151, 4);
    ExpectMade<TDev_HartQelLP330, THART_QelLP330>(lp330.get(), Net.get(), "QelLP330_Device");
    auto y310 = Make(151, 12);
    ExpectMade<TDev_HartQelY310, THART_QelY310>(y310.get(), Net.get(), "QelY310_Device");
    // The Y320 and the YK320 share one device type and one class.
    auto y320 = Make(151, 38716);
    ExpectMade<TDev_HARTQelY320, THART_QelY320>(y320.get(), Net.get(), "QelY320_Device");
    // Each loads its own built-in parameter list.
    for (auto* object : {ln330.get(), lp330.get(), y310.get(), y320.get()})
        EXPECT_GT(static_cast<TDev_HartGeneric*>(object)->DeviceParameterHolder()->Parameters()->Count(), 0);
}

TEST_F(HARTNetworkFactoryTest, TM450UnderBothManufacturersGetsTheTM450DeviceObjectWithItsList)
{
    for (Word factory : {Word(69), Word(151)}) {
        auto object = Make(factory, 236);
        ExpectMade<TDev_HartQelTM450, THART_QelTM450>(object.get(), Net.get(), "QelTM450_Device");
        auto* device = static_cast<TDev_HartQelTM450*>(object.get());
        EXPECT_TRUE(device->IsDeviceHasRecordingMode());
        // The driver works on the device object's own list.
        EXPECT_EQ(device->TM450Driver()->ParameterData(), device->DeviceParameterHolder());
        EXPECT_TRUE(device->DeviceParameterHolder()->Parameters()->GetItemIsExist(75));
    }
}

TEST_F(HARTNetworkFactoryTest, EveryOtherPairIsNotSupported)
{
    // The model numbers count only under the maker's own manufacturer code; no generic fall-back.
    for (auto [factory, type] : {std::pair<Word, Word>{69, 3},
                                 {69, 4},
                                 {69, 12},
                                 {69, 38716},
                                 {151, 38715},
                                 {151, 38717},
                                 {151, 0},
                                 {151, 5},
                                 {38, 3},
                                 {38, 236},
                                 {0, 0},
                                 {0xFFFF, 0xFFFF}})
        EXPECT_EQ(Make(factory, type).get(), nullptr) << factory << "/" << type;
}
