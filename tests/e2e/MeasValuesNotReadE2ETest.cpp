// The measuring window of every family shows a value not read as not read: between the start of polling and
// the end of the device's first turn each value field shows "-" until the answer that carries its value is in,
// never the 0 of a block that has read nothing, nor, after the port was lost and opened again, the value read
// before the loss. The sweep walks the value fields the window shows (its labels in the "Measurements:" group,
// the level bar's text) at every step of the first turn of two runs, the second after a lost link and with the
// device's values changed, and prints how many fields and steps it saw.
#include "MakerDeviceFactory.h"

#include "drivers/DevGeneric.h"
#include "trends/ui/GenericDeviceWindows.h"
#include "trends/ui/GenericMeasWForms.h"
#include "support/QStringPrinter.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include <cstdio>
#include <map>
#include <vector>

namespace MeasValuesNotReadE2ETestFile {

namespace {

// What the value fields of the window show, by field name.
using TShown = std::map<QString, QString>;

class MeasValuesNotReadE2ETest : public TFamilyNetworkE2ETest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        TFamilyNetworkE2ETest::SetUp();
        RegisterGenericDeviceWindows();
        Sim = AddDevice(QString::fromLatin1(GetParam()), 1, 0x000612);
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* Network, const TDevice& Device, Integer DevID) {
            THARTNetworkDeviceObject* maker = CreateMakerFamilyDevice(Network, Device, DevID);
            return maker ? maker : Create<TDev_HartGeneric>(Network, Network->MyID(), DevID);
        };
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("Generic_Device"));
    }

    TGenericMeasWFormGenGraphic* Window() const
    {
        auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
        return device ? dynamic_cast<TGenericMeasWFormGenGraphic*>(device->DeviceMeasWin()) : nullptr;
    }
    // The value fields the window shows now.
    TShown Shown() const
    {
        TShown shown;
        TGenericMeasWFormGenGraphic* window = Window();
        if (!window)
            return shown;
        QGroupBox* group = window->MeasurementsGroupBox();
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->objectName().endsWith(QLatin1String("StaticText")) && label != window->LastUpdateStaticText()
                && label->isVisibleTo(window) && (group->isAncestorOf(label) || window->RelayGroupBox()->isAncestorOf(label)))
                shown[label->objectName()] = label->text();
        for (QProgressBar* bar : window->findChildren<QProgressBar*>())
            if (bar->isVisibleTo(window))
                shown[bar->objectName()] = bar->format();
        return shown;
    }
    // Polls until the device's first turn of the run is over: what the window showed after each step, the last
    // at the turn's end.
    std::vector<TShown> FirstTurn()
    {
        std::vector<TShown> steps;
        bool done = false;
        Net->OnPollingDeviceProgress = [&](TObject*, Integer, Integer, TPollingState State) {
            if (done)
                return;
            steps.push_back(Shown());
            done = State == TPollingState::DeviceDone || State == TPollingState::DevicePartlyDone;
        };
        EXPECT_TRUE(Net->DevicesPollingOn_ATMeasWindowMode());
        EXPECT_TRUE(WaitFor([&] { return done; }));
        Net->OnPollingDeviceProgress = nullptr;
        // The turn's end is shown once its last answer is in; the device object drew it before the event.
        steps.push_back(Shown());
        return steps;
    }
    // Every field at every step shows nothing yet, "-", or what it shows once the turn is over, the device's value
    // then.
    void ExpectNothingButWhatWasRead(const std::vector<TShown>& Steps, const char* Run)
    {
        ASSERT_FALSE(Steps.empty());
        const TShown& end = Steps.back();
        int read = 0;
        for (const auto& [field, text] : end)
            read += text != QLatin1String("-");
        std::printf("%s, %s: %zu fields, %d read in the first turn, %zu steps\n", GetParam(), Run, end.size(), read,
                    Steps.size());
        EXPECT_GT(read, 0);
        for (size_t i = 0; i < Steps.size(); ++i)
            for (const auto& [field, text] : Steps[i]) {
                const auto final = end.find(field);
                // Empty: the window has drawn nothing yet.
                if (text != QLatin1String("-") && !text.isEmpty() && final != end.end())
                    EXPECT_EQ(text, final->second) << Run << ", step " << i << ", " << field.toStdString();
            }
    }

    TSimHartDevice* Sim = nullptr;
};

} // namespace

TEST_P(MeasValuesNotReadE2ETest, AValueNotReadIsShownAsNotRead)
{
    WithSims([&] {
        for (int i = 0; i < Sim->DynamicCount(); ++i)
            Sim->Dynamic(i).Value = 1.25F + float(i);
    });
    Net->ShowDeviceMeroAblak(0, QRect(0, 0, 0, 0));
    ASSERT_NE(Window(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingButWhatWasRead(FirstTurn(), "after the start"));
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitFor([&] { return !Net->GetPollingStateIsProgress(); }));
    const TShown before = Shown();

    // The port goes and comes back, the device's values have changed meanwhile, and polling starts again.
    Host.Vanish();
    ASSERT_TRUE(WaitFor([&] { return !Com->Connected(); }));
    Net->TerminatedInProgressProcess();
    WithSims([&] {
        for (int i = 0; i < Sim->DynamicCount(); ++i)
            Sim->Dynamic(i).Value = 7.75F + float(i);
    });
    Host.Start();
    Com->SetPort(Host.PortPath());
    Com->Open();
    ASSERT_TRUE(Com->Connected());
    const std::vector<TShown> again = FirstTurn();
    ASSERT_NO_FATAL_FAILURE(ExpectNothingButWhatWasRead(again, "after the link came back"));
    // The values changed: the primary value the window shows now is not the one shown before the loss.
    EXPECT_NE(again.back().at(QStringLiteral("PrimaryValueStaticText")), before.at(QStringLiteral("PrimaryValueStaticText")));
    Net->DevicesPollingStop();
    ASSERT_TRUE(WaitFor([&] { return !Net->GetPollingStateIsProgress(); }));
}

INSTANTIATE_TEST_SUITE_P(Families, MeasValuesNotReadE2ETest,
                         ::testing::Values("hart7", "ln330", "lp330", "y310", "tm450", "y320", "yk320"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace MeasValuesNotReadE2ETestFile
