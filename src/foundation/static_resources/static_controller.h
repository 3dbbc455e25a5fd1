#pragma once

#include <any>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/data/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/system/run_records.h"

namespace pelmora {

class IStaticGarbage;
class ResourceFolder;
class Zip;

// The payload of `EventID::DOWNLOAD_COMPLETE`.
struct DownloadStatus {
  std::string LocalPath;
  bool State = false;
};

// Keeps downloadable content on the device, a file for each resource id, and loads it into memory. Each operation
// calls `onCompleted`, and then exactly one of `onSuccess` and `onError`; progress runs from 0 to 1.
class StaticController : public Component {
 public:
  using Progress = Callback<float>;

  // A download that receives nothing for this many seconds is given up.
  static constexpr float DownloadIntervalTime = 3;
  static constexpr int kMaxRunningJobs = 10;

  // Before the first scene.
  static void InitInstant();
  static Ref<StaticController> Instance() { return ThisRun().instance; }
  static Sprite DefaultSprite() { return "fx/pixel"; }

  StaticController();
  ~StaticController() override;

  // The folder itself for an empty id. Throws for an id that would lead anywhere else.
  static std::filesystem::path GetLocalPath(const std::string& id);
  static std::filesystem::path StaticHomePath();
  static std::string GetNetPath(const std::string& id);
  static bool IsResourceExist(const std::string& id);
  static bool IsResourceLock(const std::string& id);
  static void LockResource(const std::string& id);
  static bool IsResourceOnDownload(const std::string& id) { return ThisRun().instance->downloads.contains(id); }

  // Default resources are never cleaned away. The set is kept across runs.
  static void AddDefaultResources(const std::string& id) { SetDefault(id, true); }
  static void RemoveDefaultResources(const std::string& id) { SetDefault(id, false); }
  static bool IsDefaultResource(const std::string& id);

  // Makes sure that the file is there.
  static void DownloadResource(const std::string& id, const Action& onSuccess = {}, const Action& onError = {},
                               const Action& onCompleted = {}, const Progress& onProgress = {});
  static void DeleteResource(const std::string& id, bool isForceLock = false);

  // The loaders download the file first if need be. Bundles and sprites stay in memory for the run. A bundle is a zip
  // archive, which `T::FromBundle` turns into a `std::shared_ptr<const T>`, or into none.
  template <class T>
  static void LoadAssetBundle(const std::string& id, const Callback<std::shared_ptr<const T>>& onSuccess,
                              const Action& onError = {}, const Action& onCompleted = {},
                              const Progress& onProgress = {}) {
    const auto unpack = [](const Zip& bundle) {
      const std::shared_ptr<const T> object = T::FromBundle(bundle);
      return object ? std::any(object) : std::any();
    };
    LoadBundle(id, unpack, Caller::Of(onSuccess, onError, onCompleted, onProgress));
  }
  template <class T>
  static void LoadJson(const std::string& id, const Callback<T>& onSuccess, const Action& onError = {},
                       const Action& onCompleted = {}, const Progress& onProgress = {}) {
    const auto parse = [](const std::string& text) {
      const std::optional<T> record = FromJsonText<T>(text);
      return record ? std::any(*record) : std::any();
    };
    LoadFile(id, parse, Caller::Of(onSuccess, onError, onCompleted, onProgress));
  }
  static void LoadSprite(const std::string& id, const Callback<Sprite>& onSuccess, const Action& onError = {},
                         const Action& onCompleted = {}, const Progress& onProgress = {});

 private:
  // The callbacks of one call. A result that is empty, or of another type than was asked for, is an error.
  struct Caller {
    template <class T>
    static Caller Of(const Callback<T>& onSuccess, const Action& onError, const Action& onCompleted,
                     const Progress& onProgress) {
      const auto onResult = [onSuccess, onError](const std::any& result) {
        const T* const value = std::any_cast<T>(&result);
        value ? onSuccess(*value) : onError();
      };
      return {onResult, onCompleted, onProgress};
    }
    void Finish(const std::any& result) const;

    std::function<void(const std::any&)> onResult;
    Action onCompleted;
    Progress onProgress;
  };
  // Who waits for each download, or each bundle load, in the order in which they asked.
  using Waiting = std::map<std::string, std::vector<Caller>>;
  using Unpack = std::any (*)(const Zip&);
  using Decode = std::function<std::any(const std::string& bytes)>;

  void Init();
  void OnFrame() override;
  void OnDestroy() override;
  static void SetDefault(const std::string& id, bool isDefault);

  Routine RunJob(Routine job);
  Routine RunOnWorker(std::function<void()> work);
  static void ReportProgress(std::vector<Caller> callers, float progress);
  void FinishJob(Waiting& waiting, const std::string& id, const std::any& result);
  Routine Download(std::string id);

  static void Fetch(const std::string& id, const Caller& caller, const std::function<void()>& load);
  static void LoadFile(const std::string& id, const Decode& decode, const Caller& caller);
  static void LoadBundle(const std::string& id, Unpack unpack, const Caller& caller);
  void QueueBundle(const std::string& id, Unpack unpack, const Caller& caller);
  Routine OpenBundle(std::string id, Unpack unpack);

  struct Run {
    Ref<StaticController> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  std::shared_ptr<ResourceFolder> folder;
  std::unique_ptr<IStaticGarbage> cleaner;
  std::deque<Routine> queuedJobs;
  int runningJobs = 0;
  Waiting downloads;
  Waiting bundleLoads;
  std::map<std::string, std::any> bundleCache;
  std::map<std::string, Sprite> spriteCache;
};

}  // namespace pelmora
