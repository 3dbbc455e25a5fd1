/*
 * Opens an SDL window with an OpenGL renderer, turns SDL's events into the engine's own, and draws
 * the world only where it changed. `Render` has the painter fill `mesh`, compares it with
 * `shownMesh`, the one last presented, draws the areas that differ, and swaps the two. `isStale`
 * overrides the comparison when the window's content can no longer be relied on, as after a resize
 * or a `TakePicture`. The rest of the state, from the SDL window to the statistics, lives in
 * `Parts`, which also takes it down in order.
 */
#include "engine/system/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/render/changed_areas.h"
#include "engine/graphics/render/occlusion.h"
#include "engine/graphics/screen.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"
#include "engine/time/thread_time.h"

namespace pelmora {
namespace {

using Kind = WindowEvent::Kind;

constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;
// Leaves room for the title bar.
constexpr float kMostOfDesktop = 0.94f;
// When more than this part of the window changed, drawing it whole is as cheap as drawing the parts.
constexpr float kMostPartlyDrawn = 0.5f;
// The hints come before the initialisation, because SDL reads the video driver's name as it
// starts.
bool StartVideo(bool isOffscreen) {
  // SDL otherwise keeps the screen saver off for as long as video runs; `PollEvents` decides that
  // instead.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // By default SDL asks an X11 window manager to suspend compositing for its windows, which suits
  // full-screen games better than a window on a desktop.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (isOffscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority beats an `SDL_VIDEODRIVER` in the environment. The plain hint in the other
    // branch gives way to it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Left to itself, SDL would settle for a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Only the height is tested, and the width follows in proportion. With 768 usable points, 540 by
// 960 is scaled by 768 * 0.94 / 960 = 0.752, to about 406 by 722. If the desktop cannot be
// measured, the size stays as asked.
Vec2 FitToDesktop(Vec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= static_cast<float>(desktop.h)) return size;
  return size * (static_cast<float>(desktop.h) * kMostOfDesktop / size.y);
}

void SetIcon(SDL_Window* window, const Sprite& sprite) {
  std::optional<Bitmap> icon = sprite.Load();
  if (!icon) return;
  // The surface borrows the pixels of `icon`, which must therefore outlive it. SDL makes its own
  // copy for the window, so both can go at the end.
  SDL_Surface* const surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon->Pixels().data(), icon->Width(), icon->Height(), 0,
                                         icon->Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

std::optional<WindowEvent> Translate(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::Resize};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Kind::Expose};
    default: return std::nullopt;
  }
}

// Gives nothing for events that the game has no use for. Points are still in desktop units here;
// `PollEvents` turns them into pixels.
std::optional<WindowEvent> Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return WindowEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                         {event.button.x, event.button.y}};
    case SDL_MOUSEMOTION: return WindowEvent{Kind::PointerMove, {event.motion.x, event.motion.y}};
    case SDL_MOUSEWHEEL:
      // The precise value keeps the fractions of a step that touchpads and fine wheels report.
      return WindowEvent{Kind::Wheel, {event.wheel.mouseX, event.wheel.mouseY}, event.wheel.preciseY};
    case SDL_KEYDOWN: {
      // Only editing keys repeat: a held Escape must not close one popup after another.
      const SDL_Keycode key = event.key.keysym.sym;
      const bool repeats = key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT;
      if (event.key.repeat && !repeats) return std::nullopt;
      // The keypad's Enter goes by the name of the main one, so the game has one key to look for.
      return WindowEvent{.kind = Kind::Key, .text = SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key)};
    }
    case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT: return Translate(event.window);
    case SDL_QUIT: return WindowEvent{Kind::Close};
    default: return std::nullopt;
  }
}

// How many times over the triangles cover the window.
float CoverageOf(const Mesh& mesh, Vec2 window) {
  double area = 0;
  // Three vertices make a triangle, and half the cross product of two sides is its area. Two
  // triangles that fill the window give 1; a second such pair on top gives 2.
  for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
    const Vec2 a = mesh.vertices[i + 1].position - mesh.vertices[i].position;
    const Vec2 b = mesh.vertices[i + 2].position - mesh.vertices[i].position;
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return static_cast<float>(area / (window.x * window.y));
}

}  // namespace

