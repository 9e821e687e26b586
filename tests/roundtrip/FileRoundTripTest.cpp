// Every kind of file the program writes, written by a user of the C locale, a German and a Hungarian one and
// read back by each of them: each value comes back as it was shown before the save (to the precision the
// window shows or the device holds), with the same unit codes, through the program's own load; and a reader
// of the test's own (pugixml or a CSV split, sharing no code with the program) finds the same values in the
// file. The values are picked to catch a lost digit or a separator taken from the wrong locale: 3.125 (two
// decimals would round it), 7.777, -0.5, 1234567.25, six significant digits, a time with seconds, and texts
// with the characters XML and CSV must escape (", ;, <, &) and accented letters.
//
// One test per file kind; each writes under every locale and reads under every locale, each writing and each
// reading in a process of its own started under the user's locale, as the user's program starts (LANG and
// LC_ALL), so that a writer that formats through the C library's or the system's locale shows. Every unit code a
// file holds beside a unit's text is held against that unit.
#include "FileRoundTripSupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevQelTM450.h"
#include "drivers/HARTQelLN330.h"
#include "drivers/HARTQelTM450.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchoListItems.h"
#include "echo/EchoMapItems.h"
#include "echo/EchoMapsItems.h"
#include "echo/EchomapInfoParams.h"
#include "echo/ThresholdMapItems.h"
#include "echo/ui/ListMapViewerForms.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/SaveAndLoaders.h"
#include "hart/HARTTypes.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "platform/DateUtils.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "progwindows/QelTM450ParameterEditorForms.h"
#include "progwindows/parameters_frameU.h"
#include "service/VMTContainer.h"
#include "service/VMTSaveAndLoaders.h"
#include "service/ui/VMT_frameU.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "support/ThresholdSettingsRead.h"
#include "echo/EchomapContainer.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "echo/ThresholdSettingsItems.h"
#include "echo/ui/EchoMapFrameU.h"
#include "transport/ComLog.h"
#include "transport/ui/ComLog.h"
#include "trends/ArchiveSettings.h"
#include "trends/MarkersFile.h"
#include "trends/TrendArchive.h"
#include "platform/ui/Charts.h"
#include "trends/ui/GenDiagramSettings.h"
#include "trends/ui/GenMarkersForms.h"
#include "trends/ui/RecordingFileReader.h"
#include "trends/ui/RecordingHolders.h"
#include "trends/ui/RecordingVQelTM450MarkersForms.h"
#include "trends/ui/TM450RecordingViewerForms.h"
#include "trends_ui/RecordingTestSupport.h"
#include "trends_ui/RecordingViewerScript.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <pugixml.hpp>

#include <clocale>
#include <functional>
#include <ostream>
#include <tuple>
#include <memory>

namespace {

using namespace FileRoundTrip;

// ---------------------------------------------------------------------------------------------------------
// Parameter files of the programming window: its parameter list frame's "Save to file..." with the file kind
// chosen in the save dialog (".par", ".txt", ".csv"), and its "Load from file..." into another device's list.

struct TParamDef
{
    // Names the parameter as "P" plus this number, and the same "P1" to "P8" serve as keys in both
    // the expected and the found values, so a number must not occur twice in the list.
    int Num;
    TParamValueType Type;
    // Read for the numeric types, the integer one included; the two text types leave it at 0 and
    // use Text instead.
    Single Value;
    // UTF-8 bytes, turned into a QString with fromUtf8 wherever they are used, since the tricky
    // text holds accented letters.
    const char* Text;
};

// The list is the one source for the filled device list and for the expected values. Its length of
// eight is also written out in the expected dialog texts ("Saved num: 08", "Loaded num: 08") and
// in the counts that TParameterXmlFile checks, so an added or removed entry must be followed
// there.
const std::vector<TParamDef>& ParamDefs()
{
    // The numbers are held as singles. 1234567.25 needs 21 bits before the point and two after it,
    // so a single holds it exactly, while a writer that stops at six significant digits would give
    // 1234570 and fail. The last text is four characters long, and each of them matters to XML or
    // to a separated text.
    static const std::vector<TParamDef> defs = {
        {1, t_pvalue_single, 3.125f, ""},       {2, t_pvalue_single, 7.777f, ""},
        {3, t_pvalue_single, -0.5f, ""},        {4, t_pvalue_single, 1234567.25f, ""},
        {5, t_pvalue_single, 123.456f, ""},     {6, t_pvalue_integer, 42, ""},
        {7, t_pvalue_string, 0, TrickyText},    {8, t_pvalue_string4, 0, "<&;\""},
    };
    return defs;
}

// A device list of the parameters above; with aValues false they hold 0 and empty texts.
TOwnedPtr<TParameterHolder> ParamHolder(bool aValues)
{
    // The caller owns the list. Frames and loaders get only a plain pointer to it, so the list has
    // to be declared before them and outlive them.
    TOwnedPtr<TParameterHolder> holder = CreateOwned<TParameterHolder>(nullptr);
    for (const TParamDef& d : ParamDefs()) {
        TParameterItem* item = holder->Parameters()->AddUsed();
        item->SetParameterNumberID(d.Num);
        item->SetName(QStringLiteral("P%1").arg(d.Num));
        item->SetValueType(d.Type);
        item->SetParamGroup(pt_Normal);
        // The group and the security level let the frame work with the parameter: 0x11 is 17, the
        // same number that TParameterFrameFile::Frame sets as the user's level.
        item->SetSecurityLevel(0x11);
        item->SetValueUnitDim(QStringLiteral("m"));
        // The limit is set before the text goes in. The tricky text has 22 characters, so 32
        // leaves it whole; a limit below 22 could make a cut text look like a fault of the file.
        if (d.Type == t_pvalue_string)
            item->SetValueInStrMaxLength(32);
        // Skipping only the value keeps number, name, type and unit the same in both lists, so the
        // list that loads differs from the one that saved in nothing but its values.
        if (!aValues)
            continue;
        if (d.Type == t_pvalue_string || d.Type == t_pvalue_string4)
            item->SetValueInStr(QString::fromUtf8(d.Text));
        else
            item->SetValue(d.Value);
    }
    holder->Parameters()->ValuesChangedOK();
    return holder;
}

// Builds the same "P<n>" keys as ParamExpected, so the two can be compared. Numbers are widened
// from single to double, which changes no value; integers go the same way.
TValues ParamValuesOf(const TParameterHolder* aHolder)
{
    TValues values;
    for (int i = 0; i < aHolder->Parameters()->Count(); ++i) {
        const TParameterItem* item = aHolder->Parameters()->GetItem(i);
        const QString key = QStringLiteral("P%1").arg(item->ParameterNumberID());
        if (item->ValueType() == t_pvalue_string || item->ValueType() == t_pvalue_string4)
            values[key] = item->ValueInStr();
        else
            values[key] = double(item->Value());
    }
    return values;
}

// The integer parameter is expected as a single as well, which is exact for 42. Unit and creation
// time are not part of this list; the file kinds that record them add them.
TExpected ParamExpected()
{
    TExpected expected;
    for (const TParamDef& d : ParamDefs()) {
        const QString key = QStringLiteral("P%1").arg(d.Num);
        // The same split by type as in ParamValuesOf: a parameter treated as text on one side and
        // as a number on the other would never compare equal.
        if (d.Type == t_pvalue_string || d.Type == t_pvalue_string4)
            expected.push_back({key, QString::fromUtf8(d.Text)});
        else
            expected.push_back(SingleExpect(key, d.Value));
    }
    return expected;
}

// Saving and loading each build their own identity with these same two numbers, so the file is
// loaded for the same device that it was written for.
TOwnedPtr<TDeviceIdentData> ParamIdent()
{
    TOwnedPtr<TDeviceIdentData> ident = CreateOwned<TDeviceIdentData>(nullptr);
    ident->SetFactoryID(151);
    ident->SetTypeID(12);
    return ident;
}

// One class serves three formats. The filter index does two jobs: it answers the save dialog,
// which decides the format written, and it picks the test's own reader. 1 goes with ".par", 2 with
// ".txt" and 3 with ".csv", so extension and index must be passed as a matching pair.
class TParameterFrameFile : public TFileKind
{
public:
    TParameterFrameFile(const char* aExtension, int aFilterIndex) : FExtension(aExtension), FFilterIndex(aFilterIndex) {}

    QString FileName() const override { return QStringLiteral("parameters.") + QLatin1String(FExtension); }
    // A creation time is expected from the ".par" form alone, and Load hands one back for that
    // form alone. The two conditions must stay alike, or the comparison would miss a key.
    TExpected Expected() const override
    {
        TExpected expected = ParamExpected();
        if (FFilterIndex == 1)
            expected.push_back(CreationExpect());
        return expected;
    }

    void Save(const QString& aPath) override
    {
        TOwnedPtr<TParameterHolder> holder = ParamHolder(true);
        TOwnedPtr<TDeviceIdentData> ident = ParamIdent();
        // The frame is declared after the list and the identity it points to, so it is destroyed
        // before them.
        TOwnedPtr<TParameters_Frame> frame = Frame(holder.get(), ident.get());
        // The rows are ticked one by one because the save takes the ticked parameters; the
        // expected message counts all eight.
        for (int i = 0; i < holder->Parameters()->Count(); ++i)
            frame->RowOf(holder->Parameters()->GetItem(i))->setCheckState(0, Qt::Checked);
        TScriptedDialogs dialogs;
        // The answers are queued before the click, in the order the save asks for them: first the
        // file with its filter, then the message that reports the result.
        dialogs.AnswerFile(aPath, FFilterIndex);
        dialogs.AnswerMessage(mrOk);
        frame->SaveParamterersToFileGomb()->click();
        // The whole text is compared, with its CR LF and the path. A save that reports another
        // count or another file fails here, before any reader looks at the file.
        ExpectOnly(dialogs, {QStringLiteral("The parameters saved successfully done! (Saved num: 08)\r\nSaved to the "
                                            "file \"%1\".")
                                 .arg(aPath)});
    }

    TValues Load(const QString& aPath) override
    {
        // The target list starts with 0 and empty texts, so a parameter that the load passes over
        // shows up: P1 would stay 0 where 3.125 is expected.
        TOwnedPtr<TParameterHolder> holder = ParamHolder(false);
        TOwnedPtr<TDeviceIdentData> ident = ParamIdent();
        TOwnedPtr<TParameters_Frame> frame = Frame(holder.get(), ident.get());
        TScriptedDialogs dialogs;
        // Unlike the save, the answer names only the path and no filter, so the load is not told
        // the format through the dialog's answer.
        dialogs.AnswerFile(aPath);
        dialogs.AnswerMessage(mrOk);
        EXPECT_TRUE(frame->LoadParamFromFileExecute());
        ExpectOnly(dialogs, {QStringLiteral("The parameters are loaded successfully! (Loaded num: 08)")});
        TValues values = ParamValuesOf(holder.get());
        if (FFilterIndex == 1)
            values[QStringLiteral("Creation")] = frame->ParameterSaveAndLoader()->LoadedFileInfo()->CreateDate();
        return values;
    }

