/*
 * Sets the engine's modules up in a fixed order, drives them through one frame per `Step`, and
 * takes them down again. Most of the state is in the modules themselves; a `Runtime` holds only
 * the focus and the start-up phase that is due. A frame runs from time and input through game code
 * to the settling of the scene, so that a drawing made after `Step` finds it laid out.
 */
#include "engine/system/runtime.h"

#include <malloc.h>

#include <atomic>

#include "engine/audio/audio.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/sensor.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/keyring.h"
#include "engine/storage/prefs.h"
#include "engine/system/device.h"
#include "engine/system/run_records.h"
#include "engine/system/start_up.h"
#include "engine/time/clock.h"
#include "engine/time/frame_time.h"
#include "engine/ui/layout.h"

namespace pelmora {
namespace {

// Static and atomic, because a signal handler sets it with no `Runtime` at hand while the frame
// loop reads it.
std::atomic<bool> isQuitRequested = false;

// Left alone, the C library takes one decoded backdrop as a reason to keep such room in every thread for good.
void ReturnLargeBlocksToSystem() {
#ifdef __GLIBC__
  // 512 << 10 is 524288 bytes. A free block of at least that size is mapped on its own and
  // unmapped when freed; setting the threshold also stops glibc from raising it by itself.
  constexpr int kLargeBlockBytes = 512 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

// What was made in this frame is started and put in its place before it is first drawn.
void SettleScene() {
  World::RunFirstFrames();
  World::DestroyDoomed();
  Scenes::EndFrame();
  // Once more, for whatever the two calls above have brought into being.
  World::RunFirstFrames();
  Canvas::FitAll();
  LayoutGroup::ApplyAll();
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
  RunRecords::Forget();
  FrameTime::Reset();
  Input::Reset();
  // A request left from an earlier run in this process would end this one before its first frame.
  isQuitRequested = false;
  ReturnLargeBlocksToSystem();
  Prefs::Open(options.dataFolder);
  Device::SetDataFolder(options.dataFolder);
  Device::SetHeadless(options.isHeadless);
  Screen::SetWindowSize(options.windowSize);
  Workers::SetSynchronous(options.isHeadless);
  if (options.seed) Random::Seed(*options.seed);
  if (options.clock) {
    Clock::Simulate(*options.clock);
  } else {
    Clock::Open(options.dataFolder);
  }
  if (options.isHeadless) {
    Keyring::UseMemoryOnly();
  } else {
    Keyring::Open(options.dataFolder);
    Audio::Open();
  }
}

void Runtime::BeginStartUp() {
  if (nextPhase != StartUpPhase::AfterModulesLoaded) return;
  nextPhase = StartUpPhase::BeforeFirstScene;
  StartUp::Run(StartUpPhase::AfterModulesLoaded);
}

Runtime::~Runtime() {
  World::TellQuit();
  Prefs::Commit();
  Scenes::UnloadForGood();
  Routines::StopAll();
  Tweens::KillAll();
  Workers::Stop();
  Audio::Close();
  Prefs::Close();
  // Last, since the steps above may still use records, and a record asked for after this would
  // outlive the run.
  RunRecords::Forget();
}

void Runtime::Step(double seconds) {
  BeginStartUp();
  FrameTime::BeginFrame(seconds);
  Clock::Advance(seconds);
  MainThread::Drain();
  World::RunFirstFrames();
  Sensor::StepAll();
  Input::Step();

  World::RunFrame();
  Routines::Step();
  Tweens::Step();
  World::RunLateFrame();

  // A scene has been asked for but none stands yet. Frames without such a request leave the phase
  // waiting.
  if (nextPhase == StartUpPhase::BeforeFirstScene && Scenes::IsLoading() && Scenes::Current().empty()) {
    nextPhase = StartUpPhase::AfterFirstScene;
    StartUp::Run(StartUpPhase::BeforeFirstScene);
  }
  SettleScene();
  // Tested after `SettleScene`, so a scene that was built there gets its hooks in the same frame,
  // before it is drawn.
  if (nextPhase == StartUpPhase::AfterFirstScene && !Scenes::Current().empty()) {
    nextPhase = std::nullopt;
    StartUp::Run(StartUpPhase::AfterFirstScene);
  }
  Audio::Update(seconds);
  Prefs::EndFrame();
}

void Runtime::SetFocus(bool focus) {
  // `std::exchange` gives the old value, so being told the same focus twice does nothing.
  if (std::exchange(hasFocus, focus) == focus) return;
  if (!focus) Input::QueueCancel();
  World::TellFocus(focus);
  World::TellPause(!focus);
  Audio::SetSuspended(!focus);
  if (!focus) Prefs::Commit();
}

void Runtime::RequestQuit() { isQuitRequested = true; }
bool Runtime::IsQuitRequested() { return isQuitRequested; }

}  // namespace pelmora
