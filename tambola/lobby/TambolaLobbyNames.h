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

}  // namespace TambolaLobbyNames
