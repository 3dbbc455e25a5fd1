#pragma once

#include <chrono>
#include <memory>
#include <thread>

namespace pelmora {

class ResourceFolder;

// Something that keeps the static resources from growing without bound.
class IStaticGarbage {
 public:
  virtual ~IStaticGarbage() = default;

  virtual std::chrono::seconds IntervalTime() const = 0;
  virtual void StartGarbage() = 0;
  virtual void StopGarbage() = 0;
};

// Deletes, from a thread of its own, the resources that nobody has opened for two days.
class BasicGarbageCollector final : public IStaticGarbage {
 public:
  static constexpr std::chrono::seconds ThreadIntervalTime{300};
  static constexpr std::chrono::hours FileMinAge{48};

  explicit BasicGarbageCollector(std::shared_ptr<ResourceFolder> folder) : folder(std::move(folder)) {}

  std::chrono::seconds IntervalTime() const override { return ThreadIntervalTime; }
  void StartGarbage() override;
  void StopGarbage() override { gcThread = {}; }

  // Spares default resources and those in use. Throws if the folder cannot be listed.
  void Sweep(std::chrono::system_clock::time_point now) const;

 private:
  void Clean(const std::stop_token& stop) const;

  std::shared_ptr<ResourceFolder> folder;
  std::jthread gcThread;
};

}  // namespace pelmora
