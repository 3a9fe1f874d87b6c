#pragma once

// The names of the Teen Patti lobby's own buttons and popups. The scene names its objects with
// them and the lobby finds the objects and tells its buttons apart by them, so a renamed one
// is renamed on both sides. The shared popups' names are the kit's (PopupKit).
namespace TeenPattiLobbyNames {

// The two ways to find a table, and the way out.
inline constexpr char kPlayNow[] = "PlayNow";
inline constexpr char kVariations[] = "Variations";
inline constexpr char kExit[] = "exit";
// The not-enough-chips popup's OK, which the lobby's buttons handler takes.
inline constexpr char kChipsOk[] = "Ok";
// The variation chooser and its three choices.
inline constexpr char kChooser[] = "SelectVariations";
inline constexpr char kJoker[] = "Joker";
inline constexpr char kRevolving[] = "revolving";
inline constexpr char kMuflis[] = "muflis";
// The alert of a refused join.
inline constexpr char kJoinAlert[] = "JoinAlert";

}  // namespace TeenPattiLobbyNames
