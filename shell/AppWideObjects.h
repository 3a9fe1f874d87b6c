#pragma once

class DeploymentConfig;

namespace eng {
class GameObject;
}

// The app-wide object "App" under `parent`: the keeper that carries it across scene loads, the
// game state, server selection, link, request builders, dispatcher, reachability, pause handling,
// sharing, the sign-in process and Google listener, the sounds and the loading overlay.
eng::GameObject* AddAppWideObjects(eng::GameObject& parent, const DeploymentConfig& deployment);
