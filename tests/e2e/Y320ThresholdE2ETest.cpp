// The Y320's threshold settings end to end, worked in the programming window as the user works them against
// the simulated Y320: the points show the device's threshold offset whichever read brought them, a mask keeps
// its slot with the name and the lock given to it, threshold settings loaded from a file and not sent are
// asked about at closing, and a threshold file that does not load is named with the reason. The sweep changes
// every property the point editor offers of every point, and every field of the echo window's offset row, one
// at a time: only that property of that point changes, on the device and on the screen.
#include "NetworkE2ESupport.h"

#include "controls/EInfoParamListView.h"
#include "controls/MyBoundLabel.h"
#include "controls/MySpinEdit.h"
#include "controls/ThresholdSettingsListView.h"
#include "drivers/DevQelY320.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelY320.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchoMapItems.h"
#include "echo/EchomapInfoParams.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "echo/ThresholdSettingsItems.h"
#include "echo/ui/EchoListMapFrames.h"
#include "echo/ui/ListMapViewerForms.h"
#include "echo/ui/ThresholdSettingsItemEditFrames.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"
#include "platform/UserLocale.h"
#include "platform/ui/Charts.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "controls/MyBaseControlForDTM.h"
#include "service/ui/DevTankSiloFrm.h"
#include "shell/NodeDevcieListForms.h"
#include "progwindows/Y320ConfigFrames.h"
#include "sim/SimQelY320Device.h"
#include "support/MenuEntries.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

