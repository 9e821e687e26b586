// The HART 7 additional status frame and window: the 25 bytes of a holder as hexadecimal texts and ticked
// bits, the frame following its holder, the window's roll-out and buttons, and the window as the status
// window of a generic HART 7 device object.
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/GenericDeviceStatusWindows.h"
#include "progwindows/H7DevAStatusErrorFrames.h"
#include "progwindows/H7GenAStatusForms.h"

#include "controls/RollOut.h"
#include "drivers/DevGeneric.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/QelDriverTestSupport.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

// The file's own names, apart from those of the files compiled with it.
namespace H7AdditionalStatusTestFile {

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Bytes 0 to Used - 1 delivered, byte i holding Values[i] (0 beyond the list).
void Fill(TAdditionalDevStatusAndErrorHV7* Holder, int Used, std::initializer_list<std::pair<int, Byte>> Values)
{
    Holder->BeginUpdate();
    Holder->InitValues();
    Holder->SetUsedByteNum(static_cast<Byte>(Used));
    for (const auto& [index, value] : Values)
        Holder->SetValue(index, value);
    Holder->EndUpdate();
}

QStringList CheckedRows(const QListWidget* List)
{
    QStringList rows;
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->checkState() == Qt::Checked)
            rows << List->item(i)->text();
    return rows;
}

} // namespace

TEST(H7DevAStatusErrorFrameTest, RollOutsInScreenOrderWithTheirBytes)
{
    TOwnedPtr<TH7DevAStatusErrorFrame> frame(Create<TH7DevAStatusErrorFrame>(nullptr));
    const QList<TRollOut*> rollOuts = frame->RollOuts();
    ASSERT_EQ(rollOuts.size(), 25);
    struct TRow
    {
        const char* Caption;
        int Byte;
        bool Enabled;
        int Bits;
    };
    const TRow expected[] = {
        {"Operating Mode:", 7, false, 0},           {"Extended Status:", 6, true, 8},
        {"Analog Channel Saturated:", 10, true, 8}, {"Analog Channel Fixed:", 13, true, 8},
        {"Standardized Status 0:", 8, true, 8},     {"Standardized Status 1:", 9, true, 8},
        {"Standardized Status 2:", 11, true, 8},    {"Standardized Status 3:", 12, true, 8},
    };
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        const TRollOut* rollOut = rollOuts[i];
        const int byte = i < 8 ? expected[i].Byte : i < 14 ? i - 8 : i;
        const QString caption =
            i < 8 ? QString::fromUtf8(expected[i].Caption) : QStringLiteral("Status %1:").arg(i - 8);
        EXPECT_EQ(rollOut->Caption(), caption);
        EXPECT_EQ(rollOut->isEnabled(), i < 8 && expected[i].Enabled);
        EXPECT_TRUE(rollOut->Collapsed());
        // Each roll-out holds the text and the list of its byte.
        ASSERT_TRUE(frame->ValueText(byte));
        EXPECT_TRUE(rollOut->isAncestorOf(frame->ValueText(byte)));
        EXPECT_TRUE(rollOut->isAncestorOf(frame->BitList(byte)));
        EXPECT_EQ(frame->ValueText(byte)->text(), "-");
        EXPECT_EQ(frame->BitList(byte)->count(), i < 8 ? expected[i].Bits : 0);
    }
    EXPECT_EQ(frame->BitList(6)->item(5)->text(), "Function Check");
    EXPECT_EQ(frame->BitList(12)->item(2)->text(), "Bandwidth allocation pending");
    EXPECT_EQ(frame->BitList(8)->item(7)->text(), "Device Configuration Locked");
    EXPECT_EQ(frame->ValueText(25), nullptr);
}

