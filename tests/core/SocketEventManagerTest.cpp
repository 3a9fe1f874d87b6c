/*
 * Checks the JSON that SocketEventManager builds for each request, down to key order, and the
 * changes that building makes to the shared state. The fixture fills a GS, a Config_Server and a
 * SocketHandler and publishes them through their static Inst pointers, because the builders read
 * their context from there as well as from their arguments. Each builder returns an envelope with
 * the event name in "en" and its fields in "data", which the tests dump or index. The last two
 * tests use no fixture and rely on those pointers being null again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/Config_Server.h"
#include "core/GS.h"
#include "core/NetworkCheck.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace {

using nlohmann::ordered_json;

// The shared state the builders read, with a distinct value in every field they use.
class RequestFixture : public ::testing::Test {
 protected:
  // The objects are plain members that no engine wakes, so the Inst pointers and the device texts
  // have to be set by hand.
  RequestFixture() : config(DeploymentConfig{}) {
    gs.userinfo.ID = "u1";
    gs.userinfo.Player_Seat = 1;
    // Three different table ids are in play, and mixing them up shows in the text. This one is
    // sent by RC, HPAE, TEST_WIN and the LT request with flags.
    gs.userinfo.Current_Table_ID = "lt1";
    gs.userinfo.Name = "Asha";
    gs.userinfo.DOB = "2001-02-03";
    gs.userinfo.Gender = "F";
    gs.userinfo.Email = "a@x.in";
    gs.userinfo.MobileNo = "98";
    gs.userinfo.Address = "Addr";
    gs.userinfo.PinCode = "560001";
    gs.userinfo.State = "KA";
    // Sent under several keys: "tbid" in IFPT, PLAYL and PVT_T_R, "t_id" in SMIT and SEMOJI, and
    // "tb_id" in LGN.
    gs.gameinfo.tabelId = "tb1";
    gs.gameinfo.gameId = "g1";
    gs.gameinfo.modeId = "m1";
    // Used by PLAY as "tbid" and by the accept and decline requests as "tid".
    gs.table_ID = "tt1";
    gs.MaxPlayer = 4;
    gs.DEVICE_ID = "dev1";
    // Only the Facebook sign-up puts this into "oft"; the Google and LGN rows expect that key to
    // be empty.
    gs.AT = "fbtok";
    config.deviceTyp = "android";
    // A float widened straight to double would print as 1.2000000476837158, while the expected
    // text has 1.2, so the builders must not pass it on unchanged.
    config.Version = 1.2f;
    requests.DVCInfo = "Pixel Handheld";
    requests.OSInfo = "Android 14";
    // An open link lets a sign-up clear the photo flag; in the Close and Error states the flag
    // would stay set.
    link.socketState = SocketState::Open;
    GS::Inst = &gs;
    Config_Server::Inst = &config;
    SocketHandler::Inst = &link;
    NetworkCheck::_Speed = 1;
    // LGN sends these two stored ids. The Facebook and Google sign-ups send the id they are given
    // and leave the other one empty.
    eng::Settings::SetString(SettingsKeys::FID, "fid1");
    eng::Settings::SetString(SettingsKeys::GID, "gid1");
  }
  // The pointers refer to members that are about to be destroyed, so they are cleared first. The
  // stored settings are wiped as well, since they outlive the fixture.
  ~RequestFixture() override {
    GS::Inst = nullptr;
    Config_Server::Inst = nullptr;
    SocketHandler::Inst = nullptr;
    eng::Settings::DeleteAll();
  }

  GS gs;
  Config_Server config;
  SocketHandler link;
  SocketEventManager requests;
};

using Build = std::function<EventEnvelope(SocketEventManager&)>;
// One row of the wire table: a label for failure messages, a call on the shared manager, and the
// full text it must yield.
struct WireCase {
  const char* name;
  Build build;
  const char* wire;
};

// The comparison is on dumped text, so a key that is moved, added or dropped fails, and so does a
// number sent as a string, even where a reader of the JSON might not care.
TEST_F(RequestFixture, EveryBuilderPutsItsExactTextOnTheWire) {
  // Some arguments shape the message instead of being copied. In both MUK rows "kukari" is one
  // less than the second argument: 3 gives 2 and 1 gives 0. GWA adds "m_id" only when its last
  // flag is true, and FTAJ does not send "bc". SendSettingEvent uses its first argument as the
  // key, SEND_AccDeni_DATA uses its last as the event name, and UPD with false sends nothing but
  // the flag.
  const WireCase cases[] = {
      {"LGN",
       [](auto& r) { return r.SignUp("ravi", "pw", "ref", "uid9", "ignored", "signup", "9999", "r@x.in", "guest", true); },
       R"({"en":"LGN","data":{"username":"ravi","password":"pw","det":"android","DeviceId":"dev1","os":"Android 14",)"
       R"("av":1.2,"speed":1,"dc":"Pixel Handheld","nwt":"","SerialNumber":"","un":"","_id":"uid9","pp":"","iv":"",)"
       R"("fid":"fid1","from_upload":true,"gid":"gid1","oft":"","type":"signup","ue":"r@x.in","mobile_no":"9999",)"
       R"("ult":"guest","rfc":"ref","tb_id":"tb1"}})"},
      {"SP facebook",
       [](auto& r) { return r.FBSignUp("Ravi K", "fb7", "r@x.in", "FB", true, "http://p/1.png", "signup"); },
       R"({"en":"SP","data":{"det":"android","DeviceId":"dev1","os":"Android 14","av":1.2,"speed":1,)"
       R"("dc":"Pixel Handheld","nwt":"","SerialNumber":"","un":"Ravi K","_id":"","pp":"http://p/1.png","iv":"",)"
       R"("fid":"fb7","from_upload":true,"gid":"","oft":"fbtok","password":"","type":"signup","ue":"r@x.in",)"
       R"("mobile_no":"","ult":"FB","rfc":"","tb_id":""}})"},
      {"SP google",
       [](auto& r) { return r.GoogleSignUp("gtok", "g77", "r@x.in", "google", false, "signup", "Ravi", "http://p/2.png"); },
       R"({"en":"SP","data":{"det":"android","DeviceId":"dev1","os":"Android 14","av":1.2,"speed":1,)"
       R"("dc":"Pixel Handheld","nwt":"","SerialNumber":"gtok","un":"Ravi","_id":"","pp":"http://p/2.png","iv":"",)"
       R"("fid":"","from_upload":false,"gid":"g77","oft":"","password":"","type":"signup","ue":"r@x.in",)"
       R"("mobile_no":"","ult":"google","rfc":"","tb_id":""}})"},
      {"PD", [](auto& r) { return r.SEND_PD_DATA(); }, R"({"en":"PD","data":{"uid":"u1"}})"},
      {"MP", [](auto& r) { return r.SEND_MP_DATA(); }, R"({"en":"MP","data":{"uid":"u1"}})"},
      {"SETTING", [](auto& r) { return r.SendSettingEvent("su", 0); }, R"({"en":"SETTING","data":{"su":0}})"},
      {"GAFL", [](auto& r) { return r.SEND_GAFL_DATA("FB", true); },
       R"({"en":"GAFL","data":{"from_game":true,"type":"FB"}})"},
      {"IFPT", [](auto& r) { return r.SEND_IFPT_DATA("r2", "GAME"); },
       R"({"en":"IFPT","data":{"RuId":"r2","type":"GAME","tbid":"tb1"}})"},
      {"RFPT", [](auto& r) { return r.SEND_RFPT_DATA("q1"); }, R"({"en":"RFPT","data":{"request_id":"q1"}})"},
      {"GMDS", [](auto& r) { return r.SEND_GMDS_DATA(); }, R"({"en":"GMDS","data":{}})"},
      {"GWA", [](auto& r) { return r.SEND_GWA_DATA(4, 500, true, false, "mm", false); },
       R"({"en":"GWA","data":{"game_id":"g1","mode_id":"m1","ms":4,"bv":500,"from_plus":false,"is_teamup":true}})"},
      {"GWA with m_id", [](auto& r) { return r.SEND_GWA_DATA(2, 10, false, true, "mm", true); },
       R"({"en":"GWA","data":{"game_id":"g1","mode_id":"m1","ms":2,"bv":10,"from_plus":true,"is_teamup":false,)"
       R"("m_id":"mm"}})"},
      {"FTAJ", [](auto& r) { return r.SEND_FTAJ_DATA(2, 100, false, "bc", "ONLINE", "red"); },
       R"({"en":"FTAJ","data":{"uid":"u1","gt":"ONLINE","is_teamup":false,"bv":100,"ms":2,"token":"red"}})"},
      {"CPT", [](auto& r) { return r.SEND_CPT_DATA(200, 4, "R123", "blue"); },
       R"({"en":"CPT","data":{"uid":"u1","bv":200,"ms":4,"rn":"R123","token":"blue"}})"},
      {"JFPT", [](auto& r) { return r.SEND_JFPT_DATA("R123", "green"); },
       R"({"en":"JFPT","data":{"uid":"u1","code":"R123","token":"green"}})"},
      {"PLAYL", [](auto& r) { return r.SEND_PLAYL_DATA(); }, R"({"en":"PLAYL","data":{"tbid":"tb1","ms":4}})"},
      {"LT", [](auto& r) { return r.SEND_LT_DATA(); }, R"({"en":"LT","data":{"uid":"u1"}})"},
      {"RJT", [](auto& r) { return r.SEND_RJT_DATA("u1", ""); }, R"({"en":"RJT","data":{"_id":"u1","gt":""}})"},
      {"GGML", [](auto& r) { return r.SEND_GGML_DATA(); }, R"({"en":"GGML","data":{}})"},
      {"RC", [](auto& r) { return r.Send_RC(); }, R"({"en":"RC","data":{"si":1,"tbid":"lt1"}})"},
      {"MUK", [](auto& r) { return r.SEND_MUK(0, 3, false, 9, 6); },
       R"({"en":"MUK","data":{"wk":false,"dv":6,"kukari":2}})"},
      {"MUK with kill",
       [](auto& r) { return r.SEND_MUK_WITH_KILL(0, 1, true, 2, 3, ordered_json::parse(R"([{"osi":2,"okukari":0}])"), 5); },
       R"({"en":"MUK","data":{"wk":true,"kukari":0,"dv":5,"kill":[{"osi":2,"okukari":0}]}})"},
      {"UADR", [](auto& r) { return r.Auto_Turn_UDAR(true); }, R"({"en":"UADR","data":{"isAuto":true}})"},
      {"GACM", [](auto& r) { return r.SEND_GACM_DATA(); }, R"({"en":"GACM","data":{}})"},
      {"SMIT", [](auto& r) { return r.SEND_SMIT_DATA("Hi \"all\""); },
       R"({"en":"SMIT","data":{"t_id":"tb1","text":"Hi \"all\""}})"},
      {"SEMOJI", [](auto& r) { return r.SEND_SEMOJI_DATA("e5"); }, R"({"en":"SEMOJI","data":{"t_id":"tb1","eid":"e5"}})"},
      {"GAT", [](auto& r) { return r.SEND_GAT_DATA(); }, R"({"en":"GAT","data":{}})"},
      {"FTAJT", [](auto& r) { return r.SEND_FTAJT_DATA(2, 50, "blitz"); },
       R"({"en":"FTAJT","data":{"ticket":2,"bv":50,"mode":"blitz"}})"},
      {"UCN", [](auto& r) { return r.SEND_UCN_DATA(45, true); }, R"({"en":"UCN","data":{"no":45,"state":true}})"},
      {"CLAIM", [](auto& r) { return r.SEND_CLAIM_DATA(300, "topLine", 2); },
       R"({"en":"CLAIM","data":{"chips":300,"ticketNo":2,"claim":"topLine"}})"},
      {"DLT", [](auto& r) { return r.SEND_DLT_DATA(3); }, R"({"en":"DLT","data":{"ticketNo":3}})"},
      {"LTT", [](auto& r) { return r.SEND_LTT_DATA(); }, R"({"en":"LTT","data":{"uid":"u1"}})"},
      {"CPTT", [](auto& r) { return r.SEND_CPTT_DATA(20, 10, "T55", "Diwali"); },
       R"({"en":"CPTT","data":{"uid":"u1","bv":20,"ms":10,"rn":"T55","pn":"Diwali"}})"},
      {"JFPTT", [](auto& r) { return r.SEND_JFPTT_DATA(20, "T55"); },
       R"({"en":"JFPTT","data":{"uid":"u1","bv":20,"code":"T55"}})"},
      {"PLAY", [](auto& r) { return r.SEND_PLAY_DATA(); }, R"({"en":"PLAY","data":{"tbid":"tt1","ms":4}})"},
      {"JPT", [](auto& r) { return r.SEND_JPT_DATA("tb9", 20); }, R"({"en":"JPT","data":{"tbid":"tb9","bv":20}})"},
      {"ATR", [](auto& r) { return r.SEND_ATR_DATA("q2", "s3", "tb9", 20); },
       R"({"en":"ATR","data":{"tbid":"tb9","request_id":"q2","s":"s3","bv":20}})"},
      {"BL", [](auto& r) { return r.SEND_BL_DATA(); }, R"({"en":"BL","data":{"uid":"u1"}})"},
      {"BVL", [](auto& r) { return r.SEND_BVL_DATA(); }, R"({"en":"BVL","data":{"uid":"u1"}})"},
      {"GV", [](auto& r) { return r.SEND_GV_DATA("joker"); }, R"({"en":"GV","data":{"mode":"joker"}})"},
      {"PLAYTP", [](auto& r) { return r.SEND_PLAYTP_DATA(100, "tnormal"); },
       R"({"en":"PLAYTP","data":{"uid":"u1","bv":100,"mode":"tnormal"}})"},
      {"CHAL", [](auto& r) { return r.SEND_CHAL_DATA(2, 40); }, R"({"en":"CHAL","data":{"uid":"u1","tu":2,"chal":40}})"},
      {"SEE_CARD", [](auto& r) { return r.SEND_SEE_CARD_DATA(2); }, R"({"en":"SEE_CARD","data":{"tu":2,"uid":"u1"}})"},
      {"PACK", [](auto& r) { return r.SEND_PACK_DATA(2); }, R"({"en":"PACK","data":{"uid":"u1","tu":2}})"},
      {"SHOW", [](auto& r) { return r.SEND_SHOW_DATA(); }, R"({"en":"SHOW","data":{"oid":""}})"},
      {"SideShow", [](auto& r) { return r.SEND_SIDE_SHOW_DATA(); }, R"({"en":"SideShow","data":{"uid":"u1"}})"},
      {"declain_req", [](auto& r) { return r.SEND_AccDeni_DATA("1", "4", "declain_req"); },
       R"({"en":"declain_req","data":{"tid":"tt1","sid1":"1","sid2":"4"}})"},
      {"accept_req", [](auto& r) { return r.SEND_AccDeni_DATA("0", "2", "accept_req"); },
       R"({"en":"accept_req","data":{"tid":"tt1","sid1":"0","sid2":"2"}})"},
      {"BUY", [](auto& r) { return r.SEND_BUY_DATA("p1"); }, R"({"en":"BUY","data":{"planid":"p1"}})"},
      {"LB", [](auto& r) { return r.SEND_LB_DATA("weekly"); }, R"({"en":"LB","data":{"uid":"u1","Filter":"weekly"}})"},
      {"FM", [](auto& r) { return r.SEND_FM_DATA("Nice", "r@x.in", "ops"); },
       R"({"en":"FM","data":{"FeedBackText":"Nice","senderEmail":"r@x.in","reportTo":"ops"}})"},
      {"HBR", [](auto& r) { return r.SEND_HBR_DATA(1, "q3", "s4"); },
       R"({"en":"HBR","data":{"accepted":1,"request_id":"q3","s":"s4"}})"},
      {"DBC", [](auto& r) { return r.SEND_DBC_DATA("daily"); }, R"({"en":"DBC","data":{"uid":"u1","type":"daily"}})"},
      {"UPD off", [](auto& r) { return r.SEND_UPD_DATA(false); }, R"({"en":"UPD","data":{"update":false}})"},
      {"UPD on", [](auto& r) { return r.SEND_UPD_DATA(true); },
       R"({"en":"UPD","data":{"update":true,"uid":"u1","un":"Asha","dob":"2001-02-03","gender":"F","ue":"a@x.in",)"
       R"("mobile_no":"98","address":"Addr","pincode":"560001","state":"KA","gender_index":0,"state_index":0}})"},
      {"LT with flags", [](auto& r) { return r.SEND_LT_DATA(true, false); },
       R"({"en":"LT","data":{"t_id":"lt1","LFMM":true,"LFMT":false,"si":1,"uid":"u1"}})"},
      {"HPAE", [](auto& r) { return r.Send_PlayAgain(); }, R"({"en":"HPAE","data":{"t_id":"lt1","si":1,"uid":"u1"}})"},
      {"TCD", [](auto& r) { return r.Send_TCD(); }, R"({"en":"TCD","data":{"":""}})"},
      {"COT", [](auto& r) { return r.Send_COT("hello"); }, R"({"en":"COT","data":{"text":"hello"}})"},
      {"PVT_T_R", [](auto& r) { return r.PVT_T_R(); }, R"({"en":"PVT_T_R","data":{"tbid":"tb1"}})"},
  };
  // All rows share one fixture, so whatever a builder changes would reach the rows after it.
  for (const auto& c : cases) {
    gs.PlayWithFrndsJoinCode.reset();  // the sign-up rows consume it
    EXPECT_EQ(c.build(requests).dump(), c.wire) << c.name;
  }
}

TEST_F(RequestFixture, TestWinDrawsEverySeatFromZeroToTwo) {
  std::set<int> seats;
  // If the three seats are equally likely, the chance of missing one in 300 draws is below 1 in
  // 10^50, so the size check at the end does not fail by bad luck.
  for (int i = 0; i < 300; ++i) {
    auto envelope = requests.TEST_WIN_EVENT();
    const int seat = envelope["data"]["si"].get<int>();
    ASSERT_GE(seat, 0);
    ASSERT_LE(seat, 2);
    seats.insert(seat);
    // With the random seat checked and overwritten by 0, the rest of the envelope can be compared
    // as fixed text.
    envelope["data"]["si"] = 0;
    ASSERT_EQ(envelope.dump(), R"({"en":"TEST_WIN","data":{"t_id":"lt1","si":0}})");
  }
  EXPECT_EQ(seats.size(), 3u);
}

TEST_F(RequestFixture, RollSeatIsThePartnersOnlyWhenThePartnerLeftAndItIsNotOurTurn) {
  struct Case {
    int ownSeat;
    bool userTurn;
    bool partnerLeft;
    int si;
  };
  // Seats pair as 0 with 2 and 1 with 3, so own seat 1 rolls as 3 once the partner has left and it
  // is not our turn. If either condition is missing, the own seat is sent. Own seat -1 has no
  // partner, and -1 goes out as it is.
  const Case cases[] = {
      {1, false, true, 3}, {2, false, true, 0}, {0, false, true, 2}, {3, false, true, 1},
      {1, true, true, 1},  {1, false, false, 1}, {2, true, false, 2}, {-1, false, true, -1},
  };
  // The three inputs are changed between calls on the same manager, so the builder has to read
  // them afresh each time.
  for (const auto& c : cases) {
    gs.userinfo.Player_Seat = c.ownSeat;
    gs.UserTurn = c.userTurn;
    gs.Partner_Left = c.partnerLeft;
    EXPECT_EQ(requests.Send_RC()["data"]["si"], c.si) << c.ownSeat << c.userTurn << c.partnerLeft;
  }
}

TEST_F(RequestFixture, SignUpConsumesTheJoinCodeAndTheNextOneSendsItEmpty) {
  // The code and the photo flag are set together because one sign-up uses up both.
  gs.PlayWithFrndsJoinCode = "ROOM1";
  gs.isPhotoPic = true;
  const auto first = requests.FBSignUp("n", "f", "e", "FB", true, "p", "signup");
  EXPECT_EQ(first["data"]["tb_id"], "ROOM1");
  EXPECT_EQ(first["data"]["from_upload"], false);  // a join code holds the upload flag back
  // The code is left as an empty string, not unset: an optional without a value would not compare
  // equal to "".
  EXPECT_EQ(gs.PlayWithFrndsJoinCode, "");
  EXPECT_FALSE(gs.isPhotoPic);

  // With the code used up, the upload argument passes through again, even though isPhotoPic is now
  // false.
  const auto second = requests.GoogleSignUp("t", "g", "e", "google", true, "signup", "n", "p");
  EXPECT_EQ(second["data"]["tb_id"], "");
  EXPECT_EQ(second["data"]["from_upload"], true);

  // LGN does not send the code, yet having one still holds the upload flag back, and the call
  // still uses it up.
  gs.PlayWithFrndsJoinCode = "ROOM2";
  const auto guest = requests.SignUp("u", "p", "", "id", "", "signup", "m", "e", "guest", true);
  EXPECT_EQ(guest["data"]["tb_id"], "tb1");  // "LGN" sends the table id, not the code
  EXPECT_EQ(guest["data"]["from_upload"], false);
  EXPECT_EQ(gs.PlayWithFrndsJoinCode, "");
}

TEST_F(RequestFixture, SignUpKeepsTheUploadFlagOnlyWhileTheLinkIsClosedOrFailed) {
  struct Case {
    SocketState state;
    bool flagAfter;
  };
  // Keeping the flag is not the same as the link not being open: None and Connecting clear it too,
  // and only Close and Error leave it set.
  const Case cases[] = {
      {SocketState::None, false},    {SocketState::Close, true},   {SocketState::Connecting, false},
      {SocketState::Open, false},    {SocketState::Running, false}, {SocketState::Error, true},
  };
  for (const auto& c : cases) {
    link.socketState = c.state;
    // All three sign-up builders have to follow the same rule, so each one runs in every link
    // state.
    for (const Build& build : {Build([](auto& r) { return r.SignUp("u", "p", "", "", "", "", "", "", "", false); }),
                               Build([](auto& r) { return r.FBSignUp("", "", "", "", false, "", ""); }),
                               Build([](auto& r) { return r.GoogleSignUp("", "", "", "", false, "", "", ""); })}) {
      // Set again before each build, because the previous one may have cleared it and the next
      // check would then prove nothing.
      gs.isPhotoPic = true;
      build(requests);
      EXPECT_EQ(gs.isPhotoPic, c.flagAfter) << static_cast<int>(c.state);
    }
  }
}

TEST_F(RequestFixture, MoveRequestsLogTheCaptureFlag) {
  // Capture is a process-wide switch. The text is copied out before it is turned off, and it has
  // to be off again for the tests that follow.
  eng::Log::Capture(true);
  // The third argument is the flag being logged, false here and true in the call below, and it
  // must appear in the log as "False" and "True" with a capital letter.
  requests.SEND_MUK(0, 1, false, 0, 2);
  requests.SEND_MUK_WITH_KILL(0, 1, true, 1, 1, ordered_json::array(), 2);
  const std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_NE(log.find("IS CAN KILL OR NOT EVENT SEND :::::False"), std::string::npos) << log;
  EXPECT_NE(log.find("IS CAN KILL OR NOT EVENT SEND :::::True"), std::string::npos) << log;
}

TEST(RequestCatalogue, BuildsWithoutTheSharedStateInsteadOfCrashing) {
  // A GS still published by another test would supply its own values and defeat the check, so the
  // test stops here if there is one.
  ASSERT_EQ(GS::Inst, nullptr);
  SocketEventManager requests;
  // Without a GS the texts fall back to empty, and the seat falls back to 0, unlike the -1 that a
  // fresh GS holds. The keys are still all present.
  EXPECT_EQ(requests.SEND_PD_DATA().dump(), R"({"en":"PD","data":{"uid":""}})");
  EXPECT_EQ(requests.Send_RC().dump(), R"({"en":"RC","data":{"si":0,"tbid":""}})");
}

TEST(RequestCatalogue, WakeFillsTheDeviceTextsAndDestroyClearsTheInstance) {
  eng::Engine engine;
  auto* requests = engine.scenes().persistentRoot()->AddChild("App")->AddComponent<SocketEventManager>();
  // The device texts and Inst are filled in when the component wakes, so a frame has to run before
  // they are read.
  engine.Step(0.016);
  ASSERT_EQ(SocketEventManager::Inst, requests);
  // The device text is the model followed by a space and the kind of device, here "Desktop"; the
  // fixture's "Pixel Handheld" has the same form.
  EXPECT_EQ(requests->DVCInfo, eng::Device::model() + " Desktop");
  EXPECT_EQ(requests->OSInfo, eng::Device::operatingSystem());
  // No frame follows, so the instance must be cleared inside Destroy. From here on only the static
  // pointer is read, as requests may already be gone.
  requests->gameObject().Destroy();
  EXPECT_EQ(SocketEventManager::Inst, nullptr);
}

}  // namespace