namespace Y320ThresholdE2ETestFile {

namespace {

// The close question names what its "Yes" writes.
const QString CloseQuestion =
    QStringLiteral("The settings changed: Threshold settings\r\nDownload the new settings (parameters) into the device?");
const QString SendQuestion =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");
const QString RefreshQuestion = QStringLiteral("These fields have changes that were not sent to the device: Threshold "
                                               "settings\r\nRead the device's values and drop the changes?");
const QString LoadFailed = QStringLiteral("Loading the \"threshold\" setting data from a file failed!\r\n");

// What the user sees of a row of a threshold list: its name and every column, as the list draws them.
QStringList RowTexts(const TThresholdSettingsListView* aList, int aRow)
{
    const TListRow row = aList->FetchRow(aRow);
    return QStringList{row.Caption} + row.SubItems;
}

using TState = std::map<QString, QString>;

// The keys whose values differ between two states, with both values, for a message.
std::set<QString> ChangedKeys(const TState& aBefore, const TState& aAfter)
{
    std::set<QString> changed;
    for (const auto& [key, value] : aAfter) {
        const auto it = aBefore.find(key);
        if (it == aBefore.end() || it->second != value)
            changed.insert(key);
    }
    for (const auto& [key, value] : aBefore)
        if (!aAfter.count(key))
            changed.insert(key);
    return changed;
}

std::string Describe(const std::set<QString>& aKeys, const TState& aBefore, const TState& aAfter)
{
    QStringList lines;
    for (const QString& key : aKeys) {
        const auto b = aBefore.find(key);
        const auto a = aAfter.find(key);
        lines << key + QStringLiteral(": ") + (b == aBefore.end() ? QStringLiteral("(none)") : b->second)
                     + QStringLiteral(" -> ") + (a == aAfter.end() ? QStringLiteral("(none)") : a->second);
    }
    return lines.join(QStringLiteral("; ")).toStdString();
}

class Y320ThresholdE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        RegisterQelGenericDeviceWindows();
        Sim = static_cast<TSimQelY320Device*>(AddDevice(QString::fromLatin1(Family()), 1, 0x000320));
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            if (device.DevFactID == 151 && device.DevTypeID == 38716)
                return Create<TDev_HARTQelY320>(network, network->MyID(), devID);
            return nullptr;
        };
        Com->SetWaitTimeout(400);
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
        // The identification reads the factory tables, which tell a Y320 from a YK320.
        Driver()->PrepareIdentBatch();
        Net->StartSingleBatchCommandList(0, sys_stat_GETDevINFO);
        ASSERT_TRUE(WaitIdle());
    }
    void TearDown() override
    {
        if (Window)
            Free(Window);
        TNetworkE2ETest::TearDown();
        for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device",
                                 "QelTM450_Device", "QelY320_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
    // The simulated device: "y320", or "yk320" (whose window is the YK320's).
    virtual const char* Family() const { return "y320"; }
    TDev_HARTQelY320* Device() { return dynamic_cast<TDev_HARTQelY320*>(Net->GetDevice_(0)); }
    THART_QelY320* Driver() { return Device() ? Device()->Y320Driver() : nullptr; }

    // The programming window its device object's factory makes, shown; the read at show runs.
    void Open()
    {
        const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelY320_Device"));
        ASSERT_TRUE(factory && factory->CreateProgWindow);
        Window = dynamic_cast<TQelY320FamilyPrgWForm*>(factory->CreateProgWindow(Device()));
        ASSERT_NE(Window, nullptr);
        Window->UpdateDeviceAllFields();
        Window->ClearSettingsChanged();
        Window->resize(1000, 720);
        Window->Show();
        ASSERT_TRUE(WaitIdle());
    }
    // Brings the page that holds aWidget to the front, in every tab control on the way up.
    static void ShowPageOf(QWidget* aWidget)
    {
        for (QWidget* w = aWidget; w && w->parentWidget(); w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(w);
        QApplication::processEvents();
    }
    // The window closed, the question answered "No": the close asks only that, sends nothing and leaves the
    // device as aDevice; the window is then opened again.
    void CloseWithNoAndOpenAgain(const TState& aDevice)
    {
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrNo);
        Window->close();
        ASSERT_TRUE(WaitIdle());
        EXPECT_FALSE(Window->isVisible());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{CloseQuestion});
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";
        EXPECT_EQ(DeviceFields(), aDevice);
        Free(Window);
        Window = nullptr;
        ASSERT_NO_FATAL_FAILURE(Open());
    }
    // The "Threshold settings" page after "Refresh Threshold settings".
    void ReadThresholdPage()
    {
        ShowPageOf(Main());
        ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
    }
    void Click(QAbstractButton* aButton)
    {
        ASSERT_NE(aButton, nullptr);
        ASSERT_TRUE(aButton->isVisible() && aButton->isEnabled()) << aButton->objectName().toStdString();
        QTest::mouseClick(aButton, Qt::LeftButton);
        ASSERT_TRUE(WaitIdle()) << aButton->objectName().toStdString();
        QApplication::processEvents();
    }
    void Click(const char* aButton)
    {
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QString::fromLatin1(aButton))));
    }
    TThresholdSettingsListView* Main() const { return Window->MainThresholdSettingsLV(); }
    TThresholdSettingsListView* Masks() const { return Window->MaskThresholdSettingsLV(); }
    // A double click on the row opens the point editor; Fill works its fields as the user does, then Ok (or, when
    // Fill answers false, Cancel).
    void EditRow(TThresholdSettingsListView* aList, int aRow,
                 const std::function<bool(TThresholdSettingsItemEditForm*)>& aFill)
    {
        ShowPageOf(aList);
        aList->setFocus();
        const QRect row = aList->visualRect(aList->model()->index(aRow, 0));
        QTest::mouseClick(aList->viewport(), Qt::LeftButton, {}, row.center());
        bool opened = false;
        Dialogs.AnswerModal([aFill, &opened](TCustomForm* Shown) {
            auto* editor = dynamic_cast<TThresholdSettingsItemEditForm*>(Shown);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return mrCancel;
            opened = true;
            const char* button = aFill(editor) ? "ApplyGomb" : "CancelGomb";
            QTest::mouseClick(editor->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
            return mrNone;
        });
        QTest::mouseDClick(aList->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_TRUE(opened) << "the point editor";
        QApplication::processEvents();
    }
    static void TypeName(TThresholdSettingsItemEditForm* aEditor, const QString& aName)
    {
        auto* name = aEditor->findChild<QLineEdit*>(QStringLiteral("NameValueEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        // Key by key, a letter beyond ASCII as the keyboard sends it: a key event that carries its text.
        for (const QChar c : aName)
            QTest::sendKeyEvent(QTest::Click, name, c.unicode() < 128 ? Qt::Key(QChar(c).toUpper().unicode()) : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
    }

    // Echo Map, Get, Show Diagram; in the diagram a right click, "Threshold settings", "Threshold Edit Enabled"
    // (unless the diagram, shown again, is still editing).
    TY320EchoListMapWForm* OpenDiagramForEditing()
    {
        TY320EchoListMapFrame* frame = Window->EchoListMapFrm();
        ShowPageOf(frame);
        EXPECT_NO_FATAL_FAILURE(Click(frame->GetGomb()));
        EXPECT_NO_FATAL_FAILURE(Click(frame->ShowDiagramGomb()));
        auto* diagram = dynamic_cast<TY320EchoListMapWForm*>(frame->EchoListMapDiagramForm());
        EXPECT_NE(diagram, nullptr);
        if (!diagram)
            return nullptr;
        diagram->resize(1000, 700);
        EXPECT_TRUE(WaitIdle());
        if (!diagram->ClickEditOn())
            EXPECT_TRUE(PickFromDiagramMenu(diagram, QStringLiteral("Threshold Edit Enabled")));
        EXPECT_TRUE(diagram->ClickEditOn());
        return diagram;
    }
    // The window opened, its threshold settings read, and the echo diagram opened for editing over them; nullptr
    // (with the failure) when one of them does not come.
    TY320EchoListMapWForm* OpenDiagramOverSettingsRead()
    {
        Open();
        if (!HasFatalFailure())
            ReadThresholdPage();
        return HasFatalFailure() ? nullptr : OpenDiagramForEditing();
    }
    // The diagram closed with its mid point edited and the threshold offset typed, neither sent: the question names
    // both, and "Yes" writes the offset, then the point (which keeps what the user made of it under the new
    // offset), and closes the diagram once both are written.
    void CloseWithYesOverAnEditedPointAndOffset(TY320EchoListMapWForm* aDiagram)
    {
        auto* p34 = aDiagram->findChild<TMySpinEdit*>(QStringLiteral("MainTHOffsetValueSPE"));
        ASSERT_NE(p34, nullptr);
        const int offset = int(SimValue(34));
        EditRow(aDiagram->MainThresholdSettingsLV(), 1, [](TThresholdSettingsItemEditForm* aEditor) {
            TypeOver(aEditor->Fields().ADCValue, QStringLiteral("1500"));
            return true;
        });
        TypeOver(p34, QString::number(offset + 5));
        Dialogs.AnswerMessage(mrYes);
        aDiagram->close();
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(WaitFor([&] { return !aDiagram->isVisible(); })) << "closed once both are written";
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("The settings changed: Threshold settings, P34\r\n"
                                                                     "Download the new settings (parameters) into the "
                                                                     "device?")});
        EXPECT_EQ(int(SimValue(34)), offset + 5);
        EXPECT_EQ(DeviceFields().at(QStringLiteral("user.mid.ad")).toInt(), 1500 - offset);
    }
    // The device object's own echo diagram, opened through the network as every device window is, its echoes and
    // threshold settings read and its threshold editing on; nullptr (with the failure) when it does not come.
    // The programming window's echo diagram as a user met it: the device's lengths in feet (Imperial (US)), the Echo
    // Map page's "Get", "Show Diagram", the diagram at the size given.
    TY320EchoListMapWForm* ShowTheDiagramInFeet(int aWidth, int aHeight)
    {
        WithSims([&] { Sim->SetParameterValue(0, 100); });
        Open();
        if (HasFailure())
            return nullptr;
        TY320EchoListMapFrame* frame = Window->EchoListMapFrm();
        ShowPageOf(frame);
        Click(frame->GetGomb());
        Click(frame->ShowDiagramGomb());
        auto* diagram = dynamic_cast<TY320EchoListMapWForm*>(frame->EchoListMapDiagramForm());
        EXPECT_NE(diagram, nullptr);
        if (!diagram)
            return nullptr;
        diagram->resize(aWidth, aHeight);
        EXPECT_TRUE(WaitIdle());
        return HasFailure() ? nullptr : diagram;
    }
    // The last mask in use as the diagram's threshold settings list them.
    static const TThresholdSettingsItem* MaskInUse(TY320EchoListMapWForm* aDiagram)
    {
        const TThresholdSettingsItems* masks =
            aDiagram->MaskThresholdSettingsLV()->ThresholdSettingsHolder()->ThresholdSettingsItems();
        const TThresholdSettingsItem* mask = nullptr;
        for (int k = 0; k < masks->Count(); ++k)
            if (masks->GetItem(k)->ValueOkValid() && masks->GetItem(k)->Enabled())
                mask = masks->GetItem(k);
        return mask;
    }
    TY320EchoListMapWForm* OpenTheDevicesOwnDiagramForEditing()
    {
        Net->ShowDeviceEchoMapAblak(0);
        auto* diagram = dynamic_cast<TY320EchoListMapWForm*>(dynamic_cast<QWidget*>(Device()->EchoMapWin()));
        EXPECT_NE(diagram, nullptr);
        if (!diagram)
            return nullptr;
        diagram->resize(1000, 700);
        EXPECT_TRUE(WaitIdle());
        Device()->EchoMapWinRefreshRequest();
        EXPECT_TRUE(WaitIdle());
        if (!diagram->ClickEditOn())
            EXPECT_TRUE(PickFromDiagramMenu(diagram, QStringLiteral("Threshold Edit Enabled")));
        EXPECT_TRUE(diagram->ClickEditOn());
        diagram->Action_ReadThSettings()->trigger();
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        return HasFailure() ? nullptr : diagram;
    }
    // "Read Threshold settings" in the device object's own echo diagram over a point edited there and not sent:
    // asked first; No reads nothing and keeps the edit, Yes reads the device's points.
    void ReadInTheDevicesOwnDiagramOverAnEdit()
    {
        TY320EchoListMapWForm* diagram = OpenTheDevicesOwnDiagramForEditing();
        ASSERT_NE(diagram, nullptr);
        const QString question = QStringLiteral(
            "The threshold settings have changes that were not sent to the device!\r\nRead the device's threshold "
            "settings and drop the changes?");
        const TState device = DeviceFields();
        const TState shown = Screen(diagram);
        EditRow(diagram->MainThresholdSettingsLV(), 1, [](TThresholdSettingsItemEditForm* aEditor) {
            TypeOver(aEditor->Fields().ADCValue, QStringLiteral("1500"));
            return true;
        });
        const TState edited = Screen(diagram);
        ASSERT_NE(edited, shown);
        ASSERT_TRUE(Driver()->ThresholdSettingsUnsent());

        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrNo);
        diagram->Action_ReadThSettings()->trigger();
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing read";
        EXPECT_EQ(Screen(diagram), edited) << Describe(ChangedKeys(edited, Screen(diagram)), edited, Screen(diagram));
        EXPECT_TRUE(Driver()->ThresholdSettingsUnsent());
        EXPECT_EQ(diagram->OutcomeLine()->text(),
                  QStringLiteral("The threshold settings were not read from the device. The changes not written were "
                                 "kept."));

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        diagram->Action_ReadThSettings()->trigger();
        ASSERT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
        EXPECT_EQ(Screen(diagram), shown) << Describe(ChangedKeys(shown, Screen(diagram)), shown, Screen(diagram));
        EXPECT_EQ(DeviceFields(), device);
        EXPECT_FALSE(Driver()->ThresholdSettingsUnsent());
        Dialogs.Clear();
        diagram->close();
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('|').toStdString();
    }
    // The device object's own echo diagram closed with its mid point edited and the threshold offset typed, "No";
    // then the diagram, the programming window and the device list's settings save after it.
    void CloseTheDevicesOwnDiagramWithNo()
    {
        // The device's threshold page as the programming window shows it, read there.
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
        const TState page = Screen();
        Free(Window);
        Window = nullptr;

        TY320EchoListMapWForm* diagram = OpenTheDevicesOwnDiagramForEditing();
        ASSERT_NE(diagram, nullptr);
        auto* p34 = diagram->findChild<TMySpinEdit*>(QStringLiteral("MainTHOffsetValueSPE"));
        ASSERT_NE(p34, nullptr);
        const TState device = DeviceFields();
        const double offset = SimValue(34);
        const TState shown = Screen(diagram);
        const QString offsetShown = p34->text();
        EditRow(diagram->MainThresholdSettingsLV(), 1, [](TThresholdSettingsItemEditForm* aEditor) {
            TypeOver(aEditor->Fields().ADCValue, QStringLiteral("1500"));
            return true;
        });
        TypeOver(p34, QString::number(int(offset) + 5));
        ASSERT_NE(Screen(diagram), shown);

        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrNo);
        diagram->close();
        ASSERT_TRUE(WaitIdle());
        EXPECT_FALSE(diagram->isVisible());
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("The settings changed: Threshold settings, P34\r\n"
                                                                     "Download the new settings (parameters) into the "
                                                                     "device?")});
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";
        EXPECT_EQ(DeviceFields(), device);
        EXPECT_EQ(SimValue(34), offset);
        EXPECT_FALSE(Driver()->ThresholdSettingsUnsent());

        // Opened again: the device's points and offset; its close asks nothing.
        Dialogs.Clear();
        Net->ShowDeviceEchoMapAblak(0);
        ASSERT_EQ(dynamic_cast<QWidget*>(Device()->EchoMapWin()), diagram);
        ASSERT_TRUE(WaitIdle());
        QApplication::processEvents();
        EXPECT_TRUE(diagram->isVisible());
        EXPECT_EQ(Screen(diagram), shown) << Describe(ChangedKeys(shown, Screen(diagram)), shown, Screen(diagram));
        EXPECT_EQ(p34->text(), offsetShown);
        diagram->close();
        ASSERT_TRUE(WaitIdle());
        EXPECT_FALSE(diagram->isVisible());
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('|').toStdString();

        // The programming window opened after: the device's threshold settings, nothing to send.
        ASSERT_NO_FATAL_FAILURE(Open());
        ShowPageOf(Main());
        EXPECT_EQ(Screen(), page) << Describe(ChangedKeys(page, Screen()), page, Screen());
        EXPECT_FALSE(Window->IsSettingsChanged());
        EXPECT_FALSE(Window->findChild<QPushButton*>(QStringLiteral("MentesGomb"))->isEnabled());
        ClearCommandLogs();
        Window->close();
        ASSERT_TRUE(WaitIdle());
        EXPECT_FALSE(Window->isVisible());
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('|').toStdString();
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";

        // The device list's settings save: the device's offset.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("device.par"));
        std::unique_ptr<INodeSettingsFileEditor> editor = CreateNodeSettingsFileEditor(Net.get(), Device());
        ASSERT_TRUE(editor);
        Dialogs.AnswerMessage(mrOk);
        editor->SaveToFile(file);
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QRegularExpression p34Item(QStringLiteral(R"re(<\w+ ID="34"[^>]*\sValue="([^"]*)")re"));
        const QRegularExpressionMatch item = p34Item.match(QString::fromUtf8(saved.readAll()));
        ASSERT_TRUE(item.hasMatch());
        EXPECT_EQ(item.captured(1).toDouble(), offset);
    }
    // The device list's "Device settings" over whatever else is open: the programming window comes up modally and
    // reads the device; Work runs in it (as Window) once the read is over, and gives the result the window is closed
    // with (its close question answered as Work queued it). False when no window came up.
    bool InTheProgrammingWindow(const std::function<TModalResult()>& aWork)
    {
        bool shown = false;
        Dialogs.AnswerModal([&](TCustomForm* aShown) {
            Window = dynamic_cast<TQelY320FamilyPrgWForm*>(aShown);
            EXPECT_NE(Window, nullptr);
            if (!Window)
                return mrCancel;
            shown = true;
            Window->resize(1000, 720);
            EXPECT_TRUE(WaitIdle());
            QApplication::processEvents();
            return aWork();
        });
        Net->ShowDeviceProgAblak(0);
        Window = nullptr;
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        return shown;
    }
    QPushButton* SendButton() const { return Window->findChild<QPushButton*>(QStringLiteral("MentesGomb")); }
    QString Outcome() const { return Window->findChild<QLabel*>(QStringLiteral("ActionOutcomeLine"))->text(); }
    // The threshold curve as a diagram draws it: each point's place and label.
    static QStringList Curve(TY320EchoListMapWForm* aDiagram)
    {
        QStringList points;
        const TChartSeries* curve = aDiagram->Series(TBaseListMapWForm::siThreshold);
        for (int i = 0; i < curve->Count(); ++i)
            points << QStringLiteral("%1 %2 %3").arg(curve->XValue(i)).arg(curve->YValue(i)).arg(curve->Label(i));
        return points;
    }
    // What a screen shows of each point, without the rows' texts, whose columns differ between the programming
    // window's lists and the diagram's.
    static TState Points(TState aScreen)
    {
        std::erase_if(aScreen, [](const auto& aEntry) { return aEntry.first.endsWith(QLatin1String(".row")); });
        return aScreen;
    }
    // The device object's own diagram closed: it asks nothing and sends nothing.
    void CloseTheDiagramAskingNothing(TY320EchoListMapWForm* aDiagram)
    {
        Dialogs.Clear();
        ClearCommandLogs();
        aDiagram->close();
        ASSERT_TRUE(WaitIdle());
        EXPECT_FALSE(aDiagram->isVisible());
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('|').toStdString();
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";
    }
    // The device object's own diagram opened for editing with its mid point moved to 1500 (not sent); the
    // diagram's rows and curve as they were before the edit come back in aDevice.
    TY320EchoListMapWForm* OwnDiagramWithTheMidPointEdited(TState& aDevice, QStringList& aDeviceCurve)
    {
        TY320EchoListMapWForm* diagram = OpenTheDevicesOwnDiagramForEditing();
        if (!diagram)
            return nullptr;
        aDevice = Screen(diagram);
        aDeviceCurve = Curve(diagram);
        EditRow(diagram->MainThresholdSettingsLV(), 1, [](TThresholdSettingsItemEditForm* aEditor) {
            TypeOver(aEditor->Fields().ADCValue, QStringLiteral("1500"));
            return true;
        });
        QApplication::processEvents();
        EXPECT_EQ(Screen(diagram).at(QStringLiteral("main2.adc")), QStringLiteral("1500"));
        EXPECT_NE(Curve(diagram), aDeviceCurve) << "the curve drawn through the edit";
        EXPECT_TRUE(Driver()->ThresholdSettingsUnsent());
        return diagram;
    }

    // The device object's own diagram holds a point edited and not sent; the programming window opened over it
    // shows that point on its threshold page, and its "Send" is on: it writes the threshold settings once, and both
    // windows then show them as the device's: the diagram asks nothing at its close.
    void TheDiagramsEditSentByTheProgrammingWindow()
    {
        TState device;
        QStringList deviceCurve;
        TY320EchoListMapWForm* diagram = OwnDiagramWithTheMidPointEdited(device, deviceCurve);
        ASSERT_NE(diagram, nullptr);
        const TState edited = Screen(diagram);
        const QStringList editedCurve = Curve(diagram);
        const int offset = int(SimValue(34));
        const TState atDevice = DeviceFields();

        Dialogs.Clear();
        ClearCommandLogs();
        ASSERT_TRUE(InTheProgrammingWindow([&] {
            ShowPageOf(Main());
            EXPECT_EQ(Points(Screen()), Points(edited)) << Describe(ChangedKeys(Points(edited), Points(Screen())), edited, Screen());
            EXPECT_TRUE(Window->IsSettingsChanged());
            EXPECT_TRUE(SendButton()->isEnabled()) << "the edit shown is one to send";
            EXPECT_EQ(DeviceFields(), atDevice) << "the read at show wrote nothing";
            Dialogs.AnswerMessage(mrYes);
            EXPECT_NO_FATAL_FAILURE(Click(SendButton()));
            EXPECT_EQ(Outcome(), QStringLiteral("The settings were written into the device: threshold settings."));
            EXPECT_FALSE(SendButton()->isEnabled());
            EXPECT_FALSE(Window->IsSettingsChanged());
            EXPECT_EQ(Points(Screen()), Points(edited));
            return mrOk;
        }));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{SendQuestion}) << "the close asked nothing";
        const std::vector<Word> sent = CommandsOf(Sim);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Word(145)), 1) << "the threshold page written once";
        EXPECT_EQ(DeviceFields().at(QStringLiteral("user.mid.ad")).toInt(), 1500 - offset);
        EXPECT_EQ(ChangedKeys(atDevice, DeviceFields()), std::set<QString>{QStringLiteral("user.mid.ad")})
            << Describe(ChangedKeys(atDevice, DeviceFields()), atDevice, DeviceFields());

        // The diagram shows what the device holds now and asks nothing.
        EXPECT_EQ(Screen(diagram), edited);
        EXPECT_EQ(Curve(diagram), editedCurve);
        EXPECT_FALSE(Driver()->ThresholdSettingsUnsent());
        ASSERT_NO_FATAL_FAILURE(CloseTheDiagramAskingNothing(diagram));
    }

    // The device object's own diagram holds a point edited and not sent, and the programming window opened over it
    // drops it: by "No" at its close, or by a read of the device's threshold settings, its "Refresh Threshold
    // settings" or its "Refresh", each asked first ("No" keeps the edit, in both windows, still to send; asked again,
    // "Yes" reads). Either way the diagram shows the device's settings again, its curve drawn through them, and asks
    // nothing at its close; nothing is written.
    void TheDiagramsEditDroppedInTheProgrammingWindow(const char* aRoad)
    {
        const QLatin1String road(aRoad);
        TState device;
        QStringList deviceCurve;
        TY320EchoListMapWForm* diagram = OwnDiagramWithTheMidPointEdited(device, deviceCurve);
        ASSERT_NE(diagram, nullptr);
        const TState edited = Screen(diagram);
        const QStringList editedCurve = Curve(diagram);
        const TState atDevice = DeviceFields();
        const QString readQuestion = road == QLatin1String("close") ? CloseQuestion
                                     : road == QLatin1String("refresh")
                                         ? RefreshQuestion
                                         : QStringLiteral("The threshold settings have changes that were not sent to "
                                                          "the device!\r\nRead the device's threshold settings and "
                                                          "drop the changes?");
        const char* button =
            road == QLatin1String("refresh") ? "DownloadDeviceSettingsFromDeviceGomb" : "RefreshThresholdSettingsGomb";

        Dialogs.Clear();
        ClearCommandLogs();
        ASSERT_TRUE(InTheProgrammingWindow([&] {
            ShowPageOf(Main());
            EXPECT_EQ(Points(Screen()), Points(edited));
            if (road == QLatin1String("close")) {
                Dialogs.AnswerMessage(mrNo);
                return mrCancel;
            }
            Dialogs.AnswerMessage(mrNo);
            EXPECT_NO_FATAL_FAILURE(Click(button));
            EXPECT_EQ(Points(Screen()), Points(edited)) << "kept";
            EXPECT_EQ(Screen(diagram), edited);
            EXPECT_EQ(Curve(diagram), editedCurve);
            EXPECT_TRUE(SendButton()->isEnabled()) << "still to send";
            Dialogs.AnswerMessage(mrYes);
            EXPECT_NO_FATAL_FAILURE(Click(button));
            ShowPageOf(Main());
            EXPECT_EQ(Points(Screen()), Points(device))
                << Describe(ChangedKeys(Points(device), Points(Screen())), device, Screen());
            EXPECT_FALSE(SendButton()->isEnabled());
            EXPECT_FALSE(Window->IsSettingsChanged());
            return mrOk;
        }));
        const QStringList asked = road == QLatin1String("close") ? QStringList{readQuestion}
                                                                 : QStringList{readQuestion, readQuestion};
        EXPECT_EQ(Dialogs.MessageTexts(), asked);
        const std::vector<Word> sent = CommandsOf(Sim);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Word(145)), 0) << "no threshold page written";
        EXPECT_EQ(DeviceFields(), atDevice) << Describe(ChangedKeys(atDevice, DeviceFields()), atDevice, DeviceFields());
        EXPECT_FALSE(Driver()->ThresholdSettingsUnsent());

        // The diagram shows the device's settings again and asks nothing.
        EXPECT_EQ(Screen(diagram), device) << Describe(ChangedKeys(device, Screen(diagram)), device, Screen(diagram));
        EXPECT_EQ(Curve(diagram), deviceCurve) << "the curve drawn through the device's settings";
        ASSERT_NO_FATAL_FAILURE(CloseTheDiagramAskingNothing(diagram));
    }

    // The device object's own diagram open, not edited, and the programming window opened over it: a point edited
    // on the window's threshold page shows in the diagram at once and is sent once by the window's "Send", then
    // shown by both as the device's; edited again and dropped by "No" at the window's close, the diagram shows the
    // device's again. The diagram asks nothing at its close.
    void TheProgrammingWindowsEditShownInTheDiagram()
    {
        TY320EchoListMapWForm* diagram = OpenTheDevicesOwnDiagramForEditing();
        ASSERT_NE(diagram, nullptr);
        const int offset = int(SimValue(34));
        const auto editInTheWindow = [&](const QString& aADC) {
            const QStringList before = Curve(diagram);
            EditRow(Main(), 1, [aADC](TThresholdSettingsItemEditForm* aEditor) {
                TypeOver(aEditor->Fields().ADCValue, aADC);
                return true;
            });
            QApplication::processEvents();
            EXPECT_EQ(Points(Screen(diagram)), Points(Screen()))
                << Describe(ChangedKeys(Points(Screen()), Points(Screen(diagram))), Screen(), Screen(diagram));
            EXPECT_EQ(Screen(diagram).at(QStringLiteral("main2.adc")), aADC);
            EXPECT_NE(Curve(diagram), before) << "the diagram draws the edit";
            EXPECT_TRUE(SendButton()->isEnabled());
        };

        Dialogs.Clear();
        ClearCommandLogs();
        TState sentScreen;
        QStringList sentCurve;
        ASSERT_TRUE(InTheProgrammingWindow([&] {
            ShowPageOf(Main());
            editInTheWindow(QStringLiteral("1500"));
            Dialogs.AnswerMessage(mrYes);
            EXPECT_NO_FATAL_FAILURE(Click(SendButton()));
            EXPECT_EQ(Outcome(), QStringLiteral("The settings were written into the device: threshold settings."));
            sentScreen = Points(Screen(diagram));
            sentCurve = Curve(diagram);
            return mrOk;
        }));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{SendQuestion});
        std::vector<Word> sent = CommandsOf(Sim);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Word(145)), 1) << "the threshold page written once";
        EXPECT_EQ(DeviceFields().at(QStringLiteral("user.mid.ad")).toInt(), 1500 - offset);
        EXPECT_EQ(sentScreen.at(QStringLiteral("main2.adc")), QStringLiteral("1500"));

        const TState atDevice = DeviceFields();
        Dialogs.Clear();
        ClearCommandLogs();
        ASSERT_TRUE(InTheProgrammingWindow([&] {
            ShowPageOf(Main());
            EXPECT_EQ(Points(Screen()), sentScreen);
            editInTheWindow(QStringLiteral("1600"));
            Dialogs.AnswerMessage(mrNo);
            return mrCancel;
        }));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{CloseQuestion});
        sent = CommandsOf(Sim);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Word(145)), 0) << "no threshold page written";
        EXPECT_EQ(DeviceFields(), atDevice);
        EXPECT_EQ(Points(Screen(diagram)), sentScreen)
            << Describe(ChangedKeys(sentScreen, Points(Screen(diagram))), sentScreen, Screen(diagram));
        EXPECT_EQ(Curve(diagram), sentCurve);
        ASSERT_NO_FATAL_FAILURE(CloseTheDiagramAskingNothing(diagram));
    }

    // A right click on the diagram's chart and the entry of that caption, wherever in the menu it is.
    static bool PickFromDiagramMenu(TY320EchoListMapWForm* aDiagram, const QString& aCaption)
    {
        QStringList offered;
        const bool picked = PickFromContextMenu(aDiagram->EchoListMapChart(), aCaption, &offered);
        EXPECT_TRUE(picked) << offered.join(QStringLiteral(" | ")).toStdString();
        return picked;
    }

    double SimValue(Byte aParam)
    {
        double value = 0;
        WithSims([&] { value = Sim->ParameterValue(aParam); });
        return value;
    }
    // The threshold descriptor as the simulated device holds it.
    TState DeviceFields()
    {
        TState fields;
        WithSims([&] { fields = Sim->ThresholdDescriptorFields(); });
        return fields;
    }
    // The simulated device's parameter store.
    TState DeviceParameters()
    {
        TState params;
        WithSims([&] {
            for (const auto& [number, parameter] : Sim->Parameters())
                params[QStringLiteral("P%1").arg(number, 3, 10, QLatin1Char('0'))] = QString::number(parameter.Value, 'g', 9);
        });
        return params;
    }
    // The device's threshold settings saved into File, then its mid point edited and sent: the file holds what
    // the device no longer does.
    void SaveThenMoveTheMidPoint(const QString& File)
    {
        Dialogs.AnswerFile(File);
        ASSERT_NO_FATAL_FAILURE(Click("SaveThresholdSettingsToFileGomb"));
        EditRow(Main(), 1, [](TThresholdSettingsItemEditForm* aEditor) {
            TypeOver(aEditor->Fields().ADCValue, QStringLiteral("1500"));
            return true;
        });
        ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
    }

    // Every row of both lists as the user sees them, and what the point editor shows of each point (its lock
    // only there), by list and row: the programming window's, or those of a diagram.
    TState Screen() const { return Screen(Main(), Masks()); }
    static TState Screen(TY320EchoListMapWForm* aDiagram)
    {
        return Screen(aDiagram->MainThresholdSettingsLV(), aDiagram->MaskThresholdSettingsLV());
    }
    static TState Screen(TThresholdSettingsListView* aMain, TThresholdSettingsListView* aMasks)
    {
        TState screen;
        for (TThresholdSettingsListView* list : {aMain, aMasks}) {
            const QString name = list == aMain ? QStringLiteral("main") : QStringLiteral("mask");
            const TThresholdSettingsItems* items = list->ThresholdSettingsHolder()->ThresholdSettingsItems();
            for (int r = 0; r < list->ItemsCount(); ++r) {
                const QString row = name + QStringLiteral("%1.").arg(r + 1);
                const QStringList texts = RowTexts(list, r);
                screen[row + QStringLiteral("row")] = texts.join(QStringLiteral(" | "));
                const TThresholdSettingsItem* p = items->GetItem(r);
                screen[row + QStringLiteral("name")] = p->CaptionName();
                screen[row + QStringLiteral("enabled")] = QString::number(p->Enabled());
                screen[row + QStringLiteral("locked")] = QString::number(p->Locked());
                screen[row + QStringLiteral("adc")] = QString::number(p->ADCValue());
                screen[row + QStringLiteral("distance")] = QString::number(p->DistValue(), 'g', 9);
                screen[row + QStringLiteral("width")] = QString::number(p->DistWidthValue(), 'g', 9);
            }
        }
        return screen;
    }

    // The window opened, the threshold page shown and never read: its rows and a send; then read, and sent.
    void NeverReadThenRead()
    {
        ASSERT_NO_FATAL_FAILURE(Open());
        ShowPageOf(Main());
        const TState device = DeviceFields();
        const auto rows = [&](bool aRead) {
            for (TThresholdSettingsListView* list : {Main(), Masks()})
                for (int r = 0; r < list->ItemsCount(); ++r) {
                    const QStringList texts = RowTexts(list, r);
                    ASSERT_EQ(texts.size(), list->ColumnCount()) << r;
                    for (int c = 1; c < texts.size(); ++c) {
                        const bool unit = list->Columns().at(c).Caption == QLatin1String("Unit");
                        if (!aRead)
                            EXPECT_EQ(texts[c], unit ? QString() : QStringLiteral("-")) << r << "/" << c;
                        else if (unit)
                            EXPECT_EQ(texts[c], QStringLiteral("m")) << r << "/" << c << ": the page's unit";
                    }
                }
        };
        rows(false);

        auto* outcome = Window->findChild<QLabel*>(QStringLiteral("ActionOutcomeLine"));
        ASSERT_NE(outcome, nullptr);
        ClearCommandLogs();
        ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
        EXPECT_EQ(outcome->text(), QStringLiteral("The threshold settings were not sent. They have not been read from "
                                                  "the device yet; \"Refresh Threshold settings\" reads them."));
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";
        Device()->ApplyThresholdSettingsRequest();
        ASSERT_TRUE(WaitIdle());
        const std::vector<Word> sent = CommandsOf(Sim);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Word(145)), 0) << "no threshold page written";
        EXPECT_EQ(DeviceFields(), device) << Describe(ChangedKeys(device, DeviceFields()), device, DeviceFields());
        EXPECT_FALSE(Window->IsSettingsChanged()) << "nothing to ask about at closing";
        rows(false);

        ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
        rows(true);
        ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
        EXPECT_EQ(outcome->text(), QStringLiteral("The threshold settings were sent to the device."));
        EXPECT_EQ(DeviceFields(), device) << Describe(ChangedKeys(device, DeviceFields()), device, DeviceFields());
    }

    // P41 and P42 on the two pages that show them, "Tank/Silo parameters" and "Flow measurement": the device's
    // values with their unit; then the length unit "cm" chosen (not sent), the same values in centimetres.
    void TankDimensionsShownAsTheDeviceHolds()
    {
        ASSERT_NO_FATAL_FAILURE(Open());
        const double p41 = SimValue(41), p42 = SimValue(42);
        ASSERT_GT(p41, 0);
        ASSERT_GT(p42, 0);
        const auto expectShown = [&](const QString& aUnit, double aScale) {
            for (const auto& [param, value] : {std::pair{41, p41}, std::pair{42, p42}}) {
                SCOPED_TRACE(param);
                // The tank page's fields have their parameters' decimals, as the flow page's copies have.
                TMySpinEdit* tank = Window->TankSiloFrm()->TartalyDimenzio(param);
                ASSERT_NE(tank, nullptr);
                EXPECT_NEAR(tank->Value(), value * aScale, 0.0051);
                EXPECT_EQ(tank->text(), QLocale().toString(value * aScale, 'f', 3));
                auto* unit = Window->TankSiloFrm()->findChild<QLabel*>(
                    QStringLiteral("TartalyDimenzioP%1UnitLabel").arg(param));
                EXPECT_TRUE(unit && unit->text() == aUnit) << "the tank page names the unit";
                auto* flow = dynamic_cast<TMyPHSpinEditForDTM*>(Window->FlowMeasFrm()->ControlOf(300 + param, 0));
                ASSERT_NE(flow, nullptr);
                EXPECT_EQ(flow->ValueSpinEdit()->text(), QLocale().toString(value * aScale, 'f', 3));
                EXPECT_EQ(flow->UnitLabel()->text(), aUnit);
            }
        };
        ShowPageOf(Window->TankSiloFrm());
        expectShown(QStringLiteral("m"), 1);
        ShowPageOf(Window->FlowMeasFrm());
        expectShown(QStringLiteral("m"), 1);

        auto* length = Window->findChild<QComboBox*>(QStringLiteral("EngineringUnitsPHComboBox"));
        ASSERT_NE(length, nullptr);
        ShowPageOf(length);
        length->setFocus();
        QTest::keyClick(length, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_TRUE(length->currentText().startsWith(QStringLiteral("cm="))) << length->currentText().toStdString();
        expectShown(QStringLiteral("cm"), 100);
    }

    TSimQelY320Device* Sim = nullptr;
    TQelY320FamilyPrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

} // namespace

