#include "online/game_server/ping_panel.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/graphics/label.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/system/settings.h"
#include "online/game_server/v_socket.h"
#include "platform/reachability/reachability.h"
#include "services/config/config.h"

namespace pelmora {

PingPanel::PingPanel(const Links& links) : ui(links) {}

void PingPanel::OnCreate() {
  // One overlay for the whole run: a second one goes at once.
  if (ThisRun().instance && ThisRun().instance.Get() != this) {
    GetNode().Destroy();
    return;
  }
  ThisRun().instance = this;
  if (GetNode().Parent() == nullptr) GetNode().KeepAcrossScenes();
}

void PingPanel::OnFirstFrame() {
  if (ThisRun().instance.Get() != this) return;
  _version = Config::versionCode;
  _osName = "A.";
  VSocket::Instance().OnLoginSuccess.Listen({this, &PingPanel::LoginSuccessEvent});
  if (!pinging.IsRunning()) StartPinging();
}

void PingPanel::OnDestroy() {
  if (ThisRun().instance.Get() == this) ThisRun().instance = nullptr;
}

void PingPanel::OnFrame() {
  if (Input::WasKeyPressed(kConnectKey)) ConnectAndLogIn();
}

void PingPanel::ConnectAndLogIn() {
  if (Settings::Text(VSocket::CurrentServer() == 1 ? "gameServer.test" : "gameServer.publish").empty()) {
    Log::Warning("The settings name no game server for the chosen slot");
    return;
  }
  VSocket::Instance().Init();
  VSocket::Instance().SendLoginRequest(true);
}

void PingPanel::StartPinging() { pinging = StartRoutine(InitPing()); }

void PingPanel::LoginSuccessEvent() {
  pinging.Stop();
  StartPinging();
}

Routine PingPanel::InitPing() {
  co_await RealSeconds(kPingPeriod);
  for (;;) {
    newPing = std::make_unique<Ping>(Ping::Start(Settings::Text("gameServer.pingAddress")));
    while (!newPing->IsDone()) {
      ThisRun().pingMs = -1;
      if (!Reachability::Get().IsReachable()) {
        Show(-1);
        co_return;
      }
      co_await NextFrame();
    }
    Show(newPing->Milliseconds());
    ThisRun().pingMs = newPing->Milliseconds();
    co_await RealSeconds(kPingPeriod);
  }
}

void PingPanel::Show(int milliseconds) {
  ui.infoText->SetText(fmt::format("{} ms-{}{}.{}", milliseconds, _osName, _version, segment_id));
}

const std::string& PingPanel::Shown() const { return ui.infoText->Text(); }

}  // namespace pelmora