    TValues ReadOwn(const QString& aPath) override
    {
        // The default branch is the ".par" form with index 1, which the XML reader takes.
        switch (FFilterIndex) {
        case 2: return ReadOwnParameterText(aPath);
        case 3: return ReadOwnParameterCSV(aPath);
        default: return ReadOwnParameterXml(aPath);
        }
    }

private:
    // Connects a new frame to the caller's list and identity without taking them over. Save and
    // Load both come through here, so the user's level is the same on both sides.
    static TOwnedPtr<TParameters_Frame> Frame(TParameterHolder* aHolder, TDeviceIdentData* aIdent)
    {
        TOwnedPtr<TParameters_Frame> frame = CreateOwned<TParameters_Frame>(nullptr);
        frame->SetParameterHolder(aHolder);
        frame->SetUserSecurityLevel(17);
        frame->SetDeviceInfo(aIdent);
        return frame;
    }

    // Only the pointer is kept, not a copy of the text. The table of kinds passes string literals,
    // which live as long as the program.
    const char* FExtension;
    int FFilterIndex;
};

// The ".XML" kind, which no window offers to write: the parameter file class itself, with the optional
// names, units and unit codes on.
class TParameterXmlFile : public TFileKind
{
public:
    bool HoldsUnitCodes() const override { return true; }
    QString FileName() const override { return QStringLiteral("parameters.XML"); }
    TExpected Expected() const override
    {
        TExpected expected = ParamExpected();
        expected.push_back(CreationExpect());
        return expected;
    }
    // Adds two entries for each parameter, so the test's own reader has 25 values to find where
    // the load has 9. They stand here and not in Expected because ParamValuesOf takes no units
    // from the loaded list.
    TExpected ExpectedOwn() const override
    {
        TExpected expected = Expected();
        for (const TParamDef& d : ParamDefs()) {
            expected.push_back({QStringLiteral("P%1.Unit").arg(d.Num), QStringLiteral("m")});
            expected.push_back({QStringLiteral("P%1.UnitCode").arg(d.Num), 45.0});
        }
        return expected;
    }

    void Save(const QString& aPath) override
    {
        TOwnedPtr<TParameterHolder> holder = ParamHolder(true);
        // The shared list has the unit text "m" but no code, so the code is given here. Marking
        // each parameter goes with the selected-parameters mode chosen below: an unmarked one
        // would be left out and the count of 8 would fail.
        for (int i = 0; i < holder->Parameters()->Count(); ++i) {
            holder->Parameters()->GetItem(i)->SetValueUnitDimCode(45);
            holder->Parameters()->GetItem(i)->SetCheckedForDownloadUpload(true);
        }
        TOwnedPtr<TParameterSaveAndLoader> loader = CreateOwned<TParameterSaveAndLoader>(nullptr);
        loader->SaveAndLoadSettings()->SetSavedModeSettings(SL_DownloadUploadSelected_param);
        // Names, units and codes are extras that are asked for by bits. ExpectedOwn looks for the
        // units and codes, and HoldsUnitCodes promises them, so dropping a bit here breaks those
        // checks.
        loader->SaveAndLoadSettings()->SetSaveExtraFields(FieldTypeBit(ftParameterNames) | FieldTypeBit(ftParameterUnit)
                                                          | FieldTypeBit(ftParameterUnitCode));
        loader->SetSaveLoadParameterHolder(holder.get());
        // The result is the number of parameters written, so it must equal the length of
        // ParamDefs. The error code is checked separately.
        EXPECT_EQ(loader->SaveToFile(aPath, true), 8);
        EXPECT_EQ(loader->LastErrorCodeATSave(), 0);
    }

    TValues Load(const QString& aPath) override
    {
        TOwnedPtr<TParameterHolder> holder = ParamHolder(false);
        TOwnedPtr<TParameterSaveAndLoader> loader = CreateOwned<TParameterSaveAndLoader>(nullptr);
        loader->SetSaveLoadParameterHolder(holder.get());
        // There is no window and no dialog in this path: success shows in the returned count and
        // the error code, and the values are then read from the list that was handed to the
        // loader.
        EXPECT_EQ(loader->LoadFromFile(aPath), 8);
        EXPECT_EQ(loader->LastErrorCodeATLoad(), 0);
        TValues values = ParamValuesOf(holder.get());
        values[QStringLiteral("Creation")] = loader->LoadedFileInfo()->CreateDate();
        return values;
    }

    TValues ReadOwn(const QString& aPath) override { return ReadOwnParameterXml(aPath); }
};

// ---------------------------------------------------------------------------------------------------------
// Device settings files: what the node window's "Save Settings to file..." and "Load Settings from file..."
// run, the stand-alone parameter editor's quick save and load (the maker-generic editor on an LN330, the
// TM450's editor, which adds the level/volume table as parameters, on a TM450).

// Gives the first writable floating parameters of the list the test values each takes, the text parameters
// the tricky text, and answers what was set.
TExpected FillDeviceList(TDev_HartGeneric* aDevice)
{
    // The same five numbers as in the parameter list, kept as singles because that is the type the
    // items are asked to accept and are compared in.
    static const Single numbers[] = {3.125f, 7.777f, -0.5f, 1234567.25f, 123.456f};
    TExpected expected;
    TParameterItems* items = aDevice->DeviceParameterHolder()->Parameters();
    // Counts the floating parameters filled so far, and is also the place in the numbers where the
    // search for the next parameter starts.
    int next = 0;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        // The TM450 keeps its level/volume table's size in 21 and its pairs from 200 on.
        if (!item->Used() || item->ReadOnlyParameter()
            || (item->ParamGroup() != pt_Normal && item->ParamGroup() != pt_Info)
            || item->ParameterNumberID() == 21 || item->ParameterNumberID() >= 200)
            continue;
        const QString key = QStringLiteral("P%1").arg(item->ParameterNumberID());
        // Text parameters are all filled. Integers and the other text type get no value and are
        // not expected either.
        if (item->ValueType() == t_pvalue_string) {
            item->SetValueInStr(QString::fromUtf8(TrickyText));
            // The text is read back from the item after it was set, so the expectation is what
            // this parameter really holds, even where that is not the text as given.
            expected.push_back({key, item->ValueInStr()});
        } else if (item->ValueType() == t_pvalue_single && next < 5) {
            // Tries the numbers in turn from position next and takes the first one the item
            // accepts. With next at 2 the order is -0.5, 1234567.25, 123.456, 3.125, 7.777. If
            // -0.5 is refused, 1234567.25 is set and next becomes 3, so the following parameter
            // starts with 1234567.25 again. A parameter that refuses all five is left alone and
            // not expected.
            for (int k = 0; k < 5; ++k) {
                const Single value = numbers[(next + k) % 5];
                if (item->ThisValueIsPossibleAssignIn(value)) {
                    item->SetValue(value);
                    expected.push_back(SingleExpect(key, value));
                    ++next;
                    break;
                }
            }
        }
    }
    return expected;
}

// Reads back just the parameters named in the expectation, so a device's many other parameters
// stay out of the result. A parameter that is not found gives no entry, and the comparison then
// reports its key as missing.
TValues DeviceListValues(const TDev_HartGeneric* aDevice, const TExpected& aKeys)
{
    TValues values;
    const TParameterItems* items = aDevice->DeviceParameterHolder()->Parameters();
    for (const TExpect& e : aKeys) {
        // The comparison minds upper and lower case: "P12" passes, while "pair0.in" and the other
        // table keys are left to the caller.
        if (!e.Key.startsWith(QLatin1Char('P')))
            continue;
        // The number follows the letter, so "P12" gives 12.
        const TParameterItem* item = items->GetItemByPID(e.Key.mid(1).toInt());
        if (!item)
            continue;
        if (item->ValueType() == t_pvalue_string || item->ValueType() == t_pvalue_string4)
            values[e.Key] = item->ValueInStr();
        else
            values[e.Key] = double(item->Value());
    }
    return values;
}

// Runs the same save and load for two devices, told apart by one flag. Which parameters can carry
// the test values depends on the device, so Expected fills a new device to find out. This works
// because FillDeviceList makes the same choices for each device of the same kind.
class TDeviceSettingsFile : public TFileKind
{
public:
    explicit TDeviceSettingsFile(bool aTM450) : FTM450(aTM450) {}

    QString FileName() const override { return FTM450 ? QStringLiteral("tm450.par") : QStringLiteral("ln330.par"); }
    TExpected Expected() const override
    {
        TOwnedPtr<TDev_HartGeneric> device = MakeDevice();
        TExpected expected = FillDeviceList(device.get());
        // Checked before the table's values are added, so that these cannot hide a device list in
        // which hardly any parameter took a value.
        EXPECT_GE(expected.size(), 4u) << "floating and text parameters to carry the values";
        if (FTM450)
            for (const TExpect& e : TableExpected())
                expected.push_back(e);
        return expected;
    }

    void Save(const QString& aPath) override
    {
        TOwnedPtr<TDev_HartGeneric> device = MakeDevice();
        // The returned list is dropped here; the call is made for the values it leaves in the
        // device.
        FillDeviceList(device.get());
        if (FTM450)
            FillTable(device.get());
        TScriptedDialogs dialogs;
        // One message may be answered with OK. Its text is not compared in this kind, only that
        // nothing else was asked.
        dialogs.AnswerMessage(mrOk);
        TOwnedPtr<TDeviceParameterEditorForm> editor = Editor(device.get());
        EXPECT_EQ(editor->SaveToFile(aPath), 1);
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
    }

    TValues Load(const QString& aPath) override
    {
        // A new device of the same identity, with none of the test values set, so what is read
        // afterwards came from the file.
        TOwnedPtr<TDev_HartGeneric> device = MakeDevice();
        TScriptedDialogs dialogs;
        TOwnedPtr<TDeviceParameterEditorForm> editor = Editor(device.get());
        // No answer is queued for the load, so a message shown here counts as unexpected and fails
        // the next check.
        EXPECT_EQ(editor->LoadFromFile(false, aPath), 1);
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
        // Expected is called for its keys. It holds table keys too when the device is a TM450, and
        // DeviceListValues passes over those; they are filled in below.
        TValues values = DeviceListValues(device.get(), Expected());
        if (FTM450) {
            // The cast holds because MakeDevice creates a TDev_HartQelTM450 whenever the flag is
            // set.
            const TVMTHolder* table = static_cast<TDev_HartQelTM450*>(device.get())->TM450Driver()->VMT_Table();
            for (int i = 0; i < table->GetTableSize(); ++i) {
                values[QStringLiteral("pair%1.in").arg(i)] = double(table->Items(i)->InputValue());
                values[QStringLiteral("pair%1.out").arg(i)] = double(table->Items(i)->OutputValue());
            }
        }
        return values;
    }

