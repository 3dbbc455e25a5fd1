#include "services/segments/segment_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "services/config/remote_config_controller.h"

namespace pelmora {
namespace {

// `Base` is `BaseDataSegemnt`, as const as the segment.
template <class Base>
std::vector<Base*> SectionsOf(auto& segment) {
  return {&segment.coreGameData,
          &segment.reviveData,
          &segment.adsData,
          &segment.saleData,
          &segment.saleVideoData,
          &segment.challengeData,
          &segment.skillUserData,
          &segment.notificationData,
          &segment.storySegmentData,
          &segment.suggetBuyerInGameSegmentData,
          &segment.suggetBuyItemSegmentData};
}

template <class Section>
using RecordOf = typename decltype(Section::config)::element_type;

// A slip beyond these would pay out a price or overflow a sum: a price of -1 bought with no coins pays one.
constexpr double kLeastTuning = 0;
constexpr double kGreatestTuning = 1e9;
// The only members for which -1 means something: the loading screen keeps the level for any value but 0 and 1.
constexpr std::string_view kMembersThatTakeMinusOne[] = {"typeSenceFirstOnOpenGame", "typeSenceFirstOnInstall"};

// The place and value of the first number out of range, such as "bootsConfig.manget.price is -1"; none when all are in
// range.
std::optional<std::string> FindOutOfRange(const Json& value, const std::string& place = {}) {
  if (value.IsNumber()) {
    const std::string_view member = std::string_view(place).substr(place.find_last_of(".]") + 1);
    if (value.AsDouble() == -1 &&
        std::ranges::find(kMembersThatTakeMinusOne, member) != std::end(kMembersThatTakeMinusOne))
      return std::nullopt;
    if (value.AsDouble() >= kLeastTuning && value.AsDouble() <= kGreatestTuning) return std::nullopt;
    return fmt::format("{} is {}", place, value.Dump());
  }
  std::optional<std::string> found;
  for (size_t i = 0; i < value.Items().size() && !found; ++i) {
    found = FindOutOfRange(value[i], fmt::format("{}[{}]", place, i));
  }
  for (const Json::Member& each : value.Members()) {
    if (!found) found = FindOutOfRange(each.value, place.empty() ? each.name : place + "." + each.name);
  }
  return found;
}

}  // namespace

template <class Section>
void SegmentSection<Section>::InitSegemnt(const SegmentData& defaultSegment, int /*index*/) {
  auto& config = static_cast<Section&>(*this).config;
  // The remote record was read member by member as its kind, so what it holds is what the JSON gave.
  if (auto remote = RemoteConfigController::GetJsonConfig<RecordOf<Section>>(RemoteKey())) {
    const std::optional<std::string> outOfRange = FindOutOfRange(ToJson(*remote));
    if (!outOfRange) {
      config = std::make_shared<RecordOf<Section>>(std::move(*remote));
      return;
    }
    Log::Error("The remote section {} holds a number out of range ({}), so the built-in one is used", RemoteKey(),
               *outOfRange);
  }
  for (const BaseDataSegemnt* section : defaultSegment.Sections()) {
    if (const auto* same = dynamic_cast<const Section*>(section)) config = same->config;
  }
}

template <class Section>
std::string SegmentSection<Section>::ToJsonConfig() const {
  return ToJsonText(*static_cast<const Section&>(*this).config);
}

template <class Section>
void SegmentSection<Section>::ReadBuiltIn(const Json& record) {
  static_cast<Section&>(*this).config = std::make_shared<RecordOf<Section>>(FromJson<RecordOf<Section>>(record));
}

template class SegmentSection<CoreGameData>;
template class SegmentSection<ReviveData>;
template class SegmentSection<AdsSegmentData>;
template class SegmentSection<SaleSegemntData>;
template class SegmentSection<SaleVideoData>;
template class SegmentSection<ChallengeSegemtData>;
template class SegmentSection<SkillUserSegemntData>;
template class SegmentSection<NotificationSegmentData>;
template class SegmentSection<StorySegmentData>;
template class SegmentSection<SuggetBuyerInGameSegmentData>;
template class SegmentSection<SuggetBuyItemSegmentData>;

SegmentData::SegmentData(const Json& builtIn) : nameSegment(builtIn["nameSegment"].AsString()) {
  for (BaseDataSegemnt* section : SectionsOf<BaseDataSegemnt>(*this)) {
    section->ReadBuiltIn(builtIn[section->RemoteKey()]);
  }
}

void SegmentData::Init(const SegmentData& defaultSegment, int index) {
  for (BaseDataSegemnt* section : SectionsOf<BaseDataSegemnt>(*this)) section->InitSegemnt(defaultSegment, index);
}

void SegmentData::ToJsonConfig() const {
  for (const BaseDataSegemnt* section : Sections()) Log::Info("{} {}", section->RemoteKey(), section->ToJsonConfig());
}

std::vector<const BaseDataSegemnt*> SegmentData::Sections() const { return SectionsOf<const BaseDataSegemnt>(*this); }

}  // namespace pelmora
