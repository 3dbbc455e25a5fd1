#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/draw_stats.h"
#include "engine/graphics/sprite.h"
#include "engine/system/window_event.h"

namespace pelmora {

class Bitmap;

struct WindowOptions {
  std::string title;
  Sprite icon;
  // Made smaller, in proportion, when the desktop is too low for it.
  Vec2 size{540, 960};
  // Needs no display, and draws only for pictures and measurements.
  bool isOffscreen = false;
  // Draws every changed frame whole, as a graphics card that does not keep its picture needs; for measuring what
  // drawing only the changed parts saves.
  bool redrawsWhole = false;
};

// The game's one window. It keeps `Screen` told of its size.
class Window {
 public:
  // None, after one line in the log that says why, when there is no display or no way to draw on it.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  // Connects to the display before the program has threads of its own, for a window that `Open` makes later. The
  // display's input method reads its tables a character at a time, and once a second thread exists each character
  // locks the file: some 5 ms of a start. A failure here is left for `Open` to report.
  static void ConnectAhead();
  ~Window();

  // What has happened since the last call.
  std::vector<WindowEvent> PollEvents();
  bool IsMinimised() const;

  // Shows the world, unless it looks just as it did: true when it drew. Only drawing waits for the display, if that.
  bool Render();
  // Draws the world whole, each thing at its own size.
  Bitmap TakePicture();
  // As it stands after the latest `Render`, which may have drawn only the parts that changed. Only a card that keeps
  // its picture still has it.
  Bitmap ShownPicture();
  // The same, drawn whole anew: what the window should show.
  Bitmap RedrawnPicture();
  // As a PNG.
  bool SavePicture(const std::filesystem::path& file);
  const DrawStats& Stats() const;

 private:
  struct Parts;

  explicit Window(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> parts;
};

}  // namespace pelmora
