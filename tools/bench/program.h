#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace pelmora::bench {

// A program started as a player starts one, in a process of its own with a window on the bench's display, and
// watched from outside as the player would see it: when its window first shows something, what its threads cost
// the processor, and the most memory that it held. Clicks reach it through the display, as a mouse's would.
class Program {
 public:
  // The words of its command line, the program first. Its standard output can be read with `ReadLine`.
  explicit Program(const std::vector<std::string>& words);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  // Asks it to end, as closing its window would, and waits for it.
  ~Program();

  // Waits for its window and then for a picture in it. The seconds since the start, less the time that its main
  // thread spent ready to run while other programs had the cores.
  double AwaitFirstPicture();
  // At a window pixel, with a press and a release a moment apart.
  void Click(double x, double y);
  // Of all its threads since it started, on the processor.
  double ProcessorSeconds() const;
  double PeakMiB() const;
  // A line of its standard output, empty at its end.
  std::string ReadLine();
  // Fails, naming the program, if it has ended.
  void ExpectRunning() const;

 private:
  std::string name;
  pid_t id = 0;
  FILE* output = nullptr;
  double startedAt = 0;
  unsigned long window = 0;
};

}  // namespace pelmora::bench
