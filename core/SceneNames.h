#pragma once

// The scenes of the app, loaded and compared by these exact names.
namespace SceneNames {

inline constexpr char Splace[] = "Splace";
inline constexpr char Login[] = "Login";
inline constexpr char GameSelection[] = "GameSelection";
inline constexpr char LudoDashBoard[] = "LudoDashBoard";
inline constexpr char LudoPlay[] = "LudoPlay";
inline constexpr char TambolaDashBoard[] = "TambolaDashBoard";
inline constexpr char TambolaPlay[] = "TambolaPlay";
// The Teen Patti lobby as the dashboard, the dispatcher, the pause handler and the statistics
// popup name it...
inline constexpr char TeenpattiDashBoard[] = "TeenpattiDashBoard";
// ...and as the Teen Patti table names it on its ways back. Register one as an alias of the
// other so that both reach the lobby.
inline constexpr char TeenPattiDashBoard[] = "TeenPattiDashBoard";
inline constexpr char TeenPattiPlay[] = "TeenPattiPlay";

// Compared by the scene-change tracker and the re-sign-in; no scene bears them.
inline constexpr char Playing[] = "Playing";
inline constexpr char Adventure[] = "Adventure";
inline constexpr char DashBoard[] = "DashBoard";

}  // namespace SceneNames
