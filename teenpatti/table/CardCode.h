#pragma once
#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

// Cards travel as a type word, "-" and an integer ("heart-7"); the code only names a picture.
struct CardCode {
  static constexpr char kImages[] = "TeenPatti/Images/";
  static constexpr char kBack[] = "TeenPatti/backside";

  std::string type;
  int number = 0;

  // Splits at the first "-"; throws BadValue when there is none or the rest is no integer.
  static CardCode Parse(std::string_view code);
  // "TeenPatti/Images/<type>-<number>", the number printed plainly (07 becomes 7).
  std::string facePath() const;
  // "TeenPatti/Images/" + the code as received (the wild cards of the variations).
  static std::string FacePath(std::string_view code);

  // Shows the sprite on the object's image. The path may come from the server: a path the
  // resource check refuses shows no sprite (the image is switched off) and is logged here.
  static void ShowSprite(eng::GameObject* object, const std::string& path);
};
