/*
 * Builds the sign-in screen's objects under `root` and connects them to one Login component. Login
 * is created first, because the builders put the input fields and popup parts into its members and
 * bind the buttons to its OnButton. The buttons are told apart by object name alone, so the names
 * given here must match the ones Login tests for. The title and guest card are placed from the top
 * edge, the other sign-in ways from the middle and the registration from the bottom.
 */
#include "shell/login/LoginScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/login/Login.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"
#include "shell/share/WebViewPanel.h"

namespace {

using Bind = std::function<void(eng::GameObject*)>;

void AddHeader(eng::GameObject& root) {
  auto* title = MakeLabel(root, "Title", "Tezro Games", Theme::TitleSize + 8, Theme::Accent);
  title->GetComponent<eng::Text>()->bold = true;
  title->rect().Place({0.5f, 1}, {0, -150}, {680, 90});
  auto* tagline = MakeLabel(root, "Tagline", "Sign in to play", Theme::BodySize, Theme::TextMuted);
  tagline->rect().Place({0.5f, 1}, {0, -225}, {680, 50});
}

// The inputs and the button are 540 wide in a card of 620, which leaves 40 on each side.
void AddGuestCard(eng::GameObject& root, Login& login, const Bind& bind) {
  auto* card = MakePanel(root, "GuestCard");
  card->rect().Place({0.5f, 1}, {0, -505}, {620, 440});
  auto* heading = MakeLabel(*card, "Heading", "Guest account", Theme::HeadingSize, Theme::Text);
  heading->GetComponent<eng::Text>()->bold = true;
  heading->rect().Place({0.5f, 1}, {0, -55}, {560, 60});

  auto* name = MakeInput(*card, "UserName", "User name");
  name->rect().Place({0.5f, 1}, {0, -150}, {540, Theme::InputHeight});
  auto* password = MakeInput(*card, "Password", "Password", true);
  password->rect().Place({0.5f, 1}, {0, -255}, {540, Theme::InputHeight});
  // GuestSignIn reads what was typed through these two references; unset, both would count as
  // empty.
  login.UserName = name->GetComponent<eng::InputField>();
  login.Password = password->GetComponent<eng::InputField>();

  // "GUEST" is the text LoginAction compares with, while "Play as Guest" is only the label and can
  // change freely.
  auto* guest = MakeButton(*card, "GUEST", "Play as Guest");
  guest->rect().Place({0.5f, 0}, {0, 70}, {540, Theme::ButtonHeight});
  bind(guest);
}

void AddOtherWays(eng::GameObject& root, const Bind& bind) {
  auto* line = MakeLabel(root, "Or", "or", Theme::BodySize, Theme::TextMuted);
  line->rect().Place({0.5f, 0.5f}, {0, -120}, {200, 44});

  auto* google = MakeButton(root, "GOOGLE", "Sign in with Google", ButtonStyle::Secondary);
  google->rect().Place({0.5f, 0.5f}, {0, -220}, {540, Theme::ButtonHeight});
  bind(google);
  auto* facebook = MakeButton(root, "FB", "Continue with Facebook", ButtonStyle::Neutral);
  // Placed 116 below the Google button, from -220 to -336, so a change to Theme::ButtonHeight
  // affects the gap between them.
  facebook->rect().Place({0.5f, 0.5f}, {0, -336}, {540, Theme::ButtonHeight});
  bind(facebook);

  auto* question = MakeLabel(root, "NewHere", "New to Tezro Games?", Theme::SmallSize, Theme::TextMuted);
  question->rect().Place({0.5f, 0}, {0, 200}, {540, 40});
  auto* registration = MakeButton(root, "REGISTER", "Create an account", ButtonStyle::Accent);
  registration->rect().Place({0.5f, 0}, {0, 120}, {540, Theme::ButtonHeight});
  bind(registration);
}

// The message popup: a dark cover ("timeOver") over the screen, its box ("timeoverBG") growing
// from nothing, the message and an OK button.
void AddMessagePopup(eng::GameObject& root, Login& login, const Bind& bind) {
  auto* cover = MakeBackdrop(root, "timeOver");
  // Hidden until ShowMessage sets the cover to 1.
  cover->rect().SetScale(0);
  auto* box = MakePanel(*cover, "timeoverBG");
  box->rect().Place({0.5f, 0.5f}, {0, 0}, {600, 420});
  // The box has its own zero scale besides the cover's, so the first message already grows from
  // nothing.
  box->rect().SetScale(0);
  auto* heading = MakeLabel(*box, "Heading", "Sign in", Theme::HeadingSize, Theme::Accent);
  heading->GetComponent<eng::Text>()->bold = true;
  heading->rect().Place({0.5f, 1}, {0, -60}, {540, 60});
  auto* message = MakeLabel(*box, "msg", "", Theme::BodySize, Theme::Text);
  message->rect().Place({0.5f, 0.5f}, {0, 20}, {540, 160});
  // Uses the shared constant because OnButton compares with it to tell this button from the
  // sign-in ones.
  auto* ok = MakeButton(*box, Login::kOk, "OK");
  ok->rect().Place({0.5f, 0}, {0, 80}, {300, Theme::ButtonHeight});
  bind(ok);

  // ShowMessage and onClickOkBtn skip a part that is not set, so a reference left out here would
  // fail silently.
  login.timeOver = cover;
  login.timeoverBG = box;
  login.msg = message->GetComponent<eng::Text>();
}

}  // namespace

void BuildLogin(eng::GameObject& root) {
  MakeBackground(root);
  // This object carries only the component; the visible parts are added to `root` beside it.
  auto* login = root.AddChild("Login")->AddComponent<Login>();
  const Bind bind = [login](eng::GameObject* button) { BindButton(*button, *login, &Login::OnButton); };
  AddHeader(root);
  AddGuestCard(root, *login, bind);
  AddOtherWays(root, bind);
  // Added after the header, card and buttons that its cover has to lie over.
  AddMessagePopup(root, *login, bind);
  AddWebViewPanel(root);
}