TEST(H7DevAStatusErrorFrameTest, BytesShowAsHexAndBitsOnlyWhereTheDeviceDeliveredThem)
{
    TOwnedPtr<TAdditionalDevStatusAndErrorHV7> holder(Create<TAdditionalDevStatusAndErrorHV7>(nullptr));
    TOwnedPtr<TH7DevAStatusErrorFrame> frame(Create<TH7DevAStatusErrorFrame>(nullptr));
    // Nine bytes delivered: the extended status $21 sets two bits; byte 13 is held but not delivered.
    Fill(holder.get(), 9, {{0, 0x0A}, {6, 0x21}, {7, 0xFF}, {8, 0x80}, {13, 0x03}});
    frame->SetDeviceErrorAndStatus(holder.get());

    EXPECT_EQ(frame->ValueText(6)->text(), "21");
    EXPECT_EQ(CheckedRows(frame->BitList(6)), (QStringList{"Maintenance Required", "Function Check"}));
    EXPECT_EQ(frame->ValueText(0)->text(), "0A");
    EXPECT_EQ(frame->ValueText(7)->text(), "FF");
    EXPECT_EQ(CheckedRows(frame->BitList(8)), QStringList{"Device Configuration Locked"});
    // (Bytes 0 and 7 stand in roll-outs that are disabled as a whole.)
    for (int byte : {6, 8})
        EXPECT_TRUE(frame->ValueText(byte)->isEnabled()) << byte;
    for (int byte = 9; byte < 25; ++byte) {
        EXPECT_EQ(frame->ValueText(byte)->text(), "-") << byte;
        EXPECT_FALSE(frame->ValueText(byte)->isEnabled()) << byte;
    }
    // The bits of a held byte show even where the device did not deliver it; no row can be clicked.
    EXPECT_EQ(CheckedRows(frame->BitList(13)),
              (QStringList{"Secondary Analog Channel Fixed", "Tertiary Analog Channel Fixed"}));
    for (int row = 0; row < 8; ++row)
        EXPECT_FALSE(frame->BitList(6)->item(row)->flags() & Qt::ItemIsEnabled) << row;

    // The frame follows the holder's updates: fewer bytes delivered, the extended status cleared.
    Fill(holder.get(), 6, {{6, 0x00}});
    EXPECT_EQ(frame->ValueText(6)->text(), "-");
    EXPECT_FALSE(frame->ValueText(6)->isEnabled());
    EXPECT_TRUE(CheckedRows(frame->BitList(6)).isEmpty());
    EXPECT_EQ(frame->ValueText(0)->text(), "00");
    // A single byte written outside an update shows too.
    holder->SetValue(1, 0xC4);
    EXPECT_EQ(frame->ValueText(1)->text(), "C4");

    // Without a holder the fields are cleared.
    frame->SetDeviceErrorAndStatus(nullptr);
    EXPECT_EQ(frame->ValueText(1)->text(), "-");
    Fill(holder.get(), 25, {{1, 0x11}});
    EXPECT_EQ(frame->ValueText(1)->text(), "-");
}

TEST(H7DevAStatusErrorFrameTest, AFreedHolderIsForgotten)
{
    auto* holder = Create<TAdditionalDevStatusAndErrorHV7>(nullptr);
    TOwnedPtr<TH7DevAStatusErrorFrame> frame(Create<TH7DevAStatusErrorFrame>(nullptr));
    Fill(holder, 9, {{6, 0x01}});
    frame->SetDeviceErrorAndStatus(holder);
    Free(holder);
    EXPECT_EQ(frame->DeviceErrorAndStatus(), nullptr);
    // The next update does nothing: the last values stay.
    frame->UpdateFields();
    EXPECT_EQ(frame->ValueText(6)->text(), "01");

    // A new holder is taken as usual.
    TOwnedPtr<TAdditionalDevStatusAndErrorHV7> other(Create<TAdditionalDevStatusAndErrorHV7>(nullptr));
    Fill(other.get(), 9, {{6, 0x02}});
    frame->SetDeviceErrorAndStatus(other.get());
    EXPECT_EQ(frame->ValueText(6)->text(), "02");
}

TEST(H7GenAStatusFormTest, CollapseAllFollowsTheRollOutAndRefreshAsksTheOwner)
{
    TOwnedPtr<TH7GenAStatusForm> form(Create<TH7GenAStatusForm>(nullptr, 1, 2));
    EXPECT_EQ(form->AdditionalDevStatusRoll()->Caption(), "Additional Device Status");
    EXPECT_EQ(form->HARTV7AdditionalStatusErrorFrm()->objectName(), "HARTV7AdditionalStatusErrorFrm");
    EXPECT_TRUE(form->AdditionalDevStatusRoll()->isAncestorOf(form->HARTV7AdditionalStatusErrorFrm()));
    EXPECT_FALSE(form->CollapseCheckBox()->isChecked());
    EXPECT_TRUE(form->AllFieldsExpanded());

    // The roll-out's own button and the check box stay in step both ways.
    form->AdditionalDevStatusRoll()->Button()->click();
    EXPECT_TRUE(form->AllFieldsCollapsed());
    EXPECT_TRUE(form->CollapseCheckBox()->isChecked());
    form->CollapseCheckBox()->click();
    EXPECT_TRUE(form->AllFieldsExpanded());
    EXPECT_FALSE(form->CollapseCheckBox()->isChecked());
    form->CollapseCheckBox()->click();
    EXPECT_TRUE(form->AllFieldsCollapsed());

    int refreshes = 0;
    form->OnRefreshEvent = [&](TObject*, Integer NodeID, Integer DevID) {
        EXPECT_EQ(NodeID, 1);
        EXPECT_EQ(DevID, 2);
        ++refreshes;
    };
    form->RefreshGomb()->click();
    EXPECT_EQ(refreshes, 1);
    form->SetRefreshEnabled(false);
    EXPECT_FALSE(form->RefreshGomb()->isEnabled());
    form->RefreshGombClick();
    EXPECT_EQ(refreshes, 1);

    // A holder of the HART 5/6 layout is not shown.
    TOwnedPtr<TAdditionalTransmitterStatusAndError> older(Create<TAdditionalTransmitterStatusAndError>(nullptr));
    static_cast<IDevStatusWindow*>(form.get())->SetAdditionalStatusHolder(older.get());
    EXPECT_EQ(form->AdditionalStatusHolder(), nullptr);
}

