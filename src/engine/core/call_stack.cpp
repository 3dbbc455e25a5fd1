#include "engine/core/call_stack.h"

// The names come from the program's own symbols and line tables, read by the compiler's libbacktrace.
#define BOOST_STACKTRACE_USE_BACKTRACE
#include <fmt/format.h>

#include <boost/stacktrace.hpp>

namespace pelmora {
namespace {

// Enough for any stack that the game's work is queued from; deeper calls are left out.
constexpr size_t kMostFrames = 64;

}  // namespace

// Skips this function, so that the first frame is its caller's.
CallStack CallStack::Capture() {
  CallStack stack;
  const boost::stacktrace::stacktrace captured(1, kMostFrames);
  stack.frames.reserve(captured.size());
  for (const boost::stacktrace::frame& frame : captured) stack.frames.push_back(frame.address());
  return stack;
}

std::string CallStack::ToString() const {
  std::string text;
  for (size_t i = 0; i < frames.size(); ++i) {
    if (i > 0) text += '\n';
    text += fmt::format("{:2}# {}", i, boost::stacktrace::to_string(boost::stacktrace::frame(frames[i])));
  }
  return text;
}

}  // namespace pelmora
