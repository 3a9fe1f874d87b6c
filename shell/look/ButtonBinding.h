#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "shell/look/Widgets.h"

// The glue between a screen's buttons and its controller. Both hold the controller by handle:
// a click after the controller is gone does nothing.

// Each click of `button` calls `controller.method(name)` with the button's name, so one handler
// tells a screen's buttons apart by their names.
template <class Controller>
void BindButton(eng::GameObject& button, Controller& controller, void (Controller::*method)(const std::string&)) {
  BindAction(button, [handler = eng::Ref<Controller>(&controller), method](const std::string& name) {
    if (auto* c = handler.get()) (c->*method)(name);
  });
}

// Each tap of `button` calls `controller.method()`.
template <class Controller>
void OnTap(eng::GameObject& button, Controller& controller, void (Controller::*method)()) {
  BindAction(button, [handler = eng::Ref<Controller>(&controller), method](const std::string&) {
    if (auto* c = handler.get()) (c->*method)();
  });
}
