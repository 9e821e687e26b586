// The TM450 parameter editor: the level/volume table saved as the parameters 200 onwards and loaded back into
// another TM450's table, files whose table does not agree with parameter 21 or that belong to another device
// refused, a read-only parameter of a file left out while the rest loads, the two manufacturer codes of the TM450
// taken as one, a quick download to a write-protected device
// that tells the user nothing was written, and a wrong unlock password.
#include "progwindows/QelTM450ParameterEditorForms.h"

#include "drivers/DevQelTM450.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/QelDriverTestSupport.h"
#include "hart/BaseHARTNetwork.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "service/VMTContainer.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// MakeDevice and the TypeID line of the text files both use this number, so a file passes the
// device-type check unless a case writes another type, as the one with 3 does.
constexpr Word TypeTM450 = 236;

class QelTM450ParameterEditorTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The editors go before the dialogs are checked, so a message raised while an editor is
        // being destroyed still counts as unexpected.
        Editors.clear();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
        // An answer left in the queue means that a dialog the test foresaw never came, which is as
        // much a failure as a dialog nobody foresaw.
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }

    // The identity is written straight into the HART engine, so no connection is needed. The
    // caller chooses only the manufacturer code: 69 and 151 are the two that the tests expect to
    // be treated as one device.
    static TOwnedPtr<TDev_HartQelTM450> MakeDevice(Word aFactory)
    {
        TOwnedPtr<TDev_HartQelTM450> device = CreateOwned<TDev_HartQelTM450>(nullptr, 1, 0);
        TDevice ident;
        ident.DevHARTType = 5;
        ident.DevID = 0x0A0B0C;
        ident.DevFactID = aFactory;
        ident.DevTypeID = TypeTM450;
        device->DeviceHARTEngine()->SetDeviceIDData(ident);
        return device;
    }

    static TParameterItem* P(TDev_HartGeneric* aDevice, int aNumber)
    {
        return aDevice->DeviceParameterHolder()->Parameters()->GetItemByPID(aNumber);
    }

    // Replaces the whole table and sets parameter 21 to the number of pairs, because the two must
    // agree: three pairs give 21 = 3. A test that wants them to disagree has to change parameter
    // 21 after this call.
    static void FillTable(TDev_HartQelTM450* aDevice, const std::vector<std::pair<float, float>>& aPairs)
    {
        TVMTHolder* table = aDevice->TM450Driver()->VMT_Table();
        table->DelAllItems();
        for (const auto& [input, output] : aPairs)
            table->AddNewItem(input, output, QString());
        P(aDevice, 21)->SetValue(float(aPairs.size()));
    }

    // The fixture owns the editor and the caller gets a plain pointer, good until Editors is
    // cleared. Adding more editors may move the owning pointers in the vector, but not the forms.
    TDevQelTM450ParameterEditorForm* NewEditor(TDev_HartGeneric* aDevice)
    {
        Editors.push_back(CreateOwned<TDevQelTM450ParameterEditorForm>(nullptr, aDevice));
        return Editors.back().get();
    }

    QString Path(const QString& aName) const { return Dir.filePath(aName); }

    // Writes the text form of a settings file, with RECORD_NUMBER taken from the number of values.
    // Parameter numbers are padded to two digits: {5, 1800} becomes P05_VALUE=1800 and {200, 1}
    // becomes P200_VALUE=1.
    QString TextFile(const QString& aName, Word aType, const std::vector<std::pair<int, float>>& aValues) const
    {
        QString text = QStringLiteral("[TypeID=%1]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=%2\r\n")
                           .arg(aType)
                           .arg(aValues.size());
        for (const auto& [number, value] : aValues)
            text += QStringLiteral("P%1_VALUE=%2\r\n").arg(number, 2, 10, QLatin1Char('0')).arg(value);
        // This local closes when the function returns, which writes out what is still buffered, so
        // the editor opens a complete file.
        QFile file(Path(aName));
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a string.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return file.fileName();
    }

    QTemporaryDir Dir;
    TScriptedDialogs Dialogs;
    std::vector<TOwnedPtr<TDevQelTM450ParameterEditorForm>> Editors;
};

} // namespace

