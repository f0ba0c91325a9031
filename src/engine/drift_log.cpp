// The drift log "data-drift.txt": one record per completed orbit with the smallest
// and largest distance of the pair and how far each moved since the previous orbit,
// plus the drift table and its labels for the first eight orbits.
#include <string>

#include "designs/palette.h"
#include "engine/engine.h"
#include "engine/readout_formats.h"
#include "forms/numbers.h"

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

// "orbit 12 is missing" or "orbits 12 to 40 are missing".
std::string MissingOrbits(double first, double last) {
  if (first == last) return "orbit " + forms::NumText(first) + " is missing";
  return "orbits " + forms::NumText(first) + " to " + forms::NumText(last) + " are missing";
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
  // A run's first orbit starts the log afresh with a header; a log with a gap from an
  // earlier run is no concern of this one.
  if (m_.OrbitCount == 1) {
    std::string& header = driftLogHeader_;
    header = f_.LaChirp(0).Caption() + kLineEnd;
    header.append("[").append(forms::NumTextBlankLed(m_.ScenarioNum)).append(" ]  Start Difference =");
    header.append(m_.StartDistText).append(" km").append(kLineEnd);
    if (!m_.TimeRateLog.empty()) {
      header += m_.TimeRateLog + kLineEnd;
      m_.TimeRateLog.clear();
    } else {
      const int option = forms::ToInt16(m_.TimeScaleIndex).value_or(0);
      header += f_.Optime(option).Caption() + kLineEnd;
    }
    header += kRule + kLineEnd;
    driftLogLostFrom_.reset();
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

  std::string record =
      std::string(29, ' ') + "  Orbit #" + forms::NumTextBlankLed(m_.OrbitCount) + " drift " + kLineEnd;
  if (!m_.TimeRateLog.empty()) record += m_.TimeRateLog + kLineEnd;
  record += distances + kLineEnd;
  record += drifts + kLineEnd;
  record += kRule + kLineEnd;

  // Each write is whole or undone, so the file is always a header and whole records.
  // A log that cannot be written must not stop the run.
  const bool written = driftLogHeader_.empty() ? AppendToFile(m_.DriftFile, record, *driftLogSink_)
                                               : ReplaceFile(m_.DriftFile, driftLogHeader_ + record, *driftLogSink_);
  if (written) driftLogHeader_.clear();
  TellDriftLogOutcome(written);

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

// The user hears when the log stops being written (once, however long that lasts) and,
// when it is written again, which orbits it lacks. An ended run's status line keeps its
// end message.
void Engine::TellDriftLogOutcome(bool written) {
  // Only news is told: not a log that goes on being written or goes on failing.
  if (written != driftLogLostFrom_.has_value()) return;
  std::string news;
  if (written) {
    news = "Drift log written again; " + MissingOrbits(*driftLogLostFrom_, m_.OrbitCount - 1) + " from it.";
    driftLogLostFrom_.reset();
  } else {
    news = "Drift log could not be written: " + m_.DriftFile;
    driftLogLostFrom_ = m_.OrbitCount;
  }
  if (RunHasEnded()) return;
  forms::Control& chirp = f_.LaChirp(1);
  chirp.SetCaption(news);
  // A failure in the colours of the end messages, its mend in the quiet ones.
  if (written) {
    ColourQuiet(f_, chirp);
  } else {
    ColourAlarm(f_, chirp);
  }
}

}  // namespace engine
