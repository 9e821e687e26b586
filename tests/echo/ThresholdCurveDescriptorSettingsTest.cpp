// The threshold-curve descriptor: gain getters, set copies, its XML elements and the ".ths" file, checked
// also by xmllint and by a checksum reader that shares no code with the program.
#include "echo/ThresholdCurveDescriptorSettings.h"

#include "platform/DateUtils.h"
#include "platform/FileUtils.h"
#include "platform/XmlDoc.h"
#include "support/RunTool.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <pugixml.hpp>

namespace {

// Runs the Python reader with the path as its one argument and parses what it returns as JSON.
// Text that is not JSON gives an empty object in Qt, so the caller meets undefined values rather
// than an error here.
QJsonObject CheckCrc(const QString& path)
{
    // The macro has to be a plain string literal, because the compiler joins it with the path that
    // follows. The script is then found in the source tree whatever the working directory is.
    const QString script = QStringLiteral(TAROX_SOURCE_DIR "/tests/support/check_echo_xml_crc.py");
    return QJsonDocument::fromJson(RunPythonScript(script, {path})).object();
}

// Used for plain and encoded files alike, so both forms must have the same root element and keep
// their checksum where the Python reader can find it.
void ExpectWellFormedAndChecksummed(const QString& path)
{
    RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    const QJsonObject crc = CheckCrc(path);
    EXPECT_EQ(crc.value(QStringLiteral("root")).toString(), QStringLiteral("ThresholdCurveDSettingsDataBlock"));
    // The length check also gives the next comparison its worth: had the reader returned an empty
    // object, "stored" and "computed" would both be undefined and would compare equal.
    EXPECT_EQ(crc.value(QStringLiteral("stored")).toString().size(), 8);
    EXPECT_EQ(crc.value(QStringLiteral("stored")), crc.value(QStringLiteral("computed")));
}

// A descriptor with device-like data in every set, so that copies and files can be compared.
void Fill(TBaseThresholdCurveDescriptorSettings* d, int seed)
{
    d->SetDistanceUnitCode(45);
    d->SetInitedValue(Word(5 + seed));
    // With seed 1 this gives 1201, and the tampering test searches the saved text for exactly that
    // number. Changing the base or the fixture's seed means changing that test too.
    d->SetTxPkAmplitude(Word(1200 + seed));
    d->SetGain(2);
    d->SetFix(9);
    d->SetThresholdOffsetValue(12.5);
    d->SetValid(true);
    for (const TSetType type : {tSType_CActiveSet, tSType_FactDefSet, tSType_CalSet, tSType_UserSet}) {
        TTHSettingsType* set = d->SettingsSet(type);
        // Gives the sets different numbers within one descriptor, so a set read into the wrong
        // place shows up. With seed 1, a type whose ordinal is 2 gets k = 21, hence a first
        // multiplier of 22.5.
        const int k = seed + 10 * int(type);
        set->SetValid(true);
        set->SetEnabled(type == tSType_UserSet);
        set->SetGainMultipliers1(1.5 + k);
        set->SetGainMultipliers3(0.25 * k);
        set->SetAut_width_rel(Word(k));
        set->SetAut_width_abs(0.1 * k);
        TThresholdSettingsItems* main = set->MainThresholdSettings()->ThresholdSettingsItems();
        for (int i = 0; i < main->Count(); ++i) {
            // A set's points drop A/D values above 4095 without an error, so these formulas must
            // stay below that. For k = 21 the three main points get 121, 221 and 321.
            main->GetItem(i)->SetADCValue(Word(100 * (i + 1) + k));
            main->GetItem(i)->SetDistCoarse(Word(10 * i + k));
            main->GetItem(i)->SetDistValue(0.5 * i + k);
        }
        TThresholdSettingsItems* mask = set->MaskThresholdSettings()->ThresholdSettingsItems();
        for (int i = 0; i < mask->Count(); ++i) {
            // Starting at 2000 keeps the mask values apart from the main ones, so mixing up the
            // two collections cannot go unnoticed.
            mask->GetItem(i)->SetADCValue(Word(2000 + i + k));
            mask->GetItem(i)->SetWidthCoarse(Word(20 + i));
        }
    }
}

// Everything a file carries of one set, as text, for comparisons.
QString Describe(const TTHSettingsType* set)
{
    // Doubles are formatted by arg() with its default of six significant digits, so a difference
    // in the last digits after a trip through XML does not matter. Enabled is not part of the
    // text; a test that depends on it has to ask the set directly.
    QString text = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                       .arg(set->Valid())
                       .arg(set->CaptionName())
                       .arg(set->THGroupID())
                       .arg(set->GainMultipliers1())
                       .arg(set->GainMultipliers3())
                       .arg(set->Aut_width_rel())
                       .arg(set->Aut_width_abs());
    // Each of the two thresholds starts with '#', main first. The text therefore splits into set
    // values (section 0), main points (section 1) and mask points (section 2), which the test of
    // direct and scratch reading relies on.
    for (const TThresholdSettings* settings : {set->MainThresholdSettings(), set->MaskThresholdSettings()}) {
        const TThresholdSettingsItems* items = settings->ThresholdSettingsItems();
        text += QStringLiteral("#%1/%2/%3").arg(settings->Valid()).arg(settings->MaxADAmplValue()).arg(items->Count());
        for (int i = 0; i < items->Count(); ++i) {
            const TThresholdSettingsItem* p = items->GetItem(i);
            // The point's position is not written as such, but the points follow in collection
            // order, so two collections with the same points in another order give different
            // texts.
            text += QStringLiteral(";%1:%2:%3:%4:%5:%6")
                        .arg(p->TSItemID())
                        .arg(p->ADCValue())
                        .arg(p->DistCoarse())
                        .arg(p->DistValue())
                        .arg(p->WidthCoarse())
                        .arg(p->CaptionName());
        }
    }
    return text;
}

// The results and records of loading and saving are left out on purpose of comparison: a refused
// load may set its error flag and still be shown to have left the data alone.
QString Describe(const TBaseThresholdCurveDescriptorSettings* d)
{
    QString text = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                       .arg(d->DistanceUnitCode())
                       .arg(d->InitedValue())
                       .arg(d->TxPkAmplitude())
                       .arg(d->Gain())
                       .arg(d->Fix())
                       .arg(d->ThresholdOffsetValue())
                       .arg(d->Valid());
    // The sets stand in a fixed order, one block per set, so a failed comparison shows in which
    // set the texts part.
    for (const TSetType type : {tSType_CActiveSet, tSType_FactDefSet, tSType_CalSet, tSType_UserSet})
        text += QStringLiteral("\n") + Describe(d->SettingsSet(type));
    return text;
}

// Gives each test its own folder, a filled source descriptor and a fixed clock. The tests save
// Source, then load the file into a second descriptor and compare the two through Describe.
class ThsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // Seed 1 is the reference content. Targets are either left new or filled with another seed
        // (7 or 50), so that data kept from before and data read from the file can be told apart.
        Fill(Source.get(), 1);
    }
    // Only builds the name inside the temporary folder; nothing is created by it.
    QString Path(const QString& name) const { return Dir.filePath(name); }

    // QTemporaryDir removes the folder with its contents when the fixture goes, so it must still
    // be deletable at the end of a test.
    QTemporaryDir Dir;
    TOwnedPtr<TThresholdCurveDescriptorSettings> Source = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    // Fixes the time that a save writes. As a day count from 30 December 1899, 46000 is 9 December
    // 2025 and the half day is noon, which gives the "2025.12.09" and "12:00:00" expected in the
    // file.
    TScopedClock Clock{[] { return 46000.5; }};
};

} // namespace

