#include "shell/AppWideObjects.h"

#include "core/Config_Server.h"
#include "core/DeploymentConfig.h"
#include "core/GS.h"
#include "core/PauseHandler.h"
#include "core/NetworkCheck.h"
#include "core/SocketEventManager.h"
#include "core/SocketEventReceiver.h"
#include "core/SocketHandler.h"
#include "core/SocketIOComponent.h"
#include "engine/scene/GameObject.h"
#include "shell/loading/LoadingOverlayView.h"
#include "shell/login/GoogleLoginListener.h"
#include "shell/login/LoginProccess.h"
#include "shell/share/ShareController.h"
#include "shell/sound/SoundObjects.h"
#include "shell/splash/Dont_Destroy_onload.h"

eng::GameObject* AddAppWideObjects(eng::GameObject& parent, const DeploymentConfig& deployment) {
  auto* app = parent.AddChild("App");
  app->rect().Fill();  // the overlay beneath it covers the whole canvas
  app->AddComponent<Dont_Destroy_onload>();
  app->AddComponent<GS>();
  app->AddComponent<Config_Server>(deployment);
  auto* socket = app->AddComponent<SocketIO::SocketIOComponent>();
  app->AddComponent<SocketHandler>()->socket = socket;
  app->AddComponent<SocketEventReceiver>();
  app->AddComponent<SocketEventManager>();
  app->AddComponent<NetworkCheck>();
  app->AddComponent<PauseHandler>();
  // Every lobby's share texts go through the one sharing service.
  app->AddComponent<ShareController>();
  // On objects of their own: a later copy removes its object, not the whole app object.
  app->AddChild("LoginProccess")->AddComponent<LoginProccess>();
  app->AddChild(GoogleLoginListener::kObjectName)->AddComponent<GoogleLoginListener>();
  AddSoundObjects(*app);
  AddLoadingOverlay(*app);
  return app;
}
