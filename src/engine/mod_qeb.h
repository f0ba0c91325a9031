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

#include "engine/delay_ring.h"

namespace engine {

struct ModQeb {
  ModQeb() = default;
  ModQeb(const ModQeb&) = delete;
  ModQeb& operator=(const ModQeb&) = delete;

  // BodyTable: ten body slots as parallel arrays; km, km per iteration, solar masses.
  std::array<double, 10> PosX{};
  std::array<double, 10> PosY{};  // grows downwards, as on the screen
  std::array<double, 10> VelX{};
  std::array<double, 10> VelY{};
  std::array<double, 10> Mass{};
  std::array<double, 10> BodyType{};   // 1 body 1, 2 body 2, 3 slots 3..9, slot 0 keeps 0
  std::array<int16_t, 10> BodyOff{};   // 1 = switched off

  // PairState: per-body state of the drawn pair, slots 0..2 (slot 0 is never used).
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

  // DelayRing: the history rows (through the Hist* accessors below) and the delay.
  double HistIndex = 0;  // row written by the current step, 0..999999
  double HistWraps = 0;  // times the row index wrapped to 0
  double DelayIters = 0;
  double DelayErr = 0;   // percent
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

  // ScreenView: screen twips = km / KmPerTwip + origin.
  double KmPerTwip = 0;
  double OriginX = 0;
  double OriginY = 0;
  float ScaleIndex = 0;  // selected distance option 0..16
  double ScreenWidth = 0;

  // SimClock: time scale, step length and elapsed simulated time.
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

  // OrbitStats: pair distance, quadrant, orbit count and period bookkeeping.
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

  // DriftData: the drift table and the pieces of one drift-log record.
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

  // PhysParams: constants and the gravity-law parameters.
  double LightSpeed = 0;
  double GravConst = 0;
  double GravStep = 0;
  double GravExp = 0;
  double DarkFriction = 0;
  double TwoPi = 0;
  double SolarMassInv = 0;
  double DecayedMass = 0;
  double LostMomentum = 0;

  // RunStatus: what is loaded and what happened in the run.
  float ScenarioNum = 0;
  float LastScenario = 0;
  float EventCode = 0;  // 0, 11, 55, 66, 67, 77, 99
  std::string TickStatus;
  float ImpactFlag = 0;  // 6 when the pair touched in this step

  // UserSettings: numbers copied from text boxes at run start, and the display mode.
  int16_t PlanetCount = 0;
  int16_t MinorRadius = 0;
  int16_t MajorRadius = 0;
  int16_t TagPlanet = 0;
  float HorizonMode = 0;  // 8 surface ring, 7 tracks only

  // LimitCheck: results of the speed limit.
  double LimitedSpeed = 0;
  std::string SpecRelNote;
  std::array<std::string, 5> VerifyText{};

  // Working values of single procedures: the idle timer's counter and the surface ring.
  int16_t SeedCounter = 0;
  double SurfPoints = 0;
  double ScreenRadius = 0;  // twips

 private:
  DelayRing ring_;
};

}  // namespace engine
