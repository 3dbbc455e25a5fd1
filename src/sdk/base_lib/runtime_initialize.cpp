/*
 * Starts the SDK's operations from a shipped list, in the engine's three start-up phases.
 * AfterAssembliesLoaded reads and parses the list into this run's record and runs its own part.
 * BeforeSceneLoad and AfterSceneLoad take their parts from the same record, so they do nothing
 * unless the first phase has read it. Each entry holds only names, which are looked up in
 * NameRegistry when its turn comes.
 */
#include "sdk/base_lib/runtime_initialize.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/system/run_records.h"
#include "sdk/base_lib/json_utils.h"
#include "sdk/base_lib/name_registry.h"
#include "sdk/base_lib/streaming_asset_utils.h"

namespace pelmora::sdk {
namespace {

// An entry that fails leaves the phase: those after it are not called. Its error names the list, phase and entry.
void RunPhase(std::string_view phase, const std::vector<RuntimeInitializeInfo>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) {
    try {
      entries[i].Initialize();
    } catch (const std::runtime_error& error) {
      // The index counts from zero, so "beforeSceneLoad[2]" in the message is the phase's third
      // entry. Only std::runtime_error gains this prefix; other exceptions pass through as they
      // are.
      throw std::runtime_error(fmt::format("{}, {}[{}]: {}", RuntimeInitializeInfo::FileName, phase, i, error.what()));
    }
  }
}

}  // namespace

void RuntimeInitializeInfo::Initialize() const {
  RequireNames({{"AssemblyName", AssemblyName}, {"TypeName", TypeName}, {"MethodName", MethodName}});
  const std::function<void()>* operation = NameRegistry::FindOperation(AssemblyName, TypeName, MethodName);
  if (!operation) throw std::runtime_error(fmt::format("Method {} not found in type {}", MethodName, TypeName));
  // Written before the call, so when an operation fails, its name is already in the log.
  Log::Debug("Runtime Initialized: {}.{}", TypeName, MethodName);
  (*operation)();
}

struct Initialize_RuntimeCode::Run {
  std::optional<RuntimeInitializeInfo::RuntimeInitializeInfoPack> list;
};

std::optional<RuntimeInitializeInfo::RuntimeInitializeInfoPack>& Initialize_RuntimeCode::List() {
  return RunRecords::Of<Run>().list;
}

void Initialize_RuntimeCode::AfterAssembliesLoaded() {
  std::optional<RuntimeInitializeInfo::RuntimeInitializeInfoPack>& allInitializer = List();
  // Emptied before the read: if reading or parsing throws, the later phases find no list, not one
  // from an earlier call.
  allInitializer.reset();
  // With false the shipped file is read afresh, so a copy left by an earlier run does not decide
  // what starts.
  const std::string text = StreamingAssetUtils::ReadAllText(RuntimeInitializeInfo::FileName, false);
  allInitializer =
      JsonUtils::FromJsonFile<RuntimeInitializeInfo::RuntimeInitializeInfoPack>(text, RuntimeInitializeInfo::FileName);
  const auto& pack = *allInitializer;
  Log::Debug("All Initializer: {}",
             pack.afterAssembliesLoaded.size() + pack.beforeSceneLoad.size() + pack.afterSceneLoad.size());
  Log::Debug("After Asm Initialize\nCount: {}", pack.afterAssembliesLoaded.size());
  RunPhase("afterAssembliesLoaded", pack.afterAssembliesLoaded);
}

void Initialize_RuntimeCode::BeforeSceneLoad() {
  const std::optional<RuntimeInitializeInfo::RuntimeInitializeInfoPack>& allInitializer = List();
  if (!allInitializer) return;
  Log::Debug("Before Scene Initialize\nCount: {}", allInitializer->beforeSceneLoad.size());
  RunPhase("beforeSceneLoad", allInitializer->beforeSceneLoad);
}

void Initialize_RuntimeCode::AfterSceneLoad() {
  const std::optional<RuntimeInitializeInfo::RuntimeInitializeInfoPack>& allInitializer = List();
  if (!allInitializer) return;
  Log::Debug("After Scene Initialize\nCount: {}", allInitializer->afterSceneLoad.size());
  RunPhase("afterSceneLoad", allInitializer->afterSceneLoad);
}

}  // namespace pelmora::sdk
