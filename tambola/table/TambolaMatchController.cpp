/*
 * Runs a live match on screen from server events: a called number is recorded, spoken, shown as a
 * ball and lit on the board, while claims, leaving players and the result update their own
 * widgets. Awake resolves scene objects by path and Start builds the board, so the names used here
 * must match the scene's. The cells in allNumbers are shared state: addDealingNumbers marks them,
 * EnableRingForNumber lights them, and both find a cell by its name. The strip is kept in balls,
 * newest at the back. Widgets are held as refs and tested before use, so a missing one skips its
 * own step.
 */
#include "tambola/table/TambolaMatchController.h"

#include <algorithm>
#include <bitset>
#include <cstdint>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/SendRequest.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/WinningSound.h"
#include "tambola/claims/Prizes.h"
#include "tambola/claims/WinningController.h"
#include "tambola/protocol/TambolaTableState.h"
#include "tambola/table/Ball.h"
#include "tambola/table/NumberController.h"
#include "tambola/table/NumberSoundGenerate.h"
#include "tambola/table/TambolaPlayers.h"
#include "tambola/TambolaLook.h"
#include "tambola/ticket/Ticket.h"
#include "tambola/ticket/TicketController.h"

namespace {

// Without a sound manager the tap is silent and the button still does its work.
void Click() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
}

// A missing path is logged and returned as null, so a misnamed object disables its own widget
// while the rest of the table still starts.
eng::GameObject* At(eng::GameObject& root, const char* path) {
  auto* found = root.Find(path);
  if (!found) eng::LogWarning(std::string("TambolaMatchController: no ") + path + " on the table");
  return found;
}

// The warning covers a missing object; one that is there but lacks the component gives null
// without a log line.
template <class T>
T* ComponentAt(eng::GameObject& root, const char* path) {
  auto* object = At(root, path);
  return object ? object->GetComponent<T>() : nullptr;
}

// Scale 0 hides and 1 shows. The object stays active, so its children can still be updated while
// out of sight.
void SetScale(const eng::Ref<eng::GameObject>& object, float scale) {
  if (auto* o = object.get()) o->rect().SetScale(scale);
}

void SetPicture(const eng::Ref<eng::Image>& image, const std::string& sprite) {
  if (auto* i = image.get()) i->sprite = sprite;
}

// Turning the button off on the selected tab makes a second tap on it do nothing.
void SetButton(const eng::Ref<eng::Image>& image, bool on) {
  if (auto* i = image.get())
    if (auto* b = i->gameObject().GetComponent<eng::Button>()) b->interactable = on;
}

std::string Sprite(const std::string& name) { return "Tambola/" + name; }

void OpenOverlay() {
  if (auto* overlay = LoadingOverlay::Inst) overlay->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
}

}  // namespace

// Publishes the table through Inst, asks the server for the running match on a return, then looks
// up the widgets. The templates, ball designs and ticket containers are not searched for here; the
// scene builder sets those fields.
void TambolaMatchController::Awake() {
  Inst = this;
  eng::Screen::SetOrientation(eng::Orientation::Landscape);
  eng::Screen::SetSleepTimeout(eng::Screen::kSleepNever);
  const GS* gs = GS::Inst;
  if (gs && gs->isCanRejoin) {
    const std::string id = gs->userinfo.ID, type = gs->userinfo.Game_Type;
    SendRequest("TambolaMatchController", [&](SocketEventManager& m) { return m.SEND_RJT_DATA(id, type); });
  }
  allNumbers.clear();
  dealingNumers.clear();
  auto& root = gameObject();
  profileScreen = At(root, "AllUserProfile");
  // The popup is built beside the table, not under it, so the search starts at the parent. A table
  // without a parent searches its own children.
  exitPopUp = root.parent() ? root.parent()->FindDeep("ExitToLobby") : root.FindDeep("ExitToLobby");
  numberScreen = At(root, "AllNumber");
  numberParent = At(root, "AllNumber/AllNumberParent");
  userProfile = ComponentAt<eng::Image>(root, "LeftSlider/User");
  numberGenerate = ComponentAt<eng::Image>(root, "LeftSlider/Number");
  backBtn = ComponentAt<eng::Image>(root, "LeftSlider/BackToLobby");
  ballParent = At(root, "Header/Showing number/GenerateNumber");
  ticketText = ComponentAt<eng::Text>(root, "Header/TicktesNumber/text");
  claimText = ComponentAt<eng::Text>(root, "Header/ClaimButton/text");
}

