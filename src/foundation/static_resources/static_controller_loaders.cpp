// How stored files become objects in memory.
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/zip.h"
#include "foundation/static_resources/resource_folder.h"
#include "foundation/static_resources/static_controller.h"

namespace pelmora {
namespace {

// How far a load has come once the file is there, and once a bundle is open.
constexpr float kFilePresent = 0.5f;
constexpr float kBundleOpen = 0.9f;

// A bundle that is empty, or of which any file is damaged, counts as one that will not open.
std::optional<Zip> OpenWhole(const std::filesystem::path& file) {
  std::optional<Zip> bundle = Zip::FromFile(file);
  if (!bundle || bundle->Names().empty()) return std::nullopt;
  for (const std::string& name : bundle->Names()) {
    if (!bundle->Read(name)) return std::nullopt;
  }
  return bundle;
}

}  // namespace

// A file already present runs `load` inside this call; otherwise it runs when the download
// succeeds. Download progress fills only the first half of the caller's bar, so 0.6 of a download
// is reported as 0.3.
void StaticController::Fetch(const std::string& id, const Caller& caller, const std::function<void()>& load) {
  const auto onPresent = [caller, load] {
    caller.onProgress(kFilePresent);
    load();
  };
  if (IsResourceExist(id)) return onPresent();

  // Finishing with an empty result is what leads to the caller's `onError`. An id that the folder
  // does not accept skips the delete but still gets that answer.
  const auto onError = [id, caller] {
    if (ResourceFolder::IsValidId(id)) DeleteResource(id, /*isForceLock=*/true);
    caller.Finish({});
  };
  DownloadResource(id, {ThisRun().instance, onPresent}, {ThisRun().instance, onError},
                   {ThisRun().instance, [caller] { caller.onProgress(kFilePresent); }},
                   {ThisRun().instance, [caller](float progress) { caller.onProgress(progress * kFilePresent); }});
}

void StaticController::LoadFile(const std::string& id, const Decode& decode, const Caller& caller) {
  // The captures are copies because a download can end long after `LoadFile` has returned.
  Fetch(id, caller, [id, decode, caller] {
    const std::optional<std::string> bytes = Files::Read(GetLocalPath(id));
    const std::any result = bytes ? decode(*bytes) : std::any();
    if (!result.has_value()) Log::Error("Load resource error: {} | {}", id, bytes ? "wrong format" : "unreadable");
    caller.Finish(result);
  });
}

void StaticController::LoadSprite(const std::string& id, const Callback<Sprite>& onSuccess, const Action& onError,
                                  const Action& onCompleted, const Progress& onProgress) {
  const Caller caller = Caller::Of(onSuccess, onError, onCompleted, onProgress);
  if (ThisRun().instance->spriteCache.contains(id)) return caller.Finish(ThisRun().instance->spriteCache.at(id));
  const auto decode = [id](const std::string& bytes) {
    const std::optional<Sprite> sprite = Sprite::Decode(bytes);
    // The same assignment fills the cache and yields the result, so a later `LoadSprite` answers
    // without reading the file.
    return sprite ? std::any(ThisRun().instance->spriteCache[id] = *sprite) : std::any();
  };
  LoadFile(id, decode, caller);
}

void StaticController::LoadBundle(const std::string& id, Unpack unpack, const Caller& caller) {
  Fetch(id, caller, [id, unpack, caller] { ThisRun().instance->QueueBundle(id, unpack, caller); });
}

// Only the first caller for an id starts a job. Those who ask while it runs join its list, and
// their own `unpack` is not used: the object is the one the first caller's `unpack` made, and a
// caller who wanted another type gets an error.
void StaticController::QueueBundle(const std::string& id, Unpack unpack, const Caller& caller) {
  if (bundleCache.contains(id)) {
    caller.Finish(bundleCache.at(id));
  } else if (bundleLoads.contains(id)) {
    bundleLoads[id].push_back(caller);
  } else if (IsResourceExist(id) && folder->TryLock(id)) {
    // The caller must be listed before the job runs, since `OpenBundle` looks the id up with `at`,
    // which throws for a missing key.
    bundleLoads[id].push_back(caller);
    queuedJobs.push_back(OpenBundle(id, unpack));
  } else {
    caller.Finish({});
  }
}

Routine StaticController::OpenBundle(std::string id, Unpack unpack) {
  // Shared with the worker's code, so the result outlives whichever of the two ends first.
  const auto bundle = std::make_shared<std::optional<Zip>>();
  co_await RunOnWorker([bundle, file = GetLocalPath(id)] {
    *bundle = OpenWhole(file);
    // Gone before anyone hears of the error, so that the next load fetches it again.
    if (!*bundle) Files::Delete(file);
  });

  std::any object;
  if (*bundle) {
    ReportProgress(bundleLoads.at(id), kBundleOpen);
    Log::Debug("Load asset: {}", (*bundle)->Names().front());
    // A throwing `unpack` leaves `object` empty, so the waiting callers still reach `FinishJob`
    // and hear of an error.
    try {
      object = unpack(**bundle);
    } catch (const std::exception& failure) {
      Log::Error("Load resource error: {} | {}", id, failure.what());
    }
  }
  if (object.has_value()) {
    // Cached before anyone is told, so that a callback asking for the same id is served from
    // memory. A failure is not cached, and the next load tries again.
    bundleCache[id] = object;
    ReportProgress(bundleLoads.at(id), 1);
  }
  FinishJob(bundleLoads, id, object);
}

}  // namespace pelmora