TEST(ThresholdCurveDescriptorTest, NewDescriptorHoldsFourSetsOfLockedDefaultPoints)
{
    auto d = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    EXPECT_EQ(d->ModuleVersionStr(), QStringLiteral("1.2.0"));
    EXPECT_EQ(d->LastLoadedModuleVersionStr(), QStringLiteral("0.0.0"));
    EXPECT_EQ(d->UserSettingsSet()->CaptionName(), QStringLiteral("UserSet"));
    EXPECT_EQ(d->FactDefSettingsSet()->CaptionName(), QStringLiteral("FactoryDefaultSet"));
    EXPECT_EQ(d->UserSettingsSet()->THGroupID(), 2);
    TThresholdSettingsItems* main = d->CalSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems();
    TThresholdSettingsItems* mask = d->CalSettingsSet()->MaskThresholdSettings()->ThresholdSettingsItems();
    ASSERT_EQ(main->Count(), 3);
    ASSERT_EQ(mask->Count(), 4);
    EXPECT_EQ(main->MidPoint()->CaptionName(), QStringLiteral("Main threshold - Mid Point"));
    EXPECT_EQ(mask->GetItem(3)->TSItemID(), 7);
    EXPECT_EQ(mask->GetItem(3)->ThGroupID(), 2);
    EXPECT_FALSE(main->IsItemAddingEnabled());
    EXPECT_FALSE(mask->IsItemAddingEnabled());
    EXPECT_EQ(mask->MaxItemCount(), 4);
    // The set's points are limited to 0..4095.
    main->GetItem(0)->SetADCValue(4096);
    // The point keeps the 0 it was created with: an excessive value is dropped by the setter, not
    // clipped to 4095.
    EXPECT_EQ(main->GetItem(0)->ADCValue(), 0);
}

