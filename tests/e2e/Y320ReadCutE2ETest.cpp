// A Y320 whose window opened on a read the device cut short: it answered its parameters below P30 and then fell
// silent, so the window shows those as read and the rest (the error masks P38/P39, the tank's P40-P47) as not read.
// The device answers again; the user works in the window as it stands. Send writes only what the user edited, never
// the values the cut read brought; a mask never read shows no tick and takes none; a tank shape never read draws no
// tank.
#include "FamilyWindowE2ETest.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MyErrorMasksCheckBox.h"
#include "parameters/parametercontener.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/Y320ConfigFrames.h"
#include "service/ui/DevTankSiloFrm.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QPushButton>

namespace Y320ReadCutE2ETestFile {

namespace {

using FamilyWindowE2E::TypeInto;

class Y320ReadCutE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily("y320", 0x000320)); }
    void TearDown() override
    {
        WithSims([&] { Sim->OnCommand = nullptr; });
        TFamilyWindowE2ETest::TearDown();
    }

    TQelY320FamilyPrgWForm* Y320() { return dynamic_cast<TQelY320FamilyPrgWForm*>(Window); }

    // Every request the device takes: its command and data.
    struct TRequest
    {
        Word Command;
        QByteArray Data;
        int First() const { return Data.isEmpty() ? -1 : int(Byte(Data.at(0))); }
    };
    // CutAfterP29: the device falls silent once it has answered the read of P20-P29 (the third page of its
    // parameter table) or of P29 alone.
    void Listen(bool CutAfterP29 = false)
    {
        WithSims([&] {
            Sim->OnCommand = [this, CutAfterP29](Word Command, const QByteArray& Data, TSimHartResult&) {
                const TRequest request{Command, Data};
                Requests.push_back(request);
                const bool lastBeforeP30 = (Command == 131 && request.First() == 29)
                                           || (Command == 144 && request.First() == 0 && Data.size() > 1
                                               && Byte(Data.at(1)) == 2);
                if (CutAfterP29 && lastBeforeP30)
                    Sim->CutAfter(0);
                return false;
            };
        });
    }
    std::vector<int> Written()
    {
        std::vector<int> numbers;
        WithSims([&] {
            for (const TRequest& request : Requests)
                if (request.Command == 132)
                    numbers.push_back(request.First());
        });
        return numbers;
    }

    // The window opened while the device answers its parameters below P30 and then nothing; Steps run in it once
    // the device answers again.
    void InWindowOfACutRead(const std::function<void()>& Steps)
    {
        Listen(true);
        FamilyWindowE2E::DeclineTheBoxesOfACutRead(Dialogs);
        InWindow([&] {
            EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("Error: No answer!")});
            Dialogs.Clear();
            Dialogs.AnswerOthersWith({});
            WithSims([&] {
                EXPECT_GT(Sim->RequestsLost(), 0);
                Sim->CutAfter(-1);
                Requests.clear();
            });
            Listen();
            EXPECT_EQ(Window->StatusPanel(psp_DeviceStatus)->text(),
                      QStringLiteral("Partly read from the device: the values never read show none!"));
            const TParameterItems* list = Device()->DeviceParameterHolder()->Parameters();
            EXPECT_FALSE(list->GetItemByPID(20)->ValueNotRead());
            EXPECT_TRUE(list->GetItemByPID(38)->ValueNotRead());
            EXPECT_TRUE(list->GetItemByPID(40)->ValueNotRead());
            EXPECT_FALSE(Window->IsSettingsChanged());
            Steps();
        });
    }
    void Send()
    {
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Child<QPushButton>("MentesGomb")));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }
    std::vector<TMyErrorMasksCheckBox*> MaskBoxes(QWidget* Group)
    {
        std::vector<TMyErrorMasksCheckBox*> boxes;
        for (QWidget* child : Group->findChildren<QWidget*>())
            if (auto* box = dynamic_cast<TMyErrorMasksCheckBox*>(child))
                boxes.push_back(box);
        return boxes;
    }

    std::vector<TRequest> Requests;
};

} // namespace

