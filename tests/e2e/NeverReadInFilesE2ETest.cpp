// Values never read from the device, as the user meets them after a read cut short: the programming window opened
// while the line to the device breaks off partway through its read. A settings file saved then keeps only the
// values the device gave, in every kind of file, and its outcome names the others; loaded into a device that
// answers, it sends nothing for a parameter it lacks.
#include "FamilyWindowE2ETest.h"

#include "parameters/parametercontener.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/parameters_frameU.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <map>
#include <set>

// The file's own names, apart from those of the files compiled with it.
namespace NeverReadInFilesE2ETestFile {

namespace {

// The read at show asks the status (command 128), then the parameters in their order: a line cut after four
// requests leaves P00 to P02 read and the rest never read.
constexpr int CutAfterP02 = 4;

const QString SendQuestion = QStringLiteral(
    "Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

// A kind of file the window's "Save to file..." offers: the dialog's filter and the extension it gives.
struct TFileKind
{
    const char* Name;
    int FilterIndex;
    const char* Extension;
};

void PrintTo(const TFileKind& Kind, std::ostream* Out)
{
    *Out << Kind.Name;
}

// The parameter numbers a file of that kind holds, in its order.
std::vector<int> NumbersInFile(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression xml(QStringLiteral("<Item ID=\"(\\d+)\""));
    static const QRegularExpression line(QStringLiteral("(?:^|\\n)P(\\d+)(?:_VALUE=|[;,])"));
    std::vector<int> numbers;
    for (const QRegularExpression* pattern : {&xml, &line})
        for (auto match = pattern->globalMatch(text); match.hasNext();)
            numbers.push_back(match.next().captured(1).toInt());
    return numbers;
}

class NeverReadInFilesE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override {}

    // The numbers of the window's rows that say they were not read from the device.
    std::vector<int> RowsNotRead()
    {
        std::vector<int> numbers;
        TParameters_Frame* list = Window->Parameters_Frm();
        for (int i = 0; i < list->RowCount(); ++i)
            if (list->Row(i)->text(3) == QLatin1String("Not read from the device"))
                numbers.push_back(list->Row(i)->data(0, TParameters_Frame::rrParamNum).toString().toInt());
        return numbers;
    }

    QTemporaryDir Dir;
};

class SavedAfterACutReadE2ETest : public NeverReadInFilesE2ETest, public ::testing::WithParamInterface<TFileKind>
{
};

} // namespace

// The LN330's window opened while the line breaks off after P02: the rows from P03 on say they were not read.
// "Save to file..." then writes P00 to P02 alone, its outcome counts them and names every parameter left out, and
// the file loaded into the device once it answers again (its P04 moved meanwhile, its P01 too) sends P01 alone: the
// device keeps its own P04. Before, the file held the list's definitions for the values never read (P04 = 0, the
// clock's year 1900), which the load ticked and "Send" wrote.
TEST_P(SavedAfterACutReadE2ETest, KeepsOnlyTheValuesReadAndSendsNothingForTheOthers)
{
    const TFileKind& kind = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000331));
    const QString file = Dir.filePath(QStringLiteral("cut.") + QLatin1String(kind.Extension));
    WithSims([&] { Sim->CutAfter(CutAfterP02); });
    // The read's failure is told while the window opens: "Error: No answer!".
    Dialogs.AnswerOthersWith({[](const TMessageDlgRequest&) { return mrOk; }, nullptr, nullptr});
    std::vector<int> notRead;
    InWindow([&] {
        notRead = RowsNotRead();
        Dialogs.AnswerFile(file, kind.FilterIndex);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Window->SaveDeviceSettingsToFileGomb()));
    });
    ASSERT_FALSE(notRead.empty());
    EXPECT_EQ(notRead.front(), 3);
    EXPECT_EQ(NumbersInFile(file), (std::vector<int>{0, 1, 2}));
    // What the file leaves out: the settings the window saves (its rows of settings that are not read-only).
    QStringList leftOut;
    for (int number : notRead)
        if (number < 70 || (number >= 75 && number <= 87 && number != 77))
            leftOut << QString::asprintf("P%02d", number);
    const QStringList texts = Dialogs.MessageTexts();
    ASSERT_EQ(texts.size(), 2) << texts.join('\n').toStdString();
    EXPECT_EQ(texts[0], QStringLiteral("Error: No answer!"));
    EXPECT_EQ(texts[1], QStringLiteral("The parameters saved successfully done! (Saved num: 03)\r\nSaved to the file "
                                       "\"%1\".\r\nNot saved, never read from the device: %2.")
                            .arg(file, leftOut.join(QStringLiteral(", "))));
    // A save that wrote what it could is told in an information box, its note naming what it left out (it was told
    // in a "Warning" box).
    EXPECT_EQ(Dialogs.Shown().back().DlgType, mtInformation);

    // The device answers again; meanwhile its P01 and P04 moved.
    Dialogs.Clear();
    Dialogs.AnswerOthersWith({});
    WithSims([&] {
        Sim->CutAfter(-1);
        Sim->SetParameterValue(1, 2);
        Sim->SetParameterValue(4, 12);
    });
    InWindow([&] {
        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
        EXPECT_EQ(Window->UnsentParameterEdits(), (std::set<Integer>{1}));
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("MentesGomb")));
    });
    EXPECT_DOUBLE_EQ(SimValue(1), 1);
    EXPECT_DOUBLE_EQ(SimValue(4), 12);
    EXPECT_EQ(Dialogs.MessageTexts().filter(QStringLiteral("failed")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(FileKinds, SavedAfterACutReadE2ETest,
                         ::testing::Values(TFileKind{"par", 1, "par"}, TFileKind{"text", 2, "txt"},
                                           TFileKind{"csv", 3, "csv"}),
                         [](const ::testing::TestParamInfo<TFileKind>& Info) { return Info.param.Name; });

// The window's line of whose values it shows, over openings whose read breaks off: it says the values never read
// show none where the program held none of them, and that the others are the ones held before only where it did
// hold them. Before, every opening cut short said its values were the ones held before, the first one too.
TEST_F(NeverReadInFilesE2ETest, TheLineOfACutReadSaysWhatTheValuesNotReadShow)
{
    ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000331));
    Dialogs.AnswerOthersWith({[](const TMessageDlgRequest&) { return mrOk; }, nullptr, nullptr});
    const auto opened = [&](int Cut) {
        WithSims([&] { Sim->CutAfter(Cut); });
        QString line;
        InWindow([&] { line = Window->StatusPanel(psp_DeviceStatus)->text(); });
        WithSims([&] { Sim->CutAfter(-1); });
        return line;
    };
    const std::pair<int, QString> openings[] = {
        // The status alone, then P00 to P02 as well: nothing was held before either.
        {1, QStringLiteral("Not read from the device: the values never read show none!")},
        {CutAfterP02, QStringLiteral("Partly read from the device: the values never read show none!")},
        // P00 to P02 are held now.
        {1, QStringLiteral("Not read from the device: the values never read show none, the others are the ones held "
                           "before!")},
        {-1, QStringLiteral("Device is unlocked")},
        // Every value is held now.
        {1, QStringLiteral("Not read from the device: the values shown are the ones held before!")},
    };
    for (const auto& [cut, line] : openings) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(opened(cut), line);
    }
}

