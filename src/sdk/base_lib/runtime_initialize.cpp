#include "sdk/base_lib/runtime_initialize.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "sdk/base_lib/json_utils.h"
#include "sdk/base_lib/name_registry.h"
#include "sdk/base_lib/streaming_asset_utils.h"

namespace pelmora::sdk {
namespace {

std::optional<RuntimeInitializeInfo::RuntimeInitializeInfoPack> allInitializer;

// An entry that fails leaves the phase: those after it are not called.
void RunPhase(const std::vector<RuntimeInitializeInfo>& entries) {
  for (const RuntimeInitializeInfo& entry : entries) entry.Initialize();
}

}  // namespace

void RuntimeInitializeInfo::Initialize() const {
  const std::function<void()>* operation = NameRegistry::FindOperation(AssemblyName, TypeName, MethodName);
  if (!operation) throw std::runtime_error(fmt::format("Method {} not found in type {}", MethodName, TypeName));
  Log::Debug("Runtime Initialized: {}.{}", TypeName, MethodName);
  (*operation)();
}

const std::optional<RuntimeInitializeInfo::RuntimeInitializeInfoPack>& Initialize_RuntimeCode::AllInitializer() {
  return allInitializer;
}

void Initialize_RuntimeCode::AfterAssembliesLoaded() {
  allInitializer.reset();
  const std::string text = StreamingAssetUtils::ReadAllText(RuntimeInitializeInfo::FileName, false);
  allInitializer =
      JsonUtils::FromJsonFile<RuntimeInitializeInfo::RuntimeInitializeInfoPack>(text, RuntimeInitializeInfo::FileName);
  const auto& pack = *allInitializer;
  Log::Debug("All Initializer: {}",
             pack.afterAssembliesLoaded.size() + pack.beforeSceneLoad.size() + pack.afterSceneLoad.size());
  Log::Debug("After Asm Initialize\nCount: {}", pack.afterAssembliesLoaded.size());
  RunPhase(pack.afterAssembliesLoaded);
}

void Initialize_RuntimeCode::BeforeSceneLoad() {
  if (!allInitializer) return;
  Log::Debug("Before Scene Initialize\nCount: {}", allInitializer->beforeSceneLoad.size());
  RunPhase(allInitializer->beforeSceneLoad);
}

void Initialize_RuntimeCode::AfterSceneLoad() {
  if (!allInitializer) return;
  Log::Debug("After Scene Initialize\nCount: {}", allInitializer->afterSceneLoad.size());
  RunPhase(allInitializer->afterSceneLoad);
}

}  // namespace pelmora::sdk