// Gain steps 0 to 3 select multipliers 1 to 4. A selected multiplier of 0.0 (step 2 of the user
// set) and a step without a multiplier (7) both give 1.0, while the negative -4.0 is passed on as
// it is.
TEST(ThresholdCurveDescriptorTest, GainGettersSelectTheMultiplierOfTheGainStep)
{
    auto d = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    d->UserSettingsSet()->SetGainMultipliers1(1.5);
    d->UserSettingsSet()->SetGainMultipliers2(2.5);
    d->UserSettingsSet()->SetGainMultipliers3(0.0);
    d->UserSettingsSet()->SetGainMultipliers4(-4.0);
    // In the calibration set just this multiplier is changed, so step 1 gives 7.0 and the other
    // steps show the neutral 1.0. A getter that looked into the user set would be caught.
    d->CalSettingsSet()->SetGainMultipliers2(7.0);
    struct Case
    {
        Word gain;
        double user, cal;
    };
    for (const Case& c :
         {Case{0, 1.5, 1.0}, Case{1, 2.5, 7.0}, Case{2, 1.0, 1.0}, Case{3, -4.0, 1.0}, Case{7, 1.0, 1.0}}) {
        d->SetGain(c.gain);
        EXPECT_EQ(d->GetAktUserGainValue(), c.user) << c.gain;
        EXPECT_EQ(d->GetAktCalGainValue(), c.cal) << c.gain;
        // The current active set was not touched, so it answers 1.0 at each step, whatever the
        // other two sets hold.
        EXPECT_EQ(d->GetAktCurrentGainValue(), 1.0) << c.gain;
    }
    // Both getters take their part from the one stored number: 7 gives 1 and 3, so neither of them
    // returns the raw value.
    d->SetInitedValue(0b111);
    EXPECT_EQ(d->GetOnlyInitedValue(), 1);
    EXPECT_EQ(d->GetOnlySourceValue(), 3);
}