    TValues ReadOwn(const QString& aPath) override
    {
        TValues values = ReadOwnParameterXml(aPath);
        if (FTM450) {
            // The table is the parameters 200 onwards, input and output by turns.
            for (int i = 0; i < int(TablePairs().size()); ++i) {
                // Pair 0 is P200 and P201, pair 1 is P202 and P203, pair 2 is P204 and P205. A
                // parameter that is absent from the file gives an invalid value under the pair's
                // key, which equals no number.
                values[QStringLiteral("pair%1.in").arg(i)] = values.value(QStringLiteral("P%1").arg(200 + 2 * i));
                values[QStringLiteral("pair%1.out").arg(i)] = values.value(QStringLiteral("P%1").arg(201 + 2 * i));
            }
        }
        return values;
    }

private:
    static const std::vector<std::pair<Single, Single>>& TablePairs()
    {
        // Three pairs, so the table takes the parameters 200 to 205. 98765.4 has no exact single,
        // which is why the pairs are compared as singles and not as doubles.
        static const std::vector<std::pair<Single, Single>> pairs = {
            {3.125f, 0.5f}, {7.777f, 123.456f}, {1234.5f, 98765.4f}};
        return pairs;
    }
    static TExpected TableExpected()
    {
        TExpected expected;
        for (int i = 0; i < int(TablePairs().size()); ++i) {
            expected.push_back(SingleExpect(QStringLiteral("pair%1.in").arg(i), TablePairs()[size_t(i)].first));
            expected.push_back(SingleExpect(QStringLiteral("pair%1.out").arg(i), TablePairs()[size_t(i)].second));
        }
        return expected;
    }
    static void FillTable(TDev_HartGeneric* aDevice)
    {
        auto* tm450 = static_cast<TDev_HartQelTM450*>(aDevice);
        TVMTHolder* table = tm450->TM450Driver()->VMT_Table();
        // Whatever the new driver's table holds is removed first, so that the first test pair is
        // at index 0, where the keys "pair0.in" and "pair0.out" look for it.
        table->DelAllItems();
        for (const auto& [input, output] : TablePairs())
            table->AddNewItem(input, output, QString());
        // The pairs go straight into the driver's table, so the parameter that holds its size is
        // set here to the same number, 3. FillDeviceList leaves it and the pair parameters alone,
        // so calling that first does no harm.
        aDevice->DeviceParameterHolder()->Parameters()->GetItemByPID(21)->SetValue(Single(TablePairs().size()));
    }

    // Saving, loading and building the expectation each get a device of their own from here, with
    // the same identity for the same flag. No value can pass from one to another except through
    // the file.
    TOwnedPtr<TDev_HartGeneric> MakeDevice() const
    {
        TDevice ident;
        ident.DevHARTType = 5;
        ident.DevID = 0x0A0B0C;
        ident.DevFactID = FTM450 ? 69 : 151;
        ident.DevTypeID = FTM450 ? 236 : 3;
        if (FTM450) {
            TOwnedPtr<TDev_HartQelTM450> device = CreateOwned<TDev_HartQelTM450>(nullptr, 1, 0);
            device->DeviceHARTEngine()->SetDeviceIDData(ident);
            // The identity is set while the pointer still has the device's own type; release then
            // hands the ownership over to a pointer of the base type.
            return TOwnedPtr<TDev_HartGeneric>(device.release());
        }
        TOwnedPtr<TDev_HartQelLN330> device = CreateOwned<TDev_HartQelLN330>(nullptr, 1, 0);
        device->DeviceHARTEngine()->SetDeviceIDData(ident);
        return TOwnedPtr<TDev_HartGeneric>(device.release());
    }
    TOwnedPtr<TDeviceParameterEditorForm> Editor(TDev_HartGeneric* aDevice) const
    {
        // The TM450 needs its own editor, because that one adds the level/volume table to the
        // parameters. With the generic editor the pairs would not be part of the file.
        if (FTM450)
            return TOwnedPtr<TDeviceParameterEditorForm>(
                CreateOwned<TDevQelTM450ParameterEditorForm>(nullptr, aDevice).release());
        return CreateOwned<TDeviceParameterEditorForm>(nullptr, aDevice);
    }

    bool FTM450;
};

// ---------------------------------------------------------------------------------------------------------
// Linearisation files: the linearisation table frame's "Save VMT list to file..." (".lin" or ".csv" by the
// dialog's filter) and "Load VMT list from file..." into another table; the ".XML" kind, which no window
// writes, through the linearisation file class.

const std::vector<std::pair<Single, Single>>& LinPairs()
{
    // Inputs and outputs both rise from pair to pair, as in a usable table. The recording test
    // fills its table from this list as well, so a change here changes both tests.
    static const std::vector<std::pair<Single, Single>> pairs = {
        {-0.5f, 3.125f}, {3.125f, 7.777f}, {7.777f, 123.456f}, {1234.56f, 1234567.25f}};
    return pairs;
}

// The table as a device's driver leaves it: metres in, cubic metres out.
TOwnedPtr<TVMTHolder> LinTable(bool aPairs)
{
    // The units are set even when no pairs are wanted. The CSV form carries no codes, yet after
    // its load the pairs are expected to have the codes 45 and 43, so the table that loads has to
    // know them beforehand.
    TOwnedPtr<TVMTHolder> table = CreateOwned<TVMTHolder>(nullptr);
    table->SetInputAndOutputDimUnit(QStringLiteral("m"), 45, QStringLiteral("m3"), 43);
    if (aPairs)
        for (const auto& [input, output] : LinPairs())
            table->AddNewItem(input, output, QString());
    return table;
}

// Takes value, unit text and unit code of both sides, six entries a pair. The count comes from the
// table itself, so a load that found fewer pairs leaves keys missing.
TValues LinValuesOf(const TVMTHolder* aTable)
{
    TValues values;
    for (int i = 0; i < aTable->GetTableSize(); ++i) {
        const TVMTItem* pair = aTable->Items(i);
        const QString key = QStringLiteral("pair%1").arg(i);
        values[key + QStringLiteral(".in")] = double(pair->InputValue());
        values[key + QStringLiteral(".out")] = double(pair->OutputValue());
        values[key + QStringLiteral(".inUnit")] = pair->InputDimStr();
        values[key + QStringLiteral(".outUnit")] = pair->OutputDimStr();
        values[key + QStringLiteral(".inCode")] = double(pair->InputDimCode());
        values[key + QStringLiteral(".outCode")] = double(pair->OutputDimCode());
    }
    return values;
}

// With aCodes false the two code entries of each pair are left out: 16 entries for the four pairs
// instead of 24.
TExpected LinExpected(bool aCodes)
{
    TExpected expected;
    for (int i = 0; i < int(LinPairs().size()); ++i) {
        const QString key = QStringLiteral("pair%1").arg(i);
        expected.push_back(SingleExpect(key + QStringLiteral(".in"), LinPairs()[size_t(i)].first));
        expected.push_back(SingleExpect(key + QStringLiteral(".out"), LinPairs()[size_t(i)].second));
        expected.push_back({key + QStringLiteral(".inUnit"), QStringLiteral("m")});
        expected.push_back({key + QStringLiteral(".outUnit"), QStringLiteral("m3")});
        if (aCodes) {
            expected.push_back({key + QStringLiteral(".inCode"), 45.0});
            expected.push_back({key + QStringLiteral(".outCode"), 43.0});
        }
    }
    return expected;
}

// One class for the two formats the linearisation frame offers. The flag chooses the file name,
// the dialog's filter, the test's own reader and whether codes are looked for in the file.
class TLinearisationFrameFile : public TFileKind
{
public:
    // The table file names its units with their codes; its CSV form names none.
    bool HoldsUnitCodes() const override { return !FCSV; }
    explicit TLinearisationFrameFile(bool aCSV) : FCSV(aCSV) {}

    QString FileName() const override { return FCSV ? QStringLiteral("table.csv") : QStringLiteral("table.lin"); }
    // The codes are expected after a load for both formats, also for CSV, because they are read
    // from the table in the window and not from the file.
    TExpected Expected() const override { return LinExpected(true); }
    // The CSV file carries no unit codes.
    TExpected ExpectedOwn() const override { return LinExpected(!FCSV); }

    void Save(const QString& aPath) override
    {
        TOwnedPtr<TVMTHolder> table = LinTable(true);
        TOwnedPtr<TDeviceIdentData> ident = ParamIdent();
        TOwnedPtr<TVMT_Frame> frame = Frame(table.get(), ident.get());
        TScriptedDialogs dialogs;
        // Filter 1 writes the ".lin" form and 2 the ".csv" form, in step with FileName and
        // ReadOwn.
        dialogs.AnswerFile(aPath, FCSV ? 2 : 1);
        dialogs.AnswerMessage(mrOk);
        frame->SaveToFileClick();
        ExpectOnly(dialogs, {QStringLiteral("Saved to the file \"%1\".").arg(aPath)});
    }

    TValues Load(const QString& aPath) override
    {
        TOwnedPtr<TVMTHolder> table = LinTable(false);
        TOwnedPtr<TDeviceIdentData> ident = ParamIdent();
        TOwnedPtr<TVMT_Frame> frame = Frame(table.get(), ident.get());
        TScriptedDialogs dialogs;
        dialogs.AnswerFile(aPath);
        dialogs.AnswerMessage(mrOk);
        frame->LoadFromFileClick();
        // The message says that the values are in the window only, so a load that claimed to have
        // changed the device would fail here.
        ExpectOnly(dialogs, {QStringLiteral("The linearisation table of the file \"%1\" was loaded into the window, not "
                                            "yet into the device.")
                                 .arg(aPath)});
        // The frame works on the table it was given, so the loaded pairs are read from there,
        // while the frame still exists.
        return LinValuesOf(table.get());
    }

