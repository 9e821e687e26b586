// Every case of the end-to-end tests waits for the simulators' answers as support/SimLineWaits.h describes:
// never past an answer that is on its way, never for one that will not come.
#include "support/SimLineWaits.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TSimLineWaitsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { FWaits = std::make_unique<TScopedSimLineWaits>(); }
    void TearDown() override { FWaits.reset(); }

private:
    std::unique_ptr<TScopedSimLineWaits> FWaits;
};

[[maybe_unused]] ::testing::Environment* const SimLineWaitsEnvironment =
    ::testing::AddGlobalTestEnvironment(new TSimLineWaitsEnvironment);

} // namespace
