#pragma once
// ModQeb: all simulation state that outlives one event handler. Created once when the
// simulator starts and kept for the life of the program. Every number starts at 0 and
// every text empty; start-up (Form_Load) fills in the constants.
//
// Widths are deliberate: several codes and counters (quadrant, event code, orbit
// count, ring row) are floating-point numbers holding whole values and compared
// exactly, and the 16-bit fields follow 16-bit conversion rules where they are set.
// Per-body arrays are indexed by body slot: 0 the central body, 1 and 2 the pair,
// 3..9 further bodies that are always switched off.
#include <array>
#include <cstdint>
#include <string>

#include "state/delay_ring.h"

namespace state {

// Each family of the state is a small type of its own, and ModQeb is all of them, so
// every field keeps its design name (m.Iterations, m.PosX) while each family knows how
// a scenario load puts it back (ResetForLoad). The loader composes these resets; the
// fields a load leaves alone keep their values into the next run.

// BodyTable: ten body slots as parallel arrays; km, km per iteration, solar masses.
struct BodyTable {
  std::array<double, 10> PosX{};
  std::array<double, 10> PosY{};  // grows downwards, as on the screen
  std::array<double, 10> VelX{};
  std::array<double, 10> VelY{};
  std::array<double, 10> Mass{};
  std::array<double, 10> BodyType{};  // 1 body 1, 2 body 2, 3 slots 3..9, slot 0 keeps 0
  std::array<int16_t, 10> BodyOff{};  // 1 = switched off

  // Bodies 1 and 2 on, the further slots off.
  void ResetForLoad() {
    BodyType[1] = 1;
    BodyType[2] = 2;
    BodyOff[1] = 0;
    BodyOff[2] = 0;
    for (int slot = 3; slot <= 9; ++slot) BodyType[slot] = 3;
    for (int slot = 3; slot <= 9; ++slot) BodyOff[slot] = 1;
  }
};

// PairState: per-body state of the drawn pair, slots 0..2 (slot 0 is never used).
struct PairState {
  std::array<double, 3> ScreenX{};  // twips
  std::array<double, 3> ScreenY{};
  std::array<double, 3> LastDotX{};  // whole twips of the last dot drawn
  std::array<double, 3> LastDotY{};
  std::array<double, 3> GravOriginX{};  // km, where the body's delayed gravity acts from
  std::array<double, 3> GravOriginY{};
  std::array<double, 3> GravScreenX{};  // whole twips
  std::array<double, 3> GravScreenY{};
  std::array<double, 3> AccelMag{};
  std::array<double, 3> MoveErr{};     // percent
  std::array<double, 3> MoveErrMax{};  // percent
  std::array<double, 3> SpinRate{};    // radians per iteration
  std::array<double, 3> SpinAngle{};   // radians
  // Surface ring points in twips, (body 0..2, point 0..32, depth layer 0..6).
  using SurfaceTable = std::array<std::array<std::array<double, 7>, 33>, 3>;
  SurfaceTable SurfX{};
  SurfaceTable SurfY{};

  void ResetForLoad() {
    MoveErrMax[1] = 0;
    MoveErrMax[2] = 0;
  }
};

// DelayHistory: the gravity-delay history (rows kept in a DelayRing, reached through the
// Hist* accessors below) and the delay it gives.
struct DelayHistory {
  double HistIndex = 0;  // row written by the current step, 0..999999
  double HistWraps = 0;  // times the row index wrapped to 0
  double DelayIters = 0;
  double DelayErr = 0;  // percent
  std::string DelayErrText;

  double HistX(int row, int body) const { return ring_.HistX(row, body); }
  double HistY(int row, int body) const { return ring_.HistY(row, body); }
  double HistMass(int row, int body) const { return ring_.HistMass(row, body); }
  float HistParity(int row, int body) const { return ring_.HistParity(row, body); }
  void SetHistX(int row, int body, double v) { ring_.SetHistX(row, body, v); }
  void SetHistY(int row, int body, double v) { ring_.SetHistY(row, body, v); }
  void SetHistMass(int row, int body, double v) { ring_.SetHistMass(row, body, v); }
  void SetHistParity(int row, int body, float v) { ring_.SetHistParity(row, body, v); }
  void ClearHistPositions(int first, int last) { ring_.ClearPositions(first, last); }

  // A load starts the history afresh; rows beyond the first 30000 are not cleared, a
  // run reaches them only after writing them.
  void ResetForLoad() {
    ClearHistPositions(0, kClearedRowsOnLoad);
    HistWraps = 0;
    HistIndex = 0;
  }

 private:
  static constexpr int kClearedRowsOnLoad = 30000;
  DelayRing ring_;
};

// ScreenView: screen twips = km / KmPerTwip + origin.
struct ScreenView {
  double KmPerTwip = 0;
  double OriginX = 0;
  double OriginY = 0;
  float ScaleIndex = 0;  // selected distance option 0..16
  double ScreenWidth = 0;
};

// SimClock: time scale, step length and elapsed simulated time.
struct SimClock {
  double TimeScale = 0;
  double TimeScaleSq = 0;
  double PrevTimeScale = 0;
  float TimeScaleIndex = 0;  // selected time option 0..17
  double TimeStep = 0;       // 1/100000 s per iteration
  double IterPerSec = 0;
  double Iterations = 0;
  double ElapsedSecs = 0;
  double ElapsedFrac = 0;  // 1/100000 s, 0..99999
  double ElapsedDays = 0;
  double ElapsedYears = 0;
  std::string DaysText;
  std::string YearsText;
  // Time that clicks on the clock have taken off it since the load, counted the way the
  // clock counts: the orbital periods are measured as if the clock had not been reset.
  double ZeroedSecs = 0;
  double ZeroedFrac = 0;  // 1/100000 s, 0..99999

