#pragma once

// The names of the private-room panel's popups, fields and buttons. The panel's scene names its
// objects with them and the panel finds the objects and tells its buttons apart by them, so a
// renamed one is renamed on both sides.
namespace TambolaRoomNames {

// The popups, and what the panel finds in them.
inline constexpr char kCreatePopup[] = "CreatePopup";
inline constexpr char kJoinPopup[] = "JoinPopup";
inline constexpr char kWaitingPopup[] = "WaitingFoPlayers";
inline constexpr char kEndGamePopup[] = "EndGamePoup";
inline constexpr char kAlert[] = "Alert";
inline constexpr char kAlertText[] = "titleText";
inline constexpr char kYourCode[] = "YourCode";
inline constexpr char kPartyName[] = "PartyName";
inline constexpr char kJoinId[] = "JoinId";
inline constexpr char kPlayBtn[] = "PlayBtn";
inline constexpr char kJoinBtn[] = "JoinBtn";

// The buttons. The ticket radios are the stems followed by 1, 2 or 3.
inline constexpr char kCreate[] = "Create";
inline constexpr char kJoin[] = "Join";
inline constexpr char kCreateTicket[] = "createTicket";
inline constexpr char kJoinTicket[] = "joinTicket";
inline constexpr char kCreateProceed[] = "createProceed";
inline constexpr char kJoinTable[] = "joinTable";
inline constexpr char kJoinOpponent[] = "JOINOpponent";
inline constexpr char kPlay[] = "Play";
inline constexpr char kOk[] = "Ok";
inline constexpr char kBackOnPlay[] = "BackOnPlay";
inline constexpr char kEndGameNo[] = "endGameNo";
inline constexpr char kEndGameYes[] = "endGameYes";

}  // namespace TambolaRoomNames
