#pragma once
// The orbits whose records a drift log lacks, kept as runs of orbits and told in words.
// The first few runs are named; orbits lost after them are only counted, so a log
// that keeps failing does not make the words grow without end.
#include <string>
#include <vector>

namespace engine {

class MissingOrbits {
 public:
  void Clear();
  void Add(double orbit);
  bool Empty() const { return runs_.empty(); }
  // "orbit 3", "orbits 3 to 5", "orbits 3 to 5, 9 and 12 to 40",
  // "orbits 3 to 5, 9, 12 to 40 and 7 more".
  std::string Words() const;
  // Whether the words name more than one orbit ("are missing" or "is missing").
  bool Several() const;

 private:
  struct Run {
    double first = 0;
    double last = 0;
  };
  std::vector<Run> runs_;
  double uncounted_ = 0;  // orbits lost after the named runs
};

// "orbit 12" or "orbits 12 to 40".
std::string OrbitsWords(double first, double last);

}  // namespace engine