// The parameter list's Status column through a refused write and the reads after it, as the user met it: the
// maximum distance typed too large on the Basic page and sent, the device refusing it; then the Advanced view's
// "Refresh", which reads the row ticked by the edit. Every row read keeps its "OK!" through the write, the refused
// row keeps the device's reason until it is read again, and "No" to the Refresh question changes nothing: the
// refused row, its reason and the outcome line stay as they were, also while the question is open. Before, the
// write blanked every other row's "OK!", and the Refresh blanked the refused row's reason and the outcome line
// before it asked.
TEST_F(NeverReadInFilesE2ETest, TheStatusColumnKeepsEachRowsResultThroughARefusedWriteAndTheRefresh)
{
    ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000331));
    const QString refused = QStringLiteral("PARAMETER TOO LARGE!");
    const QString notWritten = QStringLiteral("The settings were not written into the device. The device refused the "
                                              "request: PARAMETER TOO LARGE! Not written: P04 (PARAMETER TOO LARGE!).");
    InWindow([&] {
        TParameters_Frame* list = Window->Parameters_Frm();
        // Each row's status, P04's apart.
        const auto statuses = [&] {
            std::map<QString, QStringList> rows;
            for (int i = 0; i < list->RowCount(); ++i) {
                QTreeWidgetItem* row = list->Row(i);
                rows[row->text(0).left(3) == QLatin1String("P04") ? QStringLiteral("P04") : QStringLiteral("others")]
                    << row->text(3);
            }
            rows[QStringLiteral("others")].removeDuplicates();
            return rows;
        };
        const std::map<QString, QStringList> allRead{{QStringLiteral("P04"), {QStringLiteral("OK!")}},
                                                     {QStringLiteral("others"), {QStringLiteral("OK!")}}};
        const std::map<QString, QStringList> p04Refused{{QStringLiteral("P04"), {refused}},
                                                        {QStringLiteral("others"), {QStringLiteral("OK!")}}};
        const auto p04Red = [&] {
            QTreeWidgetItem* row = list->RowOf(list->GetParameterItemATPIndexNum(4));
            return row && row->font(3).bold() && row->foreground(3).color() == QColor(Qt::red);
        };
        EXPECT_EQ(statuses(), allRead);
        auto* maximum = Window->findChild<QWidget*>(QStringLiteral("MaximalisMeresiTavolsagSpinEdit"));
        ASSERT_NE(maximum, nullptr);
        // Typed on the Basic page, looked at on the Advanced view's list.
        bool basic = true;
        const auto sendTooLarge = [&] {
            if (!basic)
                ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
            ShowPageOf(maximum);
            FamilyWindowE2E::TypeInto(maximum, QStringLiteral("99999"));
            QTest::keyClick(maximum, Qt::Key_Tab);
            Dialogs.AnswerMessage(mrYes); // the write's question
            Dialogs.AnswerMessage(mrOk);  // the one box of the refusal: the write not completed, and why
            ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("MentesGomb")));
            ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
            basic = false;
            ShowPageOf(list);
        };
        ASSERT_NO_FATAL_FAILURE(sendTooLarge());
        EXPECT_DOUBLE_EQ(SimValue(4), 15);
        EXPECT_EQ(statuses(), p04Refused);
        EXPECT_TRUE(p04Red());
        EXPECT_EQ(Window->OutcomeLine()->text(), notWritten);

        // "Refresh", Yes: the read of the ticked row gives it the device's value and its status.
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Window->DownloadDeviceSettingsFromDeviceGomb()));
        EXPECT_EQ(statuses(), allRead);

        // Refused again, then "Refresh", No.
        ASSERT_NO_FATAL_FAILURE(sendTooLarge());
        EXPECT_EQ(statuses(), p04Refused);
        QString lineWhileAsked;
        Dialogs.AnswerMessageLater(mrNo, [&] { lineWhileAsked = Window->OutcomeLine()->text(); });
        ASSERT_NO_FATAL_FAILURE(Click(Window->DownloadDeviceSettingsFromDeviceGomb()));
        EXPECT_EQ(lineWhileAsked, notWritten);
        EXPECT_EQ(statuses(), p04Refused);
        EXPECT_TRUE(p04Red());
        EXPECT_EQ(Window->OutcomeLine()->text(), notWritten);
        EXPECT_EQ(Window->UnsentParameterEdits(), (std::set<Integer>{4}));
    });
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

