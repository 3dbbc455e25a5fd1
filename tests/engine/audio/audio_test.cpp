/*
 * Checks when clips start, loop, pause and end, and that sound really reaches a device. Most tests
 * move time with Audio::Update and read the Played notices, so they need no sound hardware. Clips
 * are tones written as Ogg files into a temporary asset folder, which makes their lengths known.
 * The last test records the device's output to a file and measures it.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/main_thread.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/drain_until.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

constexpr int kRate = 44100;

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    Assets::SetRoot(folder.Path());
    // The length in frames over the rate gives the time: "second" lasts one second, and "blip" a
    // twentieth of one.
    WriteTone("second", kRate);
    WriteTone("blip", kRate / 20);
    Audio::Played().Listen({listener, [this](const std::string& clip, float volume) {
                              played.push_back(fmt::format("{} {}", clip, volume));
                            }});
  }
  ~AudioTest() override { Audio::Close(); }

  static void WriteTone(const std::string& clip, int frames) {
    std::vector<float> tone(frames);
    for (int i = 0; i < frames; ++i) tone[i] = std::sin(static_cast<float>(i) / 10) / 2;
    SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    Files::MakeFolder(Assets::PathOf("audio"));
    SNDFILE* file = sf_open(Assets::PathOf("audio/" + clip + ".ogg").c_str(), SFM_WRITE, &info);
    sf_write_float(file, tone.data(), frames);
    sf_close(file);
  }

  TempFolder folder;
  Object listener;
  std::vector<std::string> played;
};

TEST_F(AudioTest, AClipWaitsPausesAndEndsOnTimeWithNoDevice) {
  // No driver has this name, so the library finds no device, and the clip's timing has to come
  // from Update alone. It must be set before Open.
  setenv("ALSOFT_DRIVERS", "none-such", 1);
  Audio::Open();
  AudioSource source("second");
  // At double pitch the one-second clip lasts half a second.
  source.SetPitch(2);
  source.PlayDelayed(0.5f);
  Audio::Update(0.4);
  EXPECT_THAT(played, ElementsAre());
  Audio::Update(0.2);
  Audio::Update(0.4);
  source.Pause();
  // Time spent paused uses up none of the clip. Play then goes on from the same point, and played
  // still ends with a single entry, as resuming is not a new play.
  Audio::Update(5);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  Audio::Update(0.2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(played, ElementsAre("second 1"));
}

TEST_F(AudioTest, OnlyTheOwnClipLoopsAndIsCutOffByAnother) {
  AudioSource source("blip");
  source.SetLoop(true);
  source.SetVolume(0.5f);
  source.Play();
  Audio::Update(10);
  EXPECT_TRUE(source.IsPlaying());
  // The one-shot's volume is multiplied by the source's: 0.5 × 0.5 gives the 0.25 below.
  source.PlayOneShot("second", 0.5f);
  // Changing the clip ends the looping blip but not the one-shot, which plays its one second and
  // stops: still going at 0.9, over at 1.1.
  source.SetClip("second");
  Audio::Update(0.9);
  EXPECT_TRUE(source.IsPlaying());
  Audio::Update(0.2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(played, ElementsAre("blip 0.5", "second 0.25"));
}

TEST_F(AudioTest, AMissingClipIsLoggedOnceAndADeadSourceIsForgotten) {
  const LogCapture log;
  AudioSource source("absent");
  // A loop must not keep a source playing when its clip cannot be read.
  source.SetLoop(true);
  for (int i = 0; i < 2; ++i) {
    source.Play();
    // The source dies at the end of this statement, before its delay is over, so its clip must
    // never be reported as played.
    std::make_unique<AudioSource>("blip")->PlayDelayed(0.05f);
    Audio::Update(0.1);
    EXPECT_FALSE(source.IsPlaying());
  }
  EXPECT_EQ(log.Count("audio/absent.ogg"), 1);
  EXPECT_THAT(played, testing::Not(testing::Contains("blip 1")));
}

// A length read ahead is the one that the clip plays to, even if its file has changed since; one still waiting for a
// worker is read again at the first play rather than waited for, and a clip that cannot be read is logged as it plays.
TEST_F(AudioTest, AClipPlaysToTheLengthReadAheadOnceTheWorkersHaveIt) {
  struct Case {
    std::string clip;
    bool isDrained;
    bool isPlayingAfterHalfASecond;
  };
  const std::vector<Case> cases = {
      {"ahead_drained", true, true},
      {"ahead_waiting", false, false},
  };
  const bool wasSynchronous = Workers::IsSynchronous();
  // In this mode jobs wait for Drain, so the test decides whether a length has been read before
  // Play.
  Workers::SetSynchronous(true);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.clip);
    WriteTone(test.clip, kRate);
    AudioSource::ReadLengthsAhead(std::array<std::string_view, 2>{test.clip, test.clip});
    if (test.isDrained) MainThread::Drain();
    // The file shrinks from 1 second to 0.05 after the request. A length already read keeps the
    // clip playing at half a second, while a length read only at Play lets it end.
    WriteTone(test.clip, kRate / 20);
    AudioSource source(test.clip);
    source.Play();
    Audio::Update(0.5);
    EXPECT_EQ(source.IsPlaying(), test.isPlayingAfterHalfASecond);
    // Runs the job that the waiting case left behind.
    MainThread::Drain();
  }
  const LogCapture log;
  AudioSource::ReadLengthsAhead(std::array<std::string_view, 1>{"ahead_absent"});
  MainThread::Drain();
  // Reading ahead stays silent about a missing file; only playing it writes to the log.
  EXPECT_EQ(log.Count("audio/ahead_absent.ogg"), 0);
  AudioSource absent("ahead_absent");
  absent.Play();
  Audio::Update(0.1);
  EXPECT_FALSE(absent.IsPlaying());
  EXPECT_EQ(log.Count("audio/ahead_absent.ogg"), 1);
  Workers::SetSynchronous(wasSynchronous);
}

TEST_F(AudioTest, ALoopReachesTheDeviceForLongerThanItsBuffersLast) {
  // The sound library can record to a file in place of a device.
  const std::string recording = folder / "heard.wav";
  // The settings file and both variables have to be in place before Open, as the library reads
  // them when it starts.
  Files::Write(folder / "sound.conf",
               "channels = mono\nsample-type = int16\nfrequency = 44100\n[wave]\nfile = " + recording);
  setenv("ALSOFT_CONF", (folder / "sound.conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  Audio::Open();
  AudioSource source("blip");
  source.SetLoop(true);
  source.Play();
  EXPECT_TRUE(DrainUntil([&] {
    const std::string bytes = Files::Read(recording).value_or("");
    int loud = 0;
    // Samples are 16-bit with the high byte second, and the header has an even length, so odd
    // positions hold the high bytes. A value beyond 4 there means a sample clearly away from
    // silence.
    for (size_t high = 1; high < bytes.size(); high += 2)
      loud += std::abs(static_cast<int8_t>(bytes[high])) > 4 ? 1 : 0;
    // Over 22,050 loud samples is more than half a second of sound, which a 0.05-second blip can
    // fill only by looping.
    return loud > kRate / 2;
  }));
}

}  // namespace
}  // namespace pelmora
