#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Color.h"
#include "ludo/table/LudoTableContext.h"
#include "ludo/table/SquareLayout.h"

class LudoPlayer;

// One square of the board: the tokens standing on it, in arrival order, and their layout. It
// changes only through the match engine's static events, which every square receives.
class LudoBoxProperty : public eng::Component {
 public:
  TableRef table;
  BoxType box_type = BoxType::Simple;
  int CanvasOrder = 10;
  std::vector<eng::Ref<LudoPlayer>> PlayerAdd;
  // Where the square and its spot children stand on the board (board units); squares never move.
  eng::Vec2 position;
  std::array<eng::Vec2, 4> childPosition{};
  std::array<int, 4> childOrder{};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void AddPlayerList(const std::string& name, LudoPlayer* p);
  void RemovePlayerList(LudoPlayer* p);
  void GETSizeAndSetPosition();
  // A ringed token on a square shared with another colour goes just beneath the square's order.
  void SetLayer(LudoPlayer* p);
  // Leaves a footprint of the mover's colour for `time` seconds. The footprint removes itself,
  // so it goes even when the token that left it is destroyed first.
  void FootPrintAnim(eng::Color col, float time);

  // The parent's rotation in counter-clockwise degrees, 0 to 360.
  float parentRotation() const;
  SquareFacts facts() const;

 private:
  void unsubscribe();
  eng::Event<const std::string&, LudoPlayer*>::Id addSub_ = 0;
  eng::Event<LudoPlayer*>::Id removeSub_ = 0;
  eng::Event<>::Id sizeSub_ = 0;
};