void TambolaMatchController::OnDestroy() {
  // A newer table may already have taken Inst, so an old one clears it only while it is still its
  // own.
  if (Inst == this) Inst = nullptr;
}

void TambolaMatchController::Start() {
  const GS* gs = GS::Inst;
  if (gs && gs->isCanRejoin) OpenOverlay();
  // The player list is the tab shown first, which matches the scene, where the board starts at
  // scale 0.
  SetPicture(userProfile, Sprite("user_selected"));
  SetButton(userProfile, false);
  SetButton(numberGenerate, true);
  SetClaimsLeft("6");
  OpenTicketsObject();
  BuildBoardFor(gs ? gs->modeValue : "");
}

// An unknown mode, or the empty one used without GS, leaves the board without cells. Called
// numbers still appear as balls then, but nothing is marked or lit.
void TambolaMatchController::BuildBoardFor(const std::string& mode) {
  if (mode == "normal" || mode == "private")
    BuildBoard(kNormalNumbers);
  else if (mode == "blitz")
    BuildBoard(kBlitzNumbers);
  else
    eng::LogWarning("TambolaMatchController: no board for mode \"" + mode + "\"");
}

// Cells are appended to allNumbers, so a second successful call would give two cells for the same
// number.
void TambolaMatchController::BuildBoard(int cells) {
  auto* parent = numberParent.get();
  auto* cellTemplate = numberTemplate.get();
  if (!parent || !cellTemplate) return;
  for (int i = 1; i <= cells; ++i) {
    auto* copy = cellTemplate->Clone(parent);
    // The name is the search key: number 7 is found later as the cell named "7".
    copy->SetName(std::to_string(i));
    copy->SetActive(true);
    copy->rect().SetScale(1);
    auto* cell = copy->AddComponent<NumberController>();
    cell->Number = i;
    cell->numberState = NumberController::NumberState::NotDeal;
    if (auto* ring = cell->Ring.get()) ring->SetEnabled(false);
    if (auto* text = cell->numberText.get()) text->text = std::to_string(i);
    allNumbers.emplace_back(cell);
  }
}

// Slot 1 exists in both Ticket1 and Ticket2, so those two are not opened together. Three tickets
// use Ticket2 for slots 1 and 2 and add Ticket3 for slot 3. Other counts open nothing, so
// ticketNumber must be set before the call.
void TambolaMatchController::OpenTicketsObject() {
  const int tickets = GS::Inst ? GS::Inst->ticketNumber : 0;
  auto activate = [](const eng::Ref<eng::GameObject>& c) {
    if (auto* o = c.get()) o->SetActive(true);
  };
  if (tickets == 1) activate(Ticket1);
  if (tickets == 2 || tickets == 3) activate(Ticket2);
  if (tickets == 3) activate(Ticket3);
}

// Two tickets give {1, 2}. A count outside 1 to kSlots gives an empty list, so loops over the own
// tickets do nothing.
std::vector<int> TambolaMatchController::OwnedSlots() const {
  const int tickets = GS::Inst ? GS::Inst->ticketNumber : 0;
  std::vector<int> slots;
  if (tickets >= 1 && tickets <= TicketController::kSlots)
    for (int n = 1; n <= tickets; ++n) slots.push_back(n);
  return slots;
}

// The count is compared as text: "1" reads "1 Claim", while "0" and "6" take the plural.
void TambolaMatchController::SetClaimsLeft(const std::string& totalc) {
  if (auto* text = claimText.get()) text->text = totalc + (totalc == "1" ? " Claim" : " Claims");
}

// Marks the cell and remembers it, but leaves its ring dark, which is EnableRingForNumber's part.
// A number without a cell, such as 75 on a 50-cell board, changes nothing.
void TambolaMatchController::addDealingNumbers(int number) {
  const std::string name = std::to_string(number);
  // A number called again is listed once: the list never outgrows the board.
  for (auto& ref : allNumbers)
    if (auto* cell = ref.get(); cell && cell->gameObject().name() == name &&
                                cell->numberState != NumberController::NumberState::Deal) {
      dealingNumers.push_back(ref);
      cell->numberState = NumberController::NumberState::Deal;
    }
}

