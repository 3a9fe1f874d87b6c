/*
 * Joins the shell to the engine and the event receiver: each scene name gets the function that
 * builds its scene, and the receiver's slots get the screen methods they call. Both are only
 * stored here; no scene is built and no screen is called yet.
 */
#include "shell/ShellInstall.h"

#include "core/DeploymentConfig.h"
#include "core/SceneNames.h"
#include "core/SocketEventReceiver.h"
#include "engine/scene/SceneManager.h"
#include "shell/dashboard/GameSelectionScene.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/login/Login.h"
#include "shell/login/LoginProccess.h"
#include "shell/login/LoginScene.h"
#include "shell/splash/SplaceScene.h"
#include "shell/stats/StatisticsController.h"
#include "shell/store/CoinStoreController.h"

namespace shell {

void Install(eng::SceneManager& scenes, const DeploymentConfig& deployment) {
  // `deployment` is captured by copy because the builder is kept and run later, when the caller's
  // reference may no longer be valid.
  scenes.Register(SceneNames::Splace, [deployment](eng::GameObject& root) { BuildSplace(root, deployment); });
  scenes.Register(SceneNames::Login, BuildLogin);
  scenes.Register(SceneNames::GameSelection, BuildGameSelection);
  BindSlots();
}

void BindSlots() {
  // The slots are static and take methods without an object, so binding works before a receiver or
  // any screen exists.
  auto& s = SocketEventReceiver::screens;
  s.LoadingOverlay.OpenLoadingScreen.BindInst(&LoadingOverlay::OpenLoadingScreen);
  s.LoadingOverlay.CloseLoadingScreen.BindInst(&LoadingOverlay::CloseLoadingScreen);
  s.Login.OnClickReceiveSPError.BindInst(&Login::OnClickReceiveSPError);
  s.LoginProccess.SetUlt.BindInst(&LoginProccess::SetUlt);
  s.CoinStoreController.OnReceive_PD_Event.BindInst(&CoinStoreController::OnReceive_PD_Event);
  s.StatisticsController.OnReceiveMPData.BindInst(&StatisticsController::OnReceiveMPData);
}

}  // namespace shell