TEST(ThresholdCurveDescriptorTest, SetCopiesTakeValuesAndPointsButKeepTheTargetsIdentity)
{
    auto d = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    Fill(d.get(), 3);
    // The two flags are set to opposite values, so that a copy which also took over Enabled would
    // switch the user set off and fail below.
    d->CurrentActiveSet()->SetEnabled(false);
    d->UserSettingsSet()->SetEnabled(true);
    int changes = 0;
    // Attached after Fill, so the counter sees just what the set copy reports.
    d->OnChanged = [&](TObject*) { ++changes; };
    ASSERT_TRUE(d->CopyCurrentActiveSetToUser());
    TTHSettingsType* user = d->UserSettingsSet();
    EXPECT_EQ(user->GainMultipliers1(), d->CurrentActiveSet()->GainMultipliers1());
    EXPECT_EQ(user->MainThresholdSettings()->ThresholdSettingsItems()->GetItem(1)->ADCValue(),
              d->CurrentActiveSet()->MainThresholdSettings()->ThresholdSettingsItems()->GetItem(1)->ADCValue());
    EXPECT_EQ(user->CaptionName(), QStringLiteral("UserSet"));
    EXPECT_TRUE(user->Enabled());
    // A lower bound is enough here: the copy has to report itself, but how many single changes it
    // consists of is left open.
    EXPECT_GE(changes, 1);

    // A whole descriptor copy carries everything but the load and save records.
    auto copy = CreateOwned<TBaseThresholdCurveDescriptorSettings>(nullptr);
    // The copy is of the base class and the source of the derived one, so this also shows that
    // Assign accepts a source of a derived type.
    copy->Assign(d.get());
    EXPECT_EQ(Describe(copy.get()), Describe(d.get()));
}

TEST(ThresholdCurveDescriptorTest, StrToModuleVersion)
{
    struct Case
    {
        const char* text;
        bool ok;
        TTCDSHVersionType version;
    };
    // Three readable parts are the minimum. A fourth is optional and counts as 0 if it cannot be
    // read ("x"), a fifth is ignored, and 70000 is too large for a part, so the whole text is
    // refused.
    const Case cases[] = {
        {"1.2", false, {}},
        {"1.2.0", true, {1, 2, 0, 0}},
        {"1.2.0.7.9", true, {1, 2, 0, 7}},
        {"1.2.0.x", true, {1, 2, 0, 0}},
        {"1.a.0", false, {}},
        {"", false, {}},
        {"1.2.70000", false, {}},
    };
    for (const Case& c : cases) {
        // Filled with nines beforehand to show that a refused text leaves the caller's variable
        // alone instead of clearing it or storing the parts read so far.
        TTCDSHVersionType v{9, 9, 9, 9};
        EXPECT_EQ(TBaseThresholdCurveDescriptorSettings::StrToModuleVersion(QString::fromLatin1(c.text), v), c.ok)
            << c.text;
        const TTCDSHVersionType expected = c.ok ? c.version : TTCDSHVersionType{9, 9, 9, 9};
        EXPECT_EQ(v, expected) << c.text;
    }
}

TEST_F(ThsFileTest, PlainAndEncodedFilesReadBackTheSameValues)
{
    for (const bool encode : {false, true}) {
        SCOPED_TRACE(encode ? "encoded" : "plain");
        const QString path = Path(encode ? QStringLiteral("enc.ths") : QStringLiteral("plain.ths"));
        // A set mask of 0 stands for the full choice, as the result of 4 shows. The third argument
        // permits overwriting and is not needed, since each pass writes a new name.
        ASSERT_EQ(Source->SaveToFile(path, 0, false, encode), 4);
        EXPECT_EQ(Source->LastSavedItemCount(), 4);
        ExpectWellFormedAndChecksummed(path);
        const QByteArray bytes = ReadAll(path);
        // Because the declaration must be the very first bytes, a byte order mark in front of it
        // would fail here.
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
        // The two forms exclude each other: the encoded file carries the marker and hides the
        // descriptor element inside its text, the plain one shows the element and has no marker.
        EXPECT_EQ(bytes.contains("<Encoded Encoded=\"true\""), encode);
        EXPECT_EQ(bytes.contains("<ThCDSettingsData"), !encode);
        // Checked in both passes: version and date stay readable outside the encoded part.
        EXPECT_TRUE(bytes.contains("<VersionInfo>1.2.0</VersionInfo>"));
        EXPECT_TRUE(bytes.contains("Date=\"2025.12.09\" Time=\"12:00:00\""));

        // A new descriptor in each pass, so the second comparison cannot succeed on values left
        // from the first.
        auto target = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
        EXPECT_EQ(target->LoadFromFile(path, true), 4);
        EXPECT_FALSE(target->LastLoadedCRCIsError());
        EXPECT_EQ(target->LastLoadedModuleVersionStr(), QStringLiteral("1.2.0"));
        EXPECT_EQ(Describe(target.get()), Describe(Source.get()));
    }

    // The encoded text is in lines of 76 characters with CR LF, and the checksum covers it.
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, Path(QStringLiteral("enc.ths"))));
    const QString text = NodeText(doc.document_element().child("THCDSRoot"));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // More than two lines make sure that the first one is a full line and not the shorter
    // remainder.
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.first().size(), 76);
    // Finds a line feed that follows anything but a carriage return, so one bare LF among the
    // lines is enough to fail.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
}