// Lighting a lit ring again has no effect, so callers may pass the whole called list each time.
void TambolaMatchController::EnableRingForNumber(const std::string& name) {
  for (auto& ref : allNumbers)
    if (auto* cell = ref.get(); cell && cell->gameObject().name() == name)
      if (auto* ring = cell->Ring.get()) ring->SetEnabled(true);
}

// Cycles through the four designs. From Count 0 the calls give Ball1, Ball2, Ball3 and Ball4 and
// leave Count at 4; the next call reaches 5, resets Count to 1 and gives Ball1, so Ball2 follows
// again.
eng::GameObject* TambolaMatchController::NextBallDesign() {
  const int c = Count;
  Count = c + 1;
  if (Count >= 5) {
    Count = 1;
    return Ball1.get();
  }
  const eng::Ref<eng::GameObject>* designs[] = {&Ball1, &Ball2, &Ball3, &Ball4};
  return designs[std::clamp(c, 0, 3)]->get();
}

// Appends the copy at the back of balls, which makes it the newest. Without a design or a strip it
// returns null and leaves the list alone.
eng::GameObject* TambolaMatchController::AddBall(eng::GameObject* design, const std::string& number) {
  auto* parent = ballParent.get();
  if (!design || !parent) return nullptr;
  auto* copy = design->Clone(parent);
  copy->SetActive(true);
  copy->rect().anchoredPosition = {kBallX, 0};
  auto* ball = copy->AddComponent<Ball>();
  balls.emplace_back(ball);
  // The label is reached by position: the first child is the face and the face's first child is
  // the text. Another child placed before either would break this path.
  if (auto* face = copy->GetChild(0))
    if (auto* label = face->GetChild(0))
      if (auto* text = label->GetComponent<eng::Text>()) text->text = number;
  return copy;
}

void TambolaMatchController::MoveOlderBalls() {
  // The last entry is the ball just added and stays put. Comparing i + 1 with the size also covers
  // an empty list, where size() - 1 would wrap around.
  for (std::size_t i = 0; i + 1 < balls.size(); ++i)
    if (auto* ball = balls[i].get()) ball->BallMovement();
}

// Records the number first, then speaks it and adds its ball, trims the strip, moves the older
// balls and lights the rings.
void TambolaMatchController::OnReceiveCN(const EventEnvelope& data) {
  const EventEnvelope& openSeq = BasicStuff::At(data, "open_seq");
  const int no = BasicStuff::ReadInt(data, "no");
  addDealingNumbers(no);
  generateObject = NextBallDesign();
  auto* speaker = NumberSoundGenerate::Inst;
  // The clip list sets the upper limit because no - 1 indexes it: with 90 clips, 1 reads element 0
  // and 90 reads element 89. Without a speaker the limit is 90 and the ball appears in silence.
  if (no < 1 || no > static_cast<int>(speaker ? speaker->numberAudio.size() : NumberSoundGenerate::kNumbers)) {
    eng::LogWarning("TambolaMatchController: called number " + std::to_string(no) + " has no clip, not shown");
    return;
  }
  if (speaker) speaker->PlaySound(speaker->numberAudio[no - 1]);
  auto* ball = AddBall(generateObject.get(), std::to_string(no));
  if (ball) {
    // The stored id is that of the newest ring, so stopTimer acts on this ball.
    if (auto* ring = ball->GetComponent<eng::Image>()) cancleTimer = StartCoroutine(ActiveTimer(ring));
    // The ball must be at 0 before the tween grows it to 1. The 0.2 second delay equals
    // Ball::kMoveTime.
    ball->rect().SetScale(0);
    eng::Engine::Get().tweens().Scale(ball, 1, 0.3f).delay(0.2f).ease(eng::Ease::Spring);
  }
  // A fifth ball pushes out the first. This comes before MoveOlderBalls, so a ball being removed
  // is not moved too.
  if (balls.size() > kMaxBalls) {
    if (auto* oldest = balls.front().get()) oldest->gameObject().Destroy();
    balls.erase(balls.begin());
  }
  if (openSeq.is_array() && openSeq.size() >= 2) MoveOlderBalls();
  // Rings follow the whole list, so a number whose own event was missed is lit here as well. This
  // step is last because CalledNumbers may throw, and by then the ball is already shown.
  if (openSeq.is_array())
    for (int number : CalledNumbers(openSeq, "CN open_seq")) EnableRingForNumber(std::to_string(number));
}

