#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace pelmora {

struct SegmentData;

// One section of a segment. It lasts for the whole run, but its record, `config`, may be replaced whole by a remote
// one; whoever copied the pointer keeps the old record. A remote record may hold any number and lack any list.
class BaseDataSegemnt {
 public:
  virtual ~BaseDataSegemnt() = default;

  // Takes the remote record if there is a usable one, and else the default segment's.
  virtual void InitSegemnt(const SegmentData& defaultSegment, int index) = 0;
  virtual std::string ToJsonConfig() const = 0;
  virtual void ReadBuiltIn(const Json& record) = 0;

  std::string_view RemoteKey() const { return remoteKey; }

 protected:
  explicit BaseDataSegemnt(std::string_view remoteKey) : remoteKey(remoteKey) {}

 private:
  std::string_view remoteKey;
};

// Those operations, written once for any `Section` with a field `config`. Instantiated in segment_data.cpp.
template <class Section>
class SegmentSection : public BaseDataSegemnt {
 public:
  void InitSegemnt(const SegmentData& defaultSegment, int index) override;
  std::string ToJsonConfig() const override;
  void ReadBuiltIn(const Json& record) override;

 protected:
  using BaseDataSegemnt::BaseDataSegemnt;
};

}  // namespace pelmora
