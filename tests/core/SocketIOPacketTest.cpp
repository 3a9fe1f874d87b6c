/*
 * Runs the codec both ways: Decoder turns a text frame into a Packet, Parser turns an event packet
 * into a SocketIOEvent, and Encoder writes a Packet as a frame. Three tables hold the cases, each
 * row being a test of its own. Frames without a packet form and packets that make no acceptable
 * event raise SocketIOException, while bad JSON in an otherwise readable frame only leaves the
 * packet without JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SocketIOPacket.h"

using namespace SocketIO;

namespace {

// Expected fields for one frame. A frame without a namespace gives "/" and one without an id gives
// -1.
struct DecodeCase {
  std::string frame;
  EnginePacketType engine;
  SocketPacketType socket;
  std::string nsp;
  int id;
  std::string json;  // "" when the packet has no JSON
};

class DecodeTable : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, Decodes) {
  const auto& c = GetParam();
  Packet p = Decoder().Decode(c.frame);
  EXPECT_EQ(p.enginePacketType, c.engine);
  EXPECT_EQ(p.socketPacketType, c.socket);
  EXPECT_EQ(p.nsp, c.nsp);
  EXPECT_EQ(p.id, c.id);
  // Compared as text, so key order counts, and absent JSON stays apart from any JSON value, since
  // none dumps to an empty string.
  EXPECT_EQ(p.json ? p.json->dump() : "", c.json);
}

using E = EnginePacketType;
using S = SocketPacketType;

// A frame is read from left to right. In 42/chat,7["x"] the 4 is the engine type, 2 the socket
// type, /chat the namespace up to the comma, 7 the id and the rest the JSON. An unknown type
// digit, as in 9 or 48[1], gives UNKNOWN and no error.
INSTANTIATE_TEST_SUITE_P(
    Frames, DecodeTable,
    ::testing::Values(
        DecodeCase{R"(0{"sid":"abc","pingInterval":25000})", E::OPEN, S::UNKNOWN, "/", -1,
                   R"({"sid":"abc","pingInterval":25000})"},
        DecodeCase{"1", E::CLOSE, S::UNKNOWN, "/", -1, ""},
        DecodeCase{"2", E::PING, S::UNKNOWN, "/", -1, ""},
        DecodeCase{"3", E::PONG, S::UNKNOWN, "/", -1, ""},
        DecodeCase{"6", E::NOOP, S::UNKNOWN, "/", -1, ""},
        DecodeCase{"9", E::UNKNOWN, S::UNKNOWN, "/", -1, ""},
        DecodeCase{"40", E::MESSAGE, S::CONNECT, "/", -1, ""},
        DecodeCase{R"(40{"sid":"x"})", E::MESSAGE, S::CONNECT, "/", -1, R"({"sid":"x"})"},
        DecodeCase{"41", E::MESSAGE, S::DISCONNECT, "/", -1, ""},
        DecodeCase{R"(44{"message":"no"})", E::MESSAGE, S::ERROR, "/", -1, R"({"message":"no"})"},
        DecodeCase{R"(42["hb"])", E::MESSAGE, S::EVENT, "/", -1, R"(["hb"])"},
        // Key order of the server's object is kept.
        DecodeCase{R"(42["res",{"en":"GTI","data":{"z":1,"a":"2"}}])", E::MESSAGE, S::EVENT, "/", -1,
                   R"(["res",{"en":"GTI","data":{"z":1,"a":"2"}}])"},
        DecodeCase{R"(4217["x",{}])", E::MESSAGE, S::EVENT, "/", 17, R"(["x",{}])"},
        DecodeCase{R"(43 5[1])", E::MESSAGE, S::ACK, "/", -1, ""},  // " 5[1]" is not JSON
        DecodeCase{R"(435[{"ok":true}])", E::MESSAGE, S::ACK, "/", 5, R"([{"ok":true}])"},
        DecodeCase{R"(42/chat,["x",{}])", E::MESSAGE, S::EVENT, "/chat", -1, R"(["x",{}])"},
        DecodeCase{R"(42/chat,7["x"])", E::MESSAGE, S::EVENT, "/chat", 7, R"(["x"])"},
        DecodeCase{"42/chat", E::MESSAGE, S::EVENT, "/chat", -1, ""},
        DecodeCase{"42[", E::MESSAGE, S::EVENT, "/", -1, ""},       // one character left: no JSON read
        DecodeCase{"42[}", E::MESSAGE, S::EVENT, "/", -1, ""},      // does not parse: logged, no JSON
        DecodeCase{"42[]", E::MESSAGE, S::EVENT, "/", -1, "[]"},
        DecodeCase{"48[1]", E::MESSAGE, S::UNKNOWN, "/", -1, "[1]"}));

// A payload nested past the limit is refused before it reaches the JSON reader.
TEST(Decoder, DeepNestingCountsAsUnparsable) {
  // One level over the limit against exactly the limit, which pins the boundary itself.
  std::string deep = "42" + std::string(Decoder::kMaxJsonDepth + 1, '[') + std::string(Decoder::kMaxJsonDepth + 1, ']');
  std::string fine = "42" + std::string(Decoder::kMaxJsonDepth, '[') + std::string(Decoder::kMaxJsonDepth, ']');
  EXPECT_FALSE(Decoder().Decode(deep).json.has_value());
  EXPECT_TRUE(Decoder().Decode(fine).json.has_value());
  // The same in a payload long enough to make the reader grow.
  std::string padding = "\"" + std::string(100000, 'x') + "\",";
  EXPECT_FALSE(Decoder().Decode("42[" + padding + deep.substr(2) + "]").json.has_value());
  // substr(3) also drops the first bracket, because the "42[" in front supplies it: the nesting is
  // again exactly kMaxJsonDepth and the closing brackets still match.
  EXPECT_TRUE(Decoder().Decode("42[" + padding + fine.substr(3)).json.has_value());
  // Brackets inside strings do not count.
  EXPECT_TRUE(Decoder().Decode("42[\"" + std::string(200, '[') + "\"]").json.has_value());
}

TEST(Decoder, FramesWithoutPacketFormFail) {
  // A message needs a socket type digit after the 4, unlike a bare 1 or 2, and the digits after 42
  // in the last frame do not fit in an int.
  for (std::string frame : {"", "x", "4", "4x", "a42[\"x\"]", "4299999999999[\"x\"]"}) {
    try {
      Decoder().Decode(frame);
      ADD_FAILURE() << "decoded: " << frame;
    } catch (const SocketIOException& e) {
      EXPECT_EQ(std::string(e.what()), "Packet decoding failed: " + frame);
    }
  }
}

struct EventCase {
  std::string frame;
  std::string error;  // "" when the event is accepted
  std::string name;
  std::string data;   // "" for an event without data
};

class EventTable : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventTable, TurnsIntoEvent) {
  const auto& c = GetParam();
  // Decoded outside the try block, so a decoding failure ends the test instead of being compared
  // with the expected parser error.
  Packet p = Decoder().Decode(c.frame);
  if (c.error.empty()) {
    SocketIOEvent ev = Parser().ToEvent(p);
    EXPECT_EQ(ev.name, c.name);
    EXPECT_EQ(ev.data ? ev.data->dump() : "", c.data);
  } else {
    try {
      Parser().ToEvent(p);
      ADD_FAILURE() << "accepted: " << c.frame;
    } catch (const SocketIOException& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

// An event is an array of one or two elements: a string name and an optional object. Null is
// refused as data although Encoder can write it. The number in the message is the size of the
// JSON, so the object {"a":1} is refused as 1 parameter even though an array of one string passes.
INSTANTIATE_TEST_SUITE_P(
    Events, EventTable,
    ::testing::Values(
        EventCase{R"(42["hb"])", "", "hb", ""},
        EventCase{R"(42["hb",{}])", "", "hb", "{}"},
        EventCase{R"(42["res",{"en":"SP","data":{}}])", "", "res", R"({"en":"SP","data":{}})"},
        EventCase{R"(42["hb",null])", "Invalid argument type. null received while expecting object", "", ""},
        EventCase{R"(42["res","text"])", "Invalid argument type. string received while expecting object", "", ""},
        EventCase{R"(42["res",5])", "Invalid argument type. number received while expecting object", "", ""},
        EventCase{R"(42["res",[1]])", "Invalid argument type. array received while expecting object", "", ""},
        EventCase{R"(42[5,{}])", "Invalid parameter type. number received while expecting string", "", ""},
        EventCase{"42[]", "Invalid number of parameters received: 0", "", ""},
        EventCase{R"(42["a",{},{}])", "Invalid number of parameters received: 3", "", ""},
        EventCase{R"(42{"a":1})", "Invalid number of parameters received: 1", "", ""}));

struct EncodeCase {
  Packet packet;
  std::string frame;
};

// This and the next two helpers take the packet by value and return it, so a table row can change
// one field of a temporary.
Packet withId(Packet p, int id) {
  p.id = id;
  return p;
}
Packet withNsp(Packet p, std::string nsp) {
  p.nsp = std::move(nsp);
  return p;
}
Packet withAttachments(Packet p, int n) {
  p.attachments = n;
  return p;
}

class EncodeTable : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTable, Encodes) { EXPECT_EQ(Encoder().Encode(GetParam().packet), GetParam().frame); }

Json envelope() {
  Json e = Json::object();
  e["en"] = "GMDS";
  e["data"] = Json::object();
  return e;
}

// Since -1 means no id, an id of 0 is written, as in 420["a"]. The default and the empty namespace
// are left out, /chat is followed by a comma, and the attachment count comes before a dash, as in
// 451-. Null as the packet's JSON writes nothing, as in 41, while a null inside the array is
// written.
INSTANTIATE_TEST_SUITE_P(
    Packets, EncodeTable,
    ::testing::Values(
        EncodeCase{Packet(E::MESSAGE, S::EVENT, Json::array({"req", envelope()})), R"(42["req",{"en":"GMDS","data":{}}])"},
        EncodeCase{Packet(E::MESSAGE, S::EVENT, Json::array({"hb", nullptr})), R"(42["hb",null])"},
        EncodeCase{Packet(E::MESSAGE, S::EVENT, Json::array({"name"})), R"(42["name"])"},
        EncodeCase{withId(Packet(E::MESSAGE, S::EVENT, Json::array({"a"})), 3), R"(423["a"])"},
        EncodeCase{withId(Packet(E::MESSAGE, S::EVENT, Json::array({"a"})), 0), R"(420["a"])"},
        EncodeCase{Packet(E::MESSAGE, S::DISCONNECT, nullptr), "41"},
        EncodeCase{Packet(E::CLOSE), "1"},
        EncodeCase{withNsp(Packet(E::MESSAGE, S::EVENT, Json::array({"a"})), "/chat"), R"(42/chat,["a"])"},
        EncodeCase{withNsp(Packet(E::MESSAGE, S::EVENT, Json::array({"a"})), ""), R"(42["a"])"},
        EncodeCase{withAttachments(Packet(E::MESSAGE, S::BINARY_EVENT, Json::array({"a"})), 1), R"(451-["a"])"}));

// A default packet has no engine type to write, and a MESSAGE also needs its socket type, whereas
// CLOSE alone is enough for 1.
TEST(Encoder, PacketsWithoutWireFormFail) {
  EXPECT_THROW(Encoder().Encode(Packet()), SocketIOException);
  EXPECT_THROW(Encoder().Encode(Packet(E::MESSAGE)), SocketIOException);
}

TEST(Packet, TextForms) {
  Packet p(E::MESSAGE, S::EVENT, Json::array({"x"}));
  EXPECT_EQ(p.ToString(), R"([Packet: enginePacketType=MESSAGE, socketPacketType=EVENT, attachments=-1, nsp=/, id=-1, json=["x"]])");
  // Missing data prints as nothing, an empty object as {}.
  EXPECT_EQ((SocketIOEvent{"hb", std::nullopt}).ToString(), "[SocketIOEvent: name=hb, data=]");
  EXPECT_EQ((SocketIOEvent{"res", Json::object()}).ToString(), "[SocketIOEvent: name=res, data={}]");
}

}  // namespace