    TValues ReadOwn(const QString& aPath) override
    {
        return FCSV ? ReadOwnLinearisationCSV(aPath) : ReadOwnLinearisationXml(aPath);
    }

private:
    // The frame gets plain pointers; in both callers the table and the identity are declared first
    // and so are destroyed after it.
    static TOwnedPtr<TVMT_Frame> Frame(TVMTHolder* aTable, TDeviceIdentData* aIdent)
    {
        TOwnedPtr<TVMT_Frame> frame = CreateOwned<TVMT_Frame>(nullptr);
        frame->SetVMT_Holders(aTable);
        frame->SetVMT_DeviceInfo(aIdent);
        return frame;
    }

    bool FCSV;
};

// Goes to the file class directly, with no frame and no dialog. The file is read by the same XML
// reader as the ".lin" form and must hold the same values and codes.
class TLinearisationXmlFile : public TFileKind
{
public:
    bool HoldsUnitCodes() const override { return true; }
    QString FileName() const override { return QStringLiteral("table.XML"); }
    TExpected Expected() const override { return LinExpected(true); }

    void Save(const QString& aPath) override
    {
        TOwnedPtr<TVMTHolder> table = LinTable(true);
        TOwnedPtr<TVMTSaveAndLoader> loader = CreateOwned<TVMTSaveAndLoader>(nullptr);
        loader->SetSavingVMTHolder(table.get());
        // The save answers with the number of pairs it wrote, here 4.
        EXPECT_EQ(loader->SaveToFile(aPath, true), Integer(LinPairs().size()));
    }

    TValues Load(const QString& aPath) override
    {
        TOwnedPtr<TVMTHolder> table = LinTable(false);
        TOwnedPtr<TVMTSaveAndLoader> loader = CreateOwned<TVMTSaveAndLoader>(nullptr);
        loader->SetSavingVMTHolder(table.get());
        // The count alone does not tell that the load went well, so the error code is checked too.
        EXPECT_EQ(loader->LoadFromFile(aPath), Integer(LinPairs().size()));
        EXPECT_EQ(loader->LastErrorCodeATLoad(), 0);
        return LinValuesOf(table.get());
    }

    TValues ReadOwn(const QString& aPath) override { return ReadOwnLinearisationXml(aPath); }
};

// ---------------------------------------------------------------------------------------------------------
// The echo data file: saved as the echo windows save it (their save function, which the Y320 echo window's
// and frame's "Save to file..." run), read back by the echo data file viewer's load. Its CSV export, which
// only the store offers, is read by the test alone.

void FillEchoStore(TEchoInfoStorageHolder* aStore)
{
    // Puts one recognisable value into each part of the store: echo list, echo maps, threshold
    // map, info parameters and the separate distance. EchoExpected and TEchoCSVExport::Expected
    // repeat these numbers by hand, so the three must be changed together.
    TEchoListItems* list = aStore->EchoList();
    list->SetDistValueUnit(QStringLiteral("m"), 45);
    list->SetAmplValueUnit(QStringLiteral("dB"), 244);
    list->AddNewItem(1, 3.125, QStringLiteral("m"), 45, -0.5, QStringLiteral("dB"), 244, QString());
    list->AddNewItem(1, 7.777, QStringLiteral("m"), 45, 123.456, QStringLiteral("dB"), 244, QString());
    // All four maps are filled alike except for the first sample's AD value, which is 100 for map
    // 0, 101 for map 1 and so on. The CSV check expects 100 in its first row, so data taken from
    // another map would show there.
    for (int m = 0; m < 4; ++m) {
        TEchoMapItems* map = aStore->EchoMaps()->GetItem(m)->EchoMap();
        // 97.65625 is 3125/32, exact in binary but with five decimals, so a writer that rounds to
        // four loses it.
        map->SetSampleTimeInUSec(97.65625);
        map->SetDistValueUnit(QStringLiteral("m"), 45);
        map->AddNewItem(Word(100 + m), 3.125, -0.5);
        map->AddNewItem(Word(4095), 7.777, 123.456);
    }
    aStore->ThresholdMap()->AddNewItem(3.125, QStringLiteral("m"), 45, -0.5, QStringLiteral("dB"), 244, 900, nullptr, 2,
                                       902, true, false);
    TEchoMapInfoParamItem* info = aStore->EchoMapParamInfos()->MaxDistance();
    // These numbers are doubles and are compared without a tolerance, so the data file has to
    // carry all their digits.
    info->SetValue(1234567.25);
    info->SetValueUnit(QStringLiteral("m"));
    info->SetValueUnitCode(45);
    // The caption holds the tricky text, so escaping is tested in the echo file as well.
    info->SetCaption(QString::fromUtf8(TrickyText));
    aStore->SetMDistValue(7.777);
    aStore->SetMDistValueUnitStr(QStringLiteral("m"));
    aStore->SetMDistValueUnitCode(45);
    // The distance has a validity flag of its own, which is set beside the value and its unit.
    aStore->SetMDistValueValid(true);
}

// The creation time has to stay the last entry: TEchoDataFile::Expected removes the last one, and
// a value added behind it would be dropped in its place.
TExpected EchoExpected()
{
    return {
        {QStringLiteral("list0.dist"), 3.125},         {QStringLiteral("list0.ampl"), -0.5},
        {QStringLiteral("list1.dist"), 7.777},         {QStringLiteral("list1.ampl"), 123.456},
        {QStringLiteral("list.distUnit"), QStringLiteral("m")},
        {QStringLiteral("list.distCode"), 45.0},       {QStringLiteral("list.amplUnit"), QStringLiteral("dB")},
        {QStringLiteral("list.amplCode"), 244.0},      {QStringLiteral("map0.sampleTime"), 97.65625},
        {QStringLiteral("map0.s0.dist"), 3.125},       {QStringLiteral("map0.s0.ampl"), -0.5},
        {QStringLiteral("map0.s1.dist"), 7.777},       {QStringLiteral("map0.s1.ampl"), 123.456},
        {QStringLiteral("map0.s1.ad"), 4095.0},        {QStringLiteral("map0.distCode"), 45.0},
        {QStringLiteral("th0.dist"), 3.125},           {QStringLiteral("th0.ampl"), -0.5},
        {QStringLiteral("th0.distCode"), 45.0},        {QStringLiteral("th0.amplCode"), 244.0},
        {QStringLiteral("info.maxDistance"), 1234567.25},
        {QStringLiteral("info.maxDistance.unit"), QStringLiteral("m")},
        {QStringLiteral("info.maxDistance.code"), 45.0},
        {QStringLiteral("info.maxDistance.caption"), QString::fromUtf8(TrickyText)},
        {QStringLiteral("mdist"), 7.777},              {QStringLiteral("mdist.code"), 45.0},
        CreationExpect(),
    };
}

// Both sides use the whole store. The test's own reader looks for everything in EchoExpected, the
// program's load for everything but the creation time.
class TEchoDataFile : public TFileKind
{
public:
    bool HoldsUnitCodes() const override { return true; }
    QString FileName() const override { return QStringLiteral("echo.dat"); }
    TExpected Expected() const override
    {
        TExpected expected = EchoExpected();
        expected.pop_back(); // the store keeps no creation time of a file it read
        return expected;
    }
    TExpected ExpectedOwn() const override { return EchoExpected(); }

    void Save(const QString& aPath) override
    {
        TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        FillEchoStore(store.get());
        TScriptedDialogs dialogs;
        // The path is passed in, so no file dialog is needed; the check after it confirms that
        // neither a dialog nor a message came up.
        EXPECT_EQ(SaveEchoDataFileWithDialog(store.get(), nullptr, aPath, false, false), 1);
        ExpectOnly(dialogs, {});
    }

    TValues Load(const QString& aPath) override
    {
        TScriptedDialogs dialogs;
        TOwnedPtr<TListMapViewerForm> viewer = CreateOwned<TListMapViewerForm>(nullptr);
        EXPECT_EQ(viewer->LoadDataFromFile(aPath, false), 1);
        ExpectOnly(dialogs, {});
        // The store belongs to the viewer, so everything is copied into the result before the
        // viewer goes.
        const TEchoInfoStorageHolder* store = viewer->OwnStore();
        TValues values;
        const TEchoListItems* list = store->EchoList();
        for (int i = 0; i < list->Count(); ++i) {
            values[QStringLiteral("list%1.dist").arg(i)] = list->GetItem(i)->DistValue();
            values[QStringLiteral("list%1.ampl").arg(i)] = list->GetItem(i)->AmplValue();
        }
        // The units are taken from the first item. With an empty list the keys are left out, so
        // the comparison reports missing values instead of the test reaching past the end of the
        // list.
        if (list->Count() > 0) {
            values[QStringLiteral("list.distUnit")] = list->GetItem(0)->DistUnitStr();
            values[QStringLiteral("list.distCode")] = double(list->GetItem(0)->DistUnitCode());
            values[QStringLiteral("list.amplUnit")] = list->GetItem(0)->AmplUnitStr();
            values[QStringLiteral("list.amplCode")] = double(list->GetItem(0)->AmplUnitCode());
        }
        // Only the first of the four maps is compared, under the "map0" keys.
        const TEchoMapItems* map = store->EchoMaps()->GetItem(0)->EchoMap();
        values[QStringLiteral("map0.sampleTime")] = map->SampleTimeInUSec();
        for (int i = 0; i < map->Count(); ++i) {
            values[QStringLiteral("map0.s%1.dist").arg(i)] = map->GetItem(i)->DistValue();
            values[QStringLiteral("map0.s%1.ampl").arg(i)] = map->GetItem(i)->AmplValue();
            values[QStringLiteral("map0.s%1.ad").arg(i)] = double(map->GetItem(i)->ADValue());
        }
        if (map->Count() > 0)
            values[QStringLiteral("map0.distCode")] = double(map->GetItem(0)->DistUnitCode());
        const TThresholdMapItems* th = store->ThresholdMap();
        // Guarded like the echo list: a lost threshold point shows as missing keys.
        if (th->Count() > 0) {
            values[QStringLiteral("th0.dist")] = th->GetItem(0)->DistValue();
            values[QStringLiteral("th0.ampl")] = th->GetItem(0)->AmplValue();
            values[QStringLiteral("th0.distCode")] = double(th->GetItem(0)->DistUnitCode());
            values[QStringLiteral("th0.amplCode")] = double(th->GetItem(0)->AmplUnitCode());
        }
        const TEchoMapInfoParamItem* info = store->EchoMapParamInfos()->MaxDistance();
        values[QStringLiteral("info.maxDistance")] = info->Value();
        values[QStringLiteral("info.maxDistance.unit")] = info->ValueUnit();
        values[QStringLiteral("info.maxDistance.code")] = double(info->ValueUnitCode());
        values[QStringLiteral("info.maxDistance.caption")] = info->Caption();
        values[QStringLiteral("mdist")] = store->MDistValue();
        values[QStringLiteral("mdist.code")] = double(store->MDistValueUnitCode());
        return values;
    }

