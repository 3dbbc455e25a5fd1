#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/system/run_records.h"
#include "platform/backend/backend.h"

namespace pelmora {

class FacebookAndPlayFabManager;
struct PlayerData;

enum class TypeLogin { FB, GG, GameCenter };

// Logs the device in to the backend on demand, and reconciles the player's record with the cloud's. Callers who ask
// while a login is under way share it; each hears of its end once.
class LoginController : public Component {
 public:
  static constexpr std::string_view kDefaultNamePrefix = "Bird#";

  explicit LoginController(Ref<FacebookAndPlayFabManager> facebook) : facebookAndPlayFabManager(facebook) {}

  static LoginController& Get();
  struct Run {
    // The root's one, which the composition root names.
    Ref<LoginController> instance;
    // Logged in to the backend in this run.
    bool isConnected = false;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  static bool IsConnected() { return ThisRun().isConnected; }
  static bool IsLoginPlayfab() { return ThisRun().isConnected; }
  static bool IsSyncingData();
  // In reverse order; "00000" for an empty id.
  static std::string GetLastFiveCharOfId(std::string_view id);

  // Forgets what this run knows, and logs in afresh.
  void Init();
  void LoginPlayFab(Action onLoginSuccess = {}, Action onError = {});
  void ReLoginPlayFab(Action onLoginSuccess = {}, Action errorAction = {}, Action onLoadConfigDone = {});
  // A login to another account takes over at once: those who were waiting are never answered.
  void LoginPlayFab(const std::string& customID, Action onLoginSuccess, Action onError, bool isLoginOtherAccount);
  // Ends any attempt as refused.
  void LogOut();

  // Stores a name that is not empty, and sends the player's name to the backend.
  static void SaveName(const std::string& name = {}, Action onFail = {});

  // The login buttons. Only the first service is offered on this platform.
  void Login(TypeLogin typeLogin);
  void LoginFBHandle();
  void OnClickLoginGoogle() {}
  void OnClickLoginGameCenter() {}

  Ref<FacebookAndPlayFabManager> facebookAndPlayFabManager;

 private:
  // Owns the callbacks of one login, so that nothing answers an attempt that has ended.
  struct Attempt : Object {
    std::vector<Action> onLoginSuccess;
    std::vector<Action> onLoginFail;
    std::set<std::string> triedIds;
    Action onLoadConfigDone;
  };

  void Send(const std::string& customId);
  void LoginSuccess(const BackendLogin& result);
  void RegisterError(const BackendError& error);
  void PushNewAccount();
  void Merge(const PlayerData* cloud);
  void Adopt(const std::string& linkedId);
  void LoginSuccessHandle();
  void Refuse();
  Action InAttempt(void (LoginController::*step)());

  std::unique_ptr<Attempt> attempt;
};

}  // namespace pelmora
