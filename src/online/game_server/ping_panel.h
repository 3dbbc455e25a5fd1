#pragma once

#include <memory>
#include <string>

#include "engine/net/ping.h"
#include "engine/scene/component.h"
#include "engine/system/run_records.h"

namespace pelmora {

class Label;

// NOLINTBEGIN(readability-identifier-naming): the game server's established names, listed in docs/glossary.md.
// A developer's overlay, over every scene, that times the network every half second and shows it with the game's
// version. Its last figure also ends the login-error texts.
class PingPanel : public Component {
 public:
  struct Links {
    Link<Label> infoText;
    // A second text, which the overlay leaves as its view made it.
    Ref<Label> infoText_2;
  };

  static constexpr double kPingPeriod = 0.5;
  // Connects the client to the server that the settings name, and logs in.
  static constexpr std::string_view kConnectKey = "f9";

  explicit PingPanel(const Links& links);

  // The last ping in milliseconds: -1 while one is pending or after one failed, 0 before the first.
  static int PingMs() { return ThisRun().pingMs; }
  static Ref<PingPanel> Current() { return ThisRun().instance; }
  // Shows the overlay, unless it is shown already. For the developer only.
  static void Open();

  Routine InitPing();
  void LoginSuccessEvent();
  const std::string& Shown() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  static void ConnectAndLogIn();
  void Show(int milliseconds);
  void StartPinging();

  // Shown after the version, as the mark of no segment: nothing on this side learns one.
  static constexpr int segment_id = -3;

  struct Run {
    Ref<PingPanel> instance;
    int pingMs = 0;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  Links ui;
  int _version = 0;
  std::string _osName;
  std::unique_ptr<Ping> newPing;
  RoutineHandle pinging;
};
// NOLINTEND(readability-identifier-naming)

}  // namespace pelmora