    TValues ReadOwn(const QString& aPath) override { return ReadOwnEchoData(aPath); }
};

// The export is checked by the test's own reader alone, against Expected, as ExpectedOwn is not
// overridden here.
class TEchoCSVExport : public TFileKind
{
public:
    QString FileName() const override { return QStringLiteral("echo.csv"); }
    bool HasProgramReader() const override { return false; }
    // The export writes four decimals.
    TExpected Expected() const override
    {
        // The tolerance is half of the last of the four decimals: 7.777 is written as 7.7770, and
        // a value off by one in the last place differs by 0.0001 and fails. The AD values are
        // whole numbers and have no tolerance.
        return {
            {QStringLiteral("row0.dist"), 3.125, 0.00005},     {QStringLiteral("row0.ad"), 100.0},
            {QStringLiteral("row1.dist"), 7.777, 0.00005},     {QStringLiteral("row1.ad"), 4095.0},
            {QStringLiteral("row0.listDist"), 3.125, 0.00005}, {QStringLiteral("row0.listAmpl"), -0.5, 0.00005},
            {QStringLiteral("row1.listDist"), 7.777, 0.00005}, {QStringLiteral("row1.listAmpl"), 123.456, 0.00005},
            {QStringLiteral("unit.dist"), QStringLiteral("m")},
        };
    }

    void Save(const QString& aPath) override
    {
        TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        FillEchoStore(store.get());
        EXPECT_GT(store->SaveToCSVFile(aPath, true), 0);
    }
    // Not reached by the sweep, which stops before the reading sides when HasProgramReader is
    // false. It is here because the base class declares Load without a body.
    TValues Load(const QString&) override { return {}; }
    TValues ReadOwn(const QString& aPath) override { return ReadOwnEchoCSV(aPath); }
};

// ---------------------------------------------------------------------------------------------------------
// The threshold settings file (".ths"): the echo store's own entry points, which the Y320 echo window's
// threshold commands call, with the device's threshold-curve descriptor attached.

void FillUserSet(TBaseThresholdCurveDescriptorSettings* aDescriptor)
{
    // The descriptor is marked before the user set is filled, using the same helper that the other
    // tests share.
    MarkThresholdSettingsRead(aDescriptor);
    aDescriptor->SetDistanceUnitCode(45);
    TTHSettingsType* set = aDescriptor->SettingsSet(tSType_UserSet);
    set->SetValid(true);
    set->SetEnabled(true);
    set->SetGainMultipliers1(3.125);
    set->SetGainMultipliers3(-0.5);
    set->SetAut_width_abs(7.777);
    TThresholdSettingsItems* main = set->MainThresholdSettings()->ThresholdSettingsItems();
    // 0.015625 is 1/64, which needs six decimals, so a writer that rounds to fewer is caught. The
    // largest value does the same for the digits before the point.
    const double distances[] = {123.456, 1234567.25, 0.015625};
    // Sets at most three distances and never runs past the items there are. If there were fewer
    // than three, the keys for the others would be missing in the comparison.
    for (int i = 0; i < main->Count() && i < 3; ++i)
        main->GetItem(i)->SetDistValue(distances[i]);
}

// The values live in the descriptor, not in the store: the store is only the way to the file
// functions. Save fills a descriptor and attaches it, Load attaches an unfilled one and reads the
// values from it afterwards.
class TThresholdSettingsFile : public TFileKind
{
public:
    bool HoldsUnitCodes() const override { return true; }
    QString FileName() const override { return QStringLiteral("user.ths"); }
    TExpected Expected() const override
    {
        return {{QStringLiteral("distCode"), 45.0},
                {QStringLiteral("user.gain1"), 3.125},
                {QStringLiteral("user.gain3"), -0.5},
                {QStringLiteral("user.widthAbs"), 7.777},
                {QStringLiteral("user.main0.dist"), 123.456},
                {QStringLiteral("user.main1.dist"), 1234567.25},
                {QStringLiteral("user.main2.dist"), 0.015625}};
    }

    void Save(const QString& aPath) override
    {
        TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        TOwnedPtr<TThresholdCurveDescriptorSettings> descriptor = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
        FillUserSet(descriptor.get());
        store->SetThresholdCurveDescriptorSettings(descriptor.get());
        EXPECT_GT(store->SaveToFileOnlyUserThresholdDescriptorSettings(aPath, true, false), 0);
        // The descriptor is declared after the store and so is destroyed before it. Detaching it
        // first keeps the store from holding a pointer to a descriptor that is gone.
        store->SetThresholdCurveDescriptorSettings(nullptr);
    }

    TValues Load(const QString& aPath) override
    {
        TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        // A new descriptor without the test values, so the numbers read below can only come from
        // the file.
        TOwnedPtr<TThresholdCurveDescriptorSettings> descriptor = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
        store->SetThresholdCurveDescriptorSettings(descriptor.get());
        EXPECT_GT(store->LoadOnlyThresholdDescriptorSettingsValuesFromFile(aPath, true), 0);
        // Detached for the same reason as in Save. The descriptor itself lives on to the end of
        // the method, so reading from it below is fine.
        store->SetThresholdCurveDescriptorSettings(nullptr);
        const TTHSettingsType* set = descriptor->SettingsSet(tSType_UserSet);
        TValues values;
        values[QStringLiteral("distCode")] = double(descriptor->DistanceUnitCode());
        values[QStringLiteral("user.gain1")] = set->GainMultipliers1();
        values[QStringLiteral("user.gain3")] = set->GainMultipliers3();
        values[QStringLiteral("user.widthAbs")] = set->Aut_width_abs();
        const TThresholdSettingsItems* main = set->MainThresholdSettings()->ThresholdSettingsItems();
        // Takes all the main settings, also those beyond the three that were set; the extra keys
        // are not in the expected list.
        for (int i = 0; i < main->Count(); ++i)
            values[QStringLiteral("user.main%1.dist").arg(i)] = main->GetItem(i)->DistValue();
        return values;
    }

    TValues ReadOwn(const QString& aPath) override { return ReadOwnThresholdSettings(aPath); }
};

// ---------------------------------------------------------------------------------------------------------
// The single-pair echo map file (".map", or ".csv" by the save dialog's filter), written by the echo map
// frame's "Save to file..."; no part of the program reads it, so only the test's own reader does.

const std::vector<std::pair<Single, Single>>& EchoMapPairs()
{
    // Single values, as the singles in SingleExpect. 7.777 and 123.456 have no exact single, and
    // the other four values do.
    static const std::vector<std::pair<Single, Single>> pairs = {
        {3.125f, -0.5f}, {7.777f, 123.456f}, {1234.5f, 98.25f}};
    return pairs;
}

// As with the linearisation frame, one flag chooses the format, the dialog's filter and the
// reader. There is no load, so Expected describes the file itself and has to follow what each
// format carries.
class TEchoMapFile : public TFileKind
{
public:
    // The map file names its units with their codes; its CSV form names none.
    bool HoldsUnitCodes() const override { return !FCSV; }
    explicit TEchoMapFile(bool aCSV) : FCSV(aCSV) {}

    QString FileName() const override { return FCSV ? QStringLiteral("pairs.csv") : QStringLiteral("pairs.map"); }
    bool HasProgramReader() const override { return false; }
    TExpected Expected() const override
    {
        TExpected expected;
        for (int i = 0; i < int(EchoMapPairs().size()); ++i) {
            const QString key = QStringLiteral("pair%1").arg(i);
            expected.push_back(SingleExpect(key + QStringLiteral(".dist"), EchoMapPairs()[size_t(i)].first));
            expected.push_back(SingleExpect(key + QStringLiteral(".ampl"), EchoMapPairs()[size_t(i)].second));
            expected.push_back({key + QStringLiteral(".distUnit"), QStringLiteral("m")});
            expected.push_back({key + QStringLiteral(".amplUnit"), QStringLiteral("dB")});
            // The codes, and below them the creation time, are asked of the ".map" form only: 19
            // entries for three pairs, against 12 for the CSV form.
            if (!FCSV) {
                expected.push_back({key + QStringLiteral(".distCode"), 45.0});
                expected.push_back({key + QStringLiteral(".amplCode"), 244.0});
            }
        }
        if (!FCSV)
            expected.push_back(CreationExpect());
        return expected;
    }

    void Save(const QString& aPath) override
    {
        TOwnedPtr<TEchoMapHolder> holder = CreateOwned<TEchoMapHolder>(nullptr);
        // Each pair is added with its unit texts and codes, so these are already in the holder
        // before the frame sees it.
        for (const auto& [distance, amplitude] : EchoMapPairs())
            holder->AddNewItem(0, distance, QStringLiteral("m"), 45, amplitude, QStringLiteral("dB"), 244, QString());
        TOwnedPtr<TDeviceIdentData> ident = ParamIdent();
        TOwnedPtr<TEchoMapFrame> frame = CreateOwned<TEchoMapFrame>(nullptr);
        frame->SetEchoMapHolder(holder.get());
        frame->SetDeviceInfo(ident.get());
        TScriptedDialogs dialogs;
        dialogs.AnswerFile(aPath, FCSV ? 2 : 1);
        dialogs.AnswerMessage(mrOk);
        frame->SaveToFileExecute();
        ExpectOnly(dialogs, {QStringLiteral("The echo map was saved.\r\nSaved to the file \"%1\".").arg(aPath)});
        frame->SetEchoMapHolder(nullptr);
    }
    TValues Load(const QString&) override { return {}; }
    TValues ReadOwn(const QString& aPath) override { return FCSV ? ReadOwnEchoMapCSV(aPath) : ReadOwnEchoMapXml(aPath); }

private:
    bool FCSV;
};

// ---------------------------------------------------------------------------------------------------------
// Recordings: the TM450 recording dialog records a device for a minute (its start, a configuration block
// with the parameters and the level/volume table, two samples), the record file viewer opens the file.

bool Recorded(const TParameterItem* aItem)
{
    // Tells which parameters a recording is expected to contain for a user of level 17. It is the
    // test's own statement of that rule, so a change in what the recorder takes has to be followed
    // here.
    return aItem->Used() && aItem->IsVisibleMe(17) && aItem->ParamGroup() != pt_Hidden;
}

// Does two things: it fills the device with the test values and answers which of them a recording
// should hold. Expected needs the answer, Save only the filling.
TExpected RecordedParameters(TRecordingDevice& aDevice)
{
    TExpected all = FillDeviceList(aDevice.Device.get());
    TExpected recorded;
    const TParameterItems* items = aDevice.Device->DeviceParameterHolder()->Parameters();
    for (const TExpect& e : all)
        if (Recorded(items->GetItemByPID(e.Key.mid(1).toInt())))
            recorded.push_back(e);
    return recorded;
}

