/*
 * Keeps a plain pointer to the live settings in the run's record; InitializeImpl and SetInstance
 * replace it, and nothing here deletes the object.
 */
#include "sdk/base_lib/base_lib_config.h"

#include "engine/system/run_records.h"

namespace pelmora::sdk {

struct BaseLibConfig::Run {
  BaseLibConfig* instance = nullptr;
};

BaseLibConfig* BaseLibConfig::InitializeImpl() {
  RunRecords::Of<Run>().instance = this;
  return this;
}

BaseLibConfig* BaseLibConfig::Instance() { return RunRecords::Of<Run>().instance; }
void BaseLibConfig::SetInstance(BaseLibConfig* config) { RunRecords::Of<Run>().instance = config; }

}  // namespace pelmora::sdk