TEST_F(QelTM450ParameterEditorTest, TheTableTravelsAsParameters200OnwardsIntoTheOtherManufacturersTM450)
{
    TOwnedPtr<TDev_HartQelTM450> source = MakeDevice(69);
    FillTable(source.get(), {{100, 10}, {200, 25}, {300, 45}});
    P(source.get(), 5)->SetValue(2500);
    const QString file = Path(QStringLiteral("tm450.par"));
    // The answer is queued before the save because the message comes up inside SaveToFile and has
    // to find its answer there.
    Dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(NewEditor(source.get())->SaveToFile(file), 1);
    // The table's parameters are used only for the length of the save.
    for (int n = 200; n <= 239; ++n) {
        EXPECT_FALSE(P(source.get(), n)->Used()) << n;
        EXPECT_FALSE(P(source.get(), n)->Checked()) << n;
    }
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    // Three pairs take six parameters, 200 to 205, so 206 must be missing. The quotes make the
    // search look for the whole number, so the same digits inside a longer one do not count.
    for (int n : {200, 201, 204, 205})
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(n))) << n;
    EXPECT_FALSE(text.contains(QStringLiteral("\"206\"")));

    // A TM450 of the other manufacturer code takes the file without the device-type question.
    TOwnedPtr<TDev_HartQelTM450> target = MakeDevice(151);
    TDevQelTM450ParameterEditorForm* loader = NewEditor(target.get());
    // No answer is queued for this load, so a device-type question would be reported in TearDown
    // as an unexpected dialog.
    EXPECT_EQ(loader->LoadFromFile(false, file), 1);
    EXPECT_EQ(P(target.get(), 5)->Value(), 2500);
    TVMTHolder* table = target->TM450Driver()->VMT_Table();
    // This has to stop the test on a mismatch, since the checks below read the row with index 2.
    ASSERT_EQ(table->TableSize(), 3);
    EXPECT_EQ(table->Items(2)->InputValue(), 300);
    EXPECT_EQ(table->Items(2)->OutputValue(), 45);
    // The loaded rows must show the units of the device they were loaded into.
    EXPECT_EQ(table->Items(0)->InputDimStr(), target->TM450Driver()->GetLengthUnit());
    EXPECT_EQ(table->Items(0)->OutputDimStr(), target->TM450Driver()->GetVolumeUnit());
    EXPECT_TRUE(table->Items(1)->ValueOkValid());
}

TEST_F(QelTM450ParameterEditorTest, NoPairsSavesNoTableValues)
{
    TOwnedPtr<TDev_HartQelTM450> device = MakeDevice(151);
    FillTable(device.get(), {{1, 2}});
    // Set after FillTable, which has just put 1 here. The table keeps its one row while parameter
    // 21 says none, which shows that the save goes by parameter 21 and not by the rows present.
    P(device.get(), 21)->SetValue(0);
    const QString file = Path(QStringLiteral("none.par"));
    Dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(NewEditor(device.get())->SaveToFile(file), 1);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(saved.readAll()).contains(QStringLiteral("\"200\"")));
}

