// Every case of the end-to-end tests waits for the simulators' answers as support/SimLineWaits.h describes:
// never past an answer that is on its way, never for one that will not come. A case that fails or hangs tells
// where the waits stood, and where each network, its transport engine and the modem ports' command channels stood.
#include "shell/HARTNetwork.h"
#include "support/SimLineWaits.h"
#include "support/TestSupport.h"
#include "transport/ui/MUT847AdditionalModemSettingsForms.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

QStringList DescribeProgramWaits()
{
    QStringList lines = DescribeLineWaits() + THARTNetwork::DescribeLiveNetworks();
    // The modem settings window works on a port of its own when no network holds the modem's port.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (const auto* modem = dynamic_cast<const TMUT847AdditionalModemSettingsForm*>(window);
            modem && modem->ComPortMUT847())
            lines << QStringLiteral("modem settings window: ") + modem->ComPortMUT847()->DescribeCommandState();
    return lines;
}

class TSimLineWaitsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        FWaits = std::make_unique<TScopedSimLineWaits>();
        WatchdogReport() = [] { return DescribeProgramWaits(); };
    }
    void TearDown() override { FWaits.reset(); }

private:
    std::unique_ptr<TScopedSimLineWaits> FWaits;
};

[[maybe_unused]] ::testing::Environment* const SimLineWaitsEnvironment =
    ::testing::AddGlobalTestEnvironment(new TSimLineWaitsEnvironment);

} // namespace
