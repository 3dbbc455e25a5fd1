/*
 * Uploads the live player record and settles each upload once, as a success or a failure. Start
 * sends the record directly or logs in first, and Send leads to OnStored or Fail. A run with an
 * updater keeps a backup beforehand, which Fail puts back. Every later step is wrapped by Step,
 * which holds the shared object and drops calls that come after the end.
 */
#include "engine/core/log.h"
#include "online/login_controller.h"
#include "online/player_data.h"
#include "online/v_connection.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {
namespace {

// One upload of the live record. Its callbacks keep it alive; after its first outcome it ignores them.
class Upload : public std::enable_shared_from_this<Upload> {
 public:
  Upload(VDataTable table, UploadOptions options) : options(std::move(options)) {
    if (table != VDataTable::PlayerData) throw std::invalid_argument("only the player's record can be uploaded");
    // The uploads' trace lines read as they always have, odd as some look, since searches of old logs look for them.
    Log::Debug("<color=#00FF00>Table: {}\n</color>Link: {}", table, VConnection::kPlayerDataKey);
  }

  // Must run before the upload starts, as Send serialises the live record. The backup is collected
  // before the updater touches the saves, and the live record after it.
  void ChangeFirst(const Action& updater, float minTime) {
    backup = PlayerData::Live();
    backup->InitData();
    updater();
    PlayerData::Live().InitData();
    earliestEnd = FrameTime::Elapsed(TimeKind::Real) + minTime;
  }

  void StartBehindOverlay() {
    overlay = WaitingBox::Setup();
    // The overlay's own timeout ends the upload here, while a background upload needs the timer.
    overlay->ShowWaiting(options.timeout, Step(&Upload::TimeOut), options.isMinimise);
    Start();
  }

  void StartInBackground() {
    timer = Routines::After(RealSeconds(options.timeout), Step(&Upload::TimeOut));
    Start();
  }

 private:
  template <class... Args>
  Callback<Args...> Step(void (Upload::*step)(Args...)) {
    // shared_from_this requires that a shared_ptr already owns the upload, so create it with
    // make_shared and call no Step from the constructor.
    return {Owner::Forever(), [self = shared_from_this(), step](Args... args) {
              if (!self->isOver) ((*self).*step)(args...);
            }};
  }

  void Start() {
    const bool maySend = options.isForce || PlayerData::Live().isSyncData;
    // A record that is neither synced nor forced takes the login path even when a session exists.
    if (maySend && Backend::Get().IsLoggedIn()) return Send();
    if (!maySend) Log::Debug("Not Sync First Time");
    LoginController::Get().ReLoginPlayFab(Step(&Upload::Send), Step(&Upload::TimeOut));
  }

  void Send() {
    // The masked copy is for the log alone; the request below serialises the live record with its
    // real linkedId.
    PlayerData shown = PlayerData::Live();
    shown.linkedId = "***";
    Log::Debug("PUSH DATA: {}", shown.ToJson());
    Backend::Get().UpdateUserData(VConnection::kPlayerDataKey, PlayerData::Live().ToJson(),
                                  Backend::Permission::Private, Step(&Upload::OnStored), Step(&Upload::Fail));
  }

  void OnStored() {
    // With a minTime of 0.8 s and an answer after 0.3 s, 0.5 s remain and Succeed waits for them.
    // Without ChangeFirst earliestEnd is 0, so there is no wait.
    const double early = earliestEnd - FrameTime::Elapsed(TimeKind::Real);
    if (early <= 0) return Succeed();
    Routines::After(RealSeconds(early), Step(&Upload::Succeed));
  }

  // Collected again first, or whatever the player did while the upload was on its way would be rolled back.
  void Succeed() {
    End();
    PlayerData::Live().InitData();
    PlayerData::Live().SetLocalData();
    Log::Debug("<color=#00FF00>Success</color>");
    options.onDone();
    options.onSuccess();
  }

  void TimeOut() { Fail(VConnection::PlayFabTimeout()); }

  void Fail(const BackendError& error) {
    // Comes before the callbacks, so that a late answer or timeout finds the upload over.
    End();
    // Present only after ChangeFirst; other uploads have no change to undo.
    if (backup) {
      PlayerData::Live().SetDataSync(*backup);
      if (overlay) overlay->ForceHideWaiting();
    }
    PlayerData::Live().InitData();
    Log::Warning("<color=#FF0000>Sync Data Fail: </color>{} {}", error.code, error.message);
    options.onDone();
    options.onFail(error);
  }

  void End() {
    isOver = true;
    timer.Stop();
    if (overlay) overlay->HideWaiting();
  }

  UploadOptions options;
  std::optional<PlayerData> backup;
  double earliestEnd = 0;
  Ref<WaitingBox> overlay;
  RoutineHandle timer;
  bool isOver = false;
};

}  // namespace

void VConnection::UpdateDataTable(VDataTable table, UploadOptions options) {
  std::make_shared<Upload>(table, std::move(options))->StartBehindOverlay();
}

void VConnection::UpdateDataTableBackground(VDataTable table, UploadOptions options, bool isFromDisk) {
  const auto upload = std::make_shared<Upload>(table, std::move(options));
  // Collects the saves into the live record before the upload starts, so that they are part of
  // what is sent.
  if (isFromDisk) PlayerData::Live().InitData();
  upload->StartInBackground();
}

void VConnection::UpdateDataTable(VDataTable table, const Action& updater, UploadOptions options, float minTime) {
  const auto upload = std::make_shared<Upload>(table, std::move(options));
  upload->ChangeFirst(updater, minTime);
  upload->StartBehindOverlay();
}

}  // namespace pelmora
