#pragma once
#include <string_view>

namespace eng {

class GameObject;
class SceneManager;

// The object a player means by a name or a slash path, as `--input` scripts and tests reach it:
// a path starts at any object named by its first step ("P1/Dice" is the dice of whichever "P1"),
// and among all matches, scene before persistent objects, the first that is visible wins; the
// first match at all when none is (so a tap can tell "hidden" from "no such object").
GameObject* FindTarget(const SceneManager& scenes, std::string_view nameOrPath);

}  // namespace eng
