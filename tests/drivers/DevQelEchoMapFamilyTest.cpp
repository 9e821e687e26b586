// The device objects of the maker's echo-map family: the remote-mode answers the network engine asks them
// for, taken from the maker status word of their driver's last answer.
#include "QelDriverTestSupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelLP330.h"
#include "drivers/HARTQelY310.h"

namespace {

constexpr Word StatusManualMenu = 0x0008;
constexpr Word StatusRemote = 0x0010;

// Enters a remote mode and lets the device answer it with a status word.
void AnswerRemoteRequest(THART_QelGeneric* aDriver, Byte aMode, Word aStatus)
{
    ASSERT_TRUE(aDriver->EnterExit(0, aMode));
    const TQelRequest request = TakeRequest(aDriver);
    ASSERT_EQ(request.Cmd, 130);
    ASSERT_EQ(FeedAnswer(aDriver, 130, ES(0, aStatus)), cerr_OK);
}

template <class TDeviceClass>
void CheckRemoteModeAnswers(Word aType)
{
    auto device = CreateOwned<TDeviceClass>(nullptr, 1, 0);
    auto* driver = dynamic_cast<THART_QelGeneric*>(device->DeviceHARTEngine());
    ASSERT_NE(driver, nullptr);
    IdentifyQelDevice(driver, aType);
    EXPECT_FALSE(device->RemoteModeLockedByManualMenu());
    EXPECT_FALSE(device->RemoteModeExitNeeded());

    ASSERT_NO_FATAL_FAILURE(AnswerRemoteRequest(driver, QelRemoteEnter, StatusManualMenu));
    EXPECT_TRUE(device->RemoteModeLockedByManualMenu());
    EXPECT_FALSE(device->RemoteModeExitNeeded());

    ASSERT_NO_FATAL_FAILURE(AnswerRemoteRequest(driver, QelRemoteEnter, StatusRemote));
    EXPECT_FALSE(device->RemoteModeLockedByManualMenu());
    EXPECT_TRUE(device->RemoteModeExitNeeded());
    ASSERT_TRUE(device->PrepareCancelRemoteRequest());
    const TQelRequest cancel = TakeRequest(driver);
    EXPECT_EQ(cancel.Cmd, 130);
    ASSERT_FALSE(cancel.Data.empty());
    EXPECT_EQ(cancel.Data.back(), QelRemoteCancel);

    // The factory calibration mode is left by its own exit, never by a cancel.
    ASSERT_NO_FATAL_FAILURE(AnswerRemoteRequest(driver, QelRemoteFactCal, StatusRemote));
    EXPECT_FALSE(device->RemoteModeExitNeeded());

    // Only a device of the maker's own manufacturer code is sent the cancel.
    ASSERT_NO_FATAL_FAILURE(AnswerRemoteRequest(driver, QelRemoteEnter, StatusRemote));
    TDevice identity = driver->GetDeviceIDData();
    identity.DevFactID = 69;
    driver->SetDeviceIDData(identity);
    EXPECT_FALSE(device->RemoteModeExitNeeded());
}

} // namespace

TEST(DevQelEchoMapFamilyTest, RemoteModeAnswersFollowTheMakerStatusWord)
{
    {
        SCOPED_TRACE("LN330");
        CheckRemoteModeAnswers<TDev_HartQelLN330>(3);
    }
    {
        SCOPED_TRACE("LP330");
        CheckRemoteModeAnswers<TDev_HartQelLP330>(4);
    }
    {
        SCOPED_TRACE("Y310");
        CheckRemoteModeAnswers<TDev_HartQelY310>(12);
    }
}
