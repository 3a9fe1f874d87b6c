/*
 * Splits a card code into its parts, builds picture paths from it and puts a path on an image once
 * the resource check accepts it.
 */
#include "teenpatti/table/CardCode.h"

#include "core/BasicStuff.h"
#include "engine/platform/Log.h"
#include "engine/platform/ResourcePath.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

CardCode CardCode::Parse(std::string_view code) {
  auto dash = code.find('-');
  if (dash == std::string_view::npos) throw BadValue("card code without \"-\": " + std::string(code));
  // "heart-7" gives type "heart" and number 7.
  return {std::string(code.substr(0, dash)), BasicStuff::ParseInt(code.substr(dash + 1))};
}

std::string CardCode::facePath() const { return kImages + type + "-" + std::to_string(number); }

std::string CardCode::FacePath(std::string_view code) { return kImages + std::string(code); }

void CardCode::ShowSprite(eng::GameObject* object, const std::string& path) {
  auto* image = object ? object->GetComponent<eng::Image>() : nullptr;
  if (!image) return;
  const bool safe = eng::ResourcePath::IsSafe(path);
  if (!safe) eng::LogWarning("card picture refused: " + path);
  // The sprite is emptied as well as switched off, so a reused image does not keep the previous
  // card's picture.
  image->sprite = safe ? path : std::string();
  image->SetEnabled(safe);
}