// The device's threshold offset (P34) lifts every point the lists show: a point's A/D value is the device's
// plus the offset. A read of the threshold settings alone shows the same points as one that came with the
// echoes, and an edit of the dead zone in the echo diagram changes the dead zone and nothing of the points.
TEST_F(Y320ThresholdE2ETest, ThePointsShowTheDevicesOffsetWhicheverReadBroughtThem)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    const TState device = DeviceFields();
    const int offset = int(SimValue(34));
    ASSERT_NE(offset, 0);
    const QStringList start = RowTexts(Main(), 0);
    EXPECT_EQ(start[2], QString::number(device.at(QStringLiteral("user.start.ad")).toInt() + offset));
    const TState shown = Screen();

    // Echo Map, Get, Show Diagram, Threshold Edit Enabled: "Min. Dist. (P05)" from 0.300 to 0.500, Apply.
    TY320EchoListMapWForm* diagram = OpenDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(Screen(), shown) << "the echo read brought the same points";
    auto* p05 = diagram->findChild<TMySpinEdit*>(QStringLiteral("DevP05ParamValueSPE"));
    auto* apply = diagram->findChild<QPushButton*>(QStringLiteral("MainTHOffsetValueApplyGomb"));
    ASSERT_TRUE(p05 && apply);
    ASSERT_DOUBLE_EQ(p05->Value(), 0.3);
    const TState params = DeviceParameters();
    TypeOver(p05, QStringLiteral("0.5"));
    ASSERT_NO_FATAL_FAILURE(Click(apply));
    EXPECT_DOUBLE_EQ(SimValue(5), 0.5);
    EXPECT_EQ(ChangedKeys(params, DeviceParameters()), std::set<QString>{QStringLiteral("P005")});
    EXPECT_EQ(DeviceFields(), device) << Describe(ChangedKeys(device, DeviceFields()), device, DeviceFields());
    // A second Apply adds nothing; the page's read shows what it showed.
    ASSERT_NO_FATAL_FAILURE(Click(apply));
    ShowPageOf(Main());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    EXPECT_EQ(DeviceFields(), device);
    const TState after = Screen();
    EXPECT_EQ(after, shown) << Describe(ChangedKeys(shown, after), shown, after);
}

// Threshold settings never read are the program's blanks, nobody's points: every row shows "-" and names no unit,
// and "Send Threshold settings" (or the device object's apply) sends nothing and says why, so that the device's
// threshold curve stays as it was. Read, the rows show the device's points with their unit and a send writes them
// back as they were. Before, the rows named "m" and the send wrote a curve of zeros over the device's, saying it
// was sent. The YK320 in centimetres as well: its points come in the page's own unit (metres).
TEST_F(Y320ThresholdE2ETest, ThresholdSettingsNeverReadAreNeverSent)
{
    ASSERT_NO_FATAL_FAILURE(NeverReadThenRead());
}

class YK320ThresholdE2ETest : public Y320ThresholdE2ETest
{
protected:
    const char* Family() const override { return "yk320"; }
};

// P41 and P42 show as the device holds them, with their unit, on the tank page and on the flow page, and a length
// unit chosen converts them on both. Before, the Y320's flow page showed 0.000 m (greyed) and the YK320's "-"
// for values read ("cm" made them "0.000 cm"), and the tank page named no unit.
TEST_F(Y320ThresholdE2ETest, TheTankDimensionsShowAsTheDeviceHoldsThemOnEveryPage)
{
    ASSERT_NO_FATAL_FAILURE(TankDimensionsShownAsTheDeviceHolds());
}

TEST_F(YK320ThresholdE2ETest, TheTankDimensionsShowAsTheDeviceHoldsThemOnEveryPage)
{
    ASSERT_NO_FATAL_FAILURE(TankDimensionsShownAsTheDeviceHolds());
}

TEST_F(YK320ThresholdE2ETest, ThresholdSettingsNeverReadAreNeverSentWithTheLengthUnitInCentimetres)
{
    WithSims([&] { Sim->SetParameterValue(0, 10); });
    ASSERT_NO_FATAL_FAILURE(NeverReadThenRead());
}

// The YK320 holding its lengths in centimetres beside echoes in metres: the echo diagram draws its distances in the
// centimetres its settings show, its P04 and P05 marker lines where those distances lie and named as the device
// holds them, and the offset row's fields show the device's numbers with the unit they are in. Before, the lines
// stood at 600 and 30 on the metre axis, out of sight, and the fields showed 600.000 and 30.000 with no unit.
TEST_F(YK320ThresholdE2ETest, TheEchoDiagramsMarkersAndDistancesCarryTheirUnit)
{
    WithSims([&] { Sim->SetParameterValue(0, 10); });
    ASSERT_NO_FATAL_FAILURE(Open());
    TY320EchoListMapWForm* diagram = OpenDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    ASSERT_EQ(diagram->EchoInfoStorageHolder()->EchoMap()->DistUnitStr(), QStringLiteral("m"));
    const double p04 = SimValue(4), p05 = SimValue(5);
    ASSERT_GT(p04, 100) << "the device's P04 in cm";
    TChartAxis* markers = diagram->Bottom2Axes();
    ASSERT_NE(markers, nullptr);
    EXPECT_TRUE(markers->Visible());
    QStringList labels;
    for (int i = 0; i < markers->CustomLabelCount(); ++i)
        labels << QStringLiteral("%1 %2").arg(markers->CustomLabelValue(i)).arg(markers->CustomLabelText(i));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("%1 Zero-level Distance (P04=%2cm)")
                                       .arg(p04)
                                       .arg(QString::asprintf("%.3f", p04)),
                                   QStringLiteral("%1 Dead zone\r(Min. Distance, P05=%2cm)")
                                       .arg(p05)
                                       .arg(QString::asprintf("%.3f", p05))}));
    EXPECT_EQ(diagram->EchoListMapChart()->BottomAxis()->Title(), QStringLiteral("Distance [cm]"));
    TThresholdSettingsItemEditFrame* row = diagram->ThresholdSettingsItemEditFrm();
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->DevP04ParamValueSPE()->Value(), p04);
    EXPECT_DOUBLE_EQ(row->DevP05ParamValueSPE()->Value(), p05);
    for (const char* name : {"DevP04ParamUnitLabel", "DevP05ParamUnitLabel"}) {
        auto* unit = row->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(unit, nullptr) << name;
        EXPECT_EQ(unit->text(), QStringLiteral("cm")) << name;
        EXPECT_TRUE(unit->isVisibleTo(row)) << name;
    }
}

// A mask keeps its slot: renamed, it stays where it was; the name and a lock given to a mask stay with it
// through sends and reads and when the window is opened again, and the device's masks stay where they were.
TEST_F(Y320ThresholdE2ETest, AMaskKeepsItsSlotWithItsNameAndItsLock)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    const TState device = DeviceFields();
    const QStringList inUse = RowTexts(Masks(), 0);
    ASSERT_EQ(inUse[0], QStringLiteral("No.: 01 - Threshold mask item"));
    ASSERT_EQ(inUse[1], QStringLiteral("true"));

    EditRow(Masks(), 2, [](TThresholdSettingsItemEditForm* aEditor) {
        EXPECT_NO_FATAL_FAILURE(TypeName(aEditor, QStringLiteral("Rührwerk")));
        return true;
    });
    EditRow(Masks(), 1, [](TThresholdSettingsItemEditForm* aEditor) {
        QTest::mouseClick(aEditor->Fields().Locked, Qt::LeftButton);
        return true;
    });
    const auto expectSlots = [&](const char* aWhen) {
        SCOPED_TRACE(aWhen);
        const QString names[4] = {QStringLiteral("No.: 01 - Threshold mask item"),
                                  QStringLiteral("No.: 02 - Threshold mask item"), QStringLiteral("No.: 03 - Rührwerk"),
                                  QStringLiteral("No.: 04 - Threshold mask item")};
        const TThresholdSettingsItems* items = Masks()->ThresholdSettingsHolder()->ThresholdSettingsItems();
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(RowTexts(Masks(), r)[0], names[r]) << r;
            EXPECT_EQ(items->GetItem(r)->TSItemID(), r + 4) << r;
            EXPECT_EQ(items->GetItem(r)->Locked(), r == 1) << r;
        }
        EXPECT_EQ(RowTexts(Masks(), 0), inUse);
    };
    expectSlots("edited");
    for (const char* round : {"sent and read once", "sent and read twice"}) {
        ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
        ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
        expectSlots(round);
        EXPECT_EQ(DeviceFields(), device) << round << ": names and locks are not the device's";
    }
    // Opened again, the window shows each name and lock where it was given.
    Window->close();
    ASSERT_TRUE(WaitIdle());
    Free(Window);
    Window = nullptr;
    ASSERT_NO_FATAL_FAILURE(Open());
    ShowPageOf(Masks());
    expectSlots("opened again");
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    expectSlots("opened again and read");
}

// A mask placed or sized past the device's measuring range (the simulated Y320 senses up to 15 m) is refused where it
// is typed, naming the range, and nothing reaches the device: in the programming window's point editor at "Ok" (the
// editor stays open, the mask as it was), and in the echo diagram's point fields at "Apply Threshold settings". A
// width of 1500 m was taken and sent. The range's end itself is taken.
TEST_F(Y320ThresholdE2ETest, AMaskOutsideTheDevicesMeasuringRangeIsRefusedNamingIt)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    ASSERT_DOUBLE_EQ(SimValue(3), 15.0) << "the sensing distance the device measures up to";
    const TState device = DeviceFields();
    const TState screen = Screen();
    const QString outside = QStringLiteral("%1: %2 m lies outside the device's measuring range, 0 to 15 m: a mask's "
                                           "distance and width stand within it.");
    // Keys typed over the field's text; the button is pressed next.
    const auto typeKeys = [](QWidget* aField, const QString& aKeys) {
        aField->window()->activateWindow();
        aField->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(aField, Qt::Key_Home);
        QTest::keyClick(aField, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(aField, aKeys);
    };
    for (const char* field : {"DistWidthSPE", "DistanceSPE"}) {
        SCOPED_TRACE(field);
        Dialogs.Clear();
        ClearCommandLogs();
        bool stayed = false;
        EditRow(Masks(), 0, [&, typeKeys](TThresholdSettingsItemEditForm* aEditor) {
            auto* number = aEditor->findChild<TMySpinEdit*>(QString::fromLatin1(field));
            EXPECT_NE(number, nullptr);
            if (!number)
                return false;
            typeKeys(number, QStringLiteral("1500"));
            Dialogs.AnswerMessage(mrOk);
            QTest::mouseClick(aEditor->findChild<QPushButton*>(QStringLiteral("ApplyGomb")), Qt::LeftButton);
            QApplication::processEvents();
            stayed = aEditor->isVisible() && aEditor->ModalResult() != mrOk;
            return false;
        });
        EXPECT_TRUE(stayed) << "the editor stays open";
        EXPECT_EQ(Dialogs.MessageTexts(),
                  QStringList{outside.arg(QLatin1String(field) == QLatin1String("DistanceSPE") ? QStringLiteral("Distance")
                                                                                    : QStringLiteral("Width"),
                                              QStringLiteral("1500"))});
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";
        EXPECT_EQ(Screen(), screen) << Describe(ChangedKeys(screen, Screen()), screen, Screen());
        EXPECT_FALSE(Window->IsSettingsChanged());
    }
    EXPECT_EQ(DeviceFields(), device);

    // The echo diagram: the mask's centre picked on the curve, 1500 typed into its width, "Apply Threshold settings".
    TY320EchoListMapWForm* diagram = OpenDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    TEchoInfoStorageHolder* store = Window->EchoListMapFrm()->EchoInfoStorageHolder();
    ASSERT_NE(store, nullptr);
    const TThresholdMapItem* centre = nullptr;
    for (int i = 0; i < store->ThresholdMap()->Count() && !centre; ++i)
        if (const TThresholdMapItem* point = store->ThresholdMap()->GetItem(i);
            point->TypeID() == 904 && point->ThresholdSettingsItem() && point->EditableThisPoint())
            centre = point;
    ASSERT_NE(centre, nullptr) << "a mask on the curve";
    const TThresholdSettingsItem* mask = centre->ThresholdSettingsItem();
    const double width = mask->DistWidthValue();
    TChart* chart = diagram->EchoListMapChart();
    chart->Replot();
    TChartSeries* curve = diagram->Series(TBaseListMapWForm::siThreshold);
    const QPoint at =
        chart->mapTo(diagram, QPoint(int(std::lround(curve->HorizontalAxis()->ValueToPixel(centre->DistValue()))),
                                     int(std::lround(curve->VerticalAxis()->ValueToPixel(centre->AmplValue())))));
    QTest::mousePress(diagram->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(diagram->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    TThresholdSettingsItemEditFrame* frame = diagram->ThresholdSettingsItemEditFrm();
    ASSERT_EQ(frame->ThresholdSettingsItem(), mask) << "the mask picked";
    Dialogs.Clear();
    ClearCommandLogs();
    typeKeys(frame->Fields().DistWidth, QStringLiteral("1500"));
    Dialogs.AnswerMessage(mrOk);
    auto* apply = frame->findChild<QPushButton*>(QStringLiteral("ApplyAndSendToGomb"));
    ASSERT_NE(apply, nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(apply));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{outside.arg(QStringLiteral("Width"), QStringLiteral("1500"))});
    EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";
    EXPECT_DOUBLE_EQ(mask->DistWidthValue(), width);
    EXPECT_EQ(DeviceFields(), device);

    // The range's end is within it: taken and sent.
    Dialogs.Clear();
    EditRow(Masks(), 0, [](TThresholdSettingsItemEditForm* aEditor) {
        TypeOver(aEditor->Fields().DistWidth, QStringLiteral("15"));
        return true;
    });
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
    ShowPageOf(Main());
    ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
    EXPECT_FLOAT_EQ(DeviceFields().at(QStringLiteral("user.mask1.width")).toFloat(), 15.0F);
}

// Threshold settings loaded from a file are not on the device until they are sent: closing asks, Cancel keeps
// the window and sends nothing, Yes writes them and closes.
TEST_F(Y320ThresholdE2ETest, LoadedThresholdSettingsAreAskedAboutAtClose)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("device.ths"));
    const TState saved = DeviceFields();
    const TState shown = Screen();
    Dialogs.AnswerFile(file);
    ASSERT_NO_FATAL_FAILURE(Click("SaveThresholdSettingsToFileGomb"));
    ASSERT_TRUE(QFile::exists(file));
    // The device moves on: its mid point is edited and sent.
    EditRow(Main(), 1, [](TThresholdSettingsItemEditForm* aEditor) {
        TypeOver(aEditor->Fields().ADCValue, QStringLiteral("1500"));
        return true;
    });
    ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
    ASSERT_NE(DeviceFields(), saved);
    // A window that holds only what the device holds asks nothing at closing.
    ASSERT_FALSE(Window->IsSettingsChanged());

    Dialogs.Clear();
    Dialogs.AnswerFile(file);
    ASSERT_NO_FATAL_FAILURE(Click("LoadThresholdSettingsFromFileGomb"));
    EXPECT_EQ(Screen(), shown) << "the file's points";
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrCancel);
    Window->close();
    EXPECT_TRUE(WaitIdle());
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{CloseQuestion});
    EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";

    Dialogs.Clear();
    Dialogs.AnswerMessage(mrYes);
    Window->close();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(WaitFor([&] { return !Window->isVisible(); })) << "closed once written";
    // One question: a second "Are you sure" after its Yes made the user answer twice. Its Enter keeps the window
    // with the edits, so a key pressed by habit neither writes nor drops them.
    EXPECT_EQ(QStringList{CloseQuestion}, Dialogs.MessageTexts());
    EXPECT_EQ(Dialogs.Shown().front().DefaultButton, mbCancel);
    EXPECT_EQ(DeviceFields(), saved) << Describe(ChangedKeys(saved, DeviceFields()), saved, DeviceFields());
}

