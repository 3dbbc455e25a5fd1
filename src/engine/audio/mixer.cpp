#include "engine/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>

#include "engine/audio/clip_reader.h"
#include "engine/core/late_library.h"
#include "engine/core/log.h"

namespace pelmora {
namespace {

// Four blocks hold over a third of a second of stereo, enough at the highest pitch for one refill to be late.
constexpr size_t kBlockSamples = 8192;
constexpr size_t kBlocks = 4;
constexpr std::chrono::milliseconds kRefillPeriod(50);
constexpr size_t kMostVoices = 32;

// The sound library is opened by the mixer's own thread, when it starts, not at launch.
struct SoundLibrary {
  LateLibrary library{"libopenal.so.1"};
  PELMORA_LATE_FUNCTION(library, alcOpenDevice);
  PELMORA_LATE_FUNCTION(library, alcCreateContext);
  PELMORA_LATE_FUNCTION(library, alcMakeContextCurrent);
  PELMORA_LATE_FUNCTION(library, alcDestroyContext);
  PELMORA_LATE_FUNCTION(library, alcCloseDevice);
  PELMORA_LATE_FUNCTION(library, alGenSources);
  PELMORA_LATE_FUNCTION(library, alGenBuffers);
  PELMORA_LATE_FUNCTION(library, alDeleteSources);
  PELMORA_LATE_FUNCTION(library, alDeleteBuffers);
  PELMORA_LATE_FUNCTION(library, alSourcef);
  PELMORA_LATE_FUNCTION(library, alSourcePause);
  PELMORA_LATE_FUNCTION(library, alSourceUnqueueBuffers);
  PELMORA_LATE_FUNCTION(library, alSourcePlay);
  PELMORA_LATE_FUNCTION(library, alGetSourcei);
  PELMORA_LATE_FUNCTION(library, alBufferData);
  PELMORA_LATE_FUNCTION(library, alSourceQueueBuffers);
};

// None where it cannot be opened; then there is no sound device.
const SoundLibrary* TheSoundLibrary() { return LateLibrary::OpenOnce<SoundLibrary>(); }

// The sound device, if there is one.
class Output {
 public:
  Output() : al(TheSoundLibrary()), device(al ? al->alcOpenDevice(nullptr) : nullptr) {
    // Nothing is placed in space, and headphone filtering would only colour the sound.
    constexpr std::array<ALCint, 3> kAttributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (device) context = al->alcCreateContext(device, kAttributes.data());
    if (context) al->alcMakeContextCurrent(context);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() {
    if (!al) return;
    al->alcMakeContextCurrent(nullptr);
    if (context) al->alcDestroyContext(context);
    if (device) al->alcCloseDevice(device);
  }

  bool IsOpen() const { return context != nullptr; }

 private:
  const SoundLibrary* al;
  ALCdevice* device;
  ALCcontext* context = nullptr;
};

// One clip on its way from its file to the device. There are streams only while the device is open, and so the library.
class Stream {
 public:
  explicit Stream(const std::filesystem::path& file) : reader(file) {
    al.alGenSources(1, &source);
    al.alGenBuffers(kBlocks, blocks.data());
    spare.assign(blocks.begin(), blocks.end());
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream() {
    al.alDeleteSources(1, &source);
    al.alDeleteBuffers(kBlocks, blocks.data());
  }

  void Apply(const VoiceSettings& next) {
    settings = next;
    al.alSourcef(source, AL_GAIN, std::max(settings.gain, 0.0f));
    al.alSourcef(source, AL_PITCH, settings.pitch);
    if (settings.isPaused) al.alSourcePause(source);
  }

  // Keeps the device supplied; false once the last block has been heard.
  bool Feed() {
    if (settings.isPaused) return true;
    // Asked first: a source that runs dry later in this call must not be restarted on blocks it has already played.
    const bool wasPlaying = Ask(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
      al.alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
    }
    while (!spare.empty() && Queue(spare.back())) spare.pop_back();
    if (spare.size() == kBlocks) return false;
    if (!wasPlaying) al.alSourcePlay(source);
    return true;
  }

 private:
  ALint Ask(ALenum question) const {
    ALint answer = 0;
    al.alGetSourcei(source, question, &answer);
    return answer;
  }

  bool Queue(ALuint block) {
    std::array<float, kBlockSamples> samples;
    size_t count = reader.Read(samples);
    if (count == 0 && settings.loops) {
      reader.Rewind();
      count = reader.Read(samples);
    }
    if (count == 0) return false;
    al.alBufferData(block, reader.IsStereo() ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
                    static_cast<ALsizei>(count * sizeof(float)), reader.Rate());
    al.alSourceQueueBuffers(source, 1, &block);
    return true;
  }

  const SoundLibrary& al = *TheSoundLibrary();
  ClipReader reader;
  VoiceSettings settings;
  ALuint source = 0;
  std::array<ALuint, kBlocks> blocks{};
  std::vector<ALuint> spare;
};

}  // namespace

Mixer::Mixer() { thread = std::thread(&Mixer::Run, this); }

Mixer::~Mixer() {
  {
    const std::scoped_lock lock(mutex);
    isClosing = true;
  }
  wake.notify_one();
  thread.join();
}

void Mixer::Start(uint64_t voice, std::filesystem::path file, VoiceSettings settings) {
  Send({Order::Kind::Start, voice, std::move(file), settings});
}

void Mixer::Change(uint64_t voice, VoiceSettings settings) { Send({Order::Kind::Change, voice, {}, settings}); }

void Mixer::Stop(uint64_t voice) { Send({Order::Kind::Stop, voice, {}, {}}); }

void Mixer::Send(Order order) {
  const std::scoped_lock lock(mutex);
  orders.push_back(std::move(order));
  wake.notify_one();
}

bool Mixer::WaitForOrders(bool isBusy, std::vector<Order>& taken) {
  std::unique_lock lock(mutex);
  const auto hasNews = [this] { return isClosing || !orders.empty(); };
  if (isBusy) {
    wake.wait_for(lock, kRefillPeriod, hasNews);
  } else {
    wake.wait(lock, hasNews);
  }
  taken = std::exchange(orders, {});
  return !isClosing;
}

void Mixer::Run() {
  const Output output;
  if (!output.IsOpen()) Log::Debug("no sound device; the game is silent");
  std::map<uint64_t, Stream> streams;
  for (std::vector<Order> taken; WaitForOrders(!streams.empty(), taken);) {
    if (!output.IsOpen()) continue;
    for (const Order& order : taken) {
      // A flood of effects may crowd out more effects, but never the music.
      const bool hasRoom = streams.size() < kMostVoices || order.settings.loops;
      if (order.kind == Order::Kind::Start && hasRoom) streams.try_emplace(order.voice, order.file);
      if (order.kind == Order::Kind::Stop) streams.erase(order.voice);
      if (const auto found = streams.find(order.voice); found != streams.end()) found->second.Apply(order.settings);
    }
    for (auto stream = streams.begin(); stream != streams.end();) {
      stream = stream->second.Feed() ? std::next(stream) : streams.erase(stream);
    }
  }
}

}  // namespace pelmora
