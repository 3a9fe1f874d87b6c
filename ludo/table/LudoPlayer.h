#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "ludo/table/LudoTableContext.h"
#include "ludo/table/LudoTypes.h"

namespace eng {
class Image;
}
class LudoBoxProperty;
class LudoHomeController;
class LudoMatchController;
class LudoReferee;

// A token: taps, walks square by square, walks home when captured, shows its ring, and is put
// straight on a step when a running match is restored.
class LudoPlayer : public eng::Component {
 public:
  static constexpr float kWalkSpeed = 18, kWalkSpeedFromBase = 8;
  static constexpr float kHomeSpeedClassic = 60, kHomeSpeedAdventure = 90;
  static constexpr float kFootprintSeconds = 0.4f;

  TableRef table;
  eng::Ref<LudoHomeController> playerHome;
  eng::Ref<eng::Image> Player_image;
  eng::Ref<eng::Image> Ring;
  float speed = 4;
  int playerno = 0;
  int MovementStep = 0;
  bool movement_able = false;
  bool roundCompleted = false;
  int movestepNo = 0;
  // Drawing order among the tokens (higher on top).
  int sortingOrder = 0;

  std::shared_ptr<eng::Component> Clone() const override { return CloneAs<LudoPlayer>(*this); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void ClickOnPlayer(const std::string& str);
  void StartMoveAnim();
  void StarGoAnim();
  void SetPlayerPosition(int index);
  void SetPlayerRingAnimation(bool val);

  // Board position (board units) and local scale, as the squares lay tokens out.
  eng::Vec2 position() const;
  void SetPosition(eng::Vec2 p);
  Scale3 localScale() const { return scale_; }
  void SetLocalScale(Scale3 s);
  void SetOrder(int order);
  // Walks under way (a move or a walk home); a turn reset never stops them.
  int walks() const { return walks_; }

 private:
  LudoMatchController* match() const { return table ? table->match() : nullptr; }
  LudoReferee* referee() const { return table ? table->referee() : nullptr; }
  eng::Routine MovementAnimation(std::function<void()> callback);
  eng::Routine GoHomeAnimation();
  void EndOfMove();
  void JoinSquare(LudoBoxProperty* square);
  void Leave();
  void PutOnBase();
  void unsubscribe();

  Scale3 scale_;
  int walks_ = 0;
  eng::Event<bool>::Id ringSub_ = 0;
  eng::Event<>::Id stopSub_ = 0;
};
