#pragma once

namespace eng {
class GameObject;
}

// The sign-in screen "Login": the guest user name and password ("UserName", "Password"), the
// buttons "GUEST", "GOOGLE", "FB" and "REGISTER", and the message popup.
void BuildLogin(eng::GameObject& root);
