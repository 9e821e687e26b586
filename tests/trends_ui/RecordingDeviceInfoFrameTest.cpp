// The more-info dialog's device frame: what binding a record, the same record again and no record does to its
// fields, following the record's changes only when asked to, the numbers behind the names, the short address
// row that a markers file hides, a record that goes while bound; and the dialog's groups by file kind. With
// TAROX_SCREENSHOT_DIR set the dialog is also saved as a picture there for each kind.
#include "controls/MySpinEdit.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/SaveAndLoaders.h"
#include "platform/DateUtils.h"
#include "trends/ui/RecordingDeviceInfoFrms.h"
#include "trends/ui/RecordingHolders.h"
#include "trends/ui/RecordingViewerDialogs.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Builds the record that the tests bind, owned by the caller. The two auto-complement switches go
// off before the numbers are set, so that the names stay the literals given here and are not
// derived from 151 and 236. Name and number are both known, so a test can tell "Qelmaro (151)"
// from "Qelmaro".
TOwnedPtr<TDeviceIdentData> Identity(const QString& Tag, Byte Address = 3)
{
    auto ident = CreateOwned<TDeviceIdentData>(nullptr);
    ident->SetFactoryNameAutoComplementByFactoryID(false);
    ident->SetDeviceTypeNameAutoComplementByDeviceTypeID(false);
    ident->SetDeviceHARTRev(7);
    ident->SetFactoryID(151);
    ident->SetFactoryName(QStringLiteral("Qelmaro"));
    ident->SetTypeID(236);
    ident->SetTypeName(QStringLiteral("TM450"));
    // The serial number is a free text here; tied to the device ID it could not be "SN-77".
    ident->SetDevSerialNumberEQDevID(false);
    ident->SetSerialNumber(QStringLiteral("SN-77"));
    ident->SetTag(Tag);
    ident->SetDescriptor(QStringLiteral("DESCR"));
    ident->SetMessages(QStringLiteral("A MESSAGE"));
    ident->SetDate(EncodeDate(2025, 3, 9));
    ident->SetShortAddress(Address);
    return ident;
}

QString Text(const QWidget* Parent, const char* Name)
{
    const QLabel* label = Parent->findChild<QLabel*>(QString::fromLatin1(Name));
    return label ? label->text() : QStringLiteral("<none>");
}

// Gathers the visible fields in a fixed order: six labels, then the short address as a whole
// number. Blank and the expected lists must keep this order.
QStringList Fields(const TRecordingDeviceInfoFrame& Frame)
{
    QStringList texts;
    for (const char* name : {"Manufacturer", "Type", "SerialNumber", "Tag", "Descriptor", "Message"})
        texts << Text(&Frame, name);
    texts << QString::number(int(Frame.ShortAddressSpinEdit()->Value()));
    return texts;
}

// What Fields() gives for a frame without a record: a dash for each label and 0 for the address.
const QStringList Blank = {"-", "-", "-", "-", "-", "-", "0"};

} // namespace