struct Window::Parts {
  // From the user to the used: the painter refers to the renderer, and the renderer draws into the
  // window. This also runs when `Open` gives up halfway, hence the test for a window.
  ~Parts() {
    painter.reset();
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  // False while the frame's pictures are still being made.
  bool Paint(bool isExact) {
    const double start = ThreadSeconds();
    const bool isComplete = painter->PaintWorld(mesh, isExact);
    stats.batchingSeconds = ThreadSeconds() - start;
    stats.framesWithheld += isComplete ? 0 : 1;
    stats.drawCalls = static_cast<int>(mesh.batches.size());
    stats.triangles = static_cast<int>(mesh.vertices.size() / 3);
    stats.coverage = CoverageOf(mesh, renderer->OutputSize());
    stats.textureBytes = painter->GetAtlas().TextureBytes();
    stats.picturesUploaded = painter->GetAtlas().UploadCount();
    // Added to what is there, not put in its place: a frame that is withheld or not drawn must
    // still pass its changes on to the next one that is.
    std::ranges::move(painter->TakeTextureChanges(), std::back_inserter(textureChanges));
    return isComplete;
  }

  // Where the window must be drawn anew to show `mesh`: none, some areas, or the whole of it.
  std::vector<Rect> ChangedAreas() {
    const Rect whole{{0, 0}, renderer->OutputSize()};
    if (isStale) return {whole};
    std::vector<Rect> areas = pelmora::ChangedAreas(shownMesh, mesh, textureChanges);
    float changed = 0;
    for (Rect& area : areas) {
      // An area wholly outside the window comes out with a negative size, which must not lower the
      // sum below; `erase_if` then drops it.
      area = area.Intersection(whole);
      // Overlapping areas count twice, which only tips the choice towards drawing the whole. For
      // 540 by 960 pixels the limit is 259200.
      changed += std::max(area.Size().x, 0.0f) * std::max(area.Size().y, 0.0f);
    }
    std::erase_if(areas, [](const Rect& area) { return area.min.x >= area.max.x || area.min.y >= area.max.y; });
    if (areas.empty()) return {};
    // Tried at the first change after the first picture, which must come quickly.
    if (!keepsPicture) {
      keepsPicture = renderer->TryKeepingPicture(mesh);
      // Whole this once, even if the attempt succeeded: parts can only be drawn over a picture
      // that is already kept.
      return {whole};
    }
    return *keepsPicture && !redrawsWhole && changed <= kMostPartlyDrawn * whole.Size().x * whole.Size().y
               ? areas
               : std::vector{whole};
  }

  // A dense display has several pixels to each point of the desktop.
  float PixelsPerPoint() const {
    // With 1080 pixels across 540 points this gives 2. The lower bound of 1 avoids a division by
    // zero.
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    return Screen::WindowSize().x / static_cast<float>(std::max(width, 1));
  }

  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::optional<Painter> painter;
  Mesh mesh;
  Mesh shownMesh;
  // The screen no longer shows `shownMesh`.
  bool isStale = true;
  bool redrawsWhole = false;
  std::optional<bool> keepsPicture;
  // Since `shownMesh` was drawn.
  std::vector<TextureChange> textureChanges;
  DrawStats stats;
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  auto parts = std::make_unique<Parts>();
  // The icon goes up once the window stands, which takes a while.
  const std::string icon = options.icon.Name();
  // Skipped offscreen, where no icon is set.
  if (!options.isOffscreen) Sprite::ReadAhead(std::array<std::string_view, 1>{icon});
  // True after a successful `ConnectAhead`, whose connection is then used as it is.
  const bool isConnected = !options.isOffscreen && SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!isConnected && !StartVideo(options.isOffscreen)) {
    // Logged before returning, since dropping `parts` shuts SDL down.
    Log::Error("cannot open a window: there is no display ({})", SDL_GetError());
    return nullptr;
  }
  const Vec2 size = options.isOffscreen ? options.size : FitToDesktop(options.size);
  parts->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                       static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Without a window there is no renderer either, so the one test below covers both failures.
  if (parts->window) parts->renderer = Renderer::ForSdlWindow(SDL_GetWindowID(parts->window), !options.isOffscreen);
  if (!parts->renderer) {
    Log::Error("cannot open a window: OpenGL is not available ({})", SDL_GetError());
    return nullptr;
  }
  if (!options.isOffscreen) {
    SDL_SetWindowMinimumSize(parts->window, kSmallestWidth, kSmallestHeight);
    SetIcon(parts->window, options.icon);
  }
  // The size in pixels, which on a dense display is more than the size asked for in points.
  Screen::SetWindowSize(parts->renderer->OutputSize());
  parts->painter.emplace(*parts->renderer);
  parts->redrawsWhole = options.redrawsWhole;
  // The constructor is private, so `std::make_unique` cannot call it.
  return std::unique_ptr<Window>(new Window(std::move(parts)));
}