// The program's viewer and the test's own reader look at different depths. The reader checks times
// and measured values; the viewer also gives the recorded parameters and the level/volume table.
class TRecordingFile : public TFileKind
{
public:
    bool HoldsUnitCodes() const override { return true; }
    QString FileName() const override { return QStringLiteral("recording.dat"); }
    TExpected Expected() const override
    {
        TRecordingDevice device;
        // Starts from the six values that the test's own reader must find, then adds the
        // parameters and the table pairs.
        TExpected expected = ExpectedOwn();
        for (const TExpect& e : RecordedParameters(device))
            expected.push_back(e);
        // Six entries come from ExpectedOwn, so this asks for at least three recorded parameters.
        // It stands before the pairs are added, which would otherwise fill the count.
        EXPECT_GE(expected.size(), 9u);
        for (int i = 0; i < int(LinPairs().size()); ++i) {
            expected.push_back(SingleExpect(QStringLiteral("pair%1.in").arg(i), LinPairs()[size_t(i)].first));
            expected.push_back(SingleExpect(QStringLiteral("pair%1.out").arg(i), LinPairs()[size_t(i)].second));
        }
        return expected;
    }
    TExpected ExpectedOwn() const override
    {
        // Times are days, so 0.5 / 86400 is half a second: close enough to notice lost seconds,
        // wide enough for rounding. The second sample comes 60 seconds after the first.
        return {{QStringLiteral("rec0.time"), WrittenAt(), 0.5 / 86400},
                {QStringLiteral("rec1.time"), WrittenAt() + 60 / 86400.0, 0.5 / 86400},
                SingleExpect(QStringLiteral("rec1.pv"), 3.125f),
                {QStringLiteral("rec1.pvUnit"), QStringLiteral("m³")},
                {QStringLiteral("rec1.pvCode"), 43.0},
                SingleExpect(QStringLiteral("rec1.current"), 7.777f)};
    }

    void Save(const QString& aPath) override
    {
        TRecordingDevice device;
        // Called for its effect on the device; the returned list is not needed here.
        RecordedParameters(device);
        TVMTHolder* table = device.Driver()->VMT_Table();
        // Emptied so that the table holds just the four test pairs, at the indexes their keys
        // name.
        table->DelAllItems();
        for (const auto& [input, output] : LinPairs())
            table->AddNewItem(input, output, QString());
        THART_GenericMeasBlock* meas = device.Driver()->MeasBlock();
        // The measured values are set before the recording starts, because the samples are taken
        // from this block.
        meas->SetPV(3.125f);
        meas->SetPVUnitANDUnitCode(QStringLiteral("m³"), 43);
        meas->SetCurrent(7.777f);
        TScriptedDialogs dialogs;
        auto form = CreateOwned<TRecordingSettingsFormQelTM450>(nullptr, device.Device.get());
        form->SetFilePath(aPath);
        form->StartClick();
        // Called after the start button's handler, as a second step, and before any tick, so that
        // the first record has the time WrittenAt.
        form->ReallyStartRecording();
        // Plays one minute without waiting. The clock moves first and the tick follows, so the
        // 60th tick sees WrittenAt plus 60 seconds, the time expected for the second sample. The
        // small rounding errors of sixty additions stay far below the half second allowed.
        for (int i = 0; i < 60; ++i) {
            TestNow() += 1 / 86400.0;
            form->SampleTimerTick();
        }
        form->StopClick();
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
    }

    TValues Load(const QString& aPath) override
    {
        TRecordingDevice device;
        TScriptedDialogs dialogs;
        QTemporaryDir dir;
        // Queued before the viewer exists, so the answer is ready whenever the viewer asks.
        AnswerStartLoading(dialogs);
        // The viewer gets a settings file in a temporary directory, so it neither reads nor
        // changes a real one. The directory is declared before the viewer and is removed after it.
        auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, dir.filePath(QStringLiteral("settings.ini")));
        viewer->SetMoreInfoShowAuto(false);
        TValues values;
        // A failed open does not end the method: the reader's error text is shown, and the missing
        // values fail in the comparison too.
        EXPECT_TRUE(viewer->OpenFile(aPath)) << viewer->Reader()->ErrorText().toStdString();
        const TRecordingRecordItems* items = viewer->Reader()->RecordingItemsHolder();
        for (int i = 0; i < items->GetCount(); ++i) {
            const TRecordingRecordItem* item = items->GetItem(i);
            // Time and measured values are taken from each row, although only some are expected;
            // for example "rec0.pv" is collected but not compared.
            values[QStringLiteral("rec%1.time").arg(i)] = item->DateTime();
            values[QStringLiteral("rec%1.pv").arg(i)] = double(item->DataData()->MeasValues()->PV());
            values[QStringLiteral("rec%1.pvUnit").arg(i)] = item->DataData()->MeasValues()->PVUnit();
            values[QStringLiteral("rec%1.pvCode").arg(i)] = double(item->DataData()->MeasValues()->PVUnitCode());
            values[QStringLiteral("rec%1.current").arg(i)] = double(item->DataData()->MeasValues()->Current());
            // Only a row with a configuration block has parameters and a table. Their keys carry
            // no row number, so if several rows had one, the last would remain.
            if (!item->ConfigDataIsPresent())
                continue;
            const TParameterItems* params = item->ConfigData()->Parameters()->Parameters();
            for (int k = 0; k < params->Count(); ++k) {
                const TParameterItem* p = params->GetItem(k);
                const QString key = QStringLiteral("P%1").arg(p->ParameterNumberID());
                if (p->ValueType() == t_pvalue_string || p->ValueType() == t_pvalue_string4)
                    values[key] = p->ValueInStr();
                else
                    values[key] = double(p->Value());
            }
            const TVMTHolder* table = item->ConfigData()->VMT();
            for (int k = 0; k < table->GetTableSize(); ++k) {
                values[QStringLiteral("pair%1.in").arg(k)] = double(table->Items(k)->InputValue());
                values[QStringLiteral("pair%1.out").arg(k)] = double(table->Items(k)->OutputValue());
            }
        }
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
        return values;
    }

    TValues ReadOwn(const QString& aPath) override { return ReadOwnRecording(aPath); }
};

// ---------------------------------------------------------------------------------------------------------
// The markers file: the TM450 markers window's save (what "Save to file..." writes after its dialog), opened
// in the record file viewer, whose markers page then holds the records.

const std::vector<QByteArray>& MarkerBytes()
{
    // Each record is 14 hexadecimal digits, thus 7 bytes, the size set with SetOneRecordSizeInByte
    // in Expected and in Save. A record of another length would not fit.
    static const std::vector<QByteArray> bytes = {QByteArray::fromHex("01000000000005"),
                                                  QByteArray::fromHex("FFFFFFFFFFFFFF"),
                                                  QByteArray::fromHex("00800000400002")};
    return bytes;
}

// The window may keep less than the bytes it is given, so the expectation is not the raw bytes.
// Expected puts them through the same record class and layout and takes what remains.
class TMarkersFile : public TFileKind
{
public:
    QString FileName() const override { return QStringLiteral("markers.dat"); }
    TExpected Expected() const override
    {
        // What the window holds of each record: the bits its layout names.
        TMarkersRecords records(TM450MarkersLayout());
        records.SetOneRecordSizeInByte(7);
        for (int i = 0; i < int(MarkerBytes().size()); ++i)
            records.AddRecord(WrittenAt() + i / 86400.0, MarkerBytes()[size_t(i)]);
        TExpected expected;
        for (int i = 0; i < records.Count(); ++i) {
            // The records are one second apart and half a second is allowed, so a record with its
            // neighbour's time is still noticed. The bytes are compared as text in lower-case
            // hexadecimal, which toHex gives.
            expected.push_back({QStringLiteral("rec%1.time").arg(i), records.Record(i).Time, 0.5 / 86400});
            expected.push_back({QStringLiteral("rec%1.bytes").arg(i), QString::fromLatin1(records.Record(i).Bytes.toHex())});
        }
        return expected;
    }

    void Save(const QString& aPath) override
    {
        TScriptedDialogs dialogs;
        // The device object owns its markers window, which takes the device's identity from it.
        TRecordingDevice device;
        // Declared after the device, so the window is destroyed first.
        auto markers = CreateOwned<TQelTM450MarkersForm>(device.Device.get(), 1, 0);
        markers->SetOneRecordSizeInByte(7);
        for (int i = 0; i < int(MarkerBytes().size()); ++i)
            markers->AddRecord(WrittenAt() + i / 86400.0, MarkerBytes()[size_t(i)]);
        EXPECT_TRUE(markers->SaveToFile(aPath));
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
    }

    TValues Load(const QString& aPath) override
    {
        TScriptedDialogs dialogs;
        QTemporaryDir dir;
        AnswerStartLoading(dialogs);
        auto viewer = CreateOwned<TTM450RecordingViewerForm>(nullptr, dir.filePath(QStringLiteral("settings.ini")));
        viewer->SetMoreInfoShowAuto(false);
        TValues values;
        EXPECT_TRUE(viewer->OpenFile(aPath)) << viewer->Reader()->ErrorText().toStdString();
        // When the viewer made no markers page, the result stays empty and each expected record is
        // reported as missing, instead of a null pointer being used.
        if (viewer->MarkersForm()) {
            const TMarkersRecords& records = viewer->MarkersForm()->Records();
            for (int i = 0; i < records.Count(); ++i) {
                values[QStringLiteral("rec%1.time").arg(i)] = records.Record(i).Time;
                values[QStringLiteral("rec%1.bytes").arg(i)] = QString::fromLatin1(records.Record(i).Bytes.toHex());
            }
        }
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
        return values;
    }

    TValues ReadOwn(const QString& aPath) override { return ReadOwnMarkers(aPath); }
};

// ---------------------------------------------------------------------------------------------------------
// The trend archive: what the trend window's archive writes while recording, with the archive settings a new
// trend window takes from the user's locale. The program reads no archive back (it appends to one only with
// the formats that wrote it), so only the test's own reader does.

class TTrendSeries : public TTrendSeriesSource
{
public:
    // Both series share the X values, so the point count is the same whichever series is asked
    // for. X and both Y lists must therefore have grown together before anyone reads a point.
    int SeriesCount() const override { return 2; }
    int PointCount(int) const override { return int(X.size()); }
    double PointX(int, int Index) const override { return X[size_t(Index)]; }
    double PointY(int Series, int Index) const override { return Y[size_t(Series)][size_t(Index)]; }

    std::vector<double> X;
    std::vector<double> Y[2];
};

