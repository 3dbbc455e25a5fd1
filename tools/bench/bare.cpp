// What the budgets are measured against: an SDL window that draws 450 sprites and does nothing else. It prints its
// scheduling figures at its first picture, and then its peak memory in KiB.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  constexpr int kSprites = 450;
  constexpr int kColumns = 15;
  constexpr int kFrames = 60;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (argc < 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* const window = SDL_CreateWindow("bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  SDL_Texture* const sprite = IMG_LoadTexture(renderer, argv[1]);
  if (!sprite) return 1;

  for (int frame = 0; frame < kFrames; ++frame) {
    SDL_RenderClear(renderer);
    for (int i = 0; i < kSprites; ++i) {
      const SDL_Rect place{i % kColumns * 34, i / kColumns * 30, 60, 60};
      SDL_RenderCopy(renderer, sprite, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
    if (frame > 0) continue;
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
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