// Every property the point editor offers of every point of both lists, changed alone as the user types it and
// taken with "Ok", then the window closed: an edit the device can hold is not sent yet, so closing asks (and
// Cancel keeps the window with the edit); a name or a lock is the program's own and stays without a question;
// an edit the device could not keep (a mask switched on at distance 0, a distance given to a mask that stays
// off: the device holds a mask by its distance alone) is refused by the editor, saying why, and changes
// nothing. Before, closing asked nothing after such a mask edit and the edit was gone.
TEST_F(Y320ThresholdE2ETest, EveryEditOfAPointIsAskedAboutAtClosingOrRefusedSayingWhy)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    const TState device = DeviceFields();
    const QString switchedOnAtZero = QStringLiteral(
        "A mask switched on needs a distance other than 0: the device keeps a mask at distance 0 switched off.");
    const QString placeOfAMaskOff = QStringLiteral(
        "A mask that is switched off has no distance on the device: tick \"Enabled\" to give the mask this distance.");
    std::map<QString, int> outcomes;
    for (const bool mask : {false, true}) {
        const int rows = (mask ? Masks() : Main())->ItemsCount();
        for (int r = 0; r < rows; ++r) {
            for (const char* field : {"EnabledCheckBox", "NameValueEdit", "LockedOnCheckBox", "DistanceSPE",
                                      "ADCValueSPE", "DistWidthSPE"}) {
                // The window is opened again after a close: its lists are new.
                TThresholdSettingsListView* list = mask ? Masks() : Main();
                const QString name = QString::fromLatin1(field);
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(mask ? "mask" : "main").arg(r + 1).arg(name).toStdString());
                const TThresholdSettingsItem* point = list->ThresholdSettingsHolder()->ThresholdSettingsItems()->GetItem(r);
                const bool inUse = point->Enabled() && point->ValueOkValid();
                // What the device model makes of the edit: the point's lock stays with the program; a mask that
                // is off, switched on alone or given a place alone, is refused; the rest (the name too, which the
                // device does not keep but which goes or stays with the settings) is an edit to send.
                QString refusal;
                if (mask && !inUse && name == QLatin1String("EnabledCheckBox"))
                    refusal = switchedOnAtZero;
                else if (mask && !inUse && name == QLatin1String("DistanceSPE"))
                    refusal = placeOfAMaskOff;
                const bool programs = name == QLatin1String("LockedOnCheckBox");
                const TState before = Screen();
                bool offered = true, taken = false;
                Dialogs.Clear();
                ShowPageOf(list);
                list->setFocus();
                const QRect row = list->visualRect(list->model()->index(r, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
                Dialogs.AnswerModal([&](TCustomForm* aShown) {
                    auto* editor = dynamic_cast<TThresholdSettingsItemEditForm*>(aShown);
                    EXPECT_NE(editor, nullptr);
                    if (!editor)
                        return mrCancel;
                    QWidget* w = editor->findChild<QWidget*>(name);
                    offered = w && w->isVisibleTo(editor) && w->isEnabled();
                    if (!offered)
                        return mrCancel;
                    if (auto* number = dynamic_cast<TMySpinEdit*>(w))
                        TypeOver(number, number->ValueType() == vtInteger
                                             ? QString::number(qint64(number->Value()) + 3)
                                             : QLocale().toString(double(number->Value()) + 0.25, 'f', 3));
                    else if (auto* check = qobject_cast<QCheckBox*>(w))
                        QTest::mouseClick(check, Qt::LeftButton);
                    else
                        TypeName(editor, QStringLiteral("Rührwerk"));
                    if (!refusal.isEmpty())
                        Dialogs.AnswerMessage(mrOk);
                    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ApplyGomb")), Qt::LeftButton);
                    taken = !editor->isVisible() || editor->ModalResult() == mrOk;
                    if (!taken)
                        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("CancelGomb")), Qt::LeftButton);
                    return mrNone;
                });
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
                QApplication::processEvents();
                if (!offered) {
                    ++outcomes[QStringLiteral("not offered")];
                    continue;
                }
                if (!refusal.isEmpty()) {
                    EXPECT_FALSE(taken);
                    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{refusal});
                    EXPECT_EQ(Screen(), before) << Describe(ChangedKeys(before, Screen()), before, Screen());
                }
                // The close button.
                Dialogs.Clear();
                ClearCommandLogs();
                const bool asks = refusal.isEmpty() && !programs;
                if (asks)
                    Dialogs.AnswerMessage(mrCancel);
                Window->close();
                ASSERT_TRUE(WaitIdle());
                EXPECT_EQ(Dialogs.MessageTexts(), asks ? QStringList{CloseQuestion} : QStringList());
                EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";
                EXPECT_EQ(DeviceFields(), device);
                ++outcomes[asks ? QStringLiteral("asked at closing")
                                : programs ? QStringLiteral("the program's own") : QStringLiteral("refused")];
                // The window as it was for the next property: opened again and read.
                if (Window->isVisible()) {
                    EXPECT_TRUE(asks) << "a window with nothing to ask about stays open";
                    // The read drops the edit kept: it asks first.
                    Dialogs.AnswerMessage(mrYes);
                    ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
                } else {
                    Free(Window);
                    Window = nullptr;
                    ASSERT_NO_FATAL_FAILURE(Open());
                    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
                }
                ASSERT_FALSE(Window->IsSettingsChanged());
            }
        }
    }
    QStringList counts;
    for (const auto& [outcome, count] : outcomes)
        counts << QStringLiteral("%1 %2").arg(count).arg(outcome);
    std::cout << "Point edits: " << counts.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_GT(outcomes[QStringLiteral("asked at closing")], 0);
    EXPECT_GT(outcomes[QStringLiteral("refused")], 0);
    EXPECT_GT(outcomes[QStringLiteral("the program's own")], 0);

    // The way the editor names: a mask that is off, switched on and given a place at once, is taken and sent.
    int off = -1;
    for (int r = 0; r < Masks()->ItemsCount() && off < 0; ++r)
        if (!Masks()->ThresholdSettingsHolder()->ThresholdSettingsItems()->GetItem(r)->Enabled())
            off = r;
    ASSERT_GE(off, 0);
    Dialogs.Clear();
    EditRow(Masks(), off, [](TThresholdSettingsItemEditForm* aEditor) {
        QTest::mouseClick(aEditor->Fields().Enabled, Qt::LeftButton);
        TypeOver(aEditor->Fields().Distance, QStringLiteral("4.5"));
        return true;
    });
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList());
    ASSERT_TRUE(Window->IsSettingsChanged());
    ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
    EXPECT_FLOAT_EQ(DeviceFields().at(QStringLiteral("user.mask%1.distance").arg(off + 1)).toFloat(), 4.5F);
    EXPECT_FALSE(Window->IsSettingsChanged());
}

// The echo diagram's "Apply Threshold settings" tells its outcome in the diagram, where the user looks: sent,
// or not sent and why; a new edit leaves no word of the earlier send standing. Before, the diagram told
// nothing (the programming window behind it did).
TEST_F(Y320ThresholdE2ETest, TheEchoDiagramsApplyTellsItsOutcomeInTheDiagram)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    const int offset = int(SimValue(34));
    TY320EchoListMapWForm* diagram = OpenDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    auto* outcome = diagram->findChild<QLabel*>(QStringLiteral("OutcomeLine"));
    ASSERT_NE(outcome, nullptr);
    // The lists and their "Apply Threshold settings" button are on the diagram's left panel.
    ASSERT_TRUE(PickFromDiagramMenu(diagram, QStringLiteral("Show Left Panel")));
    auto* apply = diagram->findChild<QPushButton*>(QStringLiteral("ApplyThresholdSettingsGomb"));
    ASSERT_NE(apply, nullptr);
    const auto editMid = [&](const char* aAD) {
        EditRow(diagram->MainThresholdSettingsLV(), 1, [aAD](TThresholdSettingsItemEditForm* aEditor) {
            TypeOver(aEditor->Fields().ADCValue, QString::fromLatin1(aAD));
            return true;
        });
    };

    editMid("900");
    ASSERT_NO_FATAL_FAILURE(Click(apply));
    EXPECT_EQ(DeviceFields().at(QStringLiteral("user.mid.ad")).toInt(), 900 - offset);
    EXPECT_TRUE(outcome->isVisible());
    EXPECT_EQ(outcome->text(), QStringLiteral("The threshold settings were sent to the device."));

    editMid("950");
    EXPECT_TRUE(outcome->text().isEmpty()) << "a new edit waits: " << outcome->text().toStdString();

    // The device refuses the write (it takes it for a wrong password, which a box says): the diagram says so,
    // and why.
    WithSims([&] { Sim->SetWriteProtected(true); });
    Dialogs.AnswerMessage(mrOk);
    ASSERT_NO_FATAL_FAILURE(Click(apply));
    WithSims([&] { Sim->SetWriteProtected(false); });
    Dialogs.Clear();
    EXPECT_EQ(DeviceFields().at(QStringLiteral("user.mid.ad")).toInt(), 900 - offset);
    EXPECT_TRUE(outcome->text().startsWith(QStringLiteral("The threshold settings were not sent. ")))
        << outcome->text().toStdString();
    EXPECT_GT(outcome->text().size(), QStringLiteral("The threshold settings were not sent. ").size()) << "and why";
    // Not sent, so still asked about at closing.
    Dialogs.AnswerMessage(mrCancel);
    diagram->close();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{CloseQuestion});
    EXPECT_TRUE(diagram->isVisible());
}

// Threshold settings loaded into the echo diagram from a file and not applied are asked about when the diagram
// closes, as in the programming window: Cancel keeps the diagram and sends nothing, No sends nothing and leaves
// them as the programming window's edits not sent (its threshold page shows them, its close asks about them), Yes
// writes them and closes the diagram once they are written. Before, the diagram closed without a word; later its
// No dropped them from the programming window that was still open.
TEST_F(Y320ThresholdE2ETest, ThresholdSettingsLoadedIntoTheDiagramAreAskedAboutWhenItCloses)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("device.ths"));
    const TState saved = DeviceFields();
    // The device moves on: its mid point is edited and sent.
    ASSERT_NO_FATAL_FAILURE(SaveThenMoveTheMidPoint(file));
    const TState moved = DeviceFields();
    ASSERT_NE(moved, saved);
    const TState shownMoved = Screen();

    TY320EchoListMapWForm* diagram = OpenDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    const auto load = [&] {
        Dialogs.Clear();
        Dialogs.AnswerFile(file);
        diagram->Action_LoadThFile()->trigger();
        ASSERT_TRUE(WaitIdle());
        ASSERT_NE(Screen(), shownMoved) << "the file's points";
        ClearCommandLogs();
    };

    ASSERT_NO_FATAL_FAILURE(load());
    const TState shownLoaded = Screen();
    Dialogs.AnswerMessage(mrCancel);
    diagram->close();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{CloseQuestion});
    EXPECT_TRUE(diagram->isVisible());
    EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";

    Dialogs.Clear();
    Dialogs.AnswerMessage(mrNo);
    diagram->close();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{CloseQuestion});
    EXPECT_FALSE(diagram->isVisible());
    EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";
    EXPECT_EQ(DeviceFields(), moved);
    EXPECT_EQ(Screen(), shownLoaded) << Describe(ChangedKeys(shownLoaded, Screen()), shownLoaded, Screen());
    EXPECT_TRUE(Window->IsSettingsChanged()) << "the loaded points stay as the programming window's unsent edits";

    diagram = OpenDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    ASSERT_NO_FATAL_FAILURE(load());
    Dialogs.AnswerMessage(mrYes);
    diagram->close();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(WaitFor([&] { return !diagram->isVisible(); })) << "closed once written";
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{CloseQuestion});
    EXPECT_EQ(DeviceFields(), saved) << Describe(ChangedKeys(saved, DeviceFields()), saved, DeviceFields());
    EXPECT_FALSE(Window->IsSettingsChanged());
}

// The echo diagram's "Read Threshold settings" over settings loaded from a file and not sent asks first, as the
// programming window's "Refresh Threshold settings" and the table's "Get" do: No reads nothing and keeps the file's
// points, Yes reads the device's. Each time the diagram's outcome line tells what became of the read. Before, the
// loaded points were gone without a word and the line spoke of a point not selected.
TEST_F(Y320ThresholdE2ETest, TheDiagramsReadAsksBeforeItDropsLoadedSettingsAndTellsItsOutcome)
{
    const QString question = QStringLiteral(
        "The threshold settings have changes that were not sent to the device!\r\nRead the device's threshold "
        "settings and drop the changes?");
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("device.ths"));
    ASSERT_NO_FATAL_FAILURE(SaveThenMoveTheMidPoint(file));
    const TState moved = DeviceFields();
    const TState shownMoved = Screen();

    TY320EchoListMapWForm* diagram = OpenDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    Dialogs.Clear();
    Dialogs.AnswerFile(file);
    diagram->Action_LoadThFile()->trigger();
    ASSERT_TRUE(WaitIdle());
    const TState shownLoaded = Screen();
    ASSERT_NE(shownLoaded, shownMoved) << "the file's points";

    Dialogs.Clear();
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrNo);
    diagram->Action_ReadThSettings()->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
    EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing read";
    EXPECT_EQ(Screen(), shownLoaded) << Describe(ChangedKeys(shownLoaded, Screen()), shownLoaded, Screen());
    EXPECT_EQ(diagram->OutcomeLine()->text(),
              QStringLiteral("The threshold settings were not read from the device. The changes not written were kept."));
    EXPECT_TRUE(Window->IsSettingsChanged());

    Dialogs.Clear();
    Dialogs.AnswerMessage(mrYes);
    diagram->Action_ReadThSettings()->trigger();
    ASSERT_TRUE(WaitIdle());
    QApplication::processEvents();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
    EXPECT_EQ(Screen(), shownMoved) << Describe(ChangedKeys(shownMoved, Screen()), shownMoved, Screen());
    EXPECT_EQ(DeviceFields(), moved);
    EXPECT_EQ(diagram->OutcomeLine()->text(), QStringLiteral("The threshold settings were read from the device."));
    EXPECT_FALSE(Window->IsSettingsChanged());
}

