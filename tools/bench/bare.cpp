// What the budgets are measured against: an SDL window that draws and does nothing else, and presents as the game's
// window does, on the display that the bench gives it.
//
//   pelmora-bare SPRITE                 450 sprites, for a first picture: prints its scheduling figures at that
//                                       picture, and then its peak memory in KiB
//   pelmora-bare SPRITE --sprites       450 sprites every frame for five seconds' worth of frames
//   pelmora-bare PICTURE --picture      one picture over the whole window every frame, as long
//
// The last two print the processor that a frame took, of every thread, in percent of a core at 60 frames a second.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

namespace {

constexpr int kSprites = 450;
constexpr int kColumns = 15;
constexpr int kFirstPictureFrames = 60;
constexpr int kMeasuredFrames = 300;
constexpr int kFrameRate = 60;

void DrawSprites(SDL_Renderer* renderer, SDL_Texture* sprite) {
  SDL_RenderClear(renderer);
  for (int i = 0; i < kSprites; ++i) {
    const SDL_Rect place{i % kColumns * 34, i / kColumns * 30, 60, 60};
    SDL_RenderCopy(renderer, sprite, nullptr, &place);
  }
}

}  // namespace

int main(int argc, char** argv) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (argc < 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const std::string_view mode = argc > 2 ? argv[2] : "";
  SDL_Window* const window = SDL_CreateWindow("bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  SDL_Texture* const texture = IMG_LoadTexture(renderer, argv[1]);
  if (!texture) return 1;
  const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));

  if (!mode.empty()) {
    const std::clock_t before = std::clock();
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
      if (mode == "--picture") {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      } else {
        DrawSprites(renderer, texture);
      }
      SDL_RenderPresent(renderer);
      finish();
    }
    const double seconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    std::printf("%f\n", 100 * seconds * kFrameRate / kMeasuredFrames);
    SDL_Quit();
    return 0;
  }

  for (int frame = 0; frame < kFirstPictureFrames; ++frame) {
    DrawSprites(renderer, texture);
    SDL_RenderPresent(renderer);
    if (frame > 0) continue;
    finish();
    std::string schedule;
    std::getline(std::ifstream("/proc/self/schedstat"), schedule);
    std::puts(schedule.c_str());
    std::fflush(stdout);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%ld\n", usage.ru_maxrss);
  SDL_Quit();
}
