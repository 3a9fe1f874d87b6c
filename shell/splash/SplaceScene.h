#pragma once

class DeploymentConfig;

namespace eng {
class GameObject;
}

// The start-up screen "Splace": title, a loading bar, the two update panels (hidden), and the
// app-wide objects that live for the whole run.
void BuildSplace(eng::GameObject& root, const DeploymentConfig& deployment);