// Values typed into the echo diagram's offset row (the threshold offset and the two measuring distances) and not
// applied are asked about when the diagram closes, as its threshold settings are: Cancel keeps the diagram and
// sends nothing, No drops the typed value (the row shows the device's when the diagram shows again, and closing
// asks nothing more) and sends nothing, Yes writes it as "Apply" does and closes the diagram once it is written,
// saying so. A value typed and not yet taken (the focus still in its field) counts as typed. Before, the diagram
// closed without a word and the typed value was gone.
TEST_F(Y320ThresholdE2ETest, ValuesTypedIntoTheOffsetRowAreAskedAboutWhenTheDiagramCloses)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    TY320EchoListMapWForm* diagram = OpenDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    // The row's fields, each with the device's parameter its caption names.
    std::map<QString, QString> fields;
    QWidget* row = diagram->findChild<QWidget*>(QStringLiteral("TopTopOffsets"));
    ASSERT_NE(row, nullptr);
    for (TMySpinEdit* field : row->findChildren<TMySpinEdit*>()) {
        if (!field->isVisibleTo(diagram) || !field->isEnabled())
            continue;
        for (QLabel* label : row->findChildren<QLabel*>())
            if (label->buddy() == field) {
                const QRegularExpressionMatch number =
                    QRegularExpression(QStringLiteral("\\(P(\\d+)\\)")).match(label->text() + label->toolTip());
                ASSERT_TRUE(number.hasMatch()) << label->text().toStdString();
                fields[field->objectName()] = QStringLiteral("P%1").arg(number.captured(1).toInt(), 3, 10, QLatin1Char('0'));
            }
    }
    ASSERT_EQ(fields.size(), 3u) << "the threshold offset and the two measuring distances";
    const auto field = [&diagram](const QString& aName) {
        return diagram->findChild<TMySpinEdit*>(aName);
    };
    // A new number typed over the field's text; with aLeave the field is left (Tab), else the focus stays in it.
    const auto type = [](TMySpinEdit* aField, bool aLeave) {
        const bool whole = aField->ValueType() == vtInteger;
        const double value = double(aField->Value()) + (whole ? 3 : 0.25);
        const QString text = whole ? QString::number(qint64(value)) : QLocale().toString(value, 'f', aField->Decimal());
        if (aLeave) {
            TypeOver(aField, text);
        } else {
            aField->setFocus(Qt::TabFocusReason);
            QTest::keyClick(aField, Qt::Key_Home);
            QTest::keyClick(aField, Qt::Key_End, Qt::ShiftModifier);
            QTest::keyClicks(aField, text);
            EXPECT_TRUE(aField->TypedValuePending());
        }
        return value;
    };
    // The close's question names the parameter of the field typed into ("P34").
    QString typedInto;
    const auto close = [&](TModalResult aAnswer) {
        Dialogs.Clear();
        if (aAnswer != mrNone)
            Dialogs.AnswerMessage(aAnswer);
        diagram->close();
        EXPECT_TRUE(WaitIdle());
        const QString question = QStringLiteral("The settings changed: %1\r\nDownload the new settings (parameters) "
                                                "into the device?")
                                     .arg(typedInto);
        EXPECT_EQ(Dialogs.MessageTexts(), aAnswer == mrNone ? QStringList() : QStringList{question});
    };
    const TState params = DeviceParameters();

    for (const auto& [name, param] : fields) {
        SCOPED_TRACE(name.toStdString());
        typedInto = QStringLiteral("P%1").arg(param.mid(1).toInt(), 2, 10, QLatin1Char('0'));
        const QString shown = field(name)->text();
        type(field(name), true);
        ClearCommandLogs();
        ASSERT_NO_FATAL_FAILURE(close(mrCancel));
        EXPECT_TRUE(diagram->isVisible());
        EXPECT_NE(field(name)->text(), shown) << "the typed value stays";
        ASSERT_NO_FATAL_FAILURE(close(mrNo));
        EXPECT_FALSE(diagram->isVisible());
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing sent";
        EXPECT_EQ(DeviceParameters(), params);
        diagram = OpenDiagramForEditing();
        ASSERT_NE(diagram, nullptr);
        EXPECT_EQ(field(name)->text(), shown);
        ASSERT_NO_FATAL_FAILURE(close(mrNone));
        EXPECT_FALSE(diagram->isVisible()) << "nothing left to ask about";
        diagram = OpenDiagramForEditing();
        ASSERT_NE(diagram, nullptr);
    }

    const QString offset = QStringLiteral("MainTHOffsetValueSPE");
    ASSERT_TRUE(fields.count(offset));
    typedInto = QStringLiteral("P%1").arg(fields.at(offset).mid(1).toInt(), 2, 10, QLatin1Char('0'));
    const double typed = type(field(offset), false);
    ASSERT_NO_FATAL_FAILURE(close(mrYes));
    EXPECT_TRUE(WaitFor([&] { return !diagram->isVisible(); })) << "closed once written";
    const TState after = DeviceParameters();
    EXPECT_EQ(ChangedKeys(params, after), std::set<QString>{fields.at(offset)}) << Describe(ChangedKeys(params, after), params, after);
    EXPECT_FLOAT_EQ(float(after.at(fields.at(offset)).toDouble()), float(typed));
    EXPECT_EQ(diagram->OutcomeLine()->text(),
              QStringLiteral("Written into the device: P34 = %1. The threshold settings were read back from the "
                             "device.")
                  .arg(FormatFloat(QStringLiteral("0.###"), typed)));
}

// A mask added on the echo diagram ("Add new Threshold mask", then a click on the curve at about 2 m) is drawn
// with a width; that width is the one its row shows, the one "Send Threshold settings" writes, and the one drawn
// again when the device's settings are read back. Before, the row read a width of 0, the device got 0, and the
// diagram read back drew a spike.
TEST_F(Y320ThresholdE2ETest, AMaskAddedOnTheDiagramKeepsAndSendsTheWidthItIsDrawnWith)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    TY320EchoListMapWForm* diagram = OpenDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    TEchoInfoStorageHolder* store = Window->EchoListMapFrm()->EchoInfoStorageHolder();
    ASSERT_NE(store, nullptr);
    // The rows of the programming window's "Threshold settings" page, which show the distance width.
    TThresholdSettingsListView* list = Masks();
    const TThresholdSettingsItems* masks = list->ThresholdSettingsHolder()->ThresholdSettingsItems();
    std::set<const TThresholdSettingsItem*> inUse;
    for (int k = 0; k < masks->Count(); ++k)
        if (masks->GetItem(k)->ValueOkValid() && masks->GetItem(k)->Enabled())
            inUse.insert(masks->GetItem(k));
    ASSERT_LT(inUse.size(), size_t(masks->Count())) << "a mask slot free";

    QAbstractButton* add = nullptr;
    for (QAbstractButton* button : diagram->findChildren<QAbstractButton*>())
        if (button->text() == QLatin1String("Add new Threshold mask") && button->isVisible())
            add = button;
    ASSERT_NE(add, nullptr);
    Dialogs.AnswerMessage(mrOk);
    QTest::mouseClick(add, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.MessageTexts().at(0).startsWith(QStringLiteral("Click on the digram")));

    // The click, as the user's comes: through the window system, at the pixel of 2 m on the curve's axes.
    TChart* chart = diagram->EchoListMapChart();
    chart->Replot();
    TChartSeries* curve = diagram->Series(TBaseListMapWForm::siThreshold);
    const double ad = (curve->VerticalAxis()->Minimum() + curve->VerticalAxis()->Maximum()) / 2;
    const QPoint at = chart->mapTo(diagram, QPoint(int(std::lround(curve->HorizontalAxis()->ValueToPixel(2.0))),
                                                   int(std::lround(curve->VerticalAxis()->ValueToPixel(ad)))));
    ASSERT_TRUE(chart->PlotArea().contains(chart->mapFrom(diagram, at)));
    QTest::mousePress(diagram->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(diagram->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();

    TThresholdSettingsItem* added = nullptr;
    int row = -1;
    for (int k = 0; k < masks->Count(); ++k)
        if (masks->GetItem(k)->ValueOkValid() && masks->GetItem(k)->Enabled() && !inUse.count(masks->GetItem(k))) {
            added = masks->GetItem(k);
            row = k;
        }
    ASSERT_NE(added, nullptr) << "a mask placed";
    EXPECT_NEAR(added->DistValue(), 2.0, 0.05);
    // The width drawn: from the mask's left edge to its right edge on the curve.
    const auto drawnWidth = [&](double aCentre) {
        double left = NAN, right = NAN;
        const TThresholdMapItems* map = store->ThresholdMap();
        for (int i = 0; i < map->Count(); ++i) {
            const TThresholdMapItem* point = map->GetItem(i);
            const TThresholdSettingsItem* item = point->ThresholdSettingsItem();
            if (!item || item->ThGroupID() != 2 || std::fabs(item->DistValue() - aCentre) > 0.05)
                continue;
            if (point->TypeID() == 903)
                left = point->DistValue();
            if (point->TypeID() == 905)
                right = point->DistValue();
        }
        return right - left;
    };
    const double drawn = drawnWidth(added->DistValue());
    ASSERT_GT(drawn, 0.1) << "a mask, not a spike";
    int widthColumn = -1;
    for (int c = 0; c < list->Columns().size(); ++c)
        if (list->Columns().at(c).Caption == QLatin1String("Distance width"))
            widthColumn = c;
    ASSERT_GT(widthColumn, 0);
    EXPECT_EQ(RowTexts(list, row).at(widthColumn), QLocale().toString(drawn, 'f', 3)) << "the row shows it";

    Dialogs.Clear();
    ASSERT_NO_FATAL_FAILURE(ShowPageOf(Main()));
    ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
    const QString slot = QStringLiteral("user.mask%1.").arg(added->TSItemID() - 3);
    EXPECT_NEAR(DeviceFields().at(slot + QStringLiteral("distance")).toDouble(), added->DistValue(), 1e-5);
    EXPECT_NEAR(DeviceFields().at(slot + QStringLiteral("width")).toDouble(), drawn, 1e-5) << "the device holds it";

    // Read back, the diagram draws the mask as wide as before.
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    QApplication::processEvents();
    EXPECT_NEAR(drawnWidth(added->DistValue()), drawn, 1e-6);
    EXPECT_EQ(RowTexts(list, row).at(widthColumn), QLocale().toString(drawn, 'f', 3));
}

// Threshold settings never read (their rows "-") are not saved: "Save Th. settings to file" says there is nothing
// to save and writes no file. A file that holds no settings read from a device (as such a save wrote before) is
// refused at load with the reason, and the settings read stay as they were and are still sent. Before, the save
// wrote a file of blanks and said "Saved"; loaded, it made every row "-" and the next Send was refused.
TEST_F(Y320ThresholdE2ETest, ThresholdSettingsNeverReadAreNotSavedAndAFileOfNoneIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ShowPageOf(Main());
    auto* outcome = Window->findChild<QLabel*>(QStringLiteral("ActionOutcomeLine"));
    ASSERT_NE(outcome, nullptr);
    QTemporaryDir dir;
    const QString refusal = QStringLiteral("The threshold settings were not saved to a file: they have not been "
                                           "read from the device yet, so there is nothing to save.");
    Dialogs.AnswerFile(dir.filePath(QStringLiteral("never read.ths")));
    Dialogs.AnswerMessage(mrOk);
    ASSERT_NO_FATAL_FAILURE(Click("SaveThresholdSettingsToFileGomb"));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{refusal});
    EXPECT_EQ(outcome->text(), refusal);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "no file written";
    Dialogs.Clear();

    // A file of settings never read, as such a save wrote it.
    const QString blank = dir.filePath(QStringLiteral("blank.ths"));
    {
        TOwnedPtr<TBaseThresholdCurveDescriptorSettings> none = CreateOwned<TBaseThresholdCurveDescriptorSettings>(nullptr);
        ASSERT_GT(none->SaveToFile(blank, SetTypeBit(tSType_UserSet), true, true), 0);
    }
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    const TState shown = Screen();
    const TState device = DeviceFields();
    Dialogs.Clear();
    Dialogs.AnswerFile(blank);
    Dialogs.AnswerMessage(mrOk);
    ASSERT_NO_FATAL_FAILURE(Click("LoadThresholdSettingsFromFileGomb"));
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_EQ(Dialogs.MessageTexts().at(0),
              LoadFailed + QStringLiteral("The file \"%1\" holds no values: they had not been read from the device "
                                          "when it was saved.")
                               .arg(blank));
    EXPECT_EQ(Screen(), shown) << Describe(ChangedKeys(shown, Screen()), shown, Screen());
    EXPECT_FALSE(Window->IsSettingsChanged());
    Dialogs.Clear();
    ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
    EXPECT_EQ(outcome->text(), QStringLiteral("The threshold settings were sent to the device."));
    EXPECT_EQ(DeviceFields(), device) << Describe(ChangedKeys(device, DeviceFields()), device, DeviceFields());
}

// The echo diagram's edit bar: P04 typed and "Apply" writes P04 and says so, with its value and unit, and never
// the threshold settings: they are read back, so that the points show as the device holds them. A point edited and
// not sent stays through an "Apply" (the read is left out, which the outcome says) and is sent by "Send Threshold
// settings". Before, every "Apply" wrote the threshold settings and said "The distances and the threshold offsets
// were sent to the device, the threshold settings with them.", naming neither P04 nor its value.
TEST_F(Y320ThresholdE2ETest, TheEditBarsApplyNamesWhatItWroteAndNeverWritesTheThresholdSettings)
{
    TY320EchoListMapWForm* diagram = OpenDiagramOverSettingsRead();
    ASSERT_NE(diagram, nullptr);
    auto* p04 = diagram->findChild<TMySpinEdit*>(QStringLiteral("DevP04ParamValueSPE"));
    auto* apply = diagram->findChild<QPushButton*>(QStringLiteral("MainTHOffsetValueApplyGomb"));
    ASSERT_TRUE(p04 && apply);
    const TState device = DeviceFields();
    const auto pages = [&](Word aCommand) {
        const std::vector<Word> sent = CommandsOf(Sim);
        return std::count(sent.begin(), sent.end(), aCommand);
    };
    constexpr Word PageRead = 144, PageWritten = 145;
    // P04 typed (aShown as the outcome names it) and applied: P04 reaches the device, no threshold page is written
    // and the device's threshold settings stay; aRead pages are read back, and the outcome ends with aThreshold.
    const auto applyP04 = [&](double aValue, const char* aShown, long aRead, const QString& aThreshold) {
        ClearCommandLogs();
        TypeOver(p04, QLocale().toString(aValue, 'f', 3));
        ASSERT_NO_FATAL_FAILURE(Click(apply));
        EXPECT_FLOAT_EQ(float(SimValue(4)), float(aValue));
        EXPECT_EQ(pages(PageWritten), 0) << "no threshold page written";
        EXPECT_EQ(pages(PageRead), aRead) << "threshold pages read back";
        EXPECT_EQ(DeviceFields(), device) << Describe(ChangedKeys(device, DeviceFields()), device, DeviceFields());
        EXPECT_EQ(diagram->OutcomeLine()->text(),
                  QStringLiteral("Written into the device: P04 = %1 m. ").arg(QLatin1String(aShown)) + aThreshold);
    };

    ASSERT_NO_FATAL_FAILURE(applyP04(5.5, "5.5", 1, QStringLiteral("The threshold settings were read back from the device.")));
    EXPECT_FALSE(Window->IsSettingsChanged());

    // The mid point edited, then P04 again: only P04 goes out, the edited point stays as edited and unsent, and
    // "Send Threshold settings" writes it.
    EditRow(diagram->MainThresholdSettingsLV(), 1, [](TThresholdSettingsItemEditForm* aEditor) {
        TypeOver(aEditor->Fields().ADCValue, QStringLiteral("1500"));
        return true;
    });
    const TState edited = Screen();
    ASSERT_EQ(edited.at(QStringLiteral("main2.adc")), QStringLiteral("1500"));
    const int offset = int(SimValue(34));
    ASSERT_NO_FATAL_FAILURE(applyP04(6.25, "6.25", 0,
                                     QStringLiteral("The threshold settings were not read back, so that their edits "
                                                    "not sent stay.")));
    EXPECT_EQ(Screen(), edited) << Describe(ChangedKeys(edited, Screen()), edited, Screen());
    EXPECT_TRUE(Window->IsSettingsChanged()) << "the edited point is still to be sent";
    ASSERT_TRUE(PickFromDiagramMenu(diagram, QStringLiteral("Show Left Panel")));
    ASSERT_NO_FATAL_FAILURE(Click(diagram->findChild<QPushButton*>(QStringLiteral("ApplyThresholdSettingsGomb"))));
    EXPECT_EQ(DeviceFields().at(QStringLiteral("user.mid.ad")).toInt(), 1500 - offset);
}

// The echo diagram's edit bar: a distance typed finer than the device holds it (the YK320 in centimetres holds its
// distances to the millimetre), "Apply": the device takes the nearest value it can and warns so in its answer; the
// outcome names the value taken beside the one typed, and the field shows what the device holds. Before, the outcome
// named the typed value as written ("P04 = 550.27 cm"), which the device does not hold. A value the device holds as
// typed is named plainly.
TEST_F(YK320ThresholdE2ETest, ADistanceTheDeviceTakesAsTheNearestItCanHoldIsToldAsTaken)
{
    WithSims([&] {
        Sim->SetParameterValue(0, 10);
        Sim->SetDistancesToTheMillimetre(true);
    });
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    TY320EchoListMapWForm* diagram = OpenDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    auto* p04 = diagram->findChild<TMySpinEdit*>(QStringLiteral("DevP04ParamValueSPE"));
    auto* apply = diagram->findChild<QPushButton*>(QStringLiteral("MainTHOffsetValueApplyGomb"));
    ASSERT_TRUE(p04 && apply);
    const QString readBack = QStringLiteral(" The threshold settings were read back from the device.");
    struct TCase
    {
        double Typed;
        float Held;
        const char* Named;
    };
    const TCase cases[] = {
        {550.27, 550.3F, "P04 = 550.3 cm (the nearest value the device can hold to the 550.27 cm typed)"},
        {550.2, 550.2F, "P04 = 550.2 cm"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        TypeOver(p04, QLocale().toString(c.Typed, 'f', 3));
        ASSERT_NO_FATAL_FAILURE(Click(apply));
        ASSERT_TRUE(WaitIdle());
        EXPECT_FLOAT_EQ(float(SimValue(4)), c.Held);
        EXPECT_EQ(diagram->OutcomeLine()->text(),
                  QStringLiteral("Written into the device: %1.").arg(QLatin1String(c.Named)) + readBack);
        EXPECT_FLOAT_EQ(float(p04->Value()), c.Held) << "the field shows what the device holds";
        EXPECT_FALSE(Window->IsSettingsChanged());
    }
}

// The echo diagram's edit bar: P04 and the threshold offset P34 typed, "Apply", and the device refuses P34's write
// as an invalid selection (the write goes on past it and the threshold settings are read back): the outcome names
// the values meant, P04 as written and P34 with the device's reason, P34's field keeps the typed value and the parameter stays marked to be sent, while
// the points show with the offset the device holds. Before, the read back put the device's offset into the field
// over the typed one, and nothing was left to send.
TEST_F(Y320ThresholdE2ETest, AnOffsetTheDeviceRefusesStaysTypedAndMarkedThroughTheReadBack)
{
    TY320EchoListMapWForm* diagram = OpenDiagramOverSettingsRead();
    ASSERT_NE(diagram, nullptr);
    auto* p04 = diagram->findChild<TMySpinEdit*>(QStringLiteral("DevP04ParamValueSPE"));
    auto* p34 = diagram->findChild<TMySpinEdit*>(QStringLiteral("MainTHOffsetValueSPE"));
    auto* apply = diagram->findChild<QPushButton*>(QStringLiteral("MainTHOffsetValueApplyGomb"));
    ASSERT_TRUE(p04 && p34 && apply);
    const TState points = Screen();
    const TState device = DeviceFields();
    const double offset = SimValue(34);
    const QString typed = QString::number(qint64(offset) + 5);

    TypeOver(p04, QLocale().toString(5.5, 'f', 3));
    TypeOver(p34, typed);
    ClearCommandLogs();
    // The remote mode's entry, P04, then P34.
    WithSims([&] { Sim->RefuseRequest(3, TSimHartDevice::rcInvalidSelection); });
    Dialogs.AnswerMessage(mrOk);
    ASSERT_NO_FATAL_FAILURE(Click(apply));
    WithSims([&] {
        EXPECT_EQ(Sim->RefusedCommand(), Word(132));
        Sim->RefuseRequest(0, 0);
    });
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("The write was not completed!\r\nThe following "
                                                                 "parameters were not written: P34 (INVALID SELECTION!)")});
    Dialogs.Clear();
    const std::vector<Word> sent = CommandsOf(Sim);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Word(144)), 1) << "the threshold settings read back";
    EXPECT_FLOAT_EQ(float(SimValue(4)), 5.5F);
    EXPECT_EQ(SimValue(34), offset);
    EXPECT_EQ(diagram->OutcomeLine()->text(),
              QStringLiteral("Not all the distances and threshold offsets were sent to the device: P04 = 5.5 m, P34 = "
                             "%1. Written: P04. Not written: P34 (INVALID SELECTION!).")
                  .arg(typed));
    EXPECT_EQ(p34->text(), typed) << "the typed offset stays";
    EXPECT_EQ(Screen(), points) << Describe(ChangedKeys(points, Screen()), points, Screen());
    EXPECT_EQ(DeviceFields(), device) << Describe(ChangedKeys(device, DeviceFields()), device, DeviceFields());
    // Still to be sent: closing the diagram asks about it (and Cancel keeps it).
    Dialogs.AnswerMessage(mrCancel);
    diagram->close();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("The settings changed: P34\r\nDownload the new "
                                                                 "settings (parameters) into the device?")});
    ASSERT_TRUE(diagram->isVisible());
    EXPECT_EQ(p34->text(), typed);
    Dialogs.Clear();

    // Applied again, the device takes it; the points follow the offset it holds now.
    ClearCommandLogs();
    ASSERT_NO_FATAL_FAILURE(Click(apply));
    EXPECT_EQ(SimValue(34), offset + 5);
    EXPECT_EQ(diagram->OutcomeLine()->text(),
              QStringLiteral("Written into the device: P34 = %1. The threshold settings were read back from the device.")
                  .arg(typed));
    EXPECT_TRUE(Window->UnsentParameterEdits().empty());
    EXPECT_EQ(Screen().at(QStringLiteral("main2.adc")).toInt(), points.at(QStringLiteral("main2.adc")).toInt() + 5);
}