// ---------------------------------------------------------------------------------------------------------

class GenericDeviceStatusWindowTest : public ::testing::Test
{
protected:
    void TearDown() override { UnRegisterDevWindowFactory(QStringLiteral("Generic_Device")); }

    static void Identify(TDev_HartGeneric* Device, int Revision)
    {
        TDevice ident;
        ident.DevHARTType = static_cast<Byte>(Revision);
        ident.DevID = 0x123456;
        ident.DevFactID = 26;
        ident.DevTypeID = 0x2601;
        Device->DeviceHARTEngine()->SetDeviceIDData(ident);
    }
};

TEST_F(GenericDeviceStatusWindowTest, AHART7DeviceShowsItsAdditionalStatusBytes)
{
    // The programming window registered first stays registered.
    RegisterGenericDevicePrgWindow();
    RegisterGenericDeviceStatusWindow();
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("Generic_Device"));
    ASSERT_NE(factory, nullptr);
    EXPECT_TRUE(factory->CreateProgWindow);
    EXPECT_TRUE(factory->CreateStatusWindow);

    TOwnedPtr<TDev_HartGeneric> device(Create<TDev_HartGeneric>(nullptr, 3, 1));
    Identify(device.get(), 7);
    EXPECT_TRUE(device->IsDeviceHasStatusWindow());
    device->ShowDevStatusWin();
    auto* window = dynamic_cast<TH7GenAStatusForm*>(device->DeviceStatusWin());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Owner(), device.get());
    EXPECT_EQ(window->AdditionalStatusHolder(), device->DeviceHARTEngine()->AdditionalTransmitterStatusAndError());

    // The device's answer to command 48 reaches the window through the holder.
    THART_Generic* driver = device->DeviceHARTEngine();
    ASSERT_TRUE(driver->RdAllAdditionalTransmitteStatus());
    TBytes status(9, 0);
    status[6] = 0x21;
    ASSERT_EQ(FeedAnswer(driver, 48, status), cerr_OK);
    TH7DevAStatusErrorFrame* frame = window->HARTV7AdditionalStatusErrorFrm();
    EXPECT_EQ(frame->ValueText(6)->text(), "21");
    EXPECT_EQ(CheckedRows(frame->BitList(6)), (QStringList{"Maintenance Required", "Function Check"}));
    EXPECT_EQ(frame->ValueText(9)->text(), "-");

    QPointer<QWidget> alive(window);
    device.reset();
    EXPECT_FALSE(alive);
    Settle();
}

TEST_F(GenericDeviceStatusWindowTest, AnOlderDeviceHasNoStatusWindowAndOthersRegistrationsStay)
{
    // Registered before the programming window, the status window is kept by that registration too.
    RegisterGenericDeviceStatusWindow();
    RegisterGenericDevicePrgWindow();
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("Generic_Device"));
    ASSERT_NE(factory, nullptr);
    EXPECT_TRUE(factory->CreateStatusWindow);
    EXPECT_TRUE(factory->CreateProgWindow);

    TOwnedPtr<TDev_HartGeneric> device(Create<TDev_HartGeneric>(nullptr, 3, 1));
    for (int revision : {5, 6}) {
        Identify(device.get(), revision);
        EXPECT_FALSE(device->IsDeviceHasStatusWindow()) << revision;
        EXPECT_EQ(factory->CreateStatusWindow(device.get()), nullptr) << revision;
        device->ShowDevStatusWin();
        EXPECT_EQ(device->DeviceStatusWin(), nullptr) << revision;
    }
}

} // namespace H7AdditionalStatusTestFile
