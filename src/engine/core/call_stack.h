#pragma once

#include <string>
#include <vector>

namespace pelmora {

// The calls that led to a point of the program. Capturing keeps only their addresses, which is quick; the names,
// files and lines are looked up only when the stack is written.
class CallStack {
 public:
  // The stack of the caller, beginning with the function that calls this.
  static CallStack Capture();

  bool IsEmpty() const { return frames.empty(); }
  size_t Depth() const { return frames.size(); }
  // One line a call, innermost first: its number, the function, and its file and line where the program knows them.
  std::string ToString() const;

 private:
  std::vector<const void*> frames;
};

}  // namespace pelmora
