#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"

namespace pelmora::sdk {

// One start-up operation of the SDK: a static operation without parameters, named by code module, type and name.
struct RuntimeInitializeInfo {
  static constexpr const char* FileName = "RuntimeInitializeInfos.inz";

  // The engine's start-up phases, as the list's writer numbers them.
  enum class LoadType { AfterSceneLoad = 0, BeforeSceneLoad = 1, AfterAssembliesLoaded = 2 };

  // The whole list, phase by phase, each in call order.
  struct RuntimeInitializeInfoPack {
    std::vector<RuntimeInitializeInfo> afterAssembliesLoaded;
    std::vector<RuntimeInitializeInfo> beforeSceneLoad;
    std::vector<RuntimeInitializeInfo> afterSceneLoad;

    PELMORA_RECORD(afterAssembliesLoaded, beforeSceneLoad, afterSceneLoad)
  };

  // Resolves the names and calls the operation; throws, naming the operation and its type, when any name is unknown.
  void Initialize() const;

  std::string AssemblyName;
  std::string TypeName;
  std::string MethodName;
  // The writer's sort key; the file does not hold it.
  int Order = 0;

  PELMORA_RECORD(AssemblyName, TypeName, MethodName)
};

// Runs the start-up list in the engine's three start-up phases. The list is read in the first and kept for the run.
class Initialize_RuntimeCode {  // NOLINT(readability-identifier-naming): the SDK's own name.
 public:
  static void AfterAssembliesLoaded();
  static void BeforeSceneLoad();
  static void AfterSceneLoad();

 private:
  // The list as this run's first phase read it.
  struct Run;
  static std::optional<RuntimeInitializeInfo::RuntimeInitializeInfoPack>& List();
};

}  // namespace pelmora::sdk