// Feeds the archive from a small series source of the test's own, without a chart or a window. The
// number formats are those a new TArchiveSettings takes under the locale of the process, which is
// why they are not set here.
class TTrendArchiveFile : public TFileKind
{
public:
    QString FileName() const override { return QStringLiteral("trend.csv"); }
    bool HasProgramReader() const override { return false; }
    // The archive writes four decimals.
    TExpected Expected() const override
    {
        // The values may differ by half of the fourth decimal and the times by half a second. The
        // units are expected as plain texts, with the raised three kept.
        return {{QStringLiteral("rec0.time"), WrittenAt(), 0.5 / 86400},
                {QStringLiteral("rec0.PV"), 3.125, 0.00005},
                {QStringLiteral("rec0.Current"), 7.777, 0.00005},
                {QStringLiteral("rec1.time"), WrittenAt() + 1 / 86400.0, 0.5 / 86400},
                {QStringLiteral("rec1.PV"), -0.5, 0.00005},
                {QStringLiteral("rec1.Current"), 1234567.25, 0.00005},
                {QStringLiteral("unit.PV"), QStringLiteral("m³")},
                {QStringLiteral("unit.Current"), QStringLiteral("mA")}};
    }

    void Save(const QString& aPath) override
    {
        TOwnedPtr<TArchiveSettings> settings = CreateOwned<TArchiveSettings>(nullptr);
        settings->SetFileSaveMode(sfMode_CSV);
        settings->CSV_FileSettings()->SetFilePath(aPath);
        const char* const titles[] = {"PV", "Current"};
        const char* const units[] = {"m³", "mA"};
        for (int i = 0; i < 2; ++i) {
            // Links a column to a series. The title serves as field name and value and, with
            // "Series_" in front, as series name; the test's own reader uses the field name in
            // keys such as "rec0.PV".
            TMappingDataFieldsItem* item = settings->DataFieldsMap()->AddItem();
            item->SetFieldName(QString::fromLatin1(titles[i]));
            item->SetFieldValue(QString::fromLatin1(titles[i]));
            item->SetSeriesName(QStringLiteral("Series_") + QString::fromLatin1(titles[i]));
            // Read as UTF-8, because the unit "m³" is not plain ASCII; the titles are.
            item->SetMeasureUnit(QString::fromUtf8(units[i]));
        }
        TTrendSeries series;
        // The archive keeps pointers to the settings and the series, which are declared before it
        // and so outlive it.
        TOwnedPtr<TTrendArchive> archive = CreateOwned<TTrendArchive>(nullptr);
        archive->SetSettings(settings.get());
        archive->SetSeriesSource(&series);
        // Answers two to the power of 40 bytes for any path, so the result does not depend on how
        // full the disk of the test machine is.
        archive->FreeSpaceQuery = [](const QString&) { return Int64(1) << 40; };
        QStringList messages;
        // Messages are collected instead of shown. They explain a failed start, and at the end
        // there must be none at all.
        archive->OnMessage = [&messages](const QString& Msg, TArchiveMessageKind) { messages << Msg; };
        archive->SetArchivePath(aPath);
        EXPECT_TRUE(archive->StartRecording()) << messages.join('\n').toStdString();
        const double pv[] = {3.125, -0.5};
        const double current[] = {7.777, 1234567.25};
        for (int i = 0; i < 2; ++i) {
            // The X value and both Y values are added before NewPointSetAdded is called, since the
            // archive then reads the new point from the source.
            series.X.push_back(WrittenAt() + i / 86400.0);
            series.Y[0].push_back(pv[i]);
            series.Y[1].push_back(current[i]);
            archive->NewPointSetAdded();
        }
        archive->StopRecording();
        // Closed before the method ends, because the test's own reader opens the file afterwards.
        archive->CloseArchiveFile();
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }
    TValues Load(const QString&) override { return {}; }
    TValues ReadOwn(const QString& aPath) override { return ReadOwnTrendArchive(aPath); }
};

// ---------------------------------------------------------------------------------------------------------
// The communication log: the log window's save of its rows (what "Save to file..." writes after its dialog);
// the program reads no log back.

class TComLogFile : public TFileKind
{
public:
    QString FileName() const override { return QStringLiteral("log.txt"); }
    bool HasProgramReader() const override { return false; }
    TExpected Expected() const override
    {
        // The times are compared as texts, so the log has to write them alike under every locale.
        // The second row is one second after the first and goes from 09 to 10.
        return {{QStringLiteral("row0.time"), QStringLiteral("13:45:09")},
                {QStringLiteral("row0.class"), QStringLiteral("ACK")},
                {QStringLiteral("row0.message"), QString::fromUtf8(TrickyText) + QStringLiteral(" 3.125")},
                {QStringLiteral("row1.time"), QStringLiteral("13:45:10")},
                {QStringLiteral("row1.class"), QStringLiteral("ERR")},
                {QStringLiteral("row1.message"), QStringLiteral("PV=1234567.25; -0.5 <&>")}};
    }

    void Save(const QString& aPath) override
    {
        auto form = CreateOwned<TLogForm>(nullptr, false, 1);
        // The time is passed in and not taken from the clock. The row's class is given by its
        // name, "ACK" or "ERR", and that name is what the file must show.
        form->Add_Log(QStringLiteral("ACK"), QString::fromUtf8(TrickyText) + QStringLiteral(" 3.125"),
                      LogClass_AutoByClassName, WrittenAt());
        form->Add_Log(QStringLiteral("ERR"), QStringLiteral("PV=1234567.25; -0.5 <&>"), LogClass_AutoByClassName,
                      WrittenAt() + 1 / 86400.0);
        EXPECT_TRUE(form->SaveComLogToFile(aPath));
    }
    TValues Load(const QString&) override { return {}; }
    TValues ReadOwn(const QString& aPath) override { return ReadOwnComLog(aPath); }
};

// ---------------------------------------------------------------------------------------------------------
// The settings file: the chart look a chart window's "Diagram settings" dialog keeps there (the markers
// window's look, as every chart window keeps its own), its title and fixed axis ends, read back by the
// dialog of a new window.

class TSettingsFile : public TFileKind
{
public:
    QString FileName() const override { return QStringLiteral("001A2B3C4D5E.ini"); }
    TExpected Expected() const override
    {
        return {{QStringLiteral("title"), QString::fromUtf8(TrickyText)},
                {QStringLiteral("left.min"), -0.5},
                {QStringLiteral("left.max"), 1234567.25},
                {QStringLiteral("right.min"), 3.125},
                {QStringLiteral("right.max"), 7.777}};
    }

    void Save(const QString& aPath) override
    {
        TChart chart;
        Build(chart);
        chart.SetTitle(QString::fromUtf8(TrickyText));
        // Runs the same steps for both axes. Automatic scaling is switched off as a whole and for
        // each end before the ends are set, since fixed ends are what the file has to keep.
        for (auto [axis, low, high] : {std::tuple{chart.LeftAxis(), -0.5, 1234567.25},
                                       std::tuple{chart.RightAxis(), 3.125, 7.777}}) {
            axis->SetAutomatic(false);
            axis->SetAutomaticMinimum(false);
            axis->SetAutomaticMaximum(false);
            axis->SetMinMax(low, high);
        }
        // The dialog is made after the chart has its look, and it holds only a pointer to the
        // chart, which is declared first and so outlives it.
        TOwnedPtr<TGenDiagramSettingsForm> form = Form(chart, aPath);
        EXPECT_TRUE(form->SaveSettingsToIni(aPath, Section()));
    }

    TValues Load(const QString& aPath) override
    {
        // A second chart, built alike but without the title and the ends, so these can only come
        // from the file.
        TChart chart;
        Build(chart);
        TOwnedPtr<TGenDiagramSettingsForm> form = Form(chart, aPath);
        EXPECT_TRUE(form->LoadSettingsFromIni(aPath, Section()));
        // The load puts the look into the chart, so the values are read from the chart and not
        // from the dialog.
        return {{QStringLiteral("title"), chart.Title()},
                {QStringLiteral("left.min"), chart.LeftAxis()->Minimum()},
                {QStringLiteral("left.max"), chart.LeftAxis()->Maximum()},
                {QStringLiteral("right.min"), chart.RightAxis()->Minimum()},
                {QStringLiteral("right.max"), chart.RightAxis()->Maximum()}};
    }

    TValues ReadOwn(const QString& aPath) override { return ReadOwnChartLook(aPath, Section()); }

private:
    // Saving, loading and the test's own reader all use this one name, so they look at the same
    // section of the file.
    static QString Section() { return QStringLiteral("MarkersDiagram"); }
    // Gives both charts the same axes and one series, so that the dialog finds the same parts when
    // it loads as when it saved. The right axis is made visible here because its ends are tested
    // too.
    static void Build(TChart& aChart)
    {
        aChart.LeftAxis()->SetTitle(QStringLiteral("Bits"));
        aChart.RightAxis()->SetVisible(true);
        aChart.RightAxis()->SetTitle(QStringLiteral("Current"));
        TChartSeries* series = aChart.AddSeries(cskLine);
        series->SetTitle(QStringLiteral("Level"));
    }
    static TOwnedPtr<TGenDiagramSettingsForm> Form(TChart& aChart, const QString& aPath)
    {
        TOwnedPtr<TGenDiagramSettingsForm> form = CreateOwned<TGenDiagramSettingsForm>(nullptr);
        form->SetSaveLoadSettingsSectionName(Section());
        form->SetSaveLoadSettingsFileName(aPath);
        form->SetChart(&aChart);
        return form;
    }
};

// ---------------------------------------------------------------------------------------------------------

struct TKindEntry
{
    // Becomes the last part of the test's name and is how the started process finds its kind. It
    // must therefore be unique and hold only letters, digits and underscores, as GoogleTest
    // demands of parameter names.
    const char* Name;
    // Makes a new object on each call, so nothing that one writing or reading leaves in a kind can
    // reach the next.
    std::function<std::unique_ptr<TFileKind>()> Make;
};

// The kind by its name, in test names and failures.
void PrintTo(const TKindEntry* aEntry, std::ostream* aStream)
{
    *aStream << aEntry->Name;
}

