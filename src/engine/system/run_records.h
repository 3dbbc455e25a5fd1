#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace pelmora {

// State that lives for one run of the game, from one start of the `Runtime` to its end, in records of its own. A
// record is a plain struct whose default values are those a run begins with; `Of<Record>()` hands out this run's copy,
// made on first use. The `Runtime` forgets every record as it starts and again as it quits, so that a second start in
// the same process, as in a test or a restart, begins from nothing. Main thread only.
class RunRecords {
 public:
  template <class Record>
  static Record& Of() {
    static const std::size_t index = NextIndex();
    std::vector<std::unique_ptr<Held>>& all = All();
    if (all.size() <= index) all.resize(index + 1);
    if (!all[index]) all[index] = std::make_unique<Holding<Record>>();
    return static_cast<Holding<Record>&>(*all[index]).record;
  }

  // Destroys every record. One that their destructors ask for is made anew.
  static void Forget();

 private:
  struct Held {
    virtual ~Held() = default;
  };
  template <class Record>
  struct Holding final : Held {
    Record record;
  };

  static std::size_t NextIndex();
  static std::vector<std::unique_ptr<Held>>& All();
};

}  // namespace pelmora
