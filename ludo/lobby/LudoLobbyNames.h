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

// The seat counts of the online, computer and friends screens.
inline constexpr char kTwoPlayer[] = "twoPlayer";
inline constexpr char kThreePlayer[] = "threePlayer";
inline constexpr char kFourPlayer[] = "fourPlayer";

// The local screen: single or team-up, the player count, the side in a two-player game, play.
inline constexpr char kSingle[] = "single";
inline constexpr char kTeamUp[] = "teamUp";
inline constexpr char kNextOnMode[] = "nextOnModeSelection";
inline constexpr char kSelectTwo[] = "selectTwo";
inline constexpr char kSelectThree[] = "selectThree";
inline constexpr char kSelectFour[] = "selectFour";
inline constexpr char kFirstSelection[] = "firstSelection";
inline constexpr char kSecondSelection[] = "secondSelection";
inline constexpr char kLocalPlay[] = "Play";

// The friends screen: on from the seat count, the create and join tabs and their buttons, the
// alert's OK.
inline constexpr char kNext[] = "NextBtn";
inline constexpr char kCreateTab[] = "createRoom";
inline constexpr char kJoinTab[] = "joinroom";
inline constexpr char kCreate[] = "Create";
inline constexpr char kJoin[] = "Join";
inline constexpr char kFriendsOk[] = "Ok";

// The create waiting screen: share the code, start the game.
inline constexpr char kShareCode[] = "Share";
inline constexpr char kStart[] = "Play";

}  // namespace LudoLobbyNames
