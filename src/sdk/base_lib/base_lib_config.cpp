#include "sdk/base_lib/base_lib_config.h"

namespace pelmora::sdk {
namespace {

BaseLibConfig* instance = nullptr;

}  // namespace

BaseLibConfig* BaseLibConfig::InitializeImpl() {
  instance = this;
  return this;
}

BaseLibConfig* BaseLibConfig::Instance() { return instance; }
void BaseLibConfig::SetInstance(BaseLibConfig* config) { instance = config; }

}  // namespace pelmora::sdk
