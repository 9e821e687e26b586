// What a settings file loaded through the parameter editor into an LN330's parameter list leaves to be sent,
// parameter by parameter: only a value that differs from what the window held and from the device's own becomes
// an edit to send; an edit not yet sent stays one; an information setting keeps the window's value.
#include "progwindows/HARTGenericProfilePrgWindowForms.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/QelDriverTestSupport.h"
#include "parameters/parametercontener.h"
#include "progwindows/DeviceParameterEditorForms.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

constexpr Word TypeLN330 = 3;

struct TParamCase
{
    const char* What;
    int Number;
    Single Device;    // what the device holds, as a read leaves it
    Single Edit;      // an edit not yet sent (0: none)
    int InFile;       // the file's value (-1: the file does not hold the parameter)
    Single After;     // the window's value after the load
    bool ToSend;      // an edit waiting for "Send" after the load (device values known)
    bool ToSendBlind; // the same when the window does not know the device's values
};

TEST(SettingsFileLoadEditsTest, OnlyWhatDiffersFromTheWindowAndTheDeviceIsLeftToSend)
{
    const TParamCase cases[] = {
        {"another value", 3, 1, 0, 2, 2, true, true},
        {"the value the window holds", 4, 10, 0, 10, 10, false, false},
        {"the edit not yet sent", 5, 20, 21, 21, 21, true, true},
        {"the device's value in place of an edit", 6, 30, 31, 30, 30, false, true},
        {"another value of an information setting", 13, 1, 0, 2, 1, false, false},
        {"no value: the edit stays", 20, 1, 2, -1, 2, true, true},
    };
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "device values known" : "device values unknown");
        TScriptedDialogs dialogs;
        QTemporaryDir dir;
        TOwnedPtr<TDev_HartQelLN330> device = CreateOwned<TDev_HartQelLN330>(nullptr, 1, 0);
        IdentifyQelDevice(device->DeviceHARTEngine(), TypeLN330);
        TParameterHolder* holder = device->DeviceParameterHolder();
        TParameterItems* items = holder->Parameters();
        items->GetItemByPID(13)->SetParamGroup(pt_Info);
        for (const TParamCase& c : cases)
            items->GetItemByPID(c.Number)->SetValue(c.Device);
        items->AllValuesChangedOKAndClearCheckedState();
        QString text = QStringLiteral("[TypeID=%1]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\n").arg(TypeLN330);
        QStringList lines;
        for (const TParamCase& c : cases) {
            TParameterItem* item = items->GetItemByPID(c.Number);
            if (c.Edit != 0) {
                item->SetValue(c.Edit);
                item->SetChecked(true);
                item->SetCheckedForDownloadUpload(true);
            }
            if (c.InFile >= 0)
                lines << QStringLiteral("P%1_VALUE=%2").arg(c.Number, 2, 10, QLatin1Char('0')).arg(c.InFile);
        }
        text += QStringLiteral("RECORD_NUMBER=%1\r\n").arg(lines.size()) + lines.join(QStringLiteral("\r\n"))
                + QStringLiteral("\r\n");
        const QString file = dir.filePath(QStringLiteral("ln330.txt"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        out.close();

        TSettingsFileLoadEdits edits(holder);
        {
            TOwnedPtr<TDeviceParameterEditorForm> editor =
                CreateOwned<TDeviceParameterEditorForm>(nullptr, device.get());
            editor->SetExitOnApply(true);
            ASSERT_EQ(editor->LoadFromFile(false, file), 1);
        }
        const std::vector<Integer> made = edits.Settle(known);
        for (const TParamCase& c : cases) {
            SCOPED_TRACE(c.What);
            const TParameterItem* item = items->GetItemByPID(c.Number);
            const bool toSend = known ? c.ToSend : c.ToSendBlind;
            EXPECT_FLOAT_EQ(item->Value(), c.After);
            EXPECT_EQ(item->Checked() && item->ValueChanged(), toSend);
            EXPECT_EQ(item->CheckedForDownloadUpload(), toSend);
            // The numbers the load made edits of: those whose value it changed.
            const bool changed = c.InFile >= 0 && Single(c.InFile) != (c.Edit != 0 ? c.Edit : c.Device);
            EXPECT_EQ(std::count(made.begin(), made.end(), c.Number), toSend && changed ? 1 : 0);
        }
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
    }
}

} // namespace
