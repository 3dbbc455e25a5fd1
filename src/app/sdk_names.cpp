/*
 * Fills the SDK's NameRegistry, so that a caller holding only a module, a type and a member name
 * can reach a compiled function or a property of the game. RegisterSdkNames fills both tables
 * first and only then hands the three start-up hooks to the engine, so the names stand before
 * StartUp knows of a hook. The strings are lookup keys: they must keep matching what the SDK asks
 * for, even when the C++ function beside them is renamed.
 */
#include "app/sdk_names.h"

#include "engine/system/start_up.h"
#include "foundation/profile/use_profile.h"
#include "online/context.h"
#include "online/v_utils.h"
#include "sdk/ads/ads_controller.h"
#include "sdk/ads/base_ads_integration.h"
#include "sdk/analytics/sdk_analytics.h"
#include "sdk/base_lib/name_registry.h"
#include "sdk/base_lib/require_property.h"
#include "sdk/base_lib/routine_runner.h"
#include "sdk/base_lib/runtime_initialize.h"
#include "sdk/base_lib/thread_utils.h"
#include "sdk/vexlo_sdk_config.h"
#include "services/segments/ads_segment_data.h"

namespace pelmora {
namespace {

using sdk::NameRegistry;

// The modules and types as the SDK's start-up list names them.
constexpr const char* kBaseLib = "VexloSDK.Core.BaseLib";
constexpr const char* kCore = "VexloSDK.Core";
constexpr const char* kMediationBaseLib = "VexloSDK.MediationIntegration.BaseLib";
// The game's own module, which holds every bound property.
constexpr const char* kGame = "Pelmora";

void RegisterOperations() {
  NameRegistry::AddOperation(kBaseLib, "VexloSDK.Core.BaseLib.Utils.ThreadUtils", "MainThreadRegister",
                             &sdk::ThreadUtils::MainThreadRegister);
  NameRegistry::AddOperation(kCore, "VexloSDK.Core.VexloSDKConfig", "Initialize", &sdk::VexloSDKConfig::Initialize);
  NameRegistry::AddOperation(kBaseLib, "VexloSDK.Core.BaseLib.Initializer.Initializer_RequireProperty", "Initializer",
                             &sdk::Initializer_RequireProperty::Initializer);
  NameRegistry::AddOperation(kCore, "VexloSDK.Core.Analytics.AnalyticsController", "InitializeLogEventTallywick",
                             &sdk::AnalyticsController::InitializeLogEventTallywick);
  NameRegistry::AddOperation(kBaseLib, "VexloSDK.Core.BaseLib.Utils.ThreadUtils", "RunnerInitializer",
                             &sdk::ThreadUtils::RunnerInitializer);
  NameRegistry::AddOperation(kBaseLib, "VexloSDK.Core.BaseLib.RoutineRunner", "Initialize",
                             &sdk::RoutineRunner::Initialize);
  // The type's prefix does not follow the module's name here, so neither string can be worked out
  // from the other.
  NameRegistry::AddOperation(kMediationBaseLib, "VexloSDK.BaseLib.AdsDatabase", "Initialize",
                             &sdk::AdsDatabase::Initialize);
  NameRegistry::AddOperation(kCore, "VexloSDK.Core.Ads.AdsController", "Initialize", &sdk::AdsController::Initialize);
}

// The template argument fixes the type under which a value is exchanged. Entries that pass a Set
// function can also be written through the registry; the others, such as `deviceId`, hand it no
// setter.
void RegisterProperties() {
  NameRegistry::AddProperty<std::string>(kGame, "Context", "Country_Code", &Context::Country_Code,
                                         &Context::SetCountry_Code);
  NameRegistry::AddProperty<int32_t>(kGame, "UseProfile", "CurrentLevel", &UseProfile::CurrentLevel,
                                     &UseProfile::SetCurrentLevel);
  // The key carries a leading underscore that the C++ function lacks; a lookup goes by the key.
  NameRegistry::AddProperty<std::string>(kGame, "UseProfile", "_CurrentLevelMode", &UseProfile::CurrentLevelMode);
  NameRegistry::AddProperty<std::string>(kGame, "VUtils", "deviceId", &VUtils::deviceId);
  // A nested type is written with a dot. The spelling of `_miniumInterval` belongs to the key, so
  // changing it on this side alone would break the lookup by name.
  NameRegistry::AddProperty<int32_t>(kGame, "AdsSegmentData.InterstitialsAds", "_miniumInterval",
                                     &AdsSegmentData::InterstitialsAds::_miniumInterval);
  NameRegistry::AddProperty<int32_t>(kGame, "AdsSegmentData.InterstitialsAds", "_minimumLevel",
                                     &AdsSegmentData::InterstitialsAds::_minimumLevel);
  NameRegistry::AddProperty<bool>(kGame, "UseProfile", "IsRemoveAds", &UseProfile::IsRemoveAds,
                                  &UseProfile::SetIsRemoveAds);
  NameRegistry::AddProperty<bool>(kGame, "UseProfile", "GDPRContentValue", &UseProfile::GDPRContentValue,
                                  &UseProfile::SetGDPRContentValue);
}

}  // namespace

void RegisterSdkNames() {
  RegisterOperations();
  RegisterProperties();
  // The three hooks share the label "sdk" and differ by phase, so the pairing of phase and
  // function is what tells them apart.
  StartUp::Add(StartUpPhase::AfterModulesLoaded, "sdk", &sdk::Initialize_RuntimeCode::AfterAssembliesLoaded);
  StartUp::Add(StartUpPhase::BeforeFirstScene, "sdk", &sdk::Initialize_RuntimeCode::BeforeSceneLoad);
  StartUp::Add(StartUpPhase::AfterFirstScene, "sdk", &sdk::Initialize_RuntimeCode::AfterSceneLoad);
}

}  // namespace pelmora
