// A linearisation table file saved where the device worked in another unit, loaded with the table's "Load" and sent
// with its "Send": the window shows the file's table converted into the unit the device holds its table in, says so
// in its outcome line with the file's name, and the device gets the table the user meant (a table saved in cm,
// loaded into a device that works in m, went out as 50 m where the file said 50 cm). A file whose unit does not
// convert into the device's is refused with the reason, and the table and the device stay as they were.
#include "FamilyWindowE2ETest.h"
#include "TableFileE2ESupport.h"

#include "controls/MyBaseComboBox.h"
#include "service/ui/VMT_OnOff_frameU_V2.h"
#include "service/ui/VMT_frameU.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>

namespace TableFileUnitsE2ETestFile {

namespace {

struct TPair
{
    Single Input, Output;
};

// The file's pairs, every one in the units named.
QByteArray LinFile(const char* Unit, int Code, const char* OutputUnit, int OutputCode, const std::vector<TPair>& Pairs)
{
    std::vector<TTableFilePair> pairs;
    for (const TPair& p : Pairs)
        pairs.push_back({double(p.Input), QString::fromLatin1(Unit), Code, double(p.Output), QString::fromLatin1(OutputUnit),
                         OutputCode});
    return TableFileOfAnotherDevice(pairs);
}

struct TCase
{
    std::string Name;
    const char* Family;
    Cardinal DeviceId;
    // The device's length unit (its table's input and, the PV being the level, output): calculation system digit,
    // unit digit, code, text.
    int System, Digit;
    Byte Code;
    const char* Unit;
    // The file's unit.
    const char* FileUnit;
    Byte FileCode;
    std::vector<TPair> File;
    // What the device holds after the table's Send.
    std::vector<TPair> Expected;
    // The table is loaded and sent on the OC-Table page with "OCT" chosen, else on the Advanced page.
    bool OCTPage;
};

void PrintTo(const TCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

const std::vector<TPair> InCm{{50, 50}, {150, 152}, {250, 253}};
const std::vector<TPair> InM{{0.5F, 0.5F}, {1.5F, 1.52F}, {2.5F, 2.53F}};

std::vector<TCase> Cases()
{
    return {
        {"Y320_in_m_loads_a_cm_file_on_the_OCTable_page", "y320", 0x000320, 0, 0, 45, "m", "cm", 48, InCm, InM, true},
        {"YK320_in_cm_loads_an_m_file", "yk320", 0x000321, 0, 1, 48, "cm", "m", 45, InM, InCm, false},
        {"Y320_in_mm_loads_a_cm_file", "y320", 0x000320, 0, 2, 49, "mm", "cm", 48, InCm,
         {{500, 500}, {1500, 1520}, {2500, 2530}}, false},
    };
}

class TableFileUnitsE2ETest : public TFamilyWindowE2ETest, public ::testing::WithParamInterface<TCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        TFamilyNetworkE2ETest::SetUp();
        const TCase& c = GetParam();
        Sim = dynamic_cast<TSimQelDevice*>(AddDevice(QString::fromLatin1(c.Family), 1, c.DeviceId));
        ASSERT_NE(Sim, nullptr);
        const Integer p0 = Integer(Sim->ParameterValue(0));
        Sim->SetParameterValue(0, p0 - p0 % 1000 + c.System * 100 + c.Digit * 10 + p0 % 10);
        Sim->Output().RangeUnit = c.Code;
        Sim->Linearisation().InputUnit = c.Code;
        Sim->Linearisation().OutputUnit = c.Code;
        Sim->Linearisation().Pairs = {{1, 1}, {2, 2}};
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }

    // The frame's "Load" with the file; Yes to the question about the other device type.
    void Load(TVMTList_Frame* Frame, const QString& File)
    {
        Dialogs.AnswerFile(File);
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Frame->findChild<QPushButton*>(QStringLiteral("VMT_BetoltGomb"))));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }

    QTemporaryDir Dir;
};

} // namespace