// A family's device and the request after which its line breaks off while its window opens.
struct TCutFamily
{
    const char* Family;
    Cardinal DeviceId;
    int Cut;
};

void PrintTo(const TCutFamily& Case, std::ostream* Out)
{
    *Out << Case.Family;
}

class SavedAfterACutReadOfEachFamilyE2ETest : public NeverReadInFilesE2ETest,
                                              public ::testing::WithParamInterface<TCutFamily>
{
};

// Every family's "Save to file..." after a read cut short (the TM450's through its own editor, the Y320's and
// YK320's from the values of their second model): the file holds none of the parameters never read, the outcome
// names them, and a value read stays in the file.
TEST_P(SavedAfterACutReadOfEachFamilyE2ETest, LeavesOutEveryValueNeverRead)
{
    const TCutFamily& family = GetParam();
    TFamilyNetworkE2ETest::SetUp();
    TSimHartDevice* device = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnTheFamilyDevice(family.Family, family.DeviceId, device));
    const QString file = Dir.filePath(QStringLiteral("cut.par"));
    WithSims([&] { device->CutAfter(family.Cut); });
    Dialogs.AnswerOthersWith({[](const TMessageDlgRequest& Request) {
                                  return Request.Buttons.Contains(mbCancel) ? mrCancel : mrOk;
                              },
                              nullptr, nullptr});
    std::set<int> notRead;
    std::set<int> read;
    QString outcome;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* window = dynamic_cast<THARTGenericProfilePrgWForm*>(Form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrCancel;
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        const TParameterItems* items = Device()->DeviceParameterHolder()->Parameters();
        for (int i = 0; i < items->Count(); ++i)
            if (const TParameterItem* item = items->GetItem(i); item->Used())
                (item->ValueNotRead() ? notRead : read).insert(item->ParameterNumberID());
        const int before = int(Dialogs.Shown().size());
        Dialogs.AnswerFile(file, 1);
        Dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(window->SaveDeviceSettingsToFileGomb(), Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        for (size_t i = size_t(before); i < Dialogs.Shown().size(); ++i)
            if (Dialogs.Shown()[i].Kind == sdkMessage)
                outcome = Dialogs.Shown()[i].Msg;
        return mrOk;
    });
    Device()->ShowDevProgWin();
    ASSERT_FALSE(notRead.empty());
    ASSERT_FALSE(read.empty());
    const std::vector<int> inFile = NumbersInFile(file);
    ASSERT_FALSE(inFile.empty()) << outcome.toStdString();
    for (int number : inFile)
        EXPECT_FALSE(notRead.count(number)) << "P" << number << " was never read";
    static const QRegularExpression named(QStringLiteral("Not saved, never read from the device: ([P0-9, ]+)\\.$"));
    const QRegularExpressionMatch match = named.match(outcome);
    ASSERT_TRUE(match.hasMatch()) << outcome.toStdString();
    for (const QString& name : match.captured(1).split(QStringLiteral(", ")))
        EXPECT_TRUE(notRead.count(name.mid(1).toInt())) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Families, SavedAfterACutReadOfEachFamilyE2ETest,
                         ::testing::Values(TCutFamily{"lp330", 0x000332, 6}, TCutFamily{"y310", 0x000310, 6},
                                           TCutFamily{"y320", 0x000320, 6}, TCutFamily{"yk320", 0x000321, 6},
                                           TCutFamily{"tm450", 0x000450, 6}),
                         [](const ::testing::TestParamInfo<TCutFamily>& Info) { return Info.param.Family; });

} // namespace NeverReadInFilesE2ETestFile
