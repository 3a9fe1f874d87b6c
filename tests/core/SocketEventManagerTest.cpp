/*
 * Pins the envelopes that SocketEventManager's builders return, mostly as dumped text, so key
 * order and value types count as much as the values. The fixture tests draw on the account, device
 * and table values held by RequestFixture. Sign-up builders also read and change shared state,
 * namely the join code and photo flag in gs, so the tests set these before the calls that depend
 * on them. The last two tests do without the fixture: one builds a manager with no GS, the other
 * lets an engine wake it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "tests/support/RequestFixture.h"

namespace {

using nlohmann::ordered_json;

using Build = std::function<EventEnvelope(SocketEventManager&)>;
// The request is held as a callable so that it is built inside the loop, after the join code has
// been reset, and not while the table is being filled.
struct WireCase {
  const char* name;
  Build build;
  const char* wire;
};

TEST_F(RequestFixture, EveryBuilderPutsItsExactTextOnTheWire) {
  // Adjacent raw strings join with nothing between them, so a stray space at a break would fail
  // the row. Unset sign-up fields are expected as "" and not left out, whereas "UPD" with false
  // carries the flag alone. The "ignored" argument of the first row appears nowhere in its
  // expected text.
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
      {"JFPT", [](auto& r) { return r.SEND_JFPT_DATA("R123", "green"); },
       R"({"en":"JFPT","data":{"uid":"u1","code":"R123","token":"green"}})"},
      {"LT", [](auto& r) { return r.SEND_LT_DATA(); }, R"({"en":"LT","data":{"uid":"u1"}})"},
      {"RJT", [](auto& r) { return r.SEND_RJT_DATA("u1", ""); }, R"({"en":"RJT","data":{"_id":"u1","gt":""}})"},
      {"LTT", [](auto& r) { return r.SEND_LTT_DATA(); }, R"({"en":"LTT","data":{"uid":"u1"}})"},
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
  for (const auto& c : cases) {
    // A held code would also turn from_upload to false and fill tb_id in the "SP" rows.
    gs.PlayWithFrndsJoinCode.reset();  // the sign-up rows consume it
    EXPECT_EQ(c.build(requests).dump(), c.wire) << c.name;
  }
}

TEST_F(RequestFixture, TestWinDrawsEverySeatFromZeroToTwo) {
  std::set<int> seats;
  // If the three seats are equally likely, the chance that one never shows in 300 draws is about 3
  // * (2/3)^300, below 1e-50, so the final size check does not fail by bad luck.
  for (int i = 0; i < 300; ++i) {
    auto envelope = requests.TEST_WIN_EVENT();
    const int seat = envelope["data"]["si"].get<int>();
    ASSERT_GE(seat, 0);
    ASSERT_LE(seat, 2);
    seats.insert(seat);
    // Overwriting the drawn seat with a fixed 0 lets the rest be compared as exact text; assigning
    // to an existing key keeps its place in the order.
    envelope["data"]["si"] = 0;
    ASSERT_EQ(envelope.dump(), R"({"en":"TEST_WIN","data":{"t_id":"lt1","si":0}})");
  }
  EXPECT_EQ(seats.size(), 3u);
}

TEST_F(RequestFixture, SignUpConsumesTheJoinCodeAndTheNextOneSendsItEmpty) {
  gs.PlayWithFrndsJoinCode = "ROOM1";
  gs.isPhotoPic = true;
  const auto first = requests.FBSignUp("n", "f", "e", "FB", true, "p", "signup");
  EXPECT_EQ(first["data"]["tb_id"], "ROOM1");
  EXPECT_EQ(first["data"]["from_upload"], false);  // a join code holds the upload flag back
  EXPECT_EQ(gs.PlayWithFrndsJoinCode, "");
  EXPECT_FALSE(gs.isPhotoPic);

  // The spent code is now an empty string, which counts as no code: tb_id goes out empty and the
  // caller's true reaches from_upload again.
  const auto second = requests.GoogleSignUp("t", "g", "e", "google", true, "signup", "n", "p");
  EXPECT_EQ(second["data"]["tb_id"], "");
  EXPECT_EQ(second["data"]["from_upload"], true);

  gs.PlayWithFrndsJoinCode = "ROOM2";
  // Although this envelope does not carry the code, a held code still forces from_upload to false
  // and is still spent.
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
  // None and Connecting clear the flag just as Open and Running do, so the rule is not simply
  // "keep it while not connected".
  const Case cases[] = {
      {SocketState::None, false},    {SocketState::Close, true},   {SocketState::Connecting, false},
      {SocketState::Open, false},    {SocketState::Running, false}, {SocketState::Error, true},
  };
  for (const auto& c : cases) {
    // The state is assigned directly, so no connection has to be opened or broken to reach it.
    link.socketState = c.state;
    // Each lambda has its own type; wrapping them in Build gives the braced list the single
    // element type that the loop needs.
    for (const Build& build : {Build([](auto& r) { return r.SignUp("u", "p", "", "", "", "", "", "", "", false); }),
                               Build([](auto& r) { return r.FBSignUp("", "", "", "", false, "", ""); }),
                               Build([](auto& r) { return r.GoogleSignUp("", "", "", "", false, "", "", ""); })}) {
      // Raised before each build, because the previous one may have cleared it.
      gs.isPhotoPic = true;
      build(requests);
      EXPECT_EQ(gs.isPhotoPic, c.flagAfter) << static_cast<int>(c.state);
    }
  }
}

TEST(RequestCatalogue, BuildsWithoutTheSharedStateInsteadOfCrashing) {
  // An instance left behind by another test would supply a uid and defeat the case, so the test
  // stops here if there is one.
  ASSERT_EQ(GS::Inst, nullptr);
  // Built as a plain object outside an engine; with no shared state to read, the uid falls back to
  // empty text.
  SocketEventManager requests;
  EXPECT_EQ(requests.SEND_PD_DATA().dump(), R"({"en":"PD","data":{"uid":""}})");
}

TEST(RequestCatalogue, WakeFillsTheDeviceTextsAndDestroyClearsTheInstance) {
  eng::Engine engine;
  auto* requests = engine.scenes().persistentRoot()->AddChild("App")->AddComponent<SocketEventManager>();
  engine.Step(0.016);
  ASSERT_EQ(SocketEventManager::Inst, requests);
  EXPECT_EQ(requests->DVCInfo, eng::Device::model() + " Desktop");
  EXPECT_EQ(requests->OSInfo, eng::Device::operatingSystem());
  // No frame runs between Destroy and the next check, so the instance has to be cleared during the
  // call itself.
  requests->gameObject().Destroy();
  EXPECT_EQ(SocketEventManager::Inst, nullptr);
}

}  // namespace