// The steps share one frame and one record, and each starts from the state the step before left,
// so their order matters.
TEST(RecordingDeviceInfoFrameTest, BindingRefreshingAndFollowingTheRecord)
{
    auto frame = CreateOwned<TRecordingDeviceInfoFrame>(nullptr);
    EXPECT_EQ(Fields(*frame), Blank);
    EXPECT_TRUE(frame->AutoRefreshOnChanged());
    EXPECT_TRUE(frame->VisibleManufacturerID());
    EXPECT_TRUE(frame->VisibleTypeID());
    EXPECT_TRUE(frame->VisibleHARTShortAddress());
    EXPECT_FALSE(frame->ShortAddressSpinEdit()->isEnabled());
    EXPECT_TRUE(frame->DatePicker()->isHidden());
    // The date is not in Fields(), so it is checked apart, here and after the bind.
    EXPECT_EQ(frame->DatePicker()->date(), QDate::currentDate());

    auto ident = Identity(QStringLiteral("TANK1"));
    int ownHandlerCalls = 0;
    // Set before the bind, so the frame meets a record that already has a handler. The count shows
    // whether that handler still runs once for each change.
    ident->OnChanged = [&](TObject*) { ++ownHandlerCalls; };

    frame->SetDeviceInfo(ident.get());
    EXPECT_EQ(Fields(*frame),
              QStringList({"Qelmaro (151)", "TM450 (236)", "SN-77", "TANK1", "DESCR", "A MESSAGE", "3"}));
    EXPECT_EQ(frame->DatePicker()->date(), QDate(2025, 3, 9));

    // Following the record: the record's own handler still runs, first.
    ident->SetTag(QStringLiteral("TANK2"));
    EXPECT_EQ(Text(frame.get(), "Tag"), "TANK2");
    EXPECT_EQ(ownHandlerCalls, 1);

    // Binding nothing changes no field and gives the record its own handler back.
    frame->SetDeviceInfo(nullptr);
    EXPECT_EQ(Text(frame.get(), "Tag"), "TANK2");
    // The tag staying TANK2 shows that the frame no longer listens; the count going from 1 to 2
    // shows that the record's own handler does.
    ident->SetTag(QStringLiteral("TANK3"));
    EXPECT_EQ(Text(frame.get(), "Tag"), "TANK2");
    EXPECT_EQ(ownHandlerCalls, 2);

    // Not following: a change shows only when the same record is bound again.
    frame->SetAutoRefreshOnChanged(false);
    // A bind fills the fields even with following off: TANK3, set while nothing was bound, appears
    // now.
    frame->SetDeviceInfo(ident.get());
    EXPECT_EQ(Text(frame.get(), "Tag"), "TANK3");
    ident->SetTag(QStringLiteral("TANK4"));
    EXPECT_EQ(Text(frame.get(), "Tag"), "TANK3");
    // Binding the pointer that is already bound must still reread the record; a shortcut for "same
    // record" would leave TANK3 here.
    frame->SetDeviceInfo(ident.get());
    EXPECT_EQ(Text(frame.get(), "Tag"), "TANK4");

    // Names without their numbers.
    frame->SetVisibleManufacturerID(false);
    // No bind or refresh comes between these switches and the checks, so the setters themselves
    // must rewrite the texts.
    frame->SetVisibleTypeID(false);
    EXPECT_EQ(Text(frame.get(), "Manufacturer"), "Qelmaro");
    EXPECT_EQ(Text(frame.get(), "Type"), "TM450");

    // A record that goes while bound leaves the frame unbound, its fields as they were.
    frame->SetAutoRefreshOnChanged(true);
    // The frame holds no ownership, so it must drop its pointer when the record is destroyed. A
    // pointer left behind would make the refresh below read freed memory.
    ident.reset();
    EXPECT_EQ(frame->DeviceInfo(), nullptr);
    EXPECT_EQ(Text(frame.get(), "Tag"), "TANK4");
    // Unlike binding null, which leaves the fields alone, a refresh without a record sets them
    // back to Blank.
    frame->RefreshFromDevInfoHolder();
    EXPECT_EQ(Fields(*frame), Blank) << "without a record the fields are initialised";
}

TEST(RecordingDeviceInfoFrameTest, TheShortAddressRowAndAnAddressAboveFifteen)
{
    auto frame = CreateOwned<TRecordingDeviceInfoFrame>(nullptr);
    frame->resize(frame->sizeHint());
    // The size hint is compared, not the actual height, as the frame is never shown and its layout
    // need not have run.
    const int withAddress = frame->GroupBox()->sizeHint().height();
    frame->SetVisibleHARTShortAddress(false);
    // In a frame that is not shown isVisible() is false for every child, so isHidden() is asked,
    // which tells the child's own state.
    EXPECT_TRUE(frame->ShortAddressLabel()->isHidden());
    EXPECT_TRUE(frame->ShortAddressSpinEdit()->isHidden());
    EXPECT_LT(frame->GroupBox()->sizeHint().height(), withAddress) << "the group is lower without the row";
    frame->SetVisibleHARTShortAddress(true);
    EXPECT_FALSE(frame->ShortAddressLabel()->isHidden());

    // A HART 7 device may sit at address 20; it is shown as it is, not cut to 15.
    auto ident = Identity(QStringLiteral("FAR"), 20);
    // Makes sure the record itself keeps 20, so that a failure below points to the frame.
    ASSERT_EQ(ident->ShortAddress(), 20);
    frame->SetDeviceInfo(ident.get());
    EXPECT_EQ(int(frame->ShortAddressSpinEdit()->Value()), 20);
    frame->SetDeviceInfo(nullptr);
    // Unbinding alone would leave 20 in the address field; this call brings it back to 0.
    frame->InitAllFields();
    EXPECT_EQ(Fields(*frame), Blank);
}