// One value edited (the damping, typed and taken with Enter) and sent: the wire carries that one parameter, the
// device takes it, and nothing else of the device is written. Before, every parameter the cut read brought went
// out with it (the calculation system P00 first, whose write resets the device's other settings) and stood as not
// written where the device refused some.
TEST_F(Y320ReadCutE2ETest, ASendWritesOnlyTheValueEdited)
{
    const double calcSystem = SimValue(0);
    InWindowOfACutRead([&] {
        auto* damping = dynamic_cast<TMyPHSpinEditForDTM*>(
            static_cast<TY320BoundFrame*>(Y320()->MeasureOptimalizeFrm())->ControlOf(20, 0));
        ASSERT_NE(damping, nullptr);
        ShowPageOf(damping);
        TypeInto(damping->ValueSpinEdit(), QStringLiteral("2"));
        QTest::keyClick(damping->ValueSpinEdit(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(Window->IsSettingsChanged());
        ASSERT_NO_FATAL_FAILURE(Send());
        EXPECT_EQ(Written(), std::vector<int>{20});
        EXPECT_EQ(SimValue(20), 2);
        EXPECT_EQ(SimValue(0), calcSystem);
        EXPECT_EQ(Window->OutcomeLine()->text(),
                  QStringLiteral("The settings were written into the device: parameter P20."));
        EXPECT_FALSE(Window->IsSettingsChanged());
        // Nothing left to send: a second Send writes nothing.
        WithSims([&] { Requests.clear(); });
        EXPECT_FALSE(Child<QPushButton>("MentesGomb")->isEnabled());
    });
}

// The error masks never read: no box shows a tick or its absence, and none can be ticked (a tick would build the
// mask from defaults the device never gave); nothing is offered to send. Read ("Refresh"), the boxes show the
// device's bits and take a tick, which Send writes.
TEST_F(Y320ReadCutE2ETest, AMaskNeverReadShowsNoTickAndTakesNone)
{
    WithSims([&] {
        Sim->SetParameterValue(38, 1);
        Sim->SetParameterValue(39, 0x00FF);
    });
    InWindowOfACutRead([&] {
        for (QGroupBox* group : {Y320()->ErrorMaskP38Group(), Y320()->ErrorMaskP39Group()}) {
            const std::vector<TMyErrorMasksCheckBox*> boxes = MaskBoxes(group);
            ASSERT_EQ(boxes.size(), 16u) << group->objectName().toStdString();
            ShowPageOf(boxes.front());
            for (TMyErrorMasksCheckBox* box : boxes) {
                EXPECT_EQ(box->checkState(), Qt::PartiallyChecked) << box->text().toStdString();
                QTest::mouseClick(box, Qt::LeftButton);
                EXPECT_EQ(box->checkState(), Qt::PartiallyChecked) << box->text().toStdString();
            }
        }
        EXPECT_FALSE(Window->IsSettingsChanged());
        EXPECT_FALSE(Child<QPushButton>("MentesGomb")->isEnabled());
        EXPECT_TRUE(Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(38)->ValueNotRead());

        ASSERT_NO_FATAL_FAILURE(Click(Window->DownloadDeviceSettingsFromDeviceGomb()));
        const std::vector<TMyErrorMasksCheckBox*> p38 = MaskBoxes(Y320()->ErrorMaskP38Group());
        const std::vector<TMyErrorMasksCheckBox*> p39 = MaskBoxes(Y320()->ErrorMaskP39Group());
        ASSERT_EQ(p38.size(), 16u);
        ASSERT_EQ(p39.size(), 16u);
        for (int bit = 0; bit < 16; ++bit) {
            EXPECT_EQ(p38[size_t(bit)]->checkState(), bit == 0 ? Qt::Checked : Qt::Unchecked) << "P38 bit " << bit;
            EXPECT_EQ(p39[size_t(bit)]->checkState(), bit < 8 ? Qt::Checked : Qt::Unchecked) << "P39 bit " << bit;
        }
        ShowPageOf(p38[1]);
        QTest::mouseClick(p38[1], Qt::LeftButton);
        EXPECT_EQ(p38[1]->checkState(), Qt::Checked);
        ASSERT_NO_FATAL_FAILURE(Send());
        EXPECT_EQ(Written(), std::vector<int>{38});
        EXPECT_EQ(SimValue(38), 3);
    });
}

// The tank's shape never read: the Tank/Silo page draws no tank (it drew one of its shapes); read, it draws the
// device's.
TEST_F(Y320ReadCutE2ETest, ATankShapeNeverReadDrawsNoTank)
{
    InWindowOfACutRead([&] {
        TLx550ProDevTankSiloFrame* tank = Y320()->TankSiloFrm();
        ShowPageOf(tank);
        EXPECT_EQ(tank->ShownPictureName(), QString());
        EXPECT_TRUE(tank->TartalyAlakzatImage()->pixmap().isNull());
        ASSERT_NO_FATAL_FAILURE(Click(Window->DownloadDeviceSettingsFromDeviceGomb()));
        EXPECT_FALSE(tank->ShownPictureName().isEmpty());
        EXPECT_FALSE(tank->TartalyAlakzatImage()->pixmap().isNull());
    });
}

// The flume never read: the flow page shows neither a flume's picture nor its name (the name of the list's first
// flume stood under no choice); read, both are the device's.
TEST_F(Y320ReadCutE2ETest, AFlumeNeverReadShowsNeitherPictureNorName)
{
    InWindowOfACutRead([&] {
        auto* image = Window->findChild<QLabel*>(QStringLiteral("ParshaFlumeImage"));
        auto* name = Window->findChild<QLabel*>(QStringLiteral("FlumeNameLabel"));
        ASSERT_TRUE(image && name);
        EXPECT_TRUE(image->pixmap().isNull());
        EXPECT_EQ(name->text(), QString());
        ASSERT_NO_FATAL_FAILURE(Click(Window->DownloadDeviceSettingsFromDeviceGomb()));
        EXPECT_FALSE(image->pixmap().isNull());
        EXPECT_FALSE(name->text().isEmpty());
    });
}

} // namespace Y320ReadCutE2ETestFile
