/*
 * These tests pin down how a default-built ModQeb starts and how its history tables behave. The
 * first two check that every field family starts at zero or empty text, including sampled history
 * rows. The HistoryTest cases write through SetHistX, SetHistY, SetHistMass and SetHistParity and
 * read back through the matching getters. They show that each (row, body) entry is independent and
 * that doubles come back bit for bit. They also show that body column 0 and any out-of-range index
 * read 0 and ignore writes, and that ClearHistPositions zeroes only X and Y over a clamped,
 * inclusive row range.
 */
#include "state/mod_qeb.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "state/run_fields.h"

namespace state {
namespace {

// ---- Start state -------------------------------------------------------------------

template <typename Array>
bool AllZero(const Array& a) {
  // An empty container counts as all zero, since the loop finds nothing to reject.
  for (const auto& v : a)
    if (v != 0) return false;
  return true;
}

// The run fields come from the shared kRunFields list, and Blank turns each row's mid-run example
// into 0 or empty text by its type. A row added there is checked here with no change to this test.
TEST(ModQebStart, EveryFamilyStartsZeroedAndEmpty) {
  ModQeb q;
  // BodyTable, PairState
  for (const auto* a : {&q.PosX, &q.PosY, &q.VelX, &q.VelY, &q.Mass, &q.BodyType}) EXPECT_TRUE(AllZero(*a));
  EXPECT_TRUE(AllZero(q.BodyOff));
  for (const auto* a :
       {&q.ScreenX, &q.ScreenY, &q.LastDotX, &q.LastDotY, &q.GravOriginX, &q.GravOriginY, &q.GravScreenX,
        &q.GravScreenY, &q.AccelMag, &q.MoveErr, &q.MoveErrMax, &q.SpinRate, &q.SpinAngle})
    EXPECT_TRUE(AllZero(*a));
  // SurfX and SurfY nest three deep (table, points, layers), so only the innermost arrays reach
  // AllZero.
  for (const auto* t : {&q.SurfX, &q.SurfY})
    for (const auto& points : *t)
      for (const auto& layers : points) EXPECT_TRUE(AllZero(layers));
  // The fields a run moves on (state/run_fields.h)
  for (const testing_support::RunField& field : testing_support::kRunFields) {
    EXPECT_EQ(field.read(q), testing_support::Blank(field.midRun)) << field.name;
  }
  // DelayRing
  EXPECT_EQ(q.DelayIters, 0);
  EXPECT_TRUE(q.DelayErrText.empty());
  // The constants are start-up's job, not the struct's.
  EXPECT_EQ(q.ScreenWidth, 0);
  EXPECT_EQ(q.PrevTimeScale, 0);
  EXPECT_EQ(q.LightSpeed, 0);
  EXPECT_EQ(q.TwoPi, 0);
  EXPECT_EQ(q.SolarMassInv, 0);
  EXPECT_EQ(q.LastScenario, 0);
  EXPECT_TRUE(q.DriftFile.empty());
  // ScreenView, SimClock, OrbitStats, DriftData
  EXPECT_EQ(q.KmPerTwip, 0);
  EXPECT_EQ(q.ScaleIndex, 0);
  EXPECT_EQ(q.TimeScale, 0);
  EXPECT_EQ(q.TimeScaleIndex, 0);
  EXPECT_TRUE(q.YearsText.empty());
  EXPECT_TRUE(q.PeriodYearsHalf.empty());
  for (const auto& column : q.OrbitMinMax) EXPECT_TRUE(AllZero(column));
  EXPECT_EQ(q.PrevOrbitMax, 0);
  EXPECT_TRUE(q.MaDiZap.empty());
  // PhysParams, RunStatus, UserSettings, LimitCheck, working values
  EXPECT_EQ(q.GravConst, 0);
  EXPECT_TRUE(q.TickStatus.empty());
  EXPECT_EQ(q.PlanetCount, 0);
  EXPECT_EQ(q.HorizonMode, 0);
  EXPECT_EQ(q.LimitedSpeed, 0);
  for (const auto& text : q.VerifyText) EXPECT_TRUE(text.empty());
  EXPECT_EQ(q.SeedCounter, 0);
  EXPECT_EQ(q.SurfPoints, 0);
}

TEST(ModQebStart, HistoryStartsZeroedOnEveryRowAndBody) {
  ModQeb q;
  // The sample covers both ends of the row range and includes body column 0, which has no storage
  // of its own.
  for (int row : {0, 1, 30000, 500000, 999999, kHistLastRow})
    for (int body = 0; body <= 2; ++body) {
      EXPECT_EQ(q.HistX(row, body), 0) << row << "," << body;
      EXPECT_EQ(q.HistY(row, body), 0);
      EXPECT_EQ(q.HistMass(row, body), 0);
      EXPECT_EQ(q.HistParity(row, body), 0.0f);
    }
}

// ---- The history behaves like four full tables ---------------------------------------

class HistoryTest : public ::testing::Test {
 protected:
  // A distinct value for each (table, row, body), so any two entries that share
  // storage show up as a wrong read.
  static double Value(int table, int row, int body) { return table * 1e7 + row + body * 0.25 + 0.125; }
  // Each TEST_F builds a fresh fixture, so no test sees another's writes.
  ModQeb q;
};

TEST_F(HistoryTest, EachEntryKeepsItsOwnValueAtTheRingEnds) {
  // For example, Value(1, 999999, 2) is 1e7 + 999999 + 0.5 + 0.125 = 10999999.625. The .125 keeps
  // every value nonzero and exact in binary.
  const std::vector<int> rows = {0, 1, 999999, kHistLastRow};
  for (int row : rows)
    for (int body = 1; body <= 2; ++body) {
      q.SetHistX(row, body, Value(0, row, body));
      q.SetHistY(row, body, Value(1, row, body));
      q.SetHistMass(row, body, Value(2, row, body));
      // Body 1 gets parity 2 and body 2 gets 3, so swapped body columns would read wrong.
      q.SetHistParity(row, body, body == 1 ? 2.0f : 3.0f);
    }
  for (int row : rows)
    for (int body = 1; body <= 2; ++body) {
      EXPECT_EQ(q.HistX(row, body), Value(0, row, body)) << row << "," << body;
      EXPECT_EQ(q.HistY(row, body), Value(1, row, body)) << row << "," << body;
      EXPECT_EQ(q.HistMass(row, body), Value(2, row, body)) << row << "," << body;
      EXPECT_EQ(q.HistParity(row, body), body == 1 ? 2.0f : 3.0f) << row << "," << body;
    }
  // Neighbours of the written rows are untouched.
  for (int row : {2, 999998})
    for (int body = 1; body <= 2; ++body) {
      EXPECT_EQ(q.HistX(row, body), 0);
      EXPECT_EQ(q.HistMass(row, body), 0);
      EXPECT_EQ(q.HistParity(row, body), 0.0f);
    }
}

TEST_F(HistoryTest, DoublesAreStoredExactly) {
  // The values are negative zero, a huge value, the smallest negative subnormal, a long decimal
  // and infinity, so any narrowing or rounding shows.
  const double values[] = {-0.0, 1e300, -4.9e-324, 384400.123456789012, std::numeric_limits<double>::infinity()};
  for (double v : values) {
    q.SetHistX(5, 2, v);
    q.SetHistMass(5, 1, v);
    EXPECT_EQ(q.HistX(5, 2), v);
    // -0.0 compares equal to 0.0, so only the sign bit proves negative zero survived.
    EXPECT_EQ(std::signbit(q.HistX(5, 2)), std::signbit(v));
    EXPECT_EQ(q.HistMass(5, 1), v);
  }
}

TEST_F(HistoryTest, BodyColumnZeroAlwaysReadsZero) {
  // A real write to body 1 sits beside the dropped body 0 writes, which checks that those writes
  // did not land in the next column.
  q.SetHistX(7, 1, 11.0);
  q.SetHistX(7, 0, 99.0);
  q.SetHistY(7, 0, 99.0);
  q.SetHistMass(7, 0, 99.0);
  q.SetHistParity(7, 0, 3.0f);
  EXPECT_EQ(q.HistX(7, 0), 0);
  EXPECT_EQ(q.HistY(7, 0), 0);
  EXPECT_EQ(q.HistMass(7, 0), 0);
  EXPECT_EQ(q.HistParity(7, 0), 0.0f);
  EXPECT_EQ(q.HistX(7, 1), 11.0);
}

TEST_F(HistoryTest, ParityRoundTripsItsCodesAndDropsWhatTheByteCannotHold) {
  struct Case {
    float written;
    float read;
  };
  const Case cases[] = {
      {0.0f, 0.0f}, {2.0f, 2.0f},    {3.0f, 3.0f},          {-1.0f, -1.0f},  // whole codes stay
      {2.5f, 0.0f}, {1000.0f, 0.0f}, {std::nanf(""), 0.0f},                  // unrepresentable -> 0
  };
  for (const Case& c : cases) {
    // Writing 3 first means that a read of 0 proves the new value cleared the entry rather than
    // being skipped.
    q.SetHistParity(999999, 2, 3.0f);
    q.SetHistParity(999999, 2, c.written);
    EXPECT_EQ(q.HistParity(999999, 2), c.read) << c.written;
  }
}

TEST_F(HistoryTest, OutOfRangeReadsZeroAndWritesNothing) {
  for (int row : {0, kHistLastRow})
    for (int body = 1; body <= 2; ++body) {
      q.SetHistX(row, body, 1.5);
      q.SetHistParity(row, body, 2.0f);
    }
  struct Index {
    int row;
    int body;
  };
  // INT_MIN and INT_MAX would expose overflow in any index arithmetic. {-1, 0} makes both row and
  // body invalid at once.
  const Index outside[] = {{-1, 1}, {kHistRowCount, 2}, {INT_MIN, 1}, {INT_MAX, 2}, {0, -1},
                           {0, 3},  {5, INT_MIN},       {5, INT_MAX}, {-1, 0}};
  for (const Index& at : outside) {
    q.SetHistX(at.row, at.body, 7.0);
    q.SetHistY(at.row, at.body, 7.0);
    q.SetHistMass(at.row, at.body, 7.0);
    q.SetHistParity(at.row, at.body, 3.0f);
    EXPECT_EQ(q.HistX(at.row, at.body), 0) << at.row << "," << at.body;
    EXPECT_EQ(q.HistY(at.row, at.body), 0);
    EXPECT_EQ(q.HistMass(at.row, at.body), 0);
    EXPECT_EQ(q.HistParity(at.row, at.body), 0.0f);
  }
  // The entries next to the edges kept their values.
  for (int row : {0, kHistLastRow})
    for (int body = 1; body <= 2; ++body) {
      EXPECT_EQ(q.HistX(row, body), 1.5);
      // Only X was written at the edges, so Y must still be 0. The out-of-range Y writes of 7 must
      // not have wrapped onto these rows.
      EXPECT_EQ(q.HistY(row, body), 0);
      EXPECT_EQ(q.HistParity(row, body), 2.0f);
    }
}

TEST_F(HistoryTest, ClearPositionsZeroesOnlyXAndYOfTheRows) {
  for (int row : {0, 15000, 30000, 30001})
    for (int body = 1; body <= 2; ++body) {
      q.SetHistX(row, body, 4.0);
      q.SetHistY(row, body, 5.0);
      q.SetHistMass(row, body, 6.0);
      q.SetHistParity(row, body, 3.0f);
    }
  // Both bounds are inclusive, so row 30000 is cleared and row 30001 keeps 4 and 5.
  q.ClearHistPositions(0, 30000);
  for (int row : {0, 15000, 30000})
    for (int body = 1; body <= 2; ++body) {
      EXPECT_EQ(q.HistX(row, body), 0) << row;
      EXPECT_EQ(q.HistY(row, body), 0) << row;
      EXPECT_EQ(q.HistMass(row, body), 6.0) << row;
      EXPECT_EQ(q.HistParity(row, body), 3.0f) << row;
    }
  EXPECT_EQ(q.HistX(30001, 1), 4.0);
  EXPECT_EQ(q.HistY(30001, 2), 5.0);
}

TEST_F(HistoryTest, ClearPositionsClampsItsRange) {
  q.SetHistX(kHistLastRow, 2, 8.0);
  q.SetHistY(0, 1, 8.0);
  // Bounds outside the table are clamped to it, so (-10, INT_MAX) clears every row.
  q.ClearHistPositions(-10, INT_MAX);
  EXPECT_EQ(q.HistX(kHistLastRow, 2), 0);
  EXPECT_EQ(q.HistY(0, 1), 0);
  q.SetHistX(3, 1, 8.0);
  // A first row greater than the last clears nothing, and so does a range lying wholly below row
  // 0.
  q.ClearHistPositions(5, 2);  // empty range
  q.ClearHistPositions(INT_MIN, -1);
  EXPECT_EQ(q.HistX(3, 1), 8.0);
}

}  // namespace
}  // namespace state