TEST(RecordingMoreInfoFormTest, GroupsAndFieldsByFileKind)
{
    auto form = CreateOwned<TRecordingMoreInfoForm>(nullptr);
    for (const char* name : {"FileInfoGroupBox", "RecordingInfoGroupBox", "MarkersInfoGroupBox"})
        ASSERT_NE(form->findChild<QGroupBox*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form->findChild<QGroupBox*>("FileInfoGroupBox")->title(), "File info");
    EXPECT_EQ(form->findChild<QGroupBox*>("RecordingInfoGroupBox")->title(), "Recording info");
    EXPECT_EQ(form->findChild<QGroupBox*>("MarkersInfoGroupBox")->title(), "Markers info");
    // The dialog turns off following and both numbers in its device frame, so the manufacturer is
    // expected below as "Qelmaro" without "(151)".
    EXPECT_FALSE(form->DeviceFrame()->AutoRefreshOnChanged());
    EXPECT_FALSE(form->DeviceFrame()->VisibleManufacturerID());
    EXPECT_FALSE(form->DeviceFrame()->VisibleTypeID());
    auto* comments = form->findChild<QPlainTextEdit*>("Comments");
    ASSERT_NE(comments, nullptr);
    EXPECT_TRUE(comments->isReadOnly());

    // One set of records serves all three kinds, so a difference between the cases comes from the
    // mode alone.
    auto ident = Identity(QStringLiteral("TANK1"));
    auto file = CreateOwned<TLoadedFileInfo>(nullptr);
    file->SetVersionNumber(QStringLiteral("2.0.0.4"));
    auto recording = CreateOwned<TRecordingFileInfo>(nullptr);
    recording->SetDataBlocksNumber(12);
    recording->SetConfigBlocksNumber(1);
    recording->SetTimeSlice(5);
    recording->SetComments(QStringLiteral("first line\nsecond line"));

    struct TCase
    {
        // The expectations for one mode. Where a field does not belong to the mode it is blank
        // although its data is passed in: the 12 data blocks show only for a recording, and the
        // record number 7 only for markers.
        TUzemModType Mode;
        bool AddressShown;
        QString Tag, DataBlocks, Comments, RecordNumber;
    };
    for (const TCase& c : {TCase{UMode_RecordFile, true, "TANK1", "12", "first line\nsecond line", "-"},
                           TCase{UMode_MarkersFile, false, "TANK1", "-", "", "7"},
                           TCase{UMode_NotDefined, true, "-", "-", "", "-"}}) {
        SCOPED_TRACE(int(c.Mode));
        // The same form goes through the modes in turn, so the last case also proves that fields
        // filled earlier are emptied and that the address row hidden for markers comes back.
        form->SetUzemModeType(c.Mode);
        form->Refresh(QStringLiteral("Recording file"), file.get(), ident.get(), recording.get(), 7);
        EXPECT_EQ(form->ShortAddressVisible(), c.AddressShown);
        EXPECT_EQ(form->DeviceFrame()->ShortAddressLabel()->isHidden(), !c.AddressShown)
            << "the caption goes with the value";
        EXPECT_EQ(form->FieldText("Tag"), c.Tag);
        EXPECT_EQ(form->FieldText("DataBlocks"), c.DataBlocks);
        EXPECT_EQ(form->FieldText("Comments"), c.Comments);
        EXPECT_EQ(form->FieldText("RecordNumber"), c.RecordNumber);
        if (c.Mode != UMode_NotDefined) {
            EXPECT_EQ(form->FieldText("Version"), "2.0.0.4");
            EXPECT_EQ(form->FieldText("Manufacturer"), "Qelmaro") << "names only";
            EXPECT_EQ(form->FieldText("ShortAddress"), "3");
        }
        const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            // The row that comes and goes changes the height, so the form is fitted before each
            // picture. The folder must exist already, since saving does not create it, and a
            // failed save fails the test.
            form->adjustSize();
            EXPECT_TRUE(form->grab().save(QDir(folder).filePath(QStringLiteral("more-info-%1.png").arg(int(c.Mode)))));
        }
    }
}