TEST_P(TableFileUnitsE2ETest, TheDeviceGetsTheFilesTableInItsOwnUnit)
{
    const TCase& c = GetParam();
    const QString file = Dir.filePath(QStringLiteral("table.lin"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(LinFile(c.FileUnit, c.FileCode, c.FileUnit, c.FileCode, c.File));
    }
    InWindow([&] {
        TVMTList_Frame* frame = nullptr;
        if (c.OCTPage) {
            auto* octFrame = Window->findChild<TVMTOnOffWithRightPanel_V2*>(QStringLiteral("VMTOnOffFrm"));
            ASSERT_NE(octFrame, nullptr);
            frame = octFrame;
            ShowPageOf(octFrame);
            // "OCT" chosen with the keys: the table's commands open.
            TMyBaseCustomComboBox* oct = octFrame->CalculationModeVMTOnOff();
            ShowPageOf(oct);
            Window->activateWindow();
            oct->setFocus();
            QTest::keyClick(oct, Qt::Key_Down);
            QApplication::processEvents();
            ASSERT_EQ(oct->ItemDisplayText(oct->currentIndex()), QStringLiteral("OCT"));
        } else {
            ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("ProfileModeSwitchButton"))));
            frame = Window->VMT_Frm();
            ShowPageOf(frame);
        }
        ASSERT_NO_FATAL_FAILURE(Load(frame, file));

        // The rows in the device's unit, and the outcome line names the file and the conversion.
        QTableWidget* list = frame->VMT_TableListView();
        ASSERT_EQ(list->rowCount(), int(c.Expected.size()));
        for (int row = 0; row < list->rowCount(); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(list->item(row, TVMTList_Frame::colInput)->text(),
                      QString::asprintf("%0.3f", double(c.Expected[size_t(row)].Input)));
            EXPECT_EQ(list->item(row, TVMTList_Frame::colInputDim)->text(), QString::fromLatin1(c.Unit));
            EXPECT_EQ(list->item(row, TVMTList_Frame::colOutput)->text(),
                      QString::asprintf("%0.3f", double(c.Expected[size_t(row)].Output)));
            EXPECT_EQ(list->item(row, TVMTList_Frame::colOutputDim)->text(), QString::fromLatin1(c.Unit));
        }
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The linearisation table of the file \"%1\" was loaded into the window, not yet "
                                 "into the device. Its source values were converted from \"%2\" into the device's "
                                 "unit \"%3\". Its output values were converted from \"%2\" into the device's unit "
                                 "\"%3\".")
                      .arg(file, QString::fromLatin1(c.FileUnit), QString::fromLatin1(c.Unit)));

        // The table's own "Send".
        ASSERT_NO_FATAL_FAILURE(Click(frame->findChild<QPushButton*>(QStringLiteral("VMT_ElkuldGomb"))));
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The output conversion table (OCT) was written into the device."));
        // The calculation mode chosen stays unsent: the question at the close is answered No.
        if (Window->IsSettingsChanged())
            Dialogs.AnswerMessage(mrNo);
    });
    WithSims([&] {
        const std::vector<TSimQelPair>& pairs = Sim->Linearisation().Pairs;
        ASSERT_EQ(pairs.size(), c.Expected.size());
        for (size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(pairs[i].Input, c.Expected[i].Input, 1e-5 * c.Expected[i].Input);
            EXPECT_NEAR(pairs[i].Output, c.Expected[i].Output, 1e-5 * c.Expected[i].Output);
        }
        EXPECT_EQ(int(Sim->Linearisation().InputUnit), int(c.Code));
    });
}

INSTANTIATE_TEST_SUITE_P(Units, TableFileUnitsE2ETest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TCase>& Info) { return Info.param.Name; });

// A file whose output is a mass, loaded where the device's table gives a length: no conversion is known. The load
// is refused with the reason, and the table shown and the device's table stay as they were.
class TableFileOtherQuantityE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        StartFamily("y320", 0x000320);
        WithSims([&] { Sim->Linearisation().Pairs = {{1, 1}, {2, 2}}; });
    }
    QTemporaryDir Dir;
};

TEST_F(TableFileOtherQuantityE2ETest, IsRefusedWithTheReasonAndChangesNothing)
{
    const QString file = Dir.filePath(QStringLiteral("mass.lin"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(LinFile("m", 45, "kg", 61, {{0.5F, 100}, {1.5F, 300}}));
    }
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("ProfileModeSwitchButton"))));
        TVMT_Frame* frame = Window->VMT_Frm();
        ShowPageOf(frame);
        ASSERT_NO_FATAL_FAILURE(Click(frame->VMT_LekerGomb()));
        QTableWidget* list = frame->VMT_TableListView();
        ASSERT_EQ(list->rowCount(), 2);
        Dialogs.Clear();
        Dialogs.AnswerFile(file);
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(frame->findChild<QPushButton*>(QStringLiteral("VMT_BetoltGomb"))));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_EQ(Dialogs.MessageTexts().value(1),
                  QStringLiteral("The file failed to load!\r\nCheck the file!\r\nThe file \"%1\" holds its output values "
                                 "in the unit \"kg\", which does not convert into the device's unit \"m\"; nothing "
                                 "was loaded.")
                      .arg(file));
        ASSERT_EQ(list->rowCount(), 2);
        EXPECT_EQ(list->item(0, TVMTList_Frame::colInput)->text(), QStringLiteral("1.000"));
        EXPECT_EQ(list->item(1, TVMTList_Frame::colOutput)->text(), QStringLiteral("2.000"));
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
    WithSims([&] {
        ASSERT_EQ(Sim->Linearisation().Pairs.size(), 2u);
        EXPECT_EQ(Sim->Linearisation().Pairs[1].Output, 2.0F);
    });
}

} // namespace TableFileUnitsE2ETestFile