  // The clock and the step count start from 0; the time scale stays.
  void ResetForLoad() {
    Iterations = 0;
    ElapsedSecs = 0;
    ElapsedFrac = 0;
    ElapsedDays = 0;
    ElapsedYears = 0;
    ZeroedSecs = 0;
    ZeroedFrac = 0;
  }
};

// OrbitStats: pair distance, quadrant, orbit count and period bookkeeping.
struct OrbitStats {
  double PairDist = 0;
  float Quadrant = 0;  // 1..4, 0 before the first decision
  float PrevQuadrant = 0;
  double OrbitCount = 0;
  double PauseAtOrbit = 0;
  double OrbitMin = 0;
  double OrbitMax = 0;
  double TotalMin = 0;
  double TotalMax = 0;
  double TotalDif = 0;
  double TotalPerDif = 0;
  double OrbitPerDif = 0;
  double StartDX = 0;
  double StartDY = 0;
  double StartDist = 0;
  double OrbitStartDays = 0;
  double OrbitStartYears = 0;
  double PeriodSumDays = 0;
  double PeriodSumYears = 0;
  std::string PeriodDaysLast;
  std::string PeriodYearsLast;
  std::string PeriodDaysAvg;
  std::string PeriodYearsAvg;
  std::string PeriodDaysHalf;
  std::string PeriodYearsHalf;

  // No orbit and no period yet; "Pause after orbit" waits for the first. The distances
  // are set when the run starts.
  void ResetForLoad() {
    Quadrant = 0;
    PrevQuadrant = 0;
    OrbitCount = 0;
    PauseAtOrbit = 1;
    OrbitStartDays = 0;
    OrbitStartYears = 0;
    PeriodSumDays = 0;
    PeriodSumYears = 0;
    PeriodDaysLast.clear();
    PeriodYearsLast.clear();
    PeriodDaysAvg.clear();
    PeriodYearsAvg.clear();
    PeriodDaysHalf.clear();
    PeriodYearsHalf.clear();
  }
};

// DriftData: the drift table and the pieces of one drift-log record.
struct DriftData {
  std::array<std::array<double, 9>, 4> OrbitMinMax{};  // (0 min / 1 max, orbit 1..8)
  double PrevOrbitMin = 0;
  double PrevOrbitMax = 0;
  std::string DriftFile;
  std::string StartDistText;
  std::string TimeRateLog;
  std::string MiKmText;
  std::string MaKmText;
  std::string MiDiText;
  std::string MaDiText;
  std::string MiKmZap;
  std::string MaKmZap;
  std::string MiDiZap;
  std::string MaDiZap;

  // An empty drift table and no time-scale changes logged.
  void ResetForLoad() {
    TimeRateLog.clear();
    for (int n = 1; n <= 8; ++n) {
      OrbitMinMax[1][n] = 0;
      OrbitMinMax[0][n] = 0;
    }
  }
};

// PhysParams: constants and the gravity-law parameters.
struct PhysParams {
  double LightSpeed = 0;
  double GravConst = 0;
  double GravStep = 0;
  double GravExp = 0;
  double DarkFriction = 0;
  double TwoPi = 0;
  double SolarMassInv = 0;
  double DecayedMass = 0;
  double LostMomentum = 0;

  // The gravitational constant a scenario starts from unless its block sets its own.
  static constexpr double kDefaultGravConst = 2986.1419014;
  void ResetForLoad() {
    GravConst = kDefaultGravConst;
    DecayedMass = 0;
    LostMomentum = 0;
  }
};

// RunStatus: what is loaded and what happened in the run.
struct RunStatus {
  float ScenarioNum = 0;
  float LastScenario = 0;
  float EventCode = 0;  // 0, 11, 55, 66, 67, 77, 99
  std::string TickStatus;
  float ImpactFlag = 0;  // 6 when the pair touched in this step

  void ResetForLoad(int16_t scenario) {
    ScenarioNum = scenario;
    EventCode = 0;
    TickStatus.clear();
  }
};

// UserSettings: numbers copied from text boxes at run start, and the display mode.
struct UserSettings {
  int16_t PlanetCount = 0;
  int16_t MinorRadius = 0;
  int16_t MajorRadius = 0;
  int16_t TagPlanet = 0;
  float HorizonMode = 0;  // 8 surface ring, 7 tracks only
};

// LimitCheck: results of the speed limit.
struct LimitCheck {
  double LimitedSpeed = 0;
  std::string SpecRelNote;
  std::array<std::string, 5> VerifyText{};
};

// Working values of single procedures: the idle timer's counter and the surface ring.
struct WorkingValues {
  int16_t SeedCounter = 0;
  double SurfPoints = 0;
  double ScreenRadius = 0;  // twips
};

struct ModQeb : BodyTable,
                PairState,
                DelayHistory,
                ScreenView,
                SimClock,
                OrbitStats,
                DriftData,
                PhysParams,
                RunStatus,
                UserSettings,
                LimitCheck,
                WorkingValues {
  ModQeb() = default;
  ModQeb(const ModQeb&) = delete;
  ModQeb& operator=(const ModQeb&) = delete;

  // What a scenario load puts back before the scenario's own block runs: every family
  // that one run leaves behind.
  void ResetForLoad(int16_t scenario) {
    BodyTable::ResetForLoad();
    PairState::ResetForLoad();
    DelayHistory::ResetForLoad();
    SimClock::ResetForLoad();
    OrbitStats::ResetForLoad();
    DriftData::ResetForLoad();
    PhysParams::ResetForLoad();
    RunStatus::ResetForLoad(scenario);
  }
};

}  // namespace state
