#pragma once

namespace eng {
class GameObject;
}

// The Ludo lobby's two invitation screens, each added under `parent` (the lobby's popup layer)
// and returned.
//
// The invite-friends panel, centred and hidden at scale 0 (the lobby opens it with
// PanelAnimations::OpenPanelWithAnim); it carries InviteFriendsController.
eng::GameObject* BuildInviteFriendsPanel(eng::GameObject& parent);
// The incoming-invitation popup: a full-screen black-mask panel at scale 1 with its backdrop
// off and its box "popup" at scale 0; it carries InviteNotification.
eng::GameObject* BuildInviteNotification(eng::GameObject& parent);
