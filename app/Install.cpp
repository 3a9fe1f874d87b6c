/*
 * Installs the core's socket events first, then the shell and the three games on the same scene
 * manager; the shell alone is given the deployment settings.
 */
#include "app/Install.h"

#include "core/DeploymentConfig.h"
#include "core/SocketEventReceiver.h"
#include "ludo/LudoGame.h"
#include "shell/ShellInstall.h"
#include "tambola/TambolaGame.h"
#include "teenpatti/TeenPattiGame.h"

void InstallAll(eng::SceneManager& scenes, const DeploymentConfig& deployment) {
  SocketEventReceiver::InstallRows();
  shell::Install(scenes, deployment);
  ludo::Install(scenes);
  tambola::Install(scenes);
  teenpatti::Install(scenes);
}

void InstallAll(eng::SceneManager& scenes) { InstallAll(scenes, DeploymentConfig::Load(DeploymentConfig::DefaultPath())); }
