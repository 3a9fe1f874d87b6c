/*
 * Moves one token over the board, forwards by the dice, backwards after a capture, or straight
 * onto a step when a match is restored. A tap goes through the checks in ClickOnPlayer to the
 * table's referee; StartMoveAnim and StarGoAnim start the two walks. MovementStep is the shared
 * state: 0 is the yard (or, on the adventure board, the start box after a lap), and higher values
 * index the home's path squares. A token leaves its square before it moves and joins the one it
 * ends on, through the match controller's events. When a walk ends, the referee hears of it
 * through MoveEnded or CaptureReturned, except that a capturing move goes to the match controller
 * instead.
 */
#include "ludo/table/LudoPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/GS.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ludo/table/BoardGeometry.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/HomeBlast.h"
#include "ludo/table/LudoBoardController.h"
#include "ludo/table/LudoBoxProperty.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoReferee.h"
#include "shell/sound/SoundManager.h"

namespace {

// Without a GS instance the board counts as classic.
bool Classic() { return !GS::Inst || GS::Inst->gameMode == GS::GameMode::CLASSIC; }

void Play(std::string SoundManager::*clip) {
  if (auto* sm = SoundManager::Inst) sm->PlaySound(sm->*clip);
}

float Distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

eng::Vec2 Lerp(eng::Vec2 a, eng::Vec2 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

Scale3 Towards(Scale3 s, Scale3 to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {s.x + (to.x - s.x) * t, s.y + (to.y - s.y) * t, s.z + (to.z - s.z) * t};
}

}  // namespace

void LudoPlayer::Awake() {
  if (auto* img = gameObject().Find("Image")) Player_image = img->GetComponent<eng::Image>();
  if (auto* ring = gameObject().Find("Ring")) Ring = ring->GetComponent<eng::Image>();
  if (auto* button = gameObject().GetComponent<eng::Button>()) {
    // The handler holds a Ref instead of a bare this, so a tap that comes after the token has gone
    // finds null and does nothing.
    eng::Ref<LudoPlayer> self(this);
    // Handlers already on the button are dropped first, so one tap makes one call.
    button->onClick.Clear();
    button->onClick.Subscribe([self] {
      if (auto* t = self.get()) t->ClickOnPlayer("");
    });
  }
}

void LudoPlayer::OnEnable() {
  // Enabling again without a disable between would otherwise leave two ring subscriptions, with
  // the id of the first one lost.
  unsubscribe();
  ringSub_ = LudoMatchController::SetPlayerRing.Subscribe([this](bool val) { SetPlayerRingAnimation(val); });
  // A turn reset leaves the walks alone: they always run to their end.
  stopSub_ = LudoMatchController::stopAllCroutine.Subscribe([] {});
}

void LudoPlayer::OnDisable() { unsubscribe(); }
void LudoPlayer::OnDestroy() { unsubscribe(); }

void LudoPlayer::unsubscribe() {
  LudoMatchController::SetPlayerRing.Unsubscribe(ringSub_);
  LudoMatchController::stopAllCroutine.Unsubscribe(stopSub_);
  ringSub_ = stopSub_ = 0;
}

void LudoPlayer::Update() {
  auto* ring = Ring.get();
  if (ring && ring->gameObject().activeSelf()) ring->gameObject().rect().rotation += 5;
}

eng::Vec2 LudoPlayer::position() const {
  return gameObject().rect().anchoredPosition * (1.0f / BoardGeometry::kUnitPx);
}

void LudoPlayer::SetPosition(eng::Vec2 p) { gameObject().rect().anchoredPosition = p * BoardGeometry::kUnitPx; }

void LudoPlayer::SetLocalScale(Scale3 s) {
  // The rect takes only x and y, so the full scale is kept here for localScale and for the walks,
  // which ease from it.
  scale_ = s;
  gameObject().rect().scale = {s.x, s.y};
}

void LudoPlayer::SetOrder(int order) {
  sortingOrder = order;
  gameObject().sortingOrder = order;
}

void LudoPlayer::ClickOnPlayer(const std::string& /*str*/) {
  auto* home = playerHome.get();
  auto* mc = match();
  auto* rules = referee();
  auto* gs = GS::Inst;
  if (!home || !mc || !rules || !gs) return;
  if (home->movemnt_type != MovementType::Move || !movement_able || mc->gamePlaystep != GamePlay::PlayerMovement ||
      gs->IsThirdSix)
    return;
  // The step changes before the move is asked for: a second tap, on this token or another, then
  // fails the PlayerMovement test above.
  mc->gamePlaystep = GamePlay::PassTurn;
  auto* gm = table->screen();
  const bool kill = gm && gm->CanKill(this);
  rules->Move(*this, kill);
  mc->StartMoveInvoke();
}

void LudoPlayer::StartMoveAnim() {
  auto* mc = match();
  // A token still in its yard takes exactly one step, whatever the dice shows: a 6 brings it from
  // 0 to 1, while a token on 5 goes to 11. With roundCompleted set, step 0 is the start box and
  // the full roll counts. Without a match the move has no steps, and the walk puts the token back.
  movestepNo = MovementStep != 0 || roundCompleted ? (mc ? mc->LastDiceNumber : 0) : 1;
  eng::Ref<LudoPlayer> self(this);
  StartCoroutine(MovementAnimation([self] {
    if (auto* t = self.get()) t->EndOfMove();
  }));
}

void LudoPlayer::Leave() { LudoMatchController::OnRemove_Player(this); }

void LudoPlayer::JoinSquare(LudoBoxProperty* square) {
  if (square) LudoMatchController::OnAdd_Player(square->gameObject().name(), this);
}

void LudoPlayer::PutOnBase() {
  auto* home = playerHome.get();
  auto* base = home ? home->BaseSquare(playerno) : nullptr;
  if (!base) return;
  SetPosition(base->position);
  JoinSquare(base);
}

// Each pass of the loop handles one frame of movement towards the next square; count rises on each
// landing until it reaches movestepNo. The callback runs last, also for a move of no steps, but
// not when the token has no home.
eng::Routine LudoPlayer::MovementAnimation(std::function<void()> callback) {
  auto* home = playerHome.get();
  if (!home) co_return;
  ++walks_;
  Leave();
  Play(&SoundManager::MoveToken);
  bool hopArmed = true, finished = false;
  int count = 0;
  // The walk swells and shrinks the token, so the scale it started with is kept for the landing.
  const Scale3 saved = scale_;
  const bool classic = Classic();
  const int end = LudoMatchController::EndStep();
  while (count < movestepNo && !finished) {
    if (classic && MovementStep >= BoardGeometry::kPath) {
      // Already at the end (the move limits never allow it): glide onto the last square.
      auto* last = home->PathSquare(BoardGeometry::kPath);
      co_await eng::WaitForSeconds(0.2);
      SetLocalScale({1, 1, 1});
      if (last) SetPosition(last->position);
      co_await eng::WaitForSeconds(0.2);
      eng::LogInfo("MOVE TOKENN>>>5666666>::" + std::to_string(movestepNo));
      JoinSquare(last);
      finished = true;
      break;
    }
    eng::Vec2 target;
    // Step -1 is the crossing from the end of an adventure lap to the start box. Landing there
    // makes the step 0 with roundCompleted set, and the next step out clears it again.
    if (MovementStep == -1) {
      auto* box = home->HomeAdventure.get();
      target = box ? box->childPosition[0] : position();
      roundCompleted = true;
    } else {
      auto* next = home->PathSquare(MovementStep + 1);
      // A missing square gives the token's own position as target, so the distance is 0 and the
      // step counts as made; the loop cannot hang on it.
      target = !next ? position() : next->box_type == BoxType::HomeAdventure ? next->childPosition[0] : next->position;
      roundCompleted = false;
    }
    const float dt = eng::Time::deltaTime();
    const float walk = classic && MovementStep == 0 ? kWalkSpeedFromBase : kWalkSpeed;
    // Each frame covers a share of the distance left, so the token slows as it nears the square.
    // At 60 frames a second and speed 18 the share is 0.3: one unit shrinks to 0.7, then 0.49, and
    // falls under the 0.02 landing limit after 11 frames. That limit is needed because such a walk
    // never quite arrives by itself.
    SetPosition(Lerp(position(), target, dt * walk));
    const float d = Distance(position(), target);
    if (d < 0.02f) {
      SetPosition(target);
      ++count;
      ++MovementStep;
      auto* square = home->PathSquare(MovementStep);
      if (MovementStep >= 1 && square && square->box_type != BoxType::HomeAdventure) {
        auto* image = home->gameObject().GetComponent<eng::Image>();
        square->FootPrintAnim(image ? image->color : eng::Color::White, kFootprintSeconds);
      }
      // Only the last square is joined; squares passed on the way get a footprint but never hold
      // the token.
      if (count == movestepNo) {
        SetLocalScale(saved);
        if (MovementStep >= 1) JoinSquare(square);
        else if (!classic) JoinSquare(home->HomeAdventure.get());
      } else {
        hopArmed = true;
      }
      // On the adventure board, while the match's IsTokenKilled is false, step 15 leads round
      // again instead of up to the end. From 13 with a 4 the token lands on 14, on 15 (which
      // becomes -1), on 0 and on 1. A move that ends exactly on 15 keeps that step.
      if (!classic && MovementStep == 15 && match() && !match()->IsTokenKilled && count != movestepNo)
        MovementStep = -1;
      if (MovementStep == end) {
        if (!classic) count = movestepNo;
        // A token whose reference is gone counts as not arrived, so the yard is not reported
        // finished.
        auto all = std::all_of(home->All_player.begin(), home->All_player.end(), [end](auto& ref) {
          auto* t = ref.get();
          return t && t->MovementStep == end;
        });
        // This comes before the callback, so the referee learns of a finished yard before it hears
        // that the move ended.
        if (all && referee()) referee()->YardFinished(*home);
        if (auto* board = table ? table->board() : nullptr)
          if (auto* blast = board->DestinationBlast.get()) blast->PlayFor(home->tokeColor, square);
        Play(&SoundManager::ReachHome);
        finished = true;
      }
    } else if (d < 0.6f) {
      SetLocalScale(Towards(scale_, classic ? Scale3{0.8f, 0.8f, 1} : Scale3{1.2f, 1.2f, 1}, dt * 9));
    } else {
      // hopArmed limits the sound to one per square: it is cleared here, within one unit of the
      // target, and set again only by a landing with steps still to go.
      if (d < 1.0f && hopArmed) {
        hopArmed = false;
        Play(&SoundManager::MoveToken);
      }
      if (!classic) SetLocalScale(Towards(scale_, {2.2f, 2.2f, 1}, dt * 10));
      else if (MovementStep != 0) SetLocalScale(Towards(scale_, {2.1f, 2.1f, 1}, dt * 5));
    }
    // After the last landing there is no wait, so the code below runs in the same frame.
    if (!finished && count < movestepNo) co_await eng::NextFrame();
  }
  if (count == 0 && !finished) {
    // A move of no steps: back onto the square it stands on.
    SetLocalScale(saved);
    if (MovementStep >= 1) JoinSquare(home->PathSquare(MovementStep));
    else PutOnBase();
  }
  auto* rest = home->PathSquare(MovementStep);
  if (MovementStep >= 1 && rest && rest->box_type == BoxType::Star) Play(&SoundManager::TokenSafe);
  // The count drops before the callback, so whatever the callback starts no longer sees this walk
  // as under way.
  --walks_;
  callback();
}

void LudoPlayer::EndOfMove() {
  auto* mc = match();
  auto* home = playerHome.get();
  if (!mc) return;
  // A capturing move does not report MoveEnded. The flag is cleared after SetkillLogic, so the
  // next move ends in the normal way.
  if (mc->KillingToken) {
    mc->SetkillLogic();
    mc->KillingToken = false;
    if (home) home->killtoken = true;
    return;
  }
  if (auto* rules = referee()) rules->MoveEnded(MovementStep == LudoMatchController::EndStep());
}

void LudoPlayer::StarGoAnim() {
  Play(&SoundManager::TokenKill);
  eng::LogInfo("STAR GO ANIMMMM>>::" + std::to_string(MovementStep));
  StartCoroutine(GoHomeAnimation());
}

eng::Routine LudoPlayer::GoHomeAnimation() {
  auto* home = playerHome.get();
  if (!home) co_return;
  ++walks_;
  Leave();
  const float speedHome = Classic() ? kHomeSpeedClassic : kHomeSpeedAdventure;
  // A token captured on step 3 heads for squares 4, 3, 2 and 1 in turn; reaching the last makes
  // the step -1, which is set to 0 as the token is put on its base.
  for (;;) {
    if (MovementStep == -1) {
      MovementStep = 0;
      PutOnBase();
      co_await eng::NextFrame();
      break;
    }
    if (MovementStep < -1) break;
    // The first target is one square beyond the one it stood on; past the path's end it is the last.
    auto* square = home->PathSquare(MovementStep + 1);
    eng::Vec2 target = square ? square->position : position();
    eng::Vec2 at = position();
    const float d = Distance(at, target), stepLen = eng::Time::deltaTime() * speedHome;
    // The speed is constant here, unlike the forward walk. Taking the target when it lies within
    // one frame's reach prevents overshooting, and also avoids a division by zero when the token
    // already stands on it.
    SetPosition(d <= stepLen ? target : at + (target - at) * (stepLen / d));
    if (Distance(position(), target) < 0.2f) {
      if (--MovementStep < 0) {
        MovementStep = 0;
        PutOnBase();
        co_await eng::NextFrame();
        break;
      }
    }
    co_await eng::NextFrame();
  }
  --walks_;
  if (auto* rules = referee()) rules->CaptureReturned();
}

void LudoPlayer::SetPlayerRingAnimation(bool val) {
  auto* ring = Ring.get();
  if (!val) {
    if (ring) ring->gameObject().SetActive(false);
    return;
  }
  // Switching the ring off reaches every token, but switching it on passes over those that cannot
  // move.
  if (!movement_able) return;
  if (ring) ring->gameObject().SetActive(true);
  if (auto* home = playerHome.get(); home && MovementStep >= 1)
    if (auto* square = home->PathSquare(MovementStep)) square->SetLayer(this);
  SetLocalScale(Classic() ? Scale3{1.25f, 1.25f, 1.25f} : Scale3{1.4f, 1.4f, 1});
}

// Places the token without a walk and without telling the referee. For step 0, roundCompleted
// decides between the adventure start box and the yard.
void LudoPlayer::SetPlayerPosition(int index) {
  auto* home = playerHome.get();
  if (!home) return;
  Leave();
  // Below the base means the base; past the end means the end.
  MovementStep = std::clamp(index, 0, LudoMatchController::EndStep());
  if (MovementStep >= 1) {
    if (auto* square = home->PathSquare(MovementStep)) {
      SetPosition(square->position);
      JoinSquare(square);
    }
  } else if (roundCompleted && home->HomeAdventure) {
    JoinSquare(home->HomeAdventure.get());
  } else {
    PutOnBase();
  }
}
