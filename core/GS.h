#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Routine.h"

// The state of the run that more than one screen needs, on an app-wide object. Main thread only.
// Strings the wire can tell apart from "" while never set are optional; every other string the
// program never sets before reading it starts as "".
class GS : public eng::Component {
 public:
  enum class GameSelection : int { Ludo = 0, Tambola = 1, TeenPatti = 2 };
  enum class OfflineMode : int { Single = 0, Teamup = 1 };
  enum class GameState : int { SignIn = 0, SignUp = 1, MobileVerification = 2, OtpConfirmation = 3, None = 4 };
  enum class GameMode : int { CLASSIC = 0, ADVENTURE = 1 };
  enum class GameType : int {
    CASHGAME = 0,
    PRACTICE = 1,
    TOURNAMENT = 2,
    PLAYWITHFRIENDS = 3,
    OFFLINECOMPUTER = 4,
    OFFLINELOCAL = 5,
    COMPUTER = 6,
    ONLINE = 7,
  };
  enum class GameTableType : int { normal = 0, Private = 1 };
  enum class GameCurrentState : int { Dashboard = 0, Playing = 1, LoginScene = 2 };
  enum class TeenPattiType : int { PlayNow = 0, Private = 1, Variation = 2 };
  enum class VariatoinsType : int { JOKER = 0, REVOLVING = 1, MUFLIS = 2 };

  struct UserData {
    std::string ID = "";
    std::string Name = "";
    std::string Email = "";
    std::string OTP = "";
    std::string ReferalCode = "";
    std::string MobileNo = "";
    std::string Password = "";
    std::string UserType;
    std::string PicUrl;
    double Chips = 0;
    double Cash = 0;
    int level = 0;
    std::string Socket_ID;
    std::string Ult = "";
    bool RemoveAds = false;
    std::string SP_GUEST = "mobile";
    std::string SP_FB = "FB";
    std::string SP_GOOGLE = "GGL";
    std::string SP_INSTA = "INST";
    std::string Game_Type = "";
    std::string DOB = "";
    std::string Gender = "";
    std::string Address = "";
    std::string PinCode = "";
    std::string State = "";
    std::string tokenColor = "";
    std::string chipsType = "";
    std::string Current_Table_ID = "";
    int Player_Seat = 0;  // -1 (no table) from wake on
  };

  struct BootData {
    int bootValue = 0;
    std::string bootID = "";
  };

  struct GameData {
    std::string gameId = "";
    std::string tabelId = "";
    std::string modeId = "";
    std::string gameTypeId = "";
    std::string classicID = "";
    std::string AdvantureID = "";
    std::string CcashGameID = "";
    std::string CpracticeID = "";
    std::string CtournamentID = "";
    std::string CplayeWithFrndsID = "";
    std::string CofflineID;
    std::string AcashGameID = "";
    std::string ApracticeID = "";
    std::string AtournamentID = "";
    std::string AplayeWithFrndsID = "";
    std::string AofflineID;
    std::string playWithFrndsCashId = "";
    std::string playWithFrndsCoinsId = "";
    std::vector<BootData> bootInfo;
  };

  struct OfflineData {
    std::string FirstplayerName;
    std::string TwoplayerName;
    std::string ThreeplayerName;
    std::string FourplayerName;
    std::string FirstWinner;
    std::string SecondWinner = "";
    std::string ThirdWinner = "";
    std::string FourthWinner = "";
    int PlayerSeatIndex = -1;
    std::string PlayerTokenColor = "";
    int WinnerNumber = 0;  // players finished so far
    int maxseat = 0;       // local players, 2 to 4
    // The seats the local players sit at, in seat order (each player's colour decides it);
    // empty: the usual seats of `maxseat` players.
    std::vector<int> seats;
  };

  static inline GS* Inst = nullptr;

  UserData userinfo;
  GameData gameinfo;
  std::string AT = "";
  std::string TOKEN = "";
  std::string PER = "";
  std::string DEVICE_ID = "";
  std::string fromPhotoPic;
  std::string fromCalendarPic;
  std::string InviteShareLink;
  // Unset until the first sign-up request clears it; it travels as "tb_id", null while unset.
  std::optional<std::string> PlayWithFrndsJoinCode;
  std::string pvt_table_ID;
  bool isCanRejoin = false;
  bool IsTeamUp = false;
  bool isFromForgot = false;
  bool isDailyBonus = false;
  bool IsThirdSix = false;
  bool Partner_Left = false;
  bool UserTurn = false;
  bool isPhotoPic = false;
  bool SpinnerTimerOver = false;
  bool Check_ACC = false;
  int MaxPlayer = 0;
  int MinBoot = 0;
  int MaxBoot = 0;
  int LastTurn = 0;
  int panDay = 0;
  int panMonth = 0;
  int panYear = 0;
  int profileDay = 0;
  int profileMonth = 0;
  int profileYear = 0;
  OfflineMode offlineMode = OfflineMode::Single;
  GameSelection gameSelection = GameSelection::Ludo;
  TeenPattiType teenPattiType = TeenPattiType::PlayNow;
  VariatoinsType variatoinsType = VariatoinsType::JOKER;
  GameMode gameMode = GameMode::CLASSIC;
  GameType gameType = GameType::CASHGAME;
  GameState gameState = GameState::SignIn;
  GameTableType gameTableType = GameTableType::normal;
  GameCurrentState GamecurrentState = GameCurrentState::LoginScene;
  BootData bootData;
  float HPB_NRT = 0;
  float turnSeconds = 26.0f;
  float runningTime = 0;
  int ticketNumber = 0;
  int allTicketsValue = 0;
  std::string ef;
  std::string tl;
  std::string bl;
  std::string ml;
  std::string fc;
  std::string fh;
  std::string modename;
  std::string modeValue;
  std::string table_ID;
  std::string adminID;
  OfflineData offlinedata;
  bool FromGoogleFB = false;
  // Resource paths of pictures placed on the object; nothing reads them.
  std::string Preloader;
  std::string cash;
  std::string coin;
  std::string DefaultIcon;
  bool LudoStatus = false;
  bool TambolaStatus = false;
  bool TeenpattiStatus = false;
  eng::RoutineId dealingAnimation = 0;  // 0: none running
  bool isDealingStart = false;
  int TturnSeconds = 30;
  std::string winAmount = "";
  std::string playStoreLink = "";

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Seat of the user's team partner (0-2, 1-3), -1 without a seat.
  int PartnerIndex() const;
  // Whether seat `si` is the user's team partner.
  bool IsPartnerMatchMaking(int si) const;
  // Where to fetch a profile picture: the picture prefix before `userurl` while online.
  std::string CheckURLContain(const std::string& userurl) const;
  // "12222222" -> "1,22,22,222.00": Indian digit grouping, two decimals rounded.
  static std::string ReturnIntwithComma(const std::string& value);
  void GS_Reset_Variable();
  // The game picked on the dashboard; kept in the settings, so that a start while its table
  // still runs knows which table to return to.
  void SelectGame(GameSelection game);

  void ChangedActiveScene(const std::string& oldScene, const std::string& newScene);

 private:
  eng::Event<const std::string&, const std::string&>::Id sceneChangedSub_ = 0;
};
