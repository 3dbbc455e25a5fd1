#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace pelmora {

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loops = false;
  bool isPaused = false;
};

// The thread that owns the sound device. It streams every clip from its file, so none is ever held whole, and music
// goes on through a long frame. No call waits for it.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  void Start(uint64_t voice, std::filesystem::path file, VoiceSettings settings);
  void Change(uint64_t voice, VoiceSettings settings);
  void Stop(uint64_t voice);

 private:
  struct Order {
    enum class Kind { Start, Change, Stop };

    Kind kind;
    uint64_t voice;
    std::filesystem::path file;
    VoiceSettings settings;
  };

  void Send(Order order);
  bool WaitForOrders(bool isBusy, std::vector<Order>& taken);
  void Run();

  std::mutex mutex;
  std::condition_variable wake;
  std::vector<Order> orders;
  bool isClosing = false;
  std::thread thread;
};

}  // namespace pelmora
