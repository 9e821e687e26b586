// The TM450's linearisation page loads a table file saved where the device worked in another length unit: the rows
// come in the unit the window's table is in, the outcome line names the file and the conversion, and the table's
// "Send" gives the device the table meant, as its "Get" then shows. A file whose levels are no lengths is refused with
// the reason, and the table stays as it was.
#include "support/TM450Network.h"

#include "TableFileE2ESupport.h"

#include "drivers/HARTQelTM450.h"
#include "service/VMTContainer.h"
#include "service/ui/VMT_frameU.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>

namespace TM450TableFileE2ETestFile {

namespace {

// A table file of another device, its levels in Unit (Code) and its volumes in m3.
QByteArray LinFile(const QString& Unit, int Code, const std::vector<std::pair<double, double>>& Pairs)
{
    std::vector<TTableFilePair> pairs;
    for (const auto& [input, output] : Pairs)
        pairs.push_back({input, Unit, Code, output, QStringLiteral("m3"), 43});
    return TableFileOfAnotherDevice(pairs);
}

// Millimetres in one unit of the lengths a file may name here.
double Millimetres(int Code)
{
    switch (Code) {
    case 45: return 1000;
    case 48: return 10;
    case 49: return 1;
    default: return 0;
    }
}

class TM450TableFileE2ETest : public TTM450NetworkE2ETest
{
protected:
    void BeforeTheStart() override { Sim->Points() = {{100, 1}, {200, 2}}; }

    // The page's "Load" with the file; Yes to the question about the other device type, and Answers to what follows.
    void Load(TScriptedDialogs& Dialogs, THARTQelTM450PrgWForm* Window, const QString& File,
                     std::vector<TModalResult> Answers = {})
    {
        Dialogs.AnswerFile(File);
        Dialogs.AnswerMessage(mrYes);
        for (TModalResult answer : Answers)
            Dialogs.AnswerMessage(answer);
        auto* load = Window->VMTFrame()->findChild<QPushButton*>(QStringLiteral("VMT_BetoltGomb"));
        ASSERT_TRUE(load && load->isEnabled());
        load->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }

    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
};

} // namespace

TEST_F(TM450TableFileE2ETest, AFileInAnotherLengthUnitReachesTheDeviceConverted)
{
    ASSERT_TRUE(Dir.isValid());
    const QString file = Dir.filePath(QStringLiteral("table.lin"));
    ASSERT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        TVMTHolder* table = dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine())->VMT_Table();
        EXPECT_NE(table, nullptr);
        if (!table)
            return mrCancel;
        // The unit the window holds the table in, and a file in another length unit.
        const int held = table->InputDimCode();
        const QString heldUnit = table->InputDimStr();
        EXPECT_GT(Millimetres(held), 0) << held;
        const int other = held == 45 ? 48 : 45;
        const QString otherUnit = other == 45 ? QStringLiteral("m") : QStringLiteral("cm");
        const std::vector<std::pair<double, double>> pairs{{1, 1}, {2, 1.5}, {3, 2.25}};
        {
            QFile out(file);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(LinFile(otherUnit, other, pairs));
        }
        Load(Dialogs, window, file);
        QTableWidget* list = window->VMTFrame()->VMT_TableListView();
        EXPECT_EQ(list->rowCount(), 3);
        const double factor = Millimetres(other) / Millimetres(held);
        for (int row = 0; row < list->rowCount() && row < 3; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(list->item(row, TVMTList_Frame::colInput)->text(),
                      QString::asprintf("%0.3f", pairs[size_t(row)].first * factor));
            EXPECT_EQ(list->item(row, TVMTList_Frame::colInputDim)->text(), heldUnit);
        }
        EXPECT_EQ(window->OutcomeLine()->text(),
                  QStringLiteral("The linearisation table of the file \"%1\" was loaded into the window, not yet into "
                                 "the device. Its source values were converted from \"%2\" into the device's unit "
                                 "\"%3\".")
                      .arg(file, otherUnit, heldUnit));

        // The table's Send, then its Get: the device holds the table shown.
        auto* send = window->VMTFrame()->findChild<QPushButton*>(QStringLiteral("VMT_ElkuldGomb"));
        EXPECT_TRUE(send && send->isEnabled());
        if (send)
            send->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(window->OutcomeLine()->text(), QStringLiteral("The linearisation table was written into the device."));
        window->VMTFrame()->findChild<QPushButton*>(QStringLiteral("VMT_LekerGomb"))->click();
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(table->TableSize(), 3);
        for (int i = 0; i < table->TableSize() && i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(table->GetItem(i)->InputValue(), pairs[size_t(i)].first * factor, 1e-4 * factor);
            EXPECT_NEAR(table->GetItem(i)->OutputValue(), pairs[size_t(i)].second, 1e-5);
        }
        if (window->IsSettingsChanged())
            Dialogs.AnswerMessage(mrNo);
        return mrOk;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(TM450TableFileE2ETest, AFileWhoseLevelsAreNoLengthsIsRefused)
{
    ASSERT_TRUE(Dir.isValid());
    const QString file = Dir.filePath(QStringLiteral("kg.lin"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(LinFile(QStringLiteral("kg"), 61, {{1, 1}, {2, 2}}));
    }
    ASSERT_TRUE(InTheProgrammingWindow(Dialogs, [&](THARTQelTM450PrgWForm* window) {
        window->VMTFrame()->findChild<QPushButton*>(QStringLiteral("VMT_LekerGomb"))->click();
        EXPECT_TRUE(WaitIdle());
        TVMTHolder* table = dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine())->VMT_Table();
        const QString heldUnit = table->InputDimStr();
        const std::vector<std::pair<Single, Single>> before{{table->GetItem(0)->InputValue(), table->GetItem(0)->OutputValue()},
                                                            {table->GetItem(1)->InputValue(), table->GetItem(1)->OutputValue()}};
        Dialogs.Clear();
        Load(Dialogs, window, file, {mrOk});
        EXPECT_EQ(Dialogs.MessageTexts().value(1),
                  QStringLiteral("The file failed to load!\r\nCheck the file!\r\nThe file \"%1\" holds its source "
                                 "values in the unit \"kg\", which does not convert into the device's unit \"%2\"; "
                                 "nothing was loaded.")
                      .arg(file, heldUnit));
        EXPECT_EQ(table->TableSize(), 2);
        for (int i = 0; i < 2 && i < table->TableSize(); ++i) {
            EXPECT_EQ(table->GetItem(i)->InputValue(), before[size_t(i)].first);
            EXPECT_EQ(table->GetItem(i)->OutputValue(), before[size_t(i)].second);
        }
        EXPECT_FALSE(window->IsSettingsChanged());
        return mrOk;
    }));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

} // namespace TM450TableFileE2ETestFile