// The echo diagram closed with a point edited and the threshold offset typed, neither sent: the question names both,
// and "Yes" writes the offset, then the threshold settings, and closes the diagram once both are written (the point
// keeps what the user made of it under the new offset). Before, "Yes" wrote the offset alone, as the offset row's
// write no longer carries the threshold settings, and closed the diagram with the point not sent.
TEST_F(Y320ThresholdE2ETest, YesAtClosingWritesTheOffsetRowThenTheThresholdSettings)
{
    TY320EchoListMapWForm* diagram = OpenDiagramOverSettingsRead();
    ASSERT_NE(diagram, nullptr);
    ASSERT_NO_FATAL_FAILURE(CloseWithYesOverAnEditedPointAndOffset(diagram));
    EXPECT_EQ(diagram->OutcomeLine()->text(), QStringLiteral("The threshold settings were sent to the device."));
    EXPECT_FALSE(Window->IsSettingsChanged());
}

// The device object's own echo diagram (opened from the device list) closed with a point edited and the threshold
// offset typed, neither sent: the question names both, and "Yes" writes the offset, then the threshold settings, and
// closes the diagram once both are written, as the programming window's diagram does. Before, "Yes" wrote the offset
// alone and left the threshold settings unsent.
TEST_F(Y320ThresholdE2ETest, YesAtClosingTheDevicesOwnDiagramWritesTheOffsetRowThenTheThresholdSettings)
{
    TY320EchoListMapWForm* diagram = OpenTheDevicesOwnDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    ASSERT_NO_FATAL_FAILURE(CloseWithYesOverAnEditedPointAndOffset(diagram));
    EXPECT_FALSE(Driver()->ThresholdSettingsUnsent());
}

// The device object's own echo diagram closed with a point edited and the threshold offset typed, "No": nothing is
// written and both edits are gone. The diagram opened again shows the device's points and offset and asks nothing at
// its close; the programming window opened after shows the device's threshold settings with nothing to send or ask
// about; the device list's settings save holds the device's offset. Before, the point stayed in the device object as
// an edit not sent: shown as the device's by the diagram and the window, asked about again at each close.
TEST_F(Y320ThresholdE2ETest, NoAtClosingTheDevicesOwnDiagramDropsItsEdits)
{
    ASSERT_NO_FATAL_FAILURE(CloseTheDevicesOwnDiagramWithNo());
}
TEST_F(YK320ThresholdE2ETest, NoAtClosingTheDevicesOwnDiagramDropsItsEdits)
{
    ASSERT_NO_FATAL_FAILURE(CloseTheDevicesOwnDiagramWithNo());
}

// The device object's own echo diagram's "Read Threshold settings" over a point edited and not sent asks first, as
// the programming window's diagram does, where it read over the edit without a word.
TEST_F(Y320ThresholdE2ETest, TheDevicesOwnDiagramsReadAsksBeforeItDropsAnEdit)
{
    ASSERT_NO_FATAL_FAILURE(ReadInTheDevicesOwnDiagramOverAnEdit());
}
TEST_F(YK320ThresholdE2ETest, TheDevicesOwnDiagramsReadAsksBeforeItDropsAnEdit)
{
    ASSERT_NO_FATAL_FAILURE(ReadInTheDevicesOwnDiagramOverAnEdit());
}

// Threshold settings edited in the device object's own echo diagram, left open and not sent, are the edits of the
// programming window opened over it: its threshold page shows them, its "Send" writes them once, and the diagram
// then shows them as the device's and asks nothing at its close. Before, the window opened with "Send" greyed while
// its close asked about the threshold settings it held.
TEST_F(Y320ThresholdE2ETest, TheDevicesOwnDiagramsEditIsSentOnceByTheProgrammingWindowOpenedOverIt)
{
    ASSERT_NO_FATAL_FAILURE(TheDiagramsEditSentByTheProgrammingWindow());
}
TEST_F(YK320ThresholdE2ETest, TheDevicesOwnDiagramsEditIsSentOnceByTheProgrammingWindowOpenedOverIt)
{
    ASSERT_NO_FATAL_FAILURE(TheDiagramsEditSentByTheProgrammingWindow());
}

// A point edited in the device object's own echo diagram and dropped in the programming window opened over it, by
// "No" at its close, or by its "Refresh Threshold settings" or "Refresh" (asked first): the diagram, still open,
// shows the device's settings again, its curve drawn through them, and asks nothing at its close; nothing is written.
// Before, after a read the diagram's lists showed the device's points while its curve still ran through the dropped
// edit.
TEST_F(Y320ThresholdE2ETest, TheDevicesOwnDiagramsEditDroppedInTheProgrammingWindowIsGoneFromTheDiagram)
{
    for (const char* road : {"close", "threshold refresh", "refresh"}) {
        SCOPED_TRACE(road);
        ASSERT_NO_FATAL_FAILURE(TheDiagramsEditDroppedInTheProgrammingWindow(road));
    }
}
TEST_F(YK320ThresholdE2ETest, TheDevicesOwnDiagramsEditDroppedInTheProgrammingWindowIsGoneFromTheDiagram)
{
    for (const char* road : {"close", "threshold refresh", "refresh"}) {
        SCOPED_TRACE(road);
        ASSERT_NO_FATAL_FAILURE(TheDiagramsEditDroppedInTheProgrammingWindow(road));
    }
}

// The device object's own echo diagram open while the programming window edits a point: the diagram shows the edit
// at once, then as the device's once the window sent it, and the device's again once the window's close dropped a
// second edit; it asks nothing at its close.
TEST_F(Y320ThresholdE2ETest, TheDevicesOwnDiagramShowsWhatTheProgrammingWindowEditsSendsAndDrops)
{
    ASSERT_NO_FATAL_FAILURE(TheProgrammingWindowsEditShownInTheDiagram());
}
TEST_F(YK320ThresholdE2ETest, TheDevicesOwnDiagramShowsWhatTheProgrammingWindowEditsSendsAndDrops)
{
    ASSERT_NO_FATAL_FAILURE(TheProgrammingWindowsEditShownInTheDiagram());
}

// "No" at the programming window's closing question drops threshold settings loaded from a file: the device
// object keeps its points after the window, and the next opening shows the device's, with nothing to ask about.
TEST_F(Y320ThresholdE2ETest, NoAtClosingGivesTheDevicesThresholdSettingsBack)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("device.ths"));
    ASSERT_NO_FATAL_FAILURE(SaveThenMoveTheMidPoint(file));
    const TState moved = DeviceFields();
    const TState shownMoved = Screen();

    Dialogs.Clear();
    Dialogs.AnswerFile(file);
    ASSERT_NO_FATAL_FAILURE(Click("LoadThresholdSettingsFromFileGomb"));
    ASSERT_NE(Screen(), shownMoved);
    ASSERT_NO_FATAL_FAILURE(CloseWithNoAndOpenAgain(moved));
    ShowPageOf(Main());
    EXPECT_EQ(Screen(), shownMoved) << Describe(ChangedKeys(shownMoved, Screen()), shownMoved, Screen());
    EXPECT_FALSE(Window->IsSettingsChanged());
}

// A point's name is an edit of the threshold settings as its values are, though the device keeps no names: a
// mask renamed is asked about at closing, and "No" gives the name back with the rest; the window opened again
// shows the name the point had.
TEST_F(Y320ThresholdE2ETest, NoAtClosingGivesAMaskItsNameBack)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    const TState shown = Screen();
    const TState device = DeviceFields();
    int off = -1;
    for (int r = 0; r < Masks()->ItemsCount() && off < 0; ++r)
        if (!Masks()->ThresholdSettingsHolder()->ThresholdSettingsItems()->GetItem(r)->Enabled())
            off = r;
    ASSERT_GE(off, 0) << "a mask that is off, shown greyed";
    const QString before = shown.at(QStringLiteral("mask%1.name").arg(off + 1));
    EditRow(Masks(), off, [](TThresholdSettingsItemEditForm* aEditor) {
        TypeName(aEditor, QStringLiteral("Maske Füllrohr"));
        return true;
    });
    ASSERT_EQ(Masks()->ThresholdSettingsHolder()->ThresholdSettingsItems()->GetItem(off)->CaptionName(),
              QStringLiteral("Maske Füllrohr"));
    EXPECT_TRUE(Window->IsSettingsChanged());

    Dialogs.Clear();
    ASSERT_NO_FATAL_FAILURE(CloseWithNoAndOpenAgain(device));
    ShowPageOf(Masks());
    EXPECT_EQ(Screen().at(QStringLiteral("mask%1.name").arg(off + 1)), before);
    for (int r = 0; r < Masks()->ItemsCount(); ++r)
        EXPECT_FALSE(RowTexts(Masks(), r).join(QLatin1Char(' ')).contains(QStringLiteral("Füllrohr"))) << r;
    EXPECT_EQ(Screen(), shown) << Describe(ChangedKeys(shown, Screen()), shown, Screen());
    EXPECT_FALSE(Window->IsSettingsChanged());
}

// A point edited on the threshold page is an edit of the window as a typed parameter is, however the settings
// came into the window (the device's reset read back, a read, a file): the window's "Send" turns on, writes them
// and names them; "Refresh Threshold settings" asks before it drops them. Before, after a reset the "Send" it
// turned on wrote nothing ("Nothing was sent to the device.") and the edits stayed unsent, and after a file
// loaded it stayed greyed.
TEST_F(Y320ThresholdE2ETest, ThresholdEditsAreSentByTheWindowsSendWhereverTheSettingsCameFrom)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // The Advanced view, where the user found the threshold page.
    Window->ProfileModeSwitchButton()->click();
    ASSERT_TRUE(WaitIdle());
    ASSERT_FALSE(Window->BasicAdvancedMode());
    auto* send = Window->findChild<QPushButton*>(QStringLiteral("MentesGomb"));
    auto* outcome = Window->findChild<QLabel*>(QStringLiteral("ActionOutcomeLine"));
    ASSERT_TRUE(send && outcome);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("device.ths"));
    const auto editStart = [this](double aDistance, int aADC) {
        EditRow(Main(), 0, [aDistance, aADC](TThresholdSettingsItemEditForm* aEditor) {
            TypeOver(aEditor->Fields().Distance, QLocale().toString(aDistance, 'f', 3));
            if (aADC >= 0)
                TypeOver(aEditor->Fields().ADCValue, QString::number(aADC));
            return true;
        });
    };
    const struct
    {
        const char* Road;
        double Distance;
        int ADC;
    } roads[] = {{"reset", 0.5, 1500}, {"read", 0.625, 1600}, {"file", 0.75, 1700}};
    for (const auto& road : roads) {
        const QLatin1String name(road.Road);
        SCOPED_TRACE(road.Road);
        Dialogs.Clear();
        ShowPageOf(Main());
        if (name == QLatin1String("reset")) {
            Dialogs.AnswerMessage(mrYes);
            ASSERT_NO_FATAL_FAILURE(Click("ResetThresholdSettingsGomb"));
            ASSERT_EQ(outcome->text(), QStringLiteral("The threshold settings were reset in the device."));
        } else if (name == QLatin1String("read")) {
            ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
        } else {
            // The file holds the start point the device is then moved away from.
            ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
            editStart(road.Distance, road.ADC);
            ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
            Dialogs.AnswerFile(file);
            ASSERT_NO_FATAL_FAILURE(Click("SaveThresholdSettingsToFileGomb"));
            editStart(1.0, -1);
            ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
        }
        ASSERT_FALSE(Window->IsSettingsChanged()) << "the settings are the device's";
        ASSERT_FALSE(send->isEnabled());
        const TState device = DeviceFields();
        Dialogs.Clear();
        if (name == QLatin1String("file")) {
            Dialogs.AnswerFile(file);
            ASSERT_NO_FATAL_FAILURE(Click("LoadThresholdSettingsFromFileGomb"));
        } else {
            editStart(road.Distance, road.ADC);
        }
        const TState edited = Screen();
        ASSERT_EQ(edited.at(QStringLiteral("main1.distance")).toDouble(), road.Distance);
        ASSERT_EQ(edited.at(QStringLiteral("main1.adc")).toInt(), road.ADC);
        EXPECT_TRUE(send->isEnabled()) << "an edit to send";

        // Refresh asks before it drops them; "No" keeps them.
        Dialogs.Clear();
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrNo);
        ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
        EXPECT_EQ(Dialogs.MessageTexts(),
                  QStringList{QStringLiteral("The threshold settings have changes that were not sent to the "
                                             "device!\r\nRead the device's threshold settings and drop the changes?")});
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing read";
        EXPECT_EQ(Screen(), edited);
        EXPECT_TRUE(send->isEnabled());
        // So does the window's "Refresh", which reads the parameters, naming them as it names typed fields.
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrNo);
        ASSERT_NO_FATAL_FAILURE(Click("DownloadDeviceSettingsFromDeviceGomb"));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{RefreshQuestion});
        EXPECT_TRUE(CommandsOf(Sim).empty()) << "nothing read";
        EXPECT_EQ(Screen(), edited);
        EXPECT_TRUE(send->isEnabled());

        // "Send" writes them and names them.
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(send));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{SendQuestion});
        EXPECT_EQ(outcome->text(), QStringLiteral("The settings were written into the device: threshold settings."));
        EXPECT_FLOAT_EQ(DeviceFields().at(QStringLiteral("user.start.distance")).toFloat(), float(road.Distance));
        if (name != QLatin1String("file"))
            EXPECT_NE(DeviceFields().at(QStringLiteral("user.start.ad")), device.at(QStringLiteral("user.start.ad")));
        EXPECT_FALSE(send->isEnabled());
        EXPECT_FALSE(Window->IsSettingsChanged());

        // Read back, asking nothing: the device holds what was shown.
        Dialogs.Clear();
        ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList());
        EXPECT_EQ(Screen(), edited) << Describe(ChangedKeys(edited, Screen()), edited, Screen());
    }
    // "Refresh" answered Yes drops the edits: the lists show the device's settings again, read with the parameters.
    const TState device = Screen();
    editStart(2.5, 1234);
    ASSERT_TRUE(send->isEnabled());
    Dialogs.Clear();
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Click("DownloadDeviceSettingsFromDeviceGomb"));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{RefreshQuestion});
    const std::vector<Word> read = CommandsOf(Sim);
    EXPECT_NE(std::find(read.begin(), read.end(), Word(144)), read.end()) << "the threshold page read";
    EXPECT_EQ(Screen(), device) << Describe(ChangedKeys(device, Screen()), device, Screen());
    EXPECT_FALSE(send->isEnabled());
    EXPECT_FALSE(Window->IsSettingsChanged());
}