TEST_F(QelTM450ParameterEditorTest, RefusedFilesLeaveTheDeviceAsItWas)
{
    struct TCase
    {
        const char* Name;
        Word Type;
        std::vector<std::pair<int, float>> Values;
        // Only the start of the message is compared, so a case may stop before the part that
        // depends on limits or type names.
        QString Message;
    };
    // In the first case the values 200 to 205 make three pairs against the four of parameter 21.
    // Each case also carries 1800 for parameter 5, a good value that must not reach the device
    // when the file is refused.
    const std::vector<TCase> cases = {
        // Parameter 21 says four pairs, the file holds three.
        {"pair count",
         TypeTM450,
         {{5, 1800}, {21, 4}, {200, 1}, {201, 2}, {202, 3}, {203, 4}, {204, 5}, {205, 6}},
         "Attention!\r\nErrors found during the verification of the loaded settings!\r\nP21: 4 pairs, but the "
         "file's table holds 3.\r\nPlease check the settings file, and try again!"},
        // The warning names the parameter, the file's value and the limit it passes.
        {"value out of range",
         TypeTM450,
         {{5, 1800}, {21, 30}},
         "Attention!\r\nErrors found during the verification of the loaded settings!\r\nP21 ("},
        {"another device",
         3,
         {{5, 1800}},
         "Error when checking the device type!\r\nDoes not equal to the selected type "},
    };
    for (const TCase& c : cases) {
        // Messages of the previous case would otherwise add to the count, which must be exactly
        // one for each case.
        Dialogs.Clear();
        TOwnedPtr<TDev_HartQelTM450> device = MakeDevice(151);
        // Differs from the 1800 in the files, so finding 3000 afterwards proves that nothing was
        // applied, not even the values before the faulty one.
        P(device.get(), 5)->SetValue(3000);
        const QString file = TextFile(QStringLiteral("refused.txt"), c.Type, c.Values);
        Dialogs.AnswerMessage(mrOk);
        TDevQelTM450ParameterEditorForm* editor = NewEditor(device.get());
        EXPECT_EQ(editor->LoadFromFile(false, file), 0) << c.Name;
        ASSERT_EQ(Dialogs.MessageTexts().size(), 1) << c.Name;
        EXPECT_TRUE(Dialogs.MessageTexts()[0].startsWith(c.Message))
            << c.Name << " " << Dialogs.MessageTexts()[0].toStdString();
        EXPECT_EQ(P(device.get(), 5)->Value(), 3000) << c.Name;
        EXPECT_EQ(device->TM450Driver()->VMT_Table()->TableSize(), 0) << c.Name;
        EXPECT_FALSE(editor->isVisible()) << c.Name;
        // The device is local to this round of the loop, so its editor has to go first and not be
        // left with a pointer to a destroyed device.
        Editors.clear();
    }
}