// For [5, 5, 91, 12] the result is {5, 12} and the log tells of 2 of 4 entries ignored. The limit
// is 90 for a blitz game too; there 51 to 90 pass and simply find no cell.
std::vector<int> TambolaMatchController::CalledNumbers(const EventEnvelope& list, const std::string& event) {
  std::vector<int> numbers;
  if (!list.is_array()) return numbers;
  // One bit per number, with bit 0 unused, so n is its own index.
  std::bitset<kNormalNumbers + 1> seen;
  std::size_t skipped = 0, read = 0;
  for (const auto& entry : list) {
    // Once every number is in, nothing later can add one.
    if (numbers.size() == kNormalNumbers) break;
    ++read;
    if (!entry.is_number_integer()) throw BadValue(event + " entry " + entry.dump() + " is no whole number");
    // Read as 64 bits so the range check sees the full value: 4294967301 cut to 32 bits would pass
    // as 5.
    const auto n = entry.get<std::int64_t>();
    if (n < 1 || n > kNormalNumbers || seen[static_cast<std::size_t>(n)]) {
      ++skipped;
      continue;
    }
    seen[static_cast<std::size_t>(n)] = true;
    numbers.push_back(static_cast<int>(n));
  }
  // Entries after the early break count as ignored: if the first 90 of 95 are distinct and valid,
  // 5 are added here.
  skipped += list.size() - read;
  if (skipped > 0)
    eng::LogWarning(event + ": " + std::to_string(skipped) + " of " + std::to_string(list.size()) +
                    " entries ignored, out of 1 to 90 or called before");
  return numbers;
}

// The ref is taken by value so the routine keeps its own copy across the waits.
eng::Routine TambolaMatchController::ActiveTimer(eng::Ref<eng::Image> timerFill) {
  if (auto* fill = timerFill.get()) {
    fill->SetEnabled(true);
    fill->fill = eng::FillMethod::Radial360;
    fill->fillAmount = 1;
  }
  double t = 0;
  while (t <= kRingSeconds) {
    co_await eng::NextFrame();
    t += eng::Time::deltaTime();
    // Fetched again after each frame, since OnReceiveCN may have destroyed the ball meanwhile; the
    // routine then ends.
    auto* fill = timerFill.get();
    if (!fill) co_return;
    // The ring drains evenly: after 2.5 of the 10 seconds it is 0.75 full.
    fill->fillAmount = static_cast<float>(1 - t / kRingSeconds);
  }
}

bool TambolaMatchController::stopTimer() {
  if (!cancleTimer) return false;
  StopCoroutine(cancleTimer);
  // With the id back at 0, a second call returns false until a new ring starts.
  cancleTimer = 0;
  return true;
}

// Works in two parts. An accepted claim updates the claims left and tells the panels of the own
// tickets who claimed what. Then, for either status, a valid ticketNo passes the answer to that
// ticket's claim button.
void TambolaMatchController::OnReceiveCLAIM(const EventEnvelope& data) {
  const bool status = BasicStuff::ToBool(BasicStuff::At(data, "status"));
  if (status) {
    SetClaimsLeft(BasicStuff::Read(data, "totalc"));
    const int si = BasicStuff::ToInt(BasicStuff::At(data, {"user", "si"}));
    const std::string claim = BasicStuff::Read(data, "claim");
    for (int n : OwnedSlots())
      if (auto* slot = TicketController::Slot(n))
        if (auto* panel = slot->winning()) panel->OnReceiveClaimEvent(claim, si);
  }
  const int ticketNo = BasicStuff::ReadInt(data, "ticketNo");
  if (ticketNo < 1 || ticketNo > TicketController::kSlots) return;
  const Prize* prize = Prize::ByClaim(BasicStuff::Read(data, "claim"));
  // A claim that names no known prize has no button to update.
  if (!prize) return;
  auto* slot = TicketController::Slot(ticketNo);
  auto* panel = slot ? slot->winning() : nullptr;
  if (!panel) {
    eng::LogWarning("TambolaMatchController: no claim panel for ticket " + std::to_string(ticketNo));
    return;
  }
  panel->OnReceiveTicktesButtons(prize->ButtonName(ticketNo), status);
}