TEST_F(ThsFileTest, ChoiceOfSetsAndTheOverwriteRule)
{
    const QString path = Path(QStringLiteral("user.ths"));
    // With a single bit in the mask the result counts one saved set, and the descriptor writes no
    // element for the sets left out.
    ASSERT_EQ(Source->SaveToFile(path, SetTypeBit(tSType_UserSet), false, false), 1);
    const QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes.contains("DataCount=\"1\""));
    EXPECT_TRUE(bytes.contains("<UserSettingsSet"));
    EXPECT_FALSE(bytes.contains("<CalSettingsSet"));
    ExpectWellFormedAndChecksummed(path);

    // An existing file without permission to overwrite stays as it was; an empty name writes nothing.
    EXPECT_EQ(Source->SaveToFile(path, 0, false, true), 0);
    // The refused call asked for the encoded form with the full choice of sets, so any write at
    // all would have altered these bytes.
    EXPECT_EQ(ReadAll(path), bytes);
    EXPECT_EQ(Source->SaveToFile(QString(), 0, true, false), 0);

    // A save that cannot be made leaves the old file and reports 0.
    const QString folderPath = Path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folderPath));
    const QString inFolder = folderPath + QStringLiteral("/old.ths");
    ASSERT_TRUE(WriteRaw(inFolder, "old contents"));
    // Taking the write permission from the folder, not from the file, stops new files from being
    // made or renamed inside it.
    QFile::setPermissions(folderPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // For some accounts and systems the permission bits do not prevent writing, for example for
    // root. There the save could succeed, so the expectations are skipped.
    if (!QFileInfo(folderPath).isWritable()) {
        EXPECT_EQ(Source->SaveToFile(inFolder, 0, true, false), 0);
        EXPECT_EQ(ReadAll(inFolder), QByteArray("old contents"));
        // Earlier saves in this test had set the count to 1; a failed save must not leave that
        // number standing.
        EXPECT_EQ(Source->LastSavedItemCount(), 0);
    }
    // Gives the write permission back, without which the temporary folder could not be cleared at
    // the end.
    QFile::setPermissions(folderPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A name that is a folder cannot take the file; the folder stays.
    EXPECT_EQ(Source->SaveToFile(folderPath, 0, true, false), 0);
    EXPECT_TRUE(DirectoryExists(folderPath));

    // A user-set file read in direct mode changes the user set only.
    auto target = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    Fill(target.get(), 50);
    const QString calBefore = Describe(target->CalSettingsSet());
    ASSERT_EQ(target->LoadFromFile(path, true), 1);
    EXPECT_EQ(Describe(target->UserSettingsSet()), Describe(Source->UserSettingsSet()));
    EXPECT_EQ(Describe(target->CalSettingsSet()), calBefore);
    // The descriptor's own values come along even in a file with one set: 1250 from seed 50
    // becomes 1201 from seed 1.
    EXPECT_EQ(target->TxPkAmplitude(), Source->TxPkAmplitude());
}

TEST_F(ThsFileTest, ATamperedFileFailsItsChecksumAndChangesNothing)
{
    struct Case
    {
        const char* name;
        bool encode;
        QByteArray from, to;
    };
    // The plain case alters one digit and stays readable XML. In the encoded case the first Base64
    // character changes: 'P' begins a byte such as '<' (hex 3C), whereas 'Q' gives hex 40 to 43,
    // so the decoded text no longer starts as XML.
    const Case cases[] = {
        {"a value", false, "TxPkAmplitude=\"1201\"", "TxPkAmplitude=\"1209\""},
        {"a Base64 character", true, "<THCDSRoot>P", "<THCDSRoot>Q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QStringLiteral("t.ths"));
        // Overwriting is allowed because both passes use the same name.
        ASSERT_EQ(Source->SaveToFile(path, 0, true, c.encode), 4);
        QByteArray bytes = ReadAll(path);
        // Without this check a pattern that no longer occurs would leave the file intact, and the
        // test would fail later for a misleading reason.
        ASSERT_TRUE(bytes.contains(c.from));
        bytes.replace(c.from, c.to);
        ASSERT_TRUE(WriteRaw(path, bytes));

        auto target = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
        Fill(target.get(), 7);
        const QString before = Describe(target.get());
        int changes = 0;
        // Set after Fill, so a count of 0 at the end means that the refused load did not even
        // report a change and take it back.
        target->OnChanged = [&](TObject*) { ++changes; };
        EXPECT_EQ(target->LoadFromFile(path, true), 0);
        EXPECT_TRUE(target->LastLoadedCRCIsError());
        // The version in a file with a bad checksum is not recorded; the value is that of a
        // descriptor which has loaded nothing.
        EXPECT_EQ(target->LastLoadedModuleVersionStr(), QStringLiteral("0.0.0"));
        EXPECT_EQ(Describe(target.get()), before);
        EXPECT_EQ(changes, 0);

        // Without the check the file loads (a damaged Base64 text no longer decodes to XML).
        const Integer unchecked = target->LoadFromFile(path, false);
        // The flag belongs to the latest load: the unchecked one clears the error left by the
        // checked one.
        EXPECT_FALSE(target->LastLoadedCRCIsError());
        if (!c.encode) {
            EXPECT_EQ(unchecked, 4);
            // The altered 1209 arrives, which shows that the checksum alone had stopped the file
            // before.
            EXPECT_EQ(target->TxPkAmplitude(), 1209);
        }
    }
}

TEST_F(ThsFileTest, LayoutAndLineEndsDoNotDisturbTheChecksum)
{
    const QString path = Path(QStringLiteral("lf.ths"));
    ASSERT_EQ(Source->SaveToFile(path, 0, false, true), 4);
    // Another copy of the program may have written the encoded text with bare LF, and other whitespace
    // between the elements.
    QByteArray bytes = ReadAll(path);
    // In the saved file the carriage return is a character reference, since an XML parser turns a
    // literal CR LF into LF. Removing the references leaves line feeds alone in the encoded text.
    bytes.replace("&#13;", "");
    // Touches elements indented by exactly two spaces; deeper ones follow more spaces and do not
    // match. The change lies between elements and not in their values.
    bytes.replace("\n  <", "\r\n\t\t<");
    ASSERT_TRUE(WriteRaw(path, bytes));
    auto target = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    EXPECT_EQ(target->LoadFromFile(path, true), 4);
    EXPECT_FALSE(target->LastLoadedCRCIsError());
    EXPECT_EQ(Describe(target.get()), Describe(Source.get()));
}

TEST_F(ThsFileTest, DamagedFilesAreRefusedAndChangeNothing)
{
    const QString path = Path(QStringLiteral("good.ths"));
    ASSERT_EQ(Source->SaveToFile(path, 0, false, false), 4);
    const QByteArray good = ReadAll(path);
    // Saves and reads the encoded form at once, so that both variants come from the same Source.
    const QByteArray encodedGood = [&] {
        Source->SaveToFile(Path(QStringLiteral("enc.ths")), 0, false, true);
        return ReadAll(Path(QStringLiteral("enc.ths")));
    }();
    // Most cases load with check off, so the reader's own tests of structure must refuse them and
    // not the checksum.
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool check;
    };
    QByteArray noCrc = good;
    noCrc.replace(
        QRegularExpression(QStringLiteral("<CRC>[0-9A-F]+</CRC>")).match(QString::fromUtf8(good)).captured(0).toUtf8(),
        "");
    QByteArray badBase64 = encodedGood;
    // '!' is not in the Base64 alphabet, so decoding has to reject the text rather than skip the
    // characters.
    badBase64.replace("<THCDSRoot>", "<THCDSRoot>!!");
    QByteArray hugeCount = good;
    // Four sets are present while the attribute claims two billion. The load must refuse the
    // number and not trust it as a size.
    hugeCount.replace("DataCount=\"4\"", "DataCount=\"2000000000\"");
    QByteArray badPoint = good;
    // Replaces each occurrence, so the points lose their "ID" attribute while the XML stays well
    // formed.
    badPoint.replace("<Item ID=", "<Item Idx=");
    const Case cases[] = {
        {"cut in half", good.left(good.size() / 2), false},
        {"empty", QByteArray(), false},
        {"another root", QByteArray("<?xml version=\"1.0\"?><Other><Header/></Other>"), false},
        {"no CRC element, checked", noCrc, true},
        {"bad Base64", badBase64, false},
        {"huge set count", hugeCount, false},
        {"a point without ID", badPoint, false},
        {"entity declarations", QByteArray("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x \"y\">]><a/>"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString damaged = Path(QStringLiteral("damaged.ths"));
        ASSERT_TRUE(WriteRaw(damaged, c.bytes));
        auto target = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
        Fill(target.get(), 7);
        const QString before = Describe(target.get());
        EXPECT_EQ(target->LoadFromFile(damaged, c.check), 0);
        // Some of these files fail late, after readable parts, so equality here means that a load
        // takes over nothing before the whole file has been accepted.
        EXPECT_EQ(Describe(target.get()), before);
    }

    // Without the check a file without a "CRC" element loads.
    ASSERT_TRUE(WriteRaw(Path(QStringLiteral("nocrc.ths")), noCrc));
    auto target = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    EXPECT_EQ(target->LoadFromFile(Path(QStringLiteral("nocrc.ths")), false), 4);
    EXPECT_EQ(target->LoadFromFile(Path(QStringLiteral("missing.ths")), false), 0);
    EXPECT_EQ(target->LoadFromFile(QString(), false), 0);
}

TEST_F(ThsFileTest, StreamsAndTheElementWithoutSets)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // Leaves the buffer filled and its position at the end, so the save has to start over at the
    // front and not append.
    buffer.write("stale bytes that are longer than nothing");
    EXPECT_EQ(Source->SaveToStream(&buffer, AllSetTypes, false), 4);
    EXPECT_TRUE(buffer.data().startsWith("<?xml"));
    auto target = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    // There is no seek between saving and loading: the load has to find the start of the document
    // by itself or be left there by the save.
    EXPECT_EQ(target->LoadFromStream(&buffer, true, false), 4);
    EXPECT_EQ(Describe(target.get()), Describe(Source.get()));
    EXPECT_EQ(target->SaveToStream(nullptr, AllSetTypes, false), 0);
    EXPECT_EQ(target->LoadFromStream(nullptr, true, true), 0);

    // "DataCount" 0 without "ThCDSettingsData" reads as success with nothing changed.
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromString(
        doc, QStringLiteral("<THCDSRoot><ThresholdCurveDescriptorSettings DataCount=\"0\"/></THCDSRoot>")));
    const QString before = Describe(target.get());
    EXPECT_TRUE(target->LoadThresholdCurveDescriptorSettingsFromXmlNode(doc.document_element(), target.get(), false));
    // The earlier stream load had set the count to 4, so the 0 comes from this call.
    EXPECT_EQ(target->LastLoadedItemCount(), 0);
    EXPECT_EQ(Describe(target.get()), before);
}

TEST(ThresholdCurveDescriptorTest, DirectAndScratchReadingOfTheDescriptorElement)
{
    auto source = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    Fill(source.get(), 2);
    pugi::xml_document doc;
    pugi::xml_node data = doc.append_child("ThCDSettingsData");
    // Only the user set, with its main points only.
    ASSERT_TRUE(source->GetThresholdCurveDescriptorSettingsInXmlNode(data, SetTypeBit(tSType_UserSet)));
    // Removed after writing, which gives an element with a user set that has main points but no
    // mask.
    data.child("UserSettingsSet").remove_child("MaskThresholdSettings");

    // Direct: the point objects stay and are rewritten; the mask and the other sets are untouched.
    auto direct = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    Fill(direct.get(), 9);
    TThresholdSettingsItems* userMain = direct->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems();
    // Kept to compare addresses after the load: views may hold pointers to points, and direct
    // reading must leave those pointers usable.
    TThresholdSettingsItem* firstPoint = userMain->GetItem(0);
    // Section 2 to the end is the mask part of the text from Describe.
    const QString maskBefore = Describe(direct->UserSettingsSet()).section(QLatin1Char('#'), 2);
    const QString calBefore = Describe(direct->CalSettingsSet());
    ASSERT_TRUE(direct->LoadThresholdCurveDescriptorSettingsFromXmlNode(data, true));
    EXPECT_EQ(userMain->GetItem(0), firstPoint);
    EXPECT_EQ(firstPoint->ADCValue(),
              source->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems()->GetItem(0)->ADCValue());
    EXPECT_EQ(Describe(direct->UserSettingsSet()).section(QLatin1Char('#'), 2), maskBefore);
    EXPECT_EQ(Describe(direct->CalSettingsSet()), calBefore);

    // Scratch: new point objects, reported as deleted and added, and the sets the element lacks go back to
    // their defaults.
    auto scratch = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    Fill(scratch.get(), 9);
    TThresholdSettingsItems* scratchMain =
        scratch->UserSettingsSet()->MainThresholdSettings()->ThresholdSettingsItems();
    bool oldPointFreed = false;
    // A link reports the end of the point it is registered with, so the test learns of the
    // deletion without touching the freed object.
    auto watch = CreateOwned<TThresholdSettingsItemEventLink>(nullptr);
    watch->OnBeforeDestroy = [&](TObject*) { oldPointFreed = true; };
    scratchMain->GetItem(0)->RegisterLink(watch.get());
    int added = 0, deleted = 0;
    scratchMain->OnItemAdd = [&](TObject*, TThresholdSettingsItem*) { ++added; };
    scratchMain->OnItemDel = [&](TObject*, TThresholdSettingsItem*) { ++deleted; };
    ASSERT_TRUE(scratch->LoadThresholdCurveDescriptorSettingsFromXmlNode(data, false));
    EXPECT_TRUE(oldPointFreed);
    // One addition for each main point in the element and one deletion for each old one. The
    // handlers sit on the collection, which has to live through the load while its points are
    // exchanged.
    EXPECT_EQ(added, 3);
    EXPECT_EQ(deleted, 3);
    // Compares the main part alone, because the mask was removed from the element and cannot match
    // the source.
    EXPECT_EQ(Describe(scratch->UserSettingsSet()).section(QLatin1Char('#'), 1, 1),
              Describe(source->UserSettingsSet()).section(QLatin1Char('#'), 1, 1));
    auto defaults = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
    EXPECT_EQ(Describe(scratch->CalSettingsSet()), Describe(defaults->CalSettingsSet()));
}
