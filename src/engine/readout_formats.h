#pragma once
// The fixed formats of the number read-outs, each named once: the masks (which the
// window's text-fit check also measures) and the formatters the engine writes the
// read-outs with. The tests compare against the same names, so a format changes here
// and nowhere else. (Free-form numbers use forms::NumText.)
#include <cmath>
#include <string>

#include "engine/units.h"
#include "forms/numbers.h"

namespace engine::masks {

// Days and years to eight decimals: the clock (Laday, LaYears) and every orbit period
// (TXdayFreq, TXyearFreq), whether measured at the end of an orbit or copied from the
// clock at half an orbit.
inline constexpr const char* kDaysOrYears = "0.00000000";
inline constexpr const char* kSecondFraction = "00000";  // LaTime
inline constexpr const char* kTimeStep = "0.00000";      // Laadd
// Fourteen and thirteen decimals of a number's 15-digit text.
inline constexpr const char* kBodyFigure = "0.00000000000000";      // TXvolight, TXmass, TXspin
inline constexpr const char* kSurfaceSpeed = "0.0000000000000";     // TXspinC, TXspinT
inline constexpr const char* kHorizonRadius = "0.00";               // TXrad
inline constexpr const char* kWholeKm = "0000";                     // TXapart
inline constexpr const char* kPercentBelow = "00.000";              // TXperOdif, TXperdif
inline constexpr const char* kDelaySeconds = "0.000000";            // TXdelay
inline constexpr const char* kDelayError = "00.0";                  // TXerr
inline constexpr const char* kDelayDistance = "0000.000";           // TXgd
inline constexpr const char* kMoveError = "000.000000000";          // TXtimErr, TxMerr
inline constexpr const char* kMoveErrorTip = "000.00000000000000";  // their tooltips
// Eighteen decimals: the speed-limit report shows differences far below the read-outs.
inline constexpr const char* kSpeedReport = "0.000000000000000000";
// Drift-log columns before their zeros are blanked.
inline constexpr const char* kDriftLogDistance = "  00000000000000.00000000000000";
inline constexpr const char* kDriftLogDrift = "00000000000000.00000000000000";

}  // namespace engine::masks

namespace engine::readouts {

inline std::string DaysOrYears(double v) { return forms::Masked(v, masks::kDaysOrYears); }
// The clock's hundred-thousandths of a second.
inline std::string SecondFraction(double v) { return forms::Masked(v, masks::kSecondFraction); }
// The time one step stands for, in seconds.
inline std::string StepSeconds(double v) { return forms::Masked(v, masks::kTimeStep); }

// Speed as a fraction of light, mass and spin of a body.
inline std::string BodyFigure(double v) { return forms::MaskedFifteenDigits(v, masks::kBodyFigure); }
// Speed of the spinning surface and total speed.
inline std::string SurfaceSpeed(double v) { return forms::MaskedFifteenDigits(v, masks::kSurfaceSpeed); }
// Radius of an event horizon in km (above 2.6 solar masses).
inline std::string HorizonRadius(double v) { return forms::Masked(v, masks::kHorizonRadius); }
// Mass in kg from solar masses, in the mass box's tooltip.
inline std::string MassKgTip(double solarMasses) {
  static const double kTenPow30 = std::pow(10.0, 30.0);
  return forms::NumTextBlankLed(kTenPow30 * (solarMasses * kSolarMassIn1e30Kg)) + " kg";
}

// Distance of the pair in whole km, at least four digits (TXapart).
inline std::string PairDistance(double v) { return forms::Masked(forms::IntPart(v), masks::kWholeKm); }
// The orbit's and the run's extreme distances in whole km (TXmin, TXmax, TxTmin, TxTmax,
// TXdif); a distance in full, in km, in the tooltips of TXapart, TXmin and TXmax.
inline std::string WholeKm(double v) { return forms::NumText(forms::IntPart(v)); }
inline std::string KmTip(double v) { return forms::NumTextBlankLed(v) + " km"; }
// The simplified form of "Exact or simple": whole thousands of km ("kkm") below 10
// million km, whole millions ("mkm") from there.
inline std::string SimplifiedKm(double v) {
  if (v < 10000000) return forms::NumTextBlankLed(forms::IntPart(v / 1000)) + " kkm";
  return forms::NumTextBlankLed(forms::IntPart(v / 1000000)) + " mkm";
}
// The orbit drifts in percent.
inline std::string DriftPercent(double v) { return forms::Masked(v, masks::kPercentBelow); }

// Gravity delay in seconds, its error in percent, and each body's distance from where
// its delayed gravity acts.
inline std::string DelaySeconds(double v) { return forms::Masked(v, masks::kDelaySeconds); }
inline std::string DelayErrorPercent(double v) { return forms::Masked(v, masks::kDelayError); }
inline std::string DelayDistance(double v) { return forms::Masked(v, masks::kDelayDistance); }

// Error of a step's move in percent, and the longer form in the tooltips.
inline std::string MoveError(double v) { return forms::Masked(v, masks::kMoveError); }
inline std::string MoveErrorTip(double v) { return forms::Masked(v, masks::kMoveErrorTip); }

// Speeds in the speed-limit report; the difference note goes through the number's
// 15-digit text first.
inline std::string SpeedReport(double v) { return forms::Masked(v, masks::kSpeedReport); }
inline std::string SpeedReportFifteenDigits(double v) { return forms::MaskedFifteenDigits(v, masks::kSpeedReport); }

// Drift-log columns: the orbit's closest and farthest distance (led by two blanks) and
// the drift between orbits.
inline std::string DriftLogDistance(double v) { return forms::Masked(v, masks::kDriftLogDistance); }
inline std::string DriftLogDrift(double v) { return forms::Masked(v, masks::kDriftLogDrift); }

}  // namespace engine::readouts
