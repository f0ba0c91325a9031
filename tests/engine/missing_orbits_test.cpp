// The orbits a drift log lacks, in words: runs of orbits joined, the first few named
// and the rest counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/missing_orbits.h"

namespace {

struct WordsCase {
  std::vector<double> lost;
  const char* words;
  bool several;
};

TEST(MissingOrbits, AreToldInWords) {
  const WordsCase cases[] = {
      {{}, "", false},
      {{3}, "orbit 3", false},
      {{3, 4, 5}, "orbits 3 to 5", true},
      {{3, 5}, "orbits 3 and 5", true},
      {{3, 4, 5, 9, 12, 13}, "orbits 3 to 5, 9 and 12 to 13", true},
      // Past three runs the orbits are counted, whether or not they follow on.
      {{3, 5, 7, 9, 10, 12}, "orbits 3, 5, 7 and 3 more", true},
      {{1000000, 1000001}, "orbits 1000000 to 1000001", true},
  };
  for (const WordsCase& c : cases) {
    engine::MissingOrbits missing;
    for (const double orbit : c.lost) missing.Add(orbit);
    EXPECT_EQ(missing.Words(), c.words);
    EXPECT_EQ(missing.Several(), c.several) << c.words;
    EXPECT_EQ(missing.Empty(), c.lost.empty()) << c.words;
  }
  // Cleared, nothing named or counted before stays.
  engine::MissingOrbits cleared;
  for (const double orbit : {3, 5, 7, 9, 11}) cleared.Add(orbit);
  cleared.Clear();
  EXPECT_TRUE(cleared.Empty());
  cleared.Add(8);
  EXPECT_EQ(cleared.Words(), "orbit 8");
  EXPECT_FALSE(cleared.Several());
}

}  // namespace
