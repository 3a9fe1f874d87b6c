#pragma once

// The names of the Ludo lobby's own buttons and screens. The scene names its objects with them
// and the lobby finds the objects and tells its buttons apart by them, so a renamed one is
// renamed on both sides. The popups' names are the kit's (PopupKit, SettingsController).
namespace LudoLobbyNames {

// The menu of ways to play.
inline constexpr char kLocal[] = "LocalMultiplayer";
inline constexpr char kComputer[] = "Computer";
inline constexpr char kOnline[] = "OnlineMultiplayer";
inline constexpr char kFriends[] = "PlayWithFriends";
// The header's way out.
inline constexpr char kBack[] = "Back";

// The mode screens.
inline constexpr char kLocalScreen[] = "LocalScreen";
inline constexpr char kComputerScreen[] = "ComputerScreen";
inline constexpr char kOnlineScreen[] = "PlayOnlineScreen";
inline constexpr char kFriendsScreen[] = "PlayWithFriendsScreen";

}  // namespace LudoLobbyNames
