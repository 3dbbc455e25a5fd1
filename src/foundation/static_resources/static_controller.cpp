/*
 * Downloads static files into a local folder and tells each caller how it went. Callers who ask
 * for the same id share one download: the first locks the id and queues a job, and later ones join
 * its list. `OnFrame` starts queued jobs up to a limit, and a finished job releases the lock and
 * answers the whole list. The lock also keeps the cleaner away from a file in progress.
 * `InitInstant` has to come before the calls that use the run's instance.
 */
#include "foundation/static_resources/static_controller.h"

#include <cctype>

#include "engine/core/main_thread.h"
#include "engine/net/web_request.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/system/device.h"
#include "engine/system/settings.h"
#include "foundation/localisation/color_define.h"
#include "foundation/static_resources/basic_garbage_collector.h"
#include "foundation/static_resources/resource_folder.h"
#include "foundation/util/debug_tool.h"
#include "foundation/util/event_id.h"

namespace pelmora {
namespace {

constexpr std::string_view kDefaultsKey = "DefaultResourceList";
constexpr std::string_view kServerFolder = "zarnel/android/";
constexpr size_t kUsualIdLength = 32;

void LogProgress(const std::string& line) { Log::Debug("{}", DebugTool::Color(line, ColorDefine::Emerald)); }

// So that no id can mean anything in an address but a file's name.
std::string Escaped(const std::string& id) {
  std::string escaped;
  // Unsigned, because `isalnum` is undefined for negative values and bytes above 127 must give two
  // hex digits. "a b" becomes "a%20b".
  for (const unsigned char c : id) {
    const bool isPlain = std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-';
    escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

// Ends a download that brings no new bytes for a whole interval, however long it takes in total.
// If the counts at successive checks are 0, 500 and 500, the third check aborts. Both arguments
// are copies, since the routine runs on after the call that made it.
Routine AbortWhenSilent(WebRequest request, std::string address) {
  for (int64_t received = 0;; received = request.ReceivedBytes()) {
    co_await RealSeconds(StaticController::DownloadIntervalTime);
    if (request.ReceivedBytes() == received) break;
    LogProgress(fmt::format("Download file: {} - {} bytes\nProgress: {:.2f}%", address, request.ReceivedBytes(),
                            request.Progress() * 100));
  }
  Log::Error("Download file error: {} - not receive data in {:g}s", address, StaticController::DownloadIntervalTime);
  request.Abort();
}

}  // namespace

StaticController::StaticController()
    : folder(std::make_shared<ResourceFolder>(StaticHomePath())),
      cleaner(std::make_unique<BasicGarbageCollector>(folder)) {}

// Defined here, where the cleaner's full type is known, as its `unique_ptr` needs it for deletion.
StaticController::~StaticController() = default;

void StaticController::InitInstant() {
  if (ThisRun().instance) return;
  Node& node = Node::MakeRoot("StaticController");
  node.KeepAcrossScenes();
  ThisRun().instance = node.Add<StaticController>();
  ThisRun().instance->Init();
}

void StaticController::Init() {
  const size_t longestPath = folder->Home().native().size() + kUsualIdLength;
  Log::Debug("{}", DebugTool::Color(fmt::format("Max static length: {}", longestPath), {0, 1, 0}));
  // The folder must exist before the cleaner starts, since a folder that cannot be listed ends its
  // thread.
  Files::MakeFolder(folder->Home());
  const std::string stored = Prefs::GetString(kDefaultsKey);
  if (const auto ids = FromJsonText<std::vector<std::string>>(stored)) {
    // Restored before the cleaner starts, because its first sweep comes at once and would treat
    // these as ordinary files.
    for (const std::string& id : *ids) folder->SetDefault(id, true);
  } else if (!stored.empty()) {
    Log::Warning("The preference {} is damaged and reads as absent", kDefaultsKey);
  }
  cleaner->StartGarbage();
}

// Waits for the thread to end, including a sweep that is under way.
void StaticController::OnDestroy() { cleaner->StopGarbage(); }

std::filesystem::path StaticController::StaticHomePath() { return Device::DataFolder() / "Static"; }

std::filesystem::path StaticController::GetLocalPath(const std::string& id) {
  // An empty id gives the folder itself with a closing separator. Any other id that is not valid
  // throws.
  std::filesystem::path path = id.empty() ? StaticHomePath() / "" : ThisRun().instance->folder->PathOf(id);
  Log::Debug("Get local path: {}", path.string());
  return path;
}

std::string StaticController::GetNetPath(const std::string& id) {
  const std::string server = Settings::Text("staticContent.url");
  return fmt::format("{}{}{}{}", server, server.ends_with('/') ? "" : "/", kServerFolder, Escaped(id));
}

bool StaticController::IsResourceExist(const std::string& id) {
  // The check comes first because `GetLocalPath` throws for a bad id and would give the folder for
  // an empty one.
  return ResourceFolder::IsValidId(id) && Files::Exists(GetLocalPath(id));
}

bool StaticController::IsResourceLock(const std::string& id) { return ThisRun().instance->folder->IsLocked(id); }

void StaticController::LockResource(const std::string& id) { ThisRun().instance->folder->TryLock(id); }

bool StaticController::IsDefaultResource(const std::string& id) { return ThisRun().instance->folder->IsDefault(id); }

void StaticController::SetDefault(const std::string& id, bool isDefault) {
  ThisRun().instance->folder->SetDefault(id, isDefault);
  // The whole set is written each time, as the JSON list that `Init` reads back.
  Prefs::SetString(kDefaultsKey, ToJsonText(ThisRun().instance->folder->Defaults()));
}

void StaticController::DeleteResource(const std::string& id, bool isForceLock) {
  ThisRun().instance->folder->Delete(id, isForceLock);
}

void StaticController::OnFrame() {
  while (!queuedJobs.empty() && runningJobs < kMaxRunningJobs) {
    Routine job = std::move(queuedJobs.front());
    queuedJobs.pop_front();
    // `RunJob` raises the count in its first statement, so the limit relies on `StartRoutine`
    // running a routine up to its first wait before it returns.
    StartRoutine(RunJob(std::move(job)));
  }
}

Routine StaticController::RunJob(Routine job) {
  ++runningJobs;
  co_await std::move(job);
  --runningJobs;
}

Routine StaticController::RunOnWorker(std::function<void()> work) {
  // Shared, so that neither the callback nor the waiting routine depends on the other still being
  // there.
  const auto isDone = std::make_shared<bool>(false);
  Workers::Run(std::move(work), {this, [isDone] { *isDone = true; }});
  co_await Until([isDone] { return *isDone; });
}

// An empty result stands for failure, both here and in `FinishJob`.
void StaticController::Caller::Finish(const std::any& result) const {
  onCompleted();
  onResult(result);
}

// Takes a copy, since a callback may attach another caller.
void StaticController::ReportProgress(std::vector<Caller> callers, float progress) {
  for (const Caller& caller : callers) caller.onProgress(progress);
}

// The lock goes first, so that a callback may load or delete the file at once.
void StaticController::FinishJob(Waiting& waiting, const std::string& id, const std::any& result) {
  // The id must have an entry. Taking it out before any callback runs means that a new request
  // from one starts afresh and does not join a finished list.
  const std::vector<Caller> callers = std::move(waiting.extract(id).mapped());
  folder->Unlock(id);
  // Each caller hears of completion before any of them gets a result.
  for (const Caller& caller : callers) caller.onCompleted();
  for (const Caller& caller : callers) caller.onResult(result);
}

void StaticController::DownloadResource(const std::string& id, const Action& onSuccess, const Action& onError,
                                        const Action& onCompleted, const Progress& onProgress) {
  const Caller caller = Caller::Of<bool>({Owner::Forever(), onSuccess}, onError, onCompleted, onProgress);
  if (!ResourceFolder::IsValidId(id)) {
    Log::Error("Download file error: not a resource id: {}", id);
    // Answered before this call returns, as is every case below that does not join or queue a
    // download.
    caller.Finish({});
  } else if (IsResourceOnDownload(id)) {
    // Comes before the test of the lock, which the running download itself holds and which would
    // turn this caller away.
    ThisRun().instance->downloads[id].push_back(caller);
  } else if (IsResourceExist(id)) {
    Log::Debug("Resource is exist: {}", id);
    caller.Finish(true);
  } else if (ThisRun().instance->folder->TryLock(id)) {
    // The list is filled before the job can start, as `Download` looks it up with `at`.
    ThisRun().instance->downloads[id].push_back(caller);
    ThisRun().instance->queuedJobs.push_back(ThisRun().instance->Download(id));
  } else {
    // Someone else holds the lock, such as a deletion in progress, so the request fails and is not
    // queued.
    caller.Finish({});
  }
}

// The id is taken by value because the routine waits in the queue after the caller's string may be
// gone.
Routine StaticController::Download(std::string id) {
  const double startTime = FrameTime::Elapsed(TimeKind::Real);
  const std::filesystem::path path = GetLocalPath(id);
  const std::string address = GetNetPath(id);
  LogProgress("Start download file: " + id);
  EventBus::Post(EventID::DOWNLOAD_START, path.string());

  // The body goes to a temporary file, which takes the resource's name only when it is whole.
  const WebRequest request = WebRequest::Get(address, {}, {.timeout = 0, .saveTo = path});
  const RoutineHandle watchdog = StartRoutine(AbortWhenSilent(request, address));
  while (!request.IsDone()) {
    // Looked up anew each frame, so callers who joined since the last one are told as well.
    ReportProgress(downloads.at(id), request.Progress());
    co_await NextFrame();
  }
  Log::Debug("Dispose net interval {}", id);
  // Otherwise it would see a finished request bring no more bytes, log an error and abort it.
  watchdog.Stop();

  const bool succeeded = request.Response().Succeeded();
  const double seconds = FrameTime::Elapsed(TimeKind::Real) - startTime;
  if (succeeded) {
    LogProgress(fmt::format("Download file success: {}| {:g}s", id, seconds));
  } else {
    Log::Error("{} {} {}", request.Response().error, id, path.string());
    Log::Error("{}", DebugTool::Color(fmt::format("Download file error: {}| {:g}s", id, seconds), ColorDefine::HoiDo));
  }
  // Listeners hear of this while the id is still locked and its callers are not yet answered.
  EventBus::Post(EventID::DOWNLOAD_COMPLETE, DownloadStatus{path, succeeded});
  FinishJob(downloads, id, succeeded ? std::any(true) : std::any());
}

}  // namespace pelmora
