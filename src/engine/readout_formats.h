#pragma once
// The fixed formats of the number read-outs, each named once: the engine writes the
// read-outs through these and the tests compare against them, so a format changes here
// and nowhere else. (Free-form numbers use forms::NumText.)
#include <cmath>
#include <string>

#include "forms/numbers.h"

namespace engine::readouts {

// Days and years to eight decimals: the clock (Laday, LaYears) and every orbit period
// (TXdayFreq, TXyearFreq), whether measured at the end of an orbit or copied from the
// clock at half an orbit.
inline std::string DaysOrYears(double v) { return forms::Masked(v, "0.00000000"); }
// The clock's hundred-thousandths of a second (LaTime).
inline std::string SecondFraction(double v) { return forms::Masked(v, "00000"); }
// The time one step stands for, in seconds (Laadd).
inline std::string StepSeconds(double v) { return forms::Masked(v, "0.00000"); }

// Speed as a fraction of light, mass and spin of a body (TXvolight, TXmass, TXspin):
// fourteen decimals of the number's 15-digit text.
inline std::string BodyFigure(double v) { return forms::MaskedFifteenDigits(v, "0.00000000000000"); }
// Speed of the spinning surface and total speed (TXspinC, TXspinT): thirteen decimals
// of the 15-digit text.
inline std::string SurfaceSpeed(double v) { return forms::MaskedFifteenDigits(v, "0.0000000000000"); }
// Radius of an event horizon in km (TXrad above 2.6 solar masses).
inline std::string HorizonRadius(double v) { return forms::Masked(v, "0.00"); }

// Mass in kg from solar masses, in the mass box's tooltip.
inline std::string MassKgTip(double solarMasses) {
  static const double kTenPow30 = std::pow(10.0, 30.0);
  return forms::NumTextBlankLed(kTenPow30 * (solarMasses * 1.98855)) + " kg";
}

// Distance of the pair in whole km, at least four digits (TXapart).
inline std::string PairDistance(double v) { return forms::Masked(forms::IntPart(v), "0000"); }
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
// The orbit drifts in percent (TXperdif, TXperOdif).
inline std::string DriftPercent(double v) { return forms::Masked(v, "00.000"); }

// Gravity delay in seconds (TXdelay), its error in percent (TXerr), and each body's
// distance from where its delayed gravity acts (TXgd).
inline std::string DelaySeconds(double v) { return forms::Masked(v, "0.000000"); }
inline std::string DelayErrorPercent(double v) { return forms::Masked(v, "00.0"); }
inline std::string DelayDistance(double v) { return forms::Masked(v, "0000.000"); }

// Error of a step's move in percent (TXtimErr, TxMerr) and the longer form in their tooltips.
inline std::string MoveError(double v) { return forms::Masked(v, "000.000000000"); }
inline std::string MoveErrorTip(double v) { return forms::Masked(v, "000.00000000000000"); }

// Speeds in the speed-limit report: eighteen decimals, far below what the read-outs
// show; the difference note goes through the number's 15-digit text first.
inline std::string SpeedReport(double v) { return forms::Masked(v, "0.000000000000000000"); }
inline std::string SpeedReportFifteenDigits(double v) {
  return forms::MaskedFifteenDigits(v, "0.000000000000000000");
}

// Drift log columns before their zeros are blanked: the orbit's closest and farthest
// distance (led by two blanks) and the drift between orbits.
inline std::string DriftLogDistance(double v) { return forms::Masked(v, "  00000000000000.00000000000000"); }
inline std::string DriftLogDrift(double v) { return forms::Masked(v, "00000000000000.00000000000000"); }

}  // namespace engine::readouts
