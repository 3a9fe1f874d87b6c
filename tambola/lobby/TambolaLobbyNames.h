#pragma once

// The names of the Tambola lobby's own buttons and screens. The scene names its objects with
// them and the lobby finds the objects and tells its buttons apart by them, so a renamed one
// is renamed on both sides. The popups' names are the kit's (PopupKit, SettingsController).
namespace TambolaLobbyNames {

// The three ways to play, and the lobby's way out.
inline constexpr char kPlay[] = "Play";
inline constexpr char kPlayBlitz[] = "PlayBlitz";
inline constexpr char kParty[] = "Party";
inline constexpr char kBack[] = "Back";
// The ticket offers and the private-room panel, with their close buttons.
inline constexpr char kTicketScreen[] = "SelectTickets";
inline constexpr char kTicketBack[] = "TicketBack";
inline constexpr char kRoomPanel[] = "CreateJoin";
inline constexpr char kPartyBack[] = "PartyBack";

// The lobby's mode (GS::modename), which the ticket offers and the buy read: a normal game, a
// blitz game, or a private room (named after its close button).
inline constexpr char kModeNormal[] = "normal";
inline constexpr char kModeBlitz[] = "playBlitz";
inline constexpr const char* kModeParty = kPartyBack;

}  // namespace TambolaLobbyNames