void TambolaMatchController::OnReceiveWINT(const EventEnvelope& data) {
  // Set for a win and a loss alike, so it tells that the result has come, not who won. Leaving
  // through exitYes resets it.
  isWinner = true;
  // The result ends a rejoin's wait as well: no "CN" may come after it.
  if (auto* overlay = LoadingOverlay::Inst) overlay->CloseLoadingScreen();
  const std::string chipsText = BasicStuff::Read(data, "chips");
  // The text is shown as sent, while the number picks the screen: 1 or more opens WinnerScreen, 0
  // opens LoseScreen.
  const int chips = BasicStuff::ToInt(BasicStuff::At(data, "chips"));
  if (auto* text = winChips.get()) text->text = chipsText;
  if (auto* text = winClaim.get()) text->text = BasicStuff::Read(data, "claim");
  auto* screen = chips >= 1 ? WinnerScreen.get() : LoseScreen.get();
  auto* jingles = WinningSound::Inst;
  const std::string jingle = jingles ? (chips >= 1 ? jingles->winTambola : jingles->LoseTambola) : "";
  if (screen) {
    // The outer screen and its BG both start at scale 0. The outer one is set to 1 at once so the
    // opening animation of BG can be seen.
    screen->rect().SetScale(1);
    PanelAnimations::OpenPanelWithAnim(screen->Find("BG"));
  }
  if (jingles) jingles->PlaySound(jingle);
}

// The row is hidden, not removed, and stays in player_list, so GetPlayerSetIndex still finds it.
void TambolaMatchController::OnReceiveLTT(const EventEnvelope& data) {
  if (auto* row = GetPlayerSetIndex(BasicStuff::ReadInt(data, "si"))) row->gameObject().SetActive(false);
}

void TambolaMatchController::OnReceiveDeleteTicket(const EventEnvelope& data) {
  if (!BasicStuff::ToBool(BasicStuff::At(data, "status"))) return;
  const int ticketNo = BasicStuff::ReadInt(data, "ticketNo");
  if (auto* slot = TicketController::Slot(ticketNo))
    slot->onReceiveDeleteTicket();
  else
    eng::LogWarning("TambolaMatchController: deletion answered for ticket " + std::to_string(ticketNo) +
                    ", not on this table");
}

// Appends a row without checking whether the seat already has one; DestroyPlayer empties the list
// before a fresh fill.
void TambolaMatchController::GeneratePlayer(int si, const std::string& name, const std::string& picURL,
                                            const std::string&) {
  auto* parent = playerParent.get();
  auto* rowTemplate = playerTemplate.get();
  if (!parent || !rowTemplate) return;
  const bool own = GS::Inst && si == GS::Inst->userinfo.Player_Seat;
  auto* row = TambolaLook::AddPlayerRow(*rowTemplate, *parent, own ? "You" : name, picURL);
  auto* player = row->AddComponent<TambolaPlayers>();
  player->SeatIndex = si;
  player_list.emplace_back(player);
}

TambolaPlayers* TambolaMatchController::GetPlayerSetIndex(int id) const {
  // Searched from the back, so if a seat was added twice the later row is the one returned.
  for (auto it = player_list.rbegin(); it != player_list.rend(); ++it)
    if (auto* row = it->get(); row && row->SeatIndex == id) return row;
  return nullptr;
}

void TambolaMatchController::DestroyPlayer() {
  for (auto& ref : player_list)
    if (auto* row = ref.get()) row->gameObject().Destroy();
  player_list.clear();
}

void TambolaMatchController::setTicketValue() {
  if (auto* text = ticketText.get()) text->text = std::to_string(GS::Inst ? GS::Inst->allTicketsValue : 0) + " Tickets";
  if (auto* text = playerSHow.get()) text->text = std::to_string(seatedPlayers);
}

// The entries are turned into text, 17 becoming "17", because setValueNumber takes the number as
// text.
void TambolaMatchController::setSelectedNumber() {
  auto* receiver = &TambolaTableState::Get();
  if (!receiver->User_check.is_array()) return;
  for (const auto& entry : receiver->User_check) setValueNumber(entry.dump());
}

