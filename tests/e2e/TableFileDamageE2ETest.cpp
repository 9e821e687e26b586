// A linearisation table file damaged after the program saved it, loaded with "Load" on the Y320's OC table page: a
// row whose value is no number, a row taken out while the file still announces it, a count that differs from the
// rows, a CSV line that does not read. Each is refused whole with the damage named (the row and the value that does
// not read, where a row is damaged), the window's line says nothing
// was loaded, the table shown keeps the device's rows and the device is not touched (a table cut short, shown as
// loaded, would have gone out whole with the next "Send"). The same file undamaged loads.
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

namespace TableFileDamageE2ETestFile {

namespace {

// The program's own file of the pairs (1, 10) to (4, 40), in metres.
QByteArray GoodLin()
{
    std::vector<TTableFilePair> pairs;
    for (int i = 1; i <= 4; ++i)
        pairs.push_back({double(i), QStringLiteral("m"), 45, double(i * 10), QStringLiteral("m"), 45});
    return TableFileOfAnotherDevice(pairs);
}

const QByteArray GoodCsv = "Source [m];Output [m]\r\n1.00;10.00\r\n2.00;20.00\r\n3.00;30.00\r\n4.00;40.00\r\n";

struct TDamage
{
    const char* Name;
    const char* File;
    QByteArray Content;
    // The line that names the damage, under the window's "failed" message; %1 is the file.
    const char* Reason;
};

const char* const FewerReason = "The file \"%1\": the file holds fewer entries than it announces.";

std::vector<TDamage> Damages()
{
    const QByteArray lin = GoodLin();
    const qsizetype row2 = lin.indexOf("  <Item ID=\"2\"");
    const QByteArray withoutRow2 = QByteArray(lin).remove(row2, lin.indexOf('\n', row2) - row2 + 1);
    return {
        {"row 4 input is text", "drei.lin", QByteArray(lin).replace("InputValue=\"4\"", "InputValue=\"drei\""),
         "The file \"%1\" is damaged: the source value of its row 4, \"drei\", is no number the table can hold."},
        {"row 2 removed", "row2.lin", withoutRow2, FewerReason},
        {"count one more", "count.lin", QByteArray(lin).replace("<Record_Number>4<", "<Record_Number>5<"),
         FewerReason},
        {"more rows than announced", "more.lin", QByteArray(lin).replace("<Record_Number>4<", "<Record_Number>3<"),
         "The file \"%1\": the file holds more entries than it announces."},
        {"CSV row 3 output is text", "drei.csv", QByteArray(GoodCsv).replace("3.00;30.00", "3.00;drei"),
         "The file \"%1\" is damaged: the output value of its row 3, \"drei\", is no number the table can hold."},
        {"CSV row cut short", "cut.csv", QByteArray(GoodCsv).replace("3.00;30.00", "3.00"),
         "The file \"%1\" is damaged: its row 3 has no output value."},
    };
}

class TableFileDamageE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        StartFamily("y320", 0x000320);
        WithSims([&] {
            Sim->Linearisation().InputUnit = 45;
            Sim->Linearisation().OutputUnit = 45;
            Sim->Linearisation().Pairs = {{7, 70}, {8, 80}};
        });
    }
    QString Write(const char* Name, const QByteArray& Content)
    {
        const QString path = Dir.filePath(QString::fromLatin1(Name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(Content);
        return path;
    }
    static QStringList Rows(QTableWidget* List)
    {
        QStringList rows;
        for (int row = 0; row < List->rowCount(); ++row)
            rows << List->item(row, TVMTList_Frame::colInput)->text() + QLatin1Char(';')
                        + List->item(row, TVMTList_Frame::colOutput)->text();
        return rows;
    }
    QTemporaryDir Dir;
};

} // namespace

TEST_F(TableFileDamageE2ETest, ADamagedFileIsRefusedWholeOnTheOCTablePage)
{
    InWindow([&] {
        auto* frame = Window->findChild<TVMTOnOffWithRightPanel_V2*>(QStringLiteral("VMTOnOffFrm"));
        ASSERT_NE(frame, nullptr);
        ShowPageOf(frame);
        // "OCT" chosen with the keys: the table's commands open.
        TMyBaseCustomComboBox* oct = frame->CalculationModeVMTOnOff();
        ShowPageOf(oct);
        Window->activateWindow();
        oct->setFocus();
        QTest::keyClick(oct, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(oct->ItemDisplayText(oct->currentIndex()), QStringLiteral("OCT"));
        ASSERT_NO_FATAL_FAILURE(Click(frame->VMT_LekerGomb()));
        QTableWidget* list = frame->VMT_TableListView();
        const QStringList device{QStringLiteral("7.000;70.000"), QStringLiteral("8.000;80.000")};
        ASSERT_EQ(Rows(list), device);

        for (const TDamage& damage : Damages()) {
            SCOPED_TRACE(damage.Name);
            const QString file = Write(damage.File, damage.Content);
            Dialogs.Clear();
            Dialogs.AnswerFile(file);
            // A .lin file of another device type asks first; then the refusal.
            if (file.endsWith(QLatin1String(".lin")))
                Dialogs.AnswerMessage(mrYes);
            Dialogs.AnswerMessage(mrOk);
            ASSERT_NO_FATAL_FAILURE(Click(frame->findChild<QPushButton*>(QStringLiteral("VMT_BetoltGomb"))));
            EXPECT_EQ(Dialogs.PendingAnswers(), 0);
            EXPECT_EQ(Dialogs.MessageTexts().value(Dialogs.MessageTexts().size() - 1),
                      QStringLiteral("The file failed to load!\r\nCheck the file!\r\n")
                          + QString::fromLatin1(damage.Reason).arg(file));
            EXPECT_EQ(Window->OutcomeLine()->text(), QStringLiteral("Nothing was loaded from the file \"%1\".").arg(file));
            EXPECT_EQ(Rows(list), device);
        }

        // The files undamaged load, whole.
        const QStringList fromFile{QStringLiteral("1.000;10.000"), QStringLiteral("2.000;20.000"),
                                   QStringLiteral("3.000;30.000"), QStringLiteral("4.000;40.000")};
        for (const auto& [name, content] : {std::pair{"good.lin", GoodLin()}, std::pair{"good.csv", GoodCsv}}) {
            SCOPED_TRACE(name);
            const QString file = Write(name, content);
            Dialogs.Clear();
            Dialogs.AnswerFile(file);
            if (file.endsWith(QLatin1String(".lin")))
                Dialogs.AnswerMessage(mrYes);
            ASSERT_NO_FATAL_FAILURE(Click(frame->findChild<QPushButton*>(QStringLiteral("VMT_BetoltGomb"))));
            EXPECT_EQ(Dialogs.PendingAnswers(), 0);
            EXPECT_EQ(Rows(list), fromFile);
            EXPECT_EQ(Window->OutcomeLine()->text(),
                      QStringLiteral("The linearisation table of the file \"%1\" was loaded into the window, not yet "
                                     "into the device.")
                          .arg(file));
        }
        // The calculation mode and the table stay unsent: the question at the close is answered No.
        if (Window->IsSettingsChanged())
            Dialogs.AnswerMessage(mrNo);
    });
    WithSims([&] {
        const std::vector<TSimQelPair>& pairs = Sim->Linearisation().Pairs;
        ASSERT_EQ(pairs.size(), 2u);
        EXPECT_EQ(pairs[0].Input, 7.0F);
        EXPECT_EQ(pairs[1].Output, 80.0F);
    });
}

} // namespace TableFileDamageE2ETestFile
