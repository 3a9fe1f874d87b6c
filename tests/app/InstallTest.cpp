// Installs the shell and every game as the app does at start-up, and checks that each layer has
// bound every one of its handler slots: an unbound slot would log "not handled" and
// drop its server event at the table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Install.h"
#include "core/DeploymentConfig.h"
#include "core/PauseSteps.h"
#include "core/ScreenHandlers.h"
#include "engine/Engine.h"
#include "ludo/protocol/LudoHandlers.h"
#include "tambola/protocol/TambolaHandlers.h"
#include "teenpatti/protocol/TeenPattiHandlers.h"

namespace {

struct Layer {
  SlotTable& (*table)();
};

const Layer kLayers[] = {{ScreenHandlers::Table}, {PauseSteps::Table}, {LudoHandlers::Table}, {TambolaHandlers::Table}, {TeenPattiHandlers::Table}};

class InstallTest : public ::testing::TestWithParam<Layer> {
 protected:
  ~InstallTest() override { SlotTable::UnbindEveryTable(); }
};

TEST_P(InstallTest, EverySlotOfAnInstalledLayerIsBound) {
  const SlotTable& table = GetParam().table();
  SlotTable::UnbindEveryTable();
  eng::Engine engine;
  InstallAll(engine.scenes(), DeploymentConfig{});
  EXPECT_FALSE(table.slots().empty());
  EXPECT_THAT(table.Unbound(), ::testing::IsEmpty()) << table.layer() << " leaves these slots unbound";
}

INSTANTIATE_TEST_SUITE_P(Layers, InstallTest, ::testing::ValuesIn(kLayers),
                         [](const auto& info) { return std::string(info.param.table().layer()); });

}  // namespace