void Window::ConnectAhead() { StartVideo(false); }

Window::Window(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

// Defined here because destroying the `unique_ptr` needs the full `Parts`, which the header only
// declares.
Window::~Window() = default;

std::vector<WindowEvent> Window::PollEvents() {
  // A game left in the background must not keep the screen awake.
  const bool isInFront = (SDL_GetWindowFlags(parts->window) & SDL_WINDOW_INPUT_FOCUS) != 0;
  Device::KeepsScreenAwake() && isInFront ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  SDL_ShowCursor(Device::ShowsSystemCursor() ? SDL_ENABLE : SDL_DISABLE);

  std::vector<WindowEvent> events;
  for (SDL_Event raw; SDL_PollEvent(&raw);) {
    std::optional<WindowEvent> event = Translate(raw);
    if (!event) continue;
    // Before the point is scaled, since `PixelsPerPoint` divides the width held by `Screen`.
    if (event->kind == Kind::Resize) Screen::SetWindowSize(parts->renderer->OutputSize());
    // Either event may leave the window without its picture, even if the world has not changed, so
    // the next drawing is whole.
    parts->isStale |= event->kind == Kind::Resize || event->kind == Kind::Expose;
    event->point = event->point * parts->PixelsPerPoint();
    events.push_back(std::move(*event));
  }
  return events;
}

bool Window::IsMinimised() const { return (SDL_GetWindowFlags(parts->window) & SDL_WINDOW_MINIMIZED) != 0; }

bool Window::Render() {
  if (IsMinimised()) return false;
  parts->stats.shareDrawn = 0;
  parts->stats.areasCleared = 0;
  // While pictures are still being made, the window goes on showing the last complete frame.
  if (!parts->Paint(false)) return false;
  const std::vector<Rect> areas = parts->ChangedAreas();
  // Nothing differs, so neither drawing nor `Present` is called, and `shownMesh` stays as it is.
  if (areas.empty()) return false;
  const Vec2 size = parts->renderer->OutputSize();
  // `ChangedAreas` answers with exactly this rectangle when the whole window is to be drawn.
  if (areas.size() == 1 && areas.front() == Rect{{0, 0}, size}) {
    parts->renderer->Draw(parts->mesh);
    parts->stats.shareDrawn = 1;
    parts->stats.trianglesDrawn = parts->stats.triangles;
  } else {
    const std::vector<std::optional<size_t>> firstShown = FirstShownTriangles(parts->mesh, areas);
    parts->stats.trianglesDrawn = parts->renderer->Redraw(parts->mesh, areas, firstShown);
    // An area without a first triangle is counted as cleared.
    parts->stats.areasCleared = static_cast<int>(std::ranges::count(firstShown, std::optional<size_t>()));
    for (const Rect& area : areas) parts->stats.shareDrawn += area.Size().x * area.Size().y / (size.x * size.y);
  }
  parts->renderer->Present();
  // What was just presented becomes the measure for the next frame, and the next `Paint` fills the
  // other mesh. Swapping avoids copying the vertices.
  std::swap(parts->mesh, parts->shownMesh);
  parts->textureChanges.clear();
  parts->isStale = false;
  ++parts->stats.framesDrawn;
  return true;
}

Bitmap Window::TakePicture() {
  // An exact painting may differ from what `Render` would show, and it is never presented or
  // swapped into `shownMesh`.
  parts->Paint(true);
  parts->renderer->Draw(parts->mesh);
  // What the window keeps is no longer what it shows.
  parts->isStale = true;
  return parts->renderer->ReadPixels();
}

Bitmap Window::ShownPicture() { return parts->renderer->ReadPixels(); }

Bitmap Window::RedrawnPicture() {
  // Draws the mesh last presented, without painting the world again, so a difference from
  // `ShownPicture` comes from drawing in parts and not from a change in the game.
  parts->renderer->Draw(parts->shownMesh);
  return parts->renderer->ReadPixels();
}

bool Window::SavePicture(const std::filesystem::path& file) {
  const std::string png = TakePicture().ToPng();
  // An empty PNG counts as a failure and leaves the file unwritten. A relative path is taken from
  // the current folder of the process.
  return !png.empty() && Files::Write(std::filesystem::absolute(file), png);
}

const DrawStats& Window::Stats() const { return parts->stats; }

}  // namespace pelmora