// Parameters 22 and 23 are read only for every user, 14 too: a file that holds them (as a file of all
// parameters does) loads the rest; the read-only values stay the device's.
TEST_F(QelTM450ParameterEditorTest, AReadOnlyParameterOfAFileIsLeftOutAndTheRestLoads)
{
    TOwnedPtr<TDev_HartQelTM450> device = MakeDevice(151);
    P(device.get(), 5)->SetValue(3000);
    P(device.get(), 13)->SetValue(1);
    // The device's own values are read before the load, so the test does not depend on what the
    // defaults are.
    const float gain = P(device.get(), 22)->Value();
    const float amplitude = P(device.get(), 23)->Value();
    ASSERT_TRUE(P(device.get(), 22)->ReadOnlyParameter());
    // The offsets 7 and 5 make the file's values differ from the device's, so an overwrite would
    // show. Parameter 21 is 0 to agree with a file that has no table values.
    const QString file = TextFile(QStringLiteral("all.txt"), TypeTM450,
                                  {{5, 1800}, {13, 4}, {22, gain + 7}, {23, amplitude + 5}, {21, 0}});
    TDevQelTM450ParameterEditorForm* editor = NewEditor(device.get());
    EXPECT_EQ(editor->LoadFromFile(false, file), 1);
    EXPECT_EQ(P(device.get(), 5)->Value(), 1800);
    EXPECT_EQ(P(device.get(), 13)->Value(), 4);
    EXPECT_EQ(P(device.get(), 22)->Value(), gain);
    EXPECT_EQ(P(device.get(), 23)->Value(), amplitude);
    // The read-only values are dropped without a word to the user: no message at all may appear.
    EXPECT_TRUE(Dialogs.Shown().empty()) << Dialogs.MessageTexts().join('\n').toStdString();
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(QelTM450ParameterEditorTest, AQuickDownloadToAWriteProtectedDeviceSaysNothingWasWritten)
{
    TOwnedPtr<TDev_HartQelTM450> device = MakeDevice(151);
    THART_QelTM450* driver = device->TM450Driver();
    // Command 15 reports the write protection on.
    ASSERT_TRUE(driver->RdPVOutputInfo());
    TakeRequest(driver);
    // Seventeen zero bytes with only the one at index 15 set to 1, which the driver takes as write
    // protection on.
    TBytes output(17, 0);
    output[15] = 1;
    ASSERT_EQ(FeedAnswer(driver, 15, output), cerr_OK);
    ASSERT_TRUE(driver->DeviceIsWriteProtected());

    TOwnedPtr<TComEngine> com = CreateOwned<TComEngine>();
    com->SetPort(QStringLiteral("ttyS7"));
    struct TNet : TBaseHARTNetwork
    {
        using TBaseHARTNetwork::TBaseHARTNetwork;
        THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer) override { return nullptr; }
    };
    // Declared after the engine, so it is destroyed first, while the engine it was given still
    // exists.
    TOwnedPtr<TNet> network = CreateOwned<TNet>(nullptr, 1);
    network->SetComEngine(com.get());
    const QString file = TextFile(QStringLiteral("clean.txt"), TypeTM450, {{5, 1800}});
    auto* editor = Create<TDevQelTM450ParameterEditorForm>(network.get(), device.get());
    // The answers are used in the order they are queued: Yes for the first dialog, OK for the
    // read-only message, which is why that text is checked at index 1.
    Dialogs.AnswerMessage(mrYes);
    Dialogs.AnswerMessage(mrOk);
    // The file was loaded, so the load answers 1; the user learns that the device got nothing.
    EXPECT_EQ(editor->LoadFromFile(true, file), 1);
    ASSERT_EQ(Dialogs.MessageTexts().size(), 2);
    EXPECT_TRUE(Dialogs.MessageTexts()[1].startsWith(
        "The device is read only!\r\nRemove the write protection and try again!\r\n"));
    EXPECT_FALSE(network->OneDeviceCmdInProgress());
    // The parameter must not stay marked for a download that never started.
    EXPECT_FALSE(P(device.get(), 5)->CheckedForDownloadUpload());
}

TEST_F(QelTM450ParameterEditorTest, AWrongUnlockPasswordEndsTheBatchWithItsOwnMessage)
{
    TOwnedPtr<TDev_HartQelTM450> device = MakeDevice(151);
    THART_QelTM450* driver = device->TM450Driver();
    TDevQelTM450ParameterEditorForm* editor = NewEditor(device.get());
    struct TCase
    {
        Byte Response;
        TRetryErrorMode Expected;
        QStringList Messages;
    };
    const std::vector<TCase> cases = {
        {9, rt_errMode_End, {"The device is read only!\r\nFailed to unlock the write protection!"}},
        {5, rt_errModeEndErrorAndShowErr, {}},
    };
    for (const TCase& c : cases) {
        Dialogs.Clear();
        // The second case shows no message, so an answer queued for it would be left over and fail
        // the check in TearDown.
        if (!c.Messages.isEmpty())
            Dialogs.AnswerMessage(mrOk);
        driver->SetPassword(QStringLiteral("abcd"));
        ASSERT_TRUE(driver->SetResetPassword_TransN1());
        TakeRequest(driver);
        const TBytes frame = LongAnswer(driver->Laddress(), 137, {}, c.Response);
        // The driver has to process the answer first: the handler below is not given the response
        // code and can learn it only from what the driver kept.
        driver->Process(frame.data(), int(frame.size()));
        // Starts with a value that neither case expects, so a handler that leaves the mode
        // untouched fails the test.
        TRetryErrorMode mode = rt_errMode_RetryIfNotUptoLimitQwery;
        editor->NetworkDeviceErrorPrgCalWF(0, sys_stat_SendSettings, mode);
        EXPECT_EQ(mode, c.Expected) << int(c.Response);
        EXPECT_EQ(Dialogs.MessageTexts(), c.Messages) << int(c.Response);
    }
}