// The point editor shows a width only for a point that has one: a mask's width as a number, a main point's
// width field empty (it read "0.000", greyed, as if the point stood at width 0).
TEST_F(Y320ThresholdE2ETest, ThePointEditorShowsAWidthOnlyForAPointThatHasOne)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    for (TThresholdSettingsListView* list : {Main(), Masks()}) {
        const bool mask = list == Masks();
        for (int r = 0; r < list->ItemsCount(); ++r) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(mask ? "mask" : "main").arg(r + 1).toStdString());
            const TThresholdSettingsItem* point = list->ThresholdSettingsHolder()->ThresholdSettingsItems()->GetItem(r);
            QString shown;
            bool enabled = true;
            EditRow(list, r, [&](TThresholdSettingsItemEditForm* aEditor) {
                auto* width = aEditor->findChild<TMySpinEdit*>(QStringLiteral("DistWidthSPE"));
                EXPECT_NE(width, nullptr);
                if (width) {
                    shown = width->text();
                    enabled = width->isEnabled();
                }
                return false;
            });
            if (mask) {
                EXPECT_EQ(shown, QLocale().toString(point->DistWidthValue(), 'f', 3));
                EXPECT_TRUE(enabled);
            } else {
                EXPECT_EQ(shown, QString()) << "a main point has no width";
                EXPECT_FALSE(enabled);
            }
        }
    }
    // Ok on a main point keeps what it has: its width is not made 0 by the empty field.
    const TState device = DeviceFields();
    EditRow(Main(), 1, [](TThresholdSettingsItemEditForm*) { return true; });
    EXPECT_FALSE(Window->IsSettingsChanged());
    EXPECT_EQ(DeviceFields(), device);
}

// A threshold settings file that does not load is named with what is wrong with it, in the programming
// window and in the echo diagram, and nothing of the points changes.
TEST_F(Y320ThresholdE2ETest, AThresholdFileThatDoesNotLoadIsNamedWithTheReason)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.ths"));
    Dialogs.AnswerFile(good);
    ASSERT_NO_FATAL_FAILURE(Click("SaveThresholdSettingsToFileGomb"));
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = goodFile.readAll();
    goodFile.close();
    ASSERT_TRUE(bytes.contains("<VersionInfo>1.2.0</VersionInfo>"));
    const auto written = [&](const char* aName, const QByteArray& aBytes) {
        const QString path = dir.filePath(QString::fromLatin1(aName));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(aBytes);
        return path;
    };
    QByteArray changed = bytes;
    changed.replace("<VersionInfo>1.2.0</VersionInfo>", "<VersionInfo>1.2.1</VersionInfo>");
    QByteArray broken = bytes;
    broken.replace("</Header>", "</Heading>");
    // Larger than any threshold settings file can be (its bytes are never read).
    const QString huge = written("huge.ths", bytes);
    ASSERT_TRUE(QFile::resize(huge, 65LL * 1024 * 1024));
    const QString folder = dir.filePath(QStringLiteral("folder.ths"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString kind = QStringLiteral("a threshold settings file");
    const struct
    {
        QString File;
        QString Line;
    } cases[] = {
        {dir.filePath(QStringLiteral("gone.ths")), QStringLiteral("The file \"%1\" does not exist.")},
        {written("empty.ths", ""), QStringLiteral("The file \"%1\" is empty.")},
        {written("cut.ths", bytes.left(bytes.size() / 2)),
         QStringLiteral("The file \"%1\" is cut short: it ends before its content does.")},
        {written("text.ths", "threshold 1200 800 600\n"), QStringLiteral("The file \"%1\" is not ") + kind + '.'},
        {written("other.ths", "<?xml version=\"1.0\"?>\n<Parameter_Settings_File><Header/></Parameter_Settings_File>\n"),
         QStringLiteral("The file \"%1\" is not ") + kind + '.'},
        {written("broken.ths", broken), QStringLiteral("The file \"%1\" is damaged: its content does not read.")},
        {written("changed.ths", changed),
         QStringLiteral("The file \"%1\" does not match its checksum: it was changed or damaged.")},
        {huge, QStringLiteral("The file \"%1\" is too big (%2) for a file of its kind.")
                   .arg(QStringLiteral("%1"), QLocale().formattedDataSize(65LL * 1024 * 1024))},
        {folder, QStringLiteral("The file \"%1\" cannot be read.")},
    };
    const TState shown = Screen();
    const auto loadEach = [&](const std::function<void()>& aLoad) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.File.toStdString());
            Dialogs.Clear();
            Dialogs.AnswerFile(c.File);
            Dialogs.AnswerMessage(mrOk);
            aLoad();
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{LoadFailed + c.Line.arg(c.File)});
            EXPECT_EQ(Screen(), shown);
        }
    };
    {
        SCOPED_TRACE("the programming window");
        loadEach([&] { ASSERT_NO_FATAL_FAILURE(Click("LoadThresholdSettingsFromFileGomb")); });
    }
    {
        SCOPED_TRACE("the echo diagram");
        TY320EchoListMapWForm* diagram = OpenDiagramForEditing();
        ASSERT_NE(diagram, nullptr);
        QAction* load = diagram->findChild<QAction*>(QStringLiteral("Action_LoadThFile"));
        ASSERT_TRUE(load && load->isEnabled());
        loadEach([&] {
            load->trigger();
            EXPECT_TRUE(WaitIdle());
        });
    }
}

// The echo diagram draws the threshold curve the device holds whether threshold editing is on or off, with the
// device's lengths in feet (and the curve drawn in feet): the mask (its centre and edges at its distance and width, at its A/D value as the
// threshold settings list it) stands as a step above the main line, also after the echoes and the threshold
// settings were read again while editing.
TEST_F(Y320ThresholdE2ETest, TheDiagramDrawsTheDevicesMaskWithEditingOnAndOff)
{
    // Get reads the threshold settings with the echoes.
    TY320EchoListMapWForm* diagram = ShowTheDiagramInFeet(1000, 700);
    ASSERT_NE(diagram, nullptr);
    TY320EchoListMapFrame* frame = Window->EchoListMapFrm();
    ASSERT_FALSE(diagram->ClickEditOn());
    // The mask in use as the threshold settings list it: distance, A/D value and width.
    const TThresholdSettingsItem* mask = MaskInUse(diagram);
    ASSERT_NE(mask, nullptr);
    // Drawn in the feet the device's settings show lengths in.
    const auto inFeet = [&](double aDistance) {
        return diagram->ShownDistance(aDistance, mask->DistValueUnitCode(), {}).Value;
    };
    const double centre = inFeet(mask->DistValue()), half = inFeet(mask->DistWidthValue()) / 2;
    const double ad = mask->ADCValue();
    ASSERT_GT(half, 0.0);
    // The threshold series as drawn: its points, and those at the mask's height within the mask.
    const auto drawn = [&] {
        QApplication::processEvents();
        std::vector<std::pair<double, double>> points;
        const TChartSeries* curve = diagram->Series(TBaseListMapWForm::siThreshold);
        for (int i = 0; i < curve->Count(); ++i)
            points.emplace_back(curve->XValue(i), curve->YValue(i));
        return points;
    };
    const auto atMaskHeight = [&](const std::vector<std::pair<double, double>>& aPoints) {
        std::vector<double> xs;
        for (const auto& [x, y] : aPoints)
            if (std::fabs(y - ad) < 0.5 && x > centre - half - 0.05 && x < centre + half + 0.05)
                xs.push_back(x);
        return xs;
    };
    const auto off = drawn();
    const std::vector<double> maskOff = atMaskHeight(off);
    ASSERT_EQ(maskOff.size(), 3u) << "left edge, centre, right edge at the mask's A/D value";
    EXPECT_NEAR(maskOff[0], centre - half, 0.05);
    EXPECT_NEAR(maskOff[1], centre, 0.02);
    EXPECT_NEAR(maskOff[2], centre + half, 0.05);

    ASSERT_TRUE(PickFromDiagramMenu(diagram, QStringLiteral("Threshold Edit Enabled")));
    ASSERT_TRUE(diagram->ClickEditOn());
    EXPECT_EQ(drawn(), off) << "editing draws the curve it drew before";
    EXPECT_EQ(atMaskHeight(drawn()), maskOff);
    // Read again while editing: the echoes, then the threshold settings alone.
    ASSERT_NO_FATAL_FAILURE(Click(frame->GetGomb()));
    EXPECT_EQ(atMaskHeight(drawn()), maskOff) << "the echoes read again while editing";
    QAction* readSettings = diagram->findChild<QAction*>(QStringLiteral("Action_ReadThSettings"));
    ASSERT_TRUE(readSettings && readSettings->isEnabled());
    readSettings->trigger();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(atMaskHeight(drawn()), maskOff) << "the threshold settings read again while editing";
    ASSERT_TRUE(PickFromDiagramMenu(diagram, QStringLiteral("Threshold Edit Enabled")));
    ASSERT_FALSE(diagram->ClickEditOn());
    EXPECT_EQ(drawn(), off);
}

// In a diagram of the size a new user gave it, the mark of the false echo under the mask ("0.800 m 20.00 dB")
// stands where the mask's step is drawn once threshold editing shows its bar and the chart grows shorter: the
// mask's step and points stay in sight over the mark, in the curve's colours, with editing off and on. Before,
// the mark's box hid the step while editing, and only the mask's ends on the main line showed.
TEST_F(Y320ThresholdE2ETest, AnEchosMarkNeverHidesTheMaskOnTheDiagram)
{
    TY320EchoListMapWForm* diagram = ShowTheDiagramInFeet(885, 520);
    ASSERT_NE(diagram, nullptr);
    const TThresholdSettingsItem* mask = MaskInUse(diagram);
    ASSERT_NE(mask, nullptr);
    TChart* chart = diagram->EchoListMapChart();
    TChartSeries* curve = diagram->Series(TBaseListMapWForm::siThreshold);
    const auto rgb = [](TColor aColor) {
        return QColor(int(aColor & 0xFF), int((aColor >> 8) & 0xFF), int((aColor >> 16) & 0xFF)).name();
    };
    // The pixel of the mask's top at its centre as the chart shows it, and whether another series' mark stands
    // over it.
    const auto shown = [&](bool& aUnderAMark) {
        QApplication::processEvents();
        chart->Replot();
        const double centre = diagram->ShownDistance(mask->DistValue(), mask->DistValueUnitCode(), {}).Value;
        const QPoint at(int(std::lround(curve->HorizontalAxis()->ValueToPixel(centre))),
                        int(std::lround(curve->VerticalAxis()->ValueToPixel(mask->ADCValue()))));
        const QImage picture = chart->grab().toImage();
        aUnderAMark = false;
        for (const TChartMarkPlace& place : chart->MarkPlaces())
            if (place.Series != TBaseListMapWForm::siThreshold && place.Box.contains(at))
                aUnderAMark = true;
        // The colours around it: the line is two pixels wide and the point's symbol larger.
        QStringList colours;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                colours << picture.pixelColor(at + QPoint(dx, dy)).name();
        return colours;
    };
    bool covered = false;
    EXPECT_TRUE(shown(covered).contains(rgb(curve->Color()))) << "editing off: the curve's line";
    ASSERT_TRUE(PickFromDiagramMenu(diagram, QStringLiteral("Threshold Edit Enabled")));
    ASSERT_TRUE(diagram->ClickEditOn());
    const QStringList editing = shown(covered);
    EXPECT_TRUE(covered) << "the echo's mark stands over the mask (the case the user met)";
    EXPECT_EQ(editing.count(QColor(Qt::red).name()), editing.size())
        << "editing on: the mask's centre point: " << editing.join(QLatin1Char(' ')).toStdString();
}

// ---------------------------------------------------------------------------------------------------------
// The sweep

namespace {

// The device and the user's formats of one run of the sweep.
struct TSweepRun
{
    const char* Family;
    const char* Locale;
};

// How a run is named in the test list.
void PrintTo(const TSweepRun& aRun, std::ostream* aOut)
{
    *aOut << aRun.Family << ' ' << aRun.Locale;
}

class Y320ThresholdSweepE2ETest : public Y320ThresholdE2ETest, public ::testing::WithParamInterface<TSweepRun>
{
protected:
    const char* Family() const override { return GetParam().Family; }
    // What the point editor offers of the point in that row: its enabled fields, by name, in its own order.
    QStringList OfferedFields(TThresholdSettingsListView* aList, int aRow)
    {
        QStringList fields;
        EditRow(aList, aRow, [&fields](TThresholdSettingsItemEditForm* aEditor) {
            for (QWidget* w : aEditor->findChildren<QWidget*>()) {
                const bool input = dynamic_cast<TMySpinEdit*>(w) || qobject_cast<QCheckBox*>(w)
                                   || (qobject_cast<QLineEdit*>(w) && !dynamic_cast<TMySpinEdit*>(w->parentWidget()));
                if (input && !w->objectName().isEmpty() && w->isVisibleTo(aEditor) && w->isEnabled())
                    fields << w->objectName();
            }
            return false;
        });
        fields.removeDuplicates();
        return fields;
    }
    // The new value of a number field as the user types it, in the user's format: three more for a whole
    // number, a quarter more for a decimal one.
    static QString NewNumber(const TMySpinEdit* aField, double& aValue)
    {
        const bool whole = aField->ValueType() == vtInteger;
        aValue = double(aField->Value()) + (whole ? 3 : 0.25);
        return whole ? QString::number(qint64(aValue)) : QLocale().toString(aValue, 'f', aField->Decimal());
    }
};

std::string RunName(const ::testing::TestParamInfo<TSweepRun>& aInfo)
{
    return std::string(aInfo.param.Family) + "_" + aInfo.param.Locale;
}

// What a change of one property of one point must change, and why a property that cannot reach the device
// does not.
struct TExpected
{
    std::set<QString> Device;
    std::set<QString> Screen;
    QString Why; // set for a change the device cannot hold
};

TExpected Expect(const QString& aField, const QString& aRow, const QString& aSlot, bool aMask, bool aInUse)
{
    const QString row = aRow + QStringLiteral("row");
    const auto key = [&](const char* aName) { return aRow + QLatin1String(aName); };
    const auto slot = [&](const char* aName) { return aSlot + QLatin1String(aName); };
    if (aField == QLatin1String("NameValueEdit"))
        return {{}, {row, key("name")}, {}};
    if (aField == QLatin1String("LockedOnCheckBox"))
        return {{}, {key("locked")}, {}};
    // A main point switched off would have to read back off; the device has no switch for one (its main line
    // always has its three points), so an editor that offers it fails here.
    if (aField == QLatin1String("EnabledCheckBox") && !aMask)
        return {{}, {row, key("enabled")}, {}};
    if (aField == QLatin1String("EnabledCheckBox")) {
        if (aInUse)
            // The device knows a mask that is off by its distance 0: the place goes with it.
            return {{slot("distance")}, {row, key("enabled"), key("distance")}, {}};
        return {{}, {}, QStringLiteral("the editor refuses it: a mask at distance 0 is off on the device, switched on "
                                       "alone it would be off again at the next send")};
    }
    if (aField == QLatin1String("DistanceSPE")) {
        if (aInUse)
            return {{slot("distance")}, {row, key("distance")}, {}};
        return {{}, {}, QStringLiteral("the editor refuses it: a mask that is off goes to the device at distance 0, so "
                                       "its place alone would not be sent")};
    }
    if (aField == QLatin1String("ADCValueSPE"))
        return {{slot("ad")}, aInUse ? std::set<QString>{row, key("adc")} : std::set<QString>{key("adc")}, {}};
    if (aField == QLatin1String("DistWidthSPE"))
        return {{slot("width")}, aInUse ? std::set<QString>{row, key("width")} : std::set<QString>{key("width")}, {}};
    ADD_FAILURE() << "a field the sweep does not know: " << aField.toStdString();
    return {};
}

} // namespace

