/*
 * Gathers missing orbit numbers into runs of consecutive orbits and turns them into words. Only an
 * orbit one past the newest run extends that run; any other orbit starts a new run.
 */
#include "engine/missing_orbits.h"

#include "forms/numbers.h"

namespace engine {
namespace {

constexpr std::size_t kNamedRuns = 3;

std::string RunWords(double first, double last) {
  if (first == last) return forms::NumText(first);
  return forms::NumText(first) + " to " + forms::NumText(last);
}

}  // namespace

std::string OrbitsWords(double first, double last) {
  return (first == last ? "orbit " : "orbits ") + RunWords(first, last);
}

void MissingOrbits::Clear() {
  runs_.clear();
  uncounted_ = 0;
}

void MissingOrbits::Add(double orbit) {
  // A run still grows once three runs are named: after 3,4,5,9,12,13, adding 14 keeps three runs,
  // while adding 20 only counts.
  if (!runs_.empty() && runs_.back().last + 1 == orbit) {
    runs_.back().last = orbit;
  } else if (runs_.size() < kNamedRuns) {
    runs_.push_back({orbit, orbit});
  } else {
    uncounted_ = uncounted_ + 1;
  }
}

bool MissingOrbits::Several() const {
  // False only for a single run of one orbit with nothing uncounted.
  return runs_.size() > 1 || uncounted_ > 0 || (runs_.size() == 1 && runs_[0].first != runs_[0].last);
}

std::string MissingOrbits::Words() const {
  if (runs_.empty()) return "";
  std::string words = Several() ? "orbits " : "orbit ";
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    // When orbits are counted after the runs, " and " goes before the count instead of before the
    // last run.
    const bool lastNamed = i + 1 == runs_.size() && uncounted_ == 0;
    if (i > 0) words += lastNamed ? " and " : ", ";
    words += RunWords(runs_[i].first, runs_[i].last);
  }
  if (uncounted_ > 0) words += " and " + forms::NumText(uncounted_) + " more";
  return words;
}

}  // namespace engine
