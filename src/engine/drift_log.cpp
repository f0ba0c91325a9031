// The drift log "data-drift.txt": one record per completed orbit with the smallest
// and largest distance of the pair and how far each moved since the previous orbit,
// plus the drift table and its labels for the first eight orbits.
#include <fstream>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/readout_formats.h"
#include "forms/numbers.h"
#include "panel/palette.h"

namespace engine {
namespace {

const std::string kLineEnd = "\r\n";
const std::string kRule(79, '_');
constexpr int kTableOrbits = 8;

bool IsZeroOrBlank(char c) { return c == '0' || c == ' '; }

// Turns a fixed-width number text (led by a blank or a minus sign) into a column of
// the same width: leading and trailing zeros become blanks, the decimal point stays.
// The signed form puts "+", "-" or, for zero, "0" in front of the digits, one
// character more than the text.
std::string BlankZeros(const std::string& text, bool signedForm) {
  std::size_t lead = 0;
  while (lead < text.size() && (text[lead] == '-' || IsZeroOrBlank(text[lead]))) ++lead;
  std::size_t kept = text.size();
  while (kept > lead && IsZeroOrBlank(text[kept - 1])) --kept;

  std::string column(lead, ' ');
  if (signedForm) {
    char sign = !text.empty() && text[0] == '-' ? '-' : '+';
    if (forms::Val(text) == 0) sign = '0';
    column.push_back(sign);
  }
  column.append(text, lead, kept - lead);
  column.append(text.size() - kept, ' ');
  return column;
}

// A drift that is not negative gets a blank where a negative one has its sign, so the
// columns line up. Decided on the text: a drift too small for the mask shows no sign.
std::string DriftText(double drift) {
  std::string text = readouts::DriftLogDrift(drift);
  if (text.empty() || text[0] != '-') text.insert(text.begin(), ' ');
  return text;
}

// Writes the text to the log in one go: from scratch, or after what is there.
// Returns whether every byte reached the file.
bool WriteLog(const std::string& path, const std::string& text, bool fromScratch) {
  std::ofstream file(path, std::ios::binary | (fromScratch ? std::ios::trunc : std::ios::app));
  if (!file.is_open()) return false;
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  return !file.fail();
}

}  // namespace

// The drift-log columns with their padding zeros blanked (design names: ZeroZapMikm,
// ZeroZapMakm, ZeroZapMiDi, ZeroZapMaDi).
void Engine::BlankMinKmZeros() { m_.MiKmZap = BlankZeros(m_.MiKmText, false); }
void Engine::BlankMaxKmZeros() { m_.MaKmZap = BlankZeros(m_.MaKmText, false); }
void Engine::BlankMinDriftZeros() { m_.MiDiZap = BlankZeros(m_.MiDiText, true); }
void Engine::BlankMaxDriftZeros() { m_.MaDiZap = BlankZeros(m_.MaDiText, true); }

// (design name: Drifter) At each completed orbit: the drift table and one record of
// the drift log.
void Engine::RecordOrbitDrift() {
  // A run's first orbit starts the log afresh with a header.
  const bool firstOrbit = m_.OrbitCount == 1;
  std::string out;
  if (firstOrbit) {
    out += f_.LaChirp(0).Caption() + kLineEnd;
    out.append("[").append(forms::NumTextBlankLed(m_.ScenarioNum)).append(" ]  Start Difference =");
    out.append(m_.StartDistText).append(" km").append(kLineEnd);
    if (!m_.TimeRateLog.empty()) {
      out += m_.TimeRateLog + kLineEnd;
      m_.TimeRateLog.clear();
    } else {
      const int option = forms::ToInt16(m_.TimeScaleIndex).value_or(0);
      out += f_.Optime(option).Caption() + kLineEnd;
    }
    out += kRule + kLineEnd;
  }

  m_.MiKmText = readouts::DriftLogDistance(m_.OrbitMin);
  m_.MaKmText = readouts::DriftLogDistance(m_.OrbitMax);
  BlankMinKmZeros();
  BlankMaxKmZeros();
  const std::string distances = "min km  " + m_.MiKmZap + "|" + m_.MaKmZap + "  km max ";

  m_.MiDiText = DriftText(m_.OrbitMin - m_.PrevOrbitMin);
  m_.MaDiText = DriftText(m_.OrbitMax - m_.PrevOrbitMax);
  BlankMinDriftZeros();
  BlankMaxDriftZeros();
  const std::string drifts = "min dif " + m_.MiDiZap + "|" + m_.MaDiZap + " dif max";

  out += std::string(29, ' ') + "  Orbit #" + forms::NumTextBlankLed(m_.OrbitCount) + " drift " + kLineEnd;
  if (!m_.TimeRateLog.empty()) out += m_.TimeRateLog + kLineEnd;
  out += distances + kLineEnd;
  out += drifts + kLineEnd;
  out += kRule + kLineEnd;

  // A log that cannot be written must not stop the run; the user hears of it once per
  // run (a load puts its own text in the status line), and again only after the log
  // could be written in between.
  if (firstOrbit) driftLogFailureTold_ = false;
  if (WriteLog(m_.DriftFile, out, firstOrbit)) {
    driftLogFailureTold_ = false;
  } else if (!driftLogFailureTold_) {
    driftLogFailureTold_ = true;
    f_.LaChirp(1).SetCaption("Drift log could not be written: " + m_.DriftFile);
    ColourAlarm(f_, f_.LaChirp(1));
  }

  m_.PrevOrbitMax = m_.OrbitMax;
  m_.PrevOrbitMin = m_.OrbitMin;
  m_.TimeRateLog.clear();

  if (m_.OrbitCount >= 0 && m_.OrbitCount <= kTableOrbits) {
    const int n = static_cast<int>(m_.OrbitCount);
    m_.OrbitMinMax[1][n] = m_.OrbitMax;
    m_.OrbitMinMax[0][n] = m_.OrbitMin;
    const double shown = f_.ChMinMax.Value() == 1 ? m_.OrbitMinMax[1][n] : m_.OrbitMinMax[0][n];
    f_.LaDrift(n).SetCaption(forms::NumText(shown));
  }

  // The pair statistics narrow these again during the next orbit.
  m_.OrbitMin = m_.OrbitMax;
  m_.OrbitMax = 0;
}

}  // namespace engine
