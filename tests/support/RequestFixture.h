#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "core/Config_Server.h"
#include "core/GS.h"
#include "core/NetworkCheck.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/platform/Settings.h"

// The shared state the builders read, with a distinct value in every field they use.
class RequestFixture : public ::testing::Test {
 protected:
  RequestFixture() : config(DeploymentConfig{}) {
    gs.userinfo.ID = "u1";
    gs.userinfo.Player_Seat = 1;
    gs.userinfo.Current_Table_ID = "lt1";
    gs.userinfo.Name = "Asha";
    gs.userinfo.DOB = "2001-02-03";
    gs.userinfo.Gender = "F";
    gs.userinfo.Email = "a@x.in";
    gs.userinfo.MobileNo = "98";
    gs.userinfo.Address = "Addr";
    gs.userinfo.PinCode = "560001";
    gs.userinfo.State = "KA";
    gs.gameinfo.tabelId = "tb1";
    gs.gameinfo.gameId = "g1";
    gs.gameinfo.modeId = "m1";
    gs.table_ID = "tt1";
    gs.MaxPlayer = 4;
    gs.DEVICE_ID = "dev1";
    gs.AT = "fbtok";
    config.deviceTyp = "android";
    config.Version = 1.2f;
    requests.DVCInfo = "Pixel Handheld";
    requests.OSInfo = "Android 14";
    link.socketState = SocketState::Open;
    GS::Inst = &gs;
    Config_Server::Inst = &config;
    SocketHandler::Inst = &link;
    NetworkCheck::_Speed = 1;
    eng::Settings::SetString(SettingsKeys::FID, "fid1");
    eng::Settings::SetString(SettingsKeys::GID, "gid1");
  }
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

// A builder that needs no instance, with the text it puts on the wire.
struct StaticWireCase {
  const char* name;
  std::function<EventEnvelope()> build;
  const char* wire;
};