// Every property the point editor offers of every point of both lists, changed alone as the user types it
// (keys, the user's number format), then "Send Threshold settings" and "Refresh Threshold settings": the device
// changes in that property of that point and nowhere else, and so does the screen; a property the device
// cannot hold says why. Then every field of the echo diagram's offset row, changed and applied: the device's
// parameter changes and nothing of its threshold settings.
TEST_P(Y320ThresholdSweepE2ETest, EveryPropertyOfEveryPointChangesAloneOnTheDeviceAndOnTheScreen)
{
    const TScopedUserLocale locale(QLocale(QString::fromLatin1(GetParam().Locale)));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    QByteArray pages[2];
    WithSims([&] {
        pages[0] = Sim->DescriptorPage(0);
        pages[1] = Sim->DescriptorPage(1);
    });
    const int offset = int(SimValue(34));
    int swept = 0, points = 0;
    QStringList leftOut;
    const char* mainSlots[3] = {"user.start.", "user.mid.", "user.end."};
    for (TThresholdSettingsListView* list : {Main(), Masks()}) {
        const bool mask = list == Masks();
        for (int r = 0; r < list->ItemsCount(); ++r) {
            ++points;
            const QString row = (mask ? QStringLiteral("mask%1.") : QStringLiteral("main%1.")).arg(r + 1);
            const QString slot = mask ? QStringLiteral("user.mask%1.").arg(r + 1) : QString::fromLatin1(mainSlots[r]);
            for (const QString& field : OfferedFields(list, r)) {
                SCOPED_TRACE((row + field).toStdString());
                const TThresholdSettingsItem* point = list->ThresholdSettingsHolder()->ThresholdSettingsItems()->GetItem(r);
                const bool inUse = point->Enabled() && point->ValueOkValid();
                const TExpected expected = Expect(field, row, slot, mask, inUse);
                // An edit the device could not keep is refused by the editor (the test above shows it).
                if (!expected.Why.isEmpty()) {
                    leftOut << row + field + QStringLiteral(": ") + expected.Why;
                    continue;
                }
                const TState screen = Screen(), device = DeviceFields(), params = DeviceParameters();
                double typed = 0;
                EditRow(list, r, [&](TThresholdSettingsItemEditForm* aEditor) {
                    QWidget* w = aEditor->findChild<QWidget*>(field);
                    if (auto* number = dynamic_cast<TMySpinEdit*>(w))
                        TypeOver(number, NewNumber(number, typed));
                    else if (auto* check = qobject_cast<QCheckBox*>(w))
                        QTest::mouseClick(check, Qt::LeftButton);
                    else
                        EXPECT_NO_FATAL_FAILURE(
                            TypeName(aEditor, QStringLiteral("Rührwerk %1").arg(swept + leftOut.size() + 1)));
                    return true;
                });
                ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
                ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
                const TState screenAfter = Screen(), deviceAfter = DeviceFields();
                const std::set<QString> deviceChanged = ChangedKeys(device, deviceAfter);
                const std::set<QString> screenChanged = ChangedKeys(screen, screenAfter);
                EXPECT_EQ(deviceChanged, expected.Device) << Describe(deviceChanged, device, deviceAfter);
                EXPECT_EQ(screenChanged, expected.Screen) << Describe(screenChanged, screen, screenAfter);
                EXPECT_EQ(DeviceParameters(), params);
                // A number reached the device and the screen as typed (the A/D value less the offset).
                if (typed != 0 && !expected.Device.empty()) {
                    const QString at = *expected.Device.begin();
                    const double onDevice = deviceAfter.at(at).toDouble();
                    if (field == QLatin1String("ADCValueSPE")) {
                        EXPECT_EQ(onDevice, typed - offset);
                        EXPECT_EQ(screenAfter.at(row + QStringLiteral("adc")).toDouble(), typed);
                    } else {
                        EXPECT_FLOAT_EQ(float(onDevice), float(typed));
                    }
                }
                ++swept;
                // The device as it was, for the next property.
                if (!deviceChanged.empty()) {
                    WithSims([&] {
                        Sim->DescriptorPage(0) = pages[0];
                        Sim->DescriptorPage(1) = pages[1];
                    });
                    ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
                }
            }
        }
    }

    // The echo diagram's offset row: each field a number of the device's parameters, named in its caption.
    TY320EchoListMapWForm* diagram = OpenDiagramForEditing();
    ASSERT_NE(diagram, nullptr);
    QWidget* row = diagram->findChild<QWidget*>(QStringLiteral("TopTopOffsets"));
    auto* apply = diagram->findChild<QPushButton*>(QStringLiteral("MainTHOffsetValueApplyGomb"));
    ASSERT_TRUE(row && apply);
    int fields = 0;
    for (TMySpinEdit* field : row->findChildren<TMySpinEdit*>()) {
        if (!field->isVisibleTo(diagram) || !field->isEnabled())
            continue;
        ++fields;
        QString caption;
        for (QLabel* label : row->findChildren<QLabel*>())
            if (label->buddy() == field)
                caption = label->text() + QLatin1Char(' ') + label->toolTip();
        const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("\\(P(\\d+)\\)")).match(caption);
        ASSERT_TRUE(number.hasMatch()) << caption.toStdString();
        const QString param = QStringLiteral("P%1").arg(number.captured(1).toInt(), 3, 10, QLatin1Char('0'));
        SCOPED_TRACE(param.toStdString());
        const TState screen = Screen(), device = DeviceFields(), params = DeviceParameters();
        double typed = 0;
        TypeOver(field, NewNumber(field, typed));
        ASSERT_NO_FATAL_FAILURE(Click(apply));
        ShowPageOf(Main());
        ASSERT_NO_FATAL_FAILURE(Click("RefreshThresholdSettingsGomb"));
        const TState paramsAfter = DeviceParameters();
        EXPECT_EQ(ChangedKeys(params, paramsAfter), std::set<QString>{param})
            << Describe(ChangedKeys(params, paramsAfter), params, paramsAfter);
        EXPECT_FLOAT_EQ(float(paramsAfter.at(param).toDouble()), float(typed));
        EXPECT_EQ(DeviceFields(), device) << Describe(ChangedKeys(device, DeviceFields()), device, DeviceFields());
        // The threshold offset is shown in every point's A/D value (the device's plus the offset); nothing else
        // of the points changes.
        TState expected = screen;
        if (param == QLatin1String("P034"))
            for (auto& [key, value] : expected)
                if (key.endsWith(QLatin1String(".adc")))
                    value = QString::number(value.toInt() + int(typed) - offset);
        TState shown = Screen();
        for (auto& [key, value] : shown)
            if (key.endsWith(QLatin1String(".row")))
                value.clear();
        for (auto& [key, value] : expected)
            if (key.endsWith(QLatin1String(".row")))
                value.clear();
        EXPECT_EQ(shown, expected) << Describe(ChangedKeys(expected, shown), expected, shown);
        ++swept;
        ShowPageOf(diagram->ThresholdSettingsItemEditFrm());
    }
    EXPECT_EQ(fields, 3) << "the threshold offset and the two measuring distances";
    std::cout << "Threshold sweep (" << Family() << ", " << GetParam().Locale << "): " << swept << " properties of " << points
              << " points and the offset row swept, " << leftOut.size() << " left out:\n  "
              << leftOut.join(QStringLiteral("\n  ")).toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Runs, Y320ThresholdSweepE2ETest,
                         ::testing::Values(TSweepRun{"y320", "C"}, TSweepRun{"y320", "de_DE"}, TSweepRun{"yk320", "C"}),
                         RunName);

// The echo data file saved from the programming window's echo page, and the echo data file viewer over it.
class Y320EchoDataFileE2ETest : public Y320ThresholdE2ETest
{
protected:
    // The echoes read on the echo page ("Get"), once.
    void ReadEchoes()
    {
        TY320EchoListMapFrame* echo = Window->EchoListMapFrm();
        ShowPageOf(echo);
        ASSERT_NO_FATAL_FAILURE(Click(echo->GetGomb()));
        ASSERT_TRUE(WaitFor([&] { return echo->EchoInfoStorageHolder()->EchoList()->Count() > 0; }));
    }
    // The echo page's "Save to file..." into aFile.
    void SaveEchoes(const QString& aFile)
    {
        TY320EchoListMapFrame* echo = Window->EchoListMapFrm();
        ShowPageOf(echo);
        Dialogs.AnswerFile(aFile);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(echo->SaveToFileGomb()));
        ASSERT_TRUE(QFile::exists(aFile));
    }
    // What the echo data file viewer shows of aFile, opened through its "Load from file...": the value of every
    // row of its side table by number, and its threshold curve.
    struct TViewed
    {
        std::map<Integer, QString> Rows;
        QStringList Curve;
    };
    TViewed View(const QString& aFile)
    {
        TOwnedPtr<TListMapViewerForm> viewer = CreateOwned<TListMapViewerForm>(nullptr);
        Dialogs.AnswerFile(aFile);
        Dialogs.AnswerMessage(mrOk);
        viewer->findChild<QPushButton*>(QStringLiteral("LoadFromFileGomb"))->click();
        EXPECT_TRUE(Dialogs.MessageTexts().value(Dialogs.MessageTexts().size() - 1).startsWith(
            QStringLiteral("Load successful!")));
        TViewed viewed;
        const TEchoInfoParamListView* list = viewer->EchoInfoParamLV();
        for (int r = 0; r < list->ItemsCount(); ++r) {
            const TListRow row = list->FetchRow(r);
            if (row.Filled && row.Data)
                viewed.Rows[static_cast<const TEchoMapInfoParamItem*>(row.Data)->ItemNumberID()] = row.Text(1);
        }
        const TChartSeries* curve = viewer->Series(TBaseListMapWForm::siThreshold);
        for (int i = 0; i < curve->Count(); ++i)
            viewed.Curve << QStringLiteral("%1 %2").arg(curve->XValue(i)).arg(curve->YValue(i));
        return viewed;
    }
    // The user set's points of the descriptor aFile holds, by point id: A/D value shown, the device's A/D value,
    // the edit mark, enabled, valid and distance.
    static TState FilePoints(const QString& aFile)
    {
        TOwnedPtr<TEchoInfoStorageHolder> store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        TOwnedPtr<TThresholdCurveDescriptorSettings> desc = CreateOwned<TThresholdCurveDescriptorSettings>(nullptr);
        store->SetThresholdCurveDescriptorSettings(desc.get());
        EXPECT_GT(store->LoadFromFile(aFile, true), 0);
        TState points;
        for (const TThresholdSettings* settings :
             {desc->UserSettingsSet()->MainThresholdSettings(), desc->UserSettingsSet()->MaskThresholdSettings()}) {
            const TThresholdSettingsItems* items = settings->ThresholdSettingsItems();
            for (int i = 0; i < items->Count(); ++i) {
                const TThresholdSettingsItem* p = items->GetItem(i);
                const QString id = QStringLiteral("point%1.").arg(p->TSItemID());
                points[id + QStringLiteral("adc")] = QString::number(p->ADCValue());
                points[id + QStringLiteral("devadc")] = QString::number(p->DevADCValue());
                points[id + QStringLiteral("modified")] = QString::number(p->Modified());
                points[id + QStringLiteral("enabled")] = QString::number(p->Enabled());
                points[id + QStringLiteral("valid")] = QString::number(p->ValueOkValid());
                points[id + QStringLiteral("distance")] = QString::number(p->DistValue(), 'g', 9);
            }
        }
        return points;
    }
    // The column of that caption in a threshold list.
    static int Column(const TThresholdSettingsListView* aList, const QString& aCaption)
    {
        for (int c = 0; c < aList->ColumnCount(); ++c)
            if (aList->Columns().at(c).Caption == aCaption)
                return c;
        ADD_FAILURE() << "no column " << aCaption.toStdString();
        return 0;
    }
    // The rows of the side table that tell a point of the user set: its A/D value, its position and, for a mask,
    // its width.
    static std::vector<Integer> RowsOfPoint(Integer aTSItemID)
    {
        if (aTSItemID <= 3)
            return {3021 + 2 * (aTSItemID - 1), 3021 + 2 * (aTSItemID - 1) + 1};
        const Integer first = 3033 + 3 * (aTSItemID - 4);
        return {first, first + 1, first + 2};
    }
    static Integer ADCRowOfPoint(Integer aTSItemID) { return RowsOfPoint(aTSItemID).back(); }
    QTemporaryDir Dir;
};

// An echo data file saved over threshold points edited and not sent tells the device's threshold settings, not
// the edit (it held the edited end point, 700, as the device's, with the device's own value beside it): the viewer
// shows the same curve and rows as for a file saved before the edit, and the file's points are the device's. The
// window keeps the edit, which its "Send" then writes.
TEST_F(Y320EchoDataFileE2ETest, EchoDataSavedOverAnUnsentEditTellsTheDevicesThresholdSettings)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    ASSERT_NO_FATAL_FAILURE(ReadEchoes());
    const TState device = DeviceFields();
    const TState shown = Screen();
    const QString before = Dir.filePath(QStringLiteral("before.dat"));
    ASSERT_NO_FATAL_FAILURE(SaveEchoes(before));
    const TViewed viewedBefore = View(before);
    const TState pointsBefore = FilePoints(before);
    ASSERT_FALSE(viewedBefore.Curve.isEmpty());

    // The end point and the first mask (the one in use) edited in the threshold lists, not sent.
    ShowPageOf(Main());
    const int adc = Column(Main(), QStringLiteral("ADCValue"));
    ASSERT_EQ(RowTexts(Main(), 2).value(adc), shown.at(QStringLiteral("main3.adc")));
    ASSERT_NE(shown.at(QStringLiteral("main3.adc")), QStringLiteral("700"));
    EditRow(Main(), 2, [](TThresholdSettingsItemEditForm* aEditor) {
        TypeOver(aEditor->Fields().ADCValue, QStringLiteral("700"));
        return true;
    });
    ASSERT_NE(RowTexts(Masks(), 0).value(Column(Masks(), QStringLiteral("ADCValue"))), QStringLiteral("-"));
    ASSERT_NE(shown.at(QStringLiteral("mask1.adc")), QStringLiteral("650"));
    EditRow(Masks(), 0, [](TThresholdSettingsItemEditForm* aEditor) {
        TypeOver(aEditor->Fields().ADCValue, QStringLiteral("650"));
        return true;
    });
    const TState edited = Screen();
    ASSERT_EQ(edited.at(QStringLiteral("main3.adc")), QStringLiteral("700"));
    ASSERT_EQ(edited.at(QStringLiteral("mask1.adc")), QStringLiteral("650"));
    ASSERT_TRUE(Driver()->ThresholdSettingsUnsent());

    const QString after = Dir.filePath(QStringLiteral("y320echo.dat"));
    ASSERT_NO_FATAL_FAILURE(SaveEchoes(after));
    const TViewed viewedAfter = View(after);
    EXPECT_EQ(viewedAfter.Curve, viewedBefore.Curve) << "the curve the device measured with";
    for (Integer id : {3, 4}) {
        SCOPED_TRACE(id);
        for (Integer row : RowsOfPoint(id))
            EXPECT_EQ(viewedAfter.Rows.at(row), viewedBefore.Rows.at(row)) << "P" << row;
    }
    EXPECT_EQ(viewedAfter.Rows.at(ADCRowOfPoint(3)), shown.at(QStringLiteral("main3.adc")));
    EXPECT_EQ(viewedAfter.Rows, viewedBefore.Rows);
    const TState pointsAfter = FilePoints(after);
    EXPECT_EQ(pointsAfter, pointsBefore) << Describe(ChangedKeys(pointsBefore, pointsAfter), pointsBefore, pointsAfter);
    EXPECT_EQ(pointsAfter.at(QStringLiteral("point3.devadc")), device.at(QStringLiteral("user.end.ad")));
    EXPECT_EQ(pointsAfter.at(QStringLiteral("point3.adc")), shown.at(QStringLiteral("main3.adc")));

    // The window still shows and holds the edit, the device its own settings; "Send" writes the edit.
    EXPECT_EQ(Screen(), edited) << Describe(ChangedKeys(edited, Screen()), edited, Screen());
    EXPECT_TRUE(Driver()->ThresholdSettingsUnsent());
    EXPECT_EQ(DeviceFields(), device);
    const int offset = int(SimValue(34));
    ShowPageOf(Main());
    ASSERT_NO_FATAL_FAILURE(Click("SendThresholdSettingsGomb"));
    EXPECT_EQ(DeviceFields().at(QStringLiteral("user.end.ad")).toInt(), 700 - offset);
    EXPECT_EQ(DeviceFields().at(QStringLiteral("user.mask1.ad")).toInt(), 650 - offset);
    EXPECT_FALSE(Driver()->ThresholdSettingsUnsent());
}

// The viewer shows a file's threshold rows as the programming window's threshold lists show the points: a point
// not in use (the device's masks 2 to 4, "false" and "-" in the list) "-" in each of its rows, where the viewer
// showed the numbers the point happens to hold; a point in use its A/D value as the list does. The file's
// firmware version is the one the window shows (it wrote "1:3.4" beside the window's "1:3.04").
TEST_F(Y320EchoDataFileE2ETest, TheViewerShowsTheThresholdRowsAndTheVersionAsTheWindowDoes)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ReadThresholdPage());
    ASSERT_NO_FATAL_FAILURE(ReadEchoes());
    const QString file = Dir.filePath(QStringLiteral("y320echo.dat"));
    ASSERT_NO_FATAL_FAILURE(SaveEchoes(file));
    const TViewed viewed = View(file);

    int notInUse = 0;
    for (TThresholdSettingsListView* list : {Main(), Masks()}) {
        const int adc = Column(list, QStringLiteral("ADCValue"));
        const TThresholdSettingsItems* items = list->ThresholdSettingsHolder()->ThresholdSettingsItems();
        for (int r = 0; r < list->ItemsCount(); ++r) {
            const Integer id = items->GetItem(r)->TSItemID();
            SCOPED_TRACE(id);
            const QString shown = RowTexts(list, r).value(adc);
            if (shown == QLatin1String("-")) {
                ++notInUse;
                for (Integer row : RowsOfPoint(id))
                    EXPECT_EQ(viewed.Rows.at(row), QStringLiteral("-")) << "P" << row;
            } else {
                EXPECT_EQ(viewed.Rows.at(ADCRowOfPoint(id)), shown);
            }
        }
    }
    EXPECT_EQ(notInUse, 3) << "the device's masks 2 to 4";

    const QString software = Window->DeviceInfoBox()->DeviceSW_Version();
    const QString version = software.left(software.indexOf(QStringLiteral(" (")));
    ASSERT_FALSE(version.isEmpty()) << software.toStdString();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QRegularExpression mainC(QStringLiteral("<FwInfoData MainC=\"([^\"]*)\""));
    const QRegularExpressionMatch match = mainC.match(QString::fromUtf8(saved.readAll()));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(match.captured(1), version);
}

// A point edited in its editor (a double click on its row in the echo diagram): the diagram's editor above no longer
// asks for a point to be chosen, it names the point edited, and keeps its offset row; an edit cancelled leaves its
// words. Before, "The threshold point to be edited is not selected!" stood on after a good edit.
TEST_F(Y320ThresholdE2ETest, APointEditedInItsEditorIsNamedByTheDiagramsEditor)
{
    TY320EchoListMapWForm* diagram = OpenDiagramOverSettingsRead();
    ASSERT_NE(diagram, nullptr);
    TThresholdSettingsItemEditFrame* frame = diagram->ThresholdSettingsItemEditFrm();
    ASSERT_NE(frame, nullptr);
    auto* line = frame->findChild<QLabel*>(QStringLiteral("ThresholdPontNotSelectedLabel"));
    ASSERT_NE(line, nullptr);
    const QString notSelected = QStringLiteral(
        "The threshold point to be edited is not selected! Please select the threshold point you want to edit.");
    ASSERT_EQ(line->text(), notSelected);
    const struct
    {
        bool Ok;
        const char* After; // empty: the words asking for a point
    } edits[] = {{false, ""},
                 {true, "The threshold point \"%1\" was edited. To edit a point here, select it on the curve."}};
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.Ok ? "Ok" : "Cancel");
        QString name;
        EditRow(diagram->MainThresholdSettingsLV(), 1, [&](TThresholdSettingsItemEditForm* aEditor) {
            TypeOver(aEditor->Fields().ADCValue, QStringLiteral("1500"));
            name = aEditor->ThresholdSettingsItem()->ShownCaptionName();
            return edit.Ok;
        });
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(line->isVisibleTo(diagram));
        EXPECT_EQ(line->text(), *edit.After ? QString::fromUtf8(edit.After).arg(name) : notSelected);
    }
    EXPECT_TRUE(frame->DevP04ParamValueSPE()->isVisibleTo(diagram)) << "the offset row stays";
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

} // namespace Y320ThresholdE2ETestFile