// Offers the number to the filled cells in the three rows of the own tickets. Nothing is compared
// here: setSelectedButtons gets the same text in each cell. Blank cells are skipped.
void TambolaMatchController::setValueNumber(const std::string& no) {
  for (int n : OwnedSlots()) {
    auto* slot = TicketController::Slot(n);
    if (!slot) continue;
    for (auto* row : {&slot->Topline, &slot->MiddleLine, &slot->ThirdLine})
      for (auto& ref : *row)
        if (auto* text = ref.get(); text && !text->text.empty())
          if (auto* cell = text->gameObject().parent() ? text->gameObject().parent()->GetComponent<Ticket>() : nullptr)
            cell->setSelectedButtons(no);
  }
}

// Shows the last entry of the list, the latest call, as a ball. An empty list adds none but still
// resets Count.
void TambolaMatchController::setBAlls(const EventEnvelope& data) {
  Count = 0;
  const EventEnvelope& openSeq = BasicStuff::At(data, "open_seq");
  if (!openSeq.is_array() || openSeq.empty()) return;
  auto* ball = AddBall(Ball1.get(), openSeq.back().dump());
  if (!ball) return;
  // No ActiveTimer is started for this ball, so its ring stays hidden. It is also set to full size
  // directly, with no tween.
  if (auto* ring = ball->GetComponent<eng::Image>()) ring->SetEnabled(false);
  ball->rect().SetScale(1);
  if (openSeq.size() >= 2) MoveOlderBalls();
}

void TambolaMatchController::SetTab(eng::Ref<eng::Image>& tab, const std::string& picture, bool buttonOn) {
  SetPicture(tab, Sprite(picture));
  SetButton(tab, buttonOn);
}

// The names are the ones the scene builder binds to its buttons. An unknown name makes the click
// sound and does nothing more.
void TambolaMatchController::OnClickButtons(const std::string& btnName) {
  Click();
  if (btnName == "userProfile") {
    SetScale(numberScreen, 0);
    SetTab(numberGenerate, "numbers_unselected", true);
    SetTab(userProfile, "user_selected", false);
    SetScale(profileScreen, 1);
  } else if (btnName == "numberShow") {
    SetScale(numberScreen, 1);
    SetTab(numberGenerate, "numbers_selected", false);
    SetScale(profileScreen, 0);
    SetTab(userProfile, "user_unselected", true);
  } else if (btnName == "back") {
    SetScale(exitPopUp, 1);
    if (auto* popup = exitPopUp.get()) PanelAnimations::OpenPanelWithAnim(popup->Find("BG"));
    SetPicture(backBtn, Sprite("back_selected"));
  } else if (btnName == "exitYes") {
    isWinner = false;
    DestroyPlayer();
    // The leave request goes out before the scene change is scheduled, and the overlay covers the
    // wait in between.
    SendRequest("TambolaMatchController", [](SocketEventManager& m) { return m.SEND_LTT_DATA(); });
    OpenOverlay();
    StartCoroutine(LoadScene(SceneNames::TambolaDashBoard));
  } else if (btnName == "exitNo") {
    if (auto* popup = exitPopUp.get()) PanelAnimations::ClosePanelWithAnim(popup->Find("BG"));
    // The popup keeps its scale for 0.3 seconds, so the closing animation of BG is seen before the
    // whole popup is hidden.
    StartCoroutine(closeexitPopUP());
    SetPicture(backBtn, Sprite("back_unselected"));
  } else if (btnName == "SOUND") {
    const bool on = eng::Settings::GetInt(SettingsKeys::SOUND) != 0;
    eng::Settings::SetInt(SettingsKeys::SOUND, on ? 0 : 1);
    // The picture shows the new state: if sound was on, 0 has just been stored and the mute
    // picture appears.
    SetPicture(sound, on ? "Tambola/mute" : "Tambola/sound_on");
  }
}

// The name is taken by value because the routine outlives the call; a reference could dangle after
// the wait.
eng::Routine TambolaMatchController::LoadScene(std::string sceneName) {
  co_await eng::WaitForSeconds(kSceneDelay);
  eng::Engine::Get().scenes().LoadScene(sceneName);
}

eng::Routine TambolaMatchController::closeexitPopUP() {
  co_await eng::WaitForSeconds(kSceneDelay);
  SetScale(exitPopUp, 0);
}