// A new file kind takes part in the sweep once it has an entry here. The tests keep pointers into
// this vector, so it is built once, on the first call, and must not change afterwards.
const std::vector<TKindEntry>& Kinds()
{
    static const std::vector<TKindEntry> kinds = {
        {"ParameterPar", [] { return std::make_unique<TParameterFrameFile>("par", 1); }},
        {"ParameterTxt", [] { return std::make_unique<TParameterFrameFile>("txt", 2); }},
        {"ParameterCsv", [] { return std::make_unique<TParameterFrameFile>("csv", 3); }},
        {"ParameterXml", [] { return std::make_unique<TParameterXmlFile>(); }},
        {"DeviceSettingsLN330", [] { return std::make_unique<TDeviceSettingsFile>(false); }},
        {"DeviceSettingsTM450", [] { return std::make_unique<TDeviceSettingsFile>(true); }},
        {"LinearisationLin", [] { return std::make_unique<TLinearisationFrameFile>(false); }},
        {"LinearisationCsv", [] { return std::make_unique<TLinearisationFrameFile>(true); }},
        {"LinearisationXml", [] { return std::make_unique<TLinearisationXmlFile>(); }},
        {"EchoData", [] { return std::make_unique<TEchoDataFile>(); }},
        {"EchoDataCsvExport", [] { return std::make_unique<TEchoCSVExport>(); }},
        {"ThresholdSettings", [] { return std::make_unique<TThresholdSettingsFile>(); }},
        {"EchoMapMap", [] { return std::make_unique<TEchoMapFile>(false); }},
        {"EchoMapCsv", [] { return std::make_unique<TEchoMapFile>(true); }},
        {"Recording", [] { return std::make_unique<TRecordingFile>(); }},
        {"Markers", [] { return std::make_unique<TMarkersFile>(); }},
        {"TrendArchive", [] { return std::make_unique<TTrendArchiveFile>(); }},
        {"CommunicationLog", [] { return std::make_unique<TComLogFile>(); }},
        {"SettingsFile", [] { return std::make_unique<TSettingsFile>(); }},
    };
    return kinds;
}

// A side of the round trip runs in a process of this program of its own, started under a user's locale as a user's
// program starts: LANG and LC_ALL name it, the C library takes it at the application's start and the program reads
// the user's formats from it. What the side is for comes in these variables.
constexpr char KindVariable[] = "TAROX_ROUNDTRIP_KIND";
// The files to write (one) or to read (one per writer, in the order of Locales()).
constexpr char FilesVariable[] = "TAROX_ROUNDTRIP_FILES";

// "C" becomes "C.UTF-8", and the other names get the same ending. The fixture's SetUp recognises
// the C locale by the leading "C.", so it relies on the form made here.
QString ProcessLocale(const char* aLocale)
{
    return (QLatin1String(aLocale) == QLatin1String("C") ? QStringLiteral("C") : QString::fromLatin1(aLocale))
           + QStringLiteral(".UTF-8");
}

// Runs a side in a new process under the locale; its output when it failed, empty when it passed.
QString RunSide(const QString& aSide, const char* aLocale, const char* aKind, const QStringList& aFiles)
{
    // The locale is taken over when a program starts, so each side gets a new process rather than
    // a switch inside this one. Whatever goes wrong comes back as text, which the caller puts into
    // its failure message.
    QProcess process;
    // Starts from this process's own environment, so paths and display settings still hold, and
    // then replaces only the variables below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString locale = ProcessLocale(aLocale);
    environment.insert(QStringLiteral("LANG"), locale);
    // LC_ALL outranks LANG and the single LC_ variables, so a setting of the machine that runs the
    // test cannot change the user's locale.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QString::fromLatin1(TestLocaleVariable), locale);
    environment.insert(QString::fromLatin1(KindVariable), QString::fromLatin1(aKind));
    // The paths are joined with line feeds and split at them again in SetUp, so a path must not
    // contain one.
    environment.insert(QString::fromLatin1(FilesVariable), aFiles.join(QLatin1Char('\n')));
    process.setProcessEnvironment(environment);
    // Error output is mixed into the normal output, so that both appear in the text returned for a
    // failure.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test program again. The filter picks a single test, whose name begins with
    // DISABLED_ so that a normal run leaves it out; the first switch lets it run here.
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=FileRoundTripSide.DISABLED_%1").arg(aSide)});
    // Waits up to five minutes. The call also answers false when the process could not be started.
    // A process that hangs is killed and waited for, so it does not outlive this function.
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return aSide + QStringLiteral(" under ") + locale + QStringLiteral(" did not finish");
    }
    const QString output = QString::fromUtf8(process.readAll());
    // The exit code is not enough: with a filter that matches no test, GoogleTest still ends with
    // 0. Asking for one passed test in the output catches a mistyped side name.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || !output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        return aSide + QStringLiteral(" under ") + locale + QStringLiteral(":\n") + output;
    return QString();
}

class FileRoundTripTest : public ::testing::TestWithParam<const TKindEntry*>
{
};

// For each writer, a process of its own writes the file and this process checks it with the test's
// own reader. Then one process for each reader loads the files of all the writers. With three
// locales that gives three files and nine loads for a kind the program can read.
TEST_P(FileRoundTripTest, EveryValueReadsBackUnderEveryLocale)
{
    const TKindEntry* entry = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    for (const char* writer : Locales()) {
        // The file name is the same for all writers, so each gets a directory named after its
        // locale. Without it the later writers would overwrite the earlier files.
        const QString path = dir.filePath(QString::fromLatin1(writer) + QLatin1Char('/') + entry->Make()->FileName());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        const QString failed = RunSide(QStringLiteral("Write"), writer, entry->Name, {path});
        // Ends the test at once, since nothing below makes sense without the file.
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
        ASSERT_TRUE(QFile::exists(path)) << "written under " << writer;
        const QString what = QStringLiteral("written under %1, the test's own reader").arg(QLatin1String(writer));
        std::unique_ptr<TFileKind> kind = entry->Make();
        // The own reader runs here, in the process of the sweep and not under the user's locale.
        // It must therefore know the writer's formats from the file or by its own rules.
        CompareValues(kind->ExpectedOwn(), kind->ReadOwn(path), what);
        // A kind that holds units beside their codes shows some, else the check looked at nothing; one that holds none
        // is told apart, so that codes it comes to hold are looked at.
        const int pairs = ExpectUnitCodesNameTheirUnits(path, what);
        EXPECT_EQ(pairs > 0, kind->HoldsUnitCodes()) << what.toStdString() << ": " << pairs << " unit-code pairs";
        // Added in the order of Locales(). The reading side depends on it to name the writer of
        // each file.
        files << path;
    }
    // For a kind that is only written, the checks above are the whole test.
    if (!entry->Make()->HasProgramReader())
        return;
    for (const char* reader : Locales()) {
        const QString failed = RunSide(QStringLiteral("Read"), reader, entry->Name, files);
        // Does not end the test, so one run shows every reader that fails.
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    }
}

// Gives a null pointer for a name that is not in the table, which is also the case when the
// variable is not set. SetUp turns that into a failure.
const TKindEntry* KindNamed(const QString& aName)
{
    for (const TKindEntry& entry : Kinds())
        if (aName == QLatin1String(entry.Name))
            return &entry;
    return nullptr;
}

// The sides, run only by the sweep above, each in a process of its own.
class FileRoundTripSide : public ::testing::Test
{
protected:
    // Takes the task from the environment and confirms that the process really runs under the
    // wanted locale. A fatal failure here keeps GoogleTest from running the test body, so the
    // bodies can use Entry without checking it.
    void SetUp() override
    {
        Entry = KindNamed(qEnvironmentVariable(KindVariable));
        ASSERT_NE(Entry, nullptr) << "no kind named in " << KindVariable;
        Files = qEnvironmentVariable(FilesVariable).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The process is the user's: the C library formats numbers as the user's locale does, and so do the
        // user's formats the program takes from the system.
        const QString locale = qEnvironmentVariable("LC_ALL");
        // With a null pointer setlocale only asks and changes nothing. If the locale is not
        // installed, the C library stays with its former one, and without this check the side
        // would pass without having tested the user's formats.
        ASSERT_EQ(QString::fromLocal8Bit(std::setlocale(LC_NUMERIC, nullptr)), locale);
        // The C library and Qt must agree on the decimal separator, because the program's writers
        // may go through either.
        const QChar decimal = QLocale::system().decimalPoint().front();
        EXPECT_EQ(QString::fromLocal8Bit(std::localeconv()->decimal_point), QString(decimal));
        // German and Hungarian both write a decimal comma. A further locale that writes a point
        // would need another condition here.
        EXPECT_EQ(decimal, locale.startsWith(QLatin1String("C.")) ? QLatin1Char('.') : QLatin1Char(','));
    }

    const TKindEntry* Entry = nullptr;
    QStringList Files;
    // The lambda asks TestNow() on each call, so a kind that moves TestNow during its save, as the
    // recording does, moves the program's clock with it. The clock is in force as long as the
    // fixture lives.
    TScopedClock Clock{[] { return TestNow(); }};
};

// The writing side does no comparing; it fails only through the checks inside Save. What the file
// holds is judged by the sweep that started it.
TEST_F(FileRoundTripSide, DISABLED_Write)
{
    ASSERT_EQ(Files.size(), 1);
    // Set before the kind saves, because creation and record times are all expected relative to
    // WrittenAt.
    TestNow() = WrittenAt();
    Entry->Make()->Save(Files.front());
}

// Loads the files of all writers in one process, which runs under the reader's locale.
TEST_F(FileRoundTripSide, DISABLED_Read)
{
    // File i was written under Locales()[i], and the failure text is built from that, so the two
    // lists must have the same length.
    ASSERT_EQ(Files.size(), qsizetype(Locales().size()));
    for (qsizetype i = 0; i < Files.size(); ++i) {
        std::unique_ptr<TFileKind> kind = Entry->Make();
        // Set again for each file, so a kind that moved the clock while loading would not affect
        // the next one.
        TestNow() = WrittenAt();
        // Loads before Expected is called, so nothing that the expectation builds is there yet
        // while the program reads.
        const TValues read = kind->Load(Files[i]);
        CompareValues(kind->Expected(), read,
                      QStringLiteral("written under %1, read under %2")
                          .arg(QLatin1String(Locales()[std::size_t(i)]), qEnvironmentVariable("LC_ALL")));
    }
}

// Gives GoogleTest pointers in place of copies. They stay valid because the vector behind Kinds()
// is static and is not changed after it is built.
std::vector<const TKindEntry*> KindPointers()
{
    std::vector<const TKindEntry*> pointers;
    for (const TKindEntry& entry : Kinds())
        pointers.push_back(&entry);
    return pointers;
}

// Makes one test for each kind and uses the kind's name in place of a running number, so a failure
// reads "EveryValueReadsBackUnderEveryLocale/EchoData" and a single kind can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Kinds, FileRoundTripTest, ::testing::ValuesIn(KindPointers()),
                         [](const ::testing::TestParamInfo<const TKindEntry*>& Info) {
                             return std::string(Info.param->Name);
                         });

} // namespace
