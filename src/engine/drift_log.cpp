// The drift log "data-drift.txt": one record per completed orbit with the smallest
// and largest distance of the pair and how far each moved since the previous orbit,
// plus the drift table and its labels for the first eight orbits.
#include <cstring>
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
std::string GapWords(double first, double last) {
  return OrbitsWords(first, last) + (first == last ? " is missing" : " are missing");
}

// Why no record could be written, in the system's words, with the first letter small.
std::string SystemWords(int error) {
  std::string words = error != 0 ? std::strerror(error) : "the system refused it";
  if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z') words[0] = static_cast<char>(words[0] - 'A' + 'a');
  return words;
}

// Why the log's folder takes no record; empty when the folder is not to blame.
std::string FolderWords(LogWrite fault) {
  switch (fault) {
    case LogWrite::FolderGone: return "the folder is gone";
    case LogWrite::FolderMoved: return "the program's folder was moved away from there";
    default: return "";
  }
}

// Why no record could be written, in words that need no path.
std::string CauseWords(LogWrite fault, int error) {
  switch (fault) {
    case LogWrite::NoFolder: return "the program's folder was not found";
    case LogWrite::FolderGone: return FolderWords(fault);
    case LogWrite::FolderMoved: return "the program's folder was moved away";
    case LogWrite::FolderReadOnly: return "the folder is read-only";
    case LogWrite::NoPermission: return "no permission to write in the folder";
    case LogWrite::DiskFull: return "the disk is full";
    case LogWrite::NotAPlainFile: return "it is not a plain file; it was left untouched";
    case LogWrite::ReadOnly: return "it is read-only; it was left untouched";
    case LogWrite::HeldElsewhere: return "it belongs to another running copy of the program";
    case LogWrite::Unwritable: return SystemWords(error);
    case LogWrite::Written: break;
  }
  return "";
}

// Why no record could be written, for the status line: the cause first, so that a long
// path cannot push it out of the status line's few lines, then the file on a line of
// its own (whole, as the "File" box's tooltip has it too).
std::string FaultNews(LogWrite fault, const std::string& path, int error) {
  std::string news = "Drift log could not be written: " + CauseWords(fault, error) + ".";
  if (fault != LogWrite::NoFolder) news += "\rFile: " + path;
  return news;
}

// Where the log is, for the "File" box's tooltip.
const std::string kLogIsIn = "Data for min/max drift can be found in file: ";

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
    // A new run's log: the gaps of the last one are no longer in the file once this
    // record is.
    driftLogLostFrom_.reset();
    driftLogFault_ = LogWrite::Written;
    driftLogFaultNews_.clear();
    driftLogGaps_.Clear();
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
  const LogWrite outcome = driftLogHeader_.empty()
                               ? driftLogFile_.Append(m_.DriftFile, record, *driftLogSink_)
                               : driftLogFile_.Replace(m_.DriftFile, driftLogHeader_ + record, *driftLogSink_);
  if (outcome == LogWrite::Written) driftLogHeader_.clear();
  TellDriftLogOutcome(outcome);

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

// The user hears when the log stops being written (once, however long that lasts,
// and again when the reason changes) and, when it is written again, which orbits it
// lacks. An ended run's status line keeps its end message. Status messages come and
// go; the "File" box keeps the mark.
void Engine::TellDriftLogOutcome(LogWrite outcome) {
  const bool written = outcome == LogWrite::Written;
  const std::string fault = written ? "" : FaultNews(outcome, m_.DriftFile, driftLogFile_.LastError());
  driftLogFault_ = outcome;
  if (!written) driftLogGaps_.Add(m_.OrbitCount);
  MarkDriftLogFile();
  // Only news is told: not a log that goes on being written or goes on failing alike.
  if (written ? !driftLogLostFrom_ : driftLogLostFrom_ && fault == driftLogFaultNews_) return;
  std::string news;
  if (written) {
    news = "Drift log written again; " + GapWords(*driftLogLostFrom_, m_.OrbitCount - 1) + " from it.";
    driftLogLostFrom_.reset();
    driftLogFaultNews_.clear();
  } else {
    news = fault;
    if (!driftLogLostFrom_) driftLogLostFrom_ = m_.OrbitCount;
    driftLogFaultNews_ = fault;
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

// The "File" box: its tooltip says where the log is, or why it cannot be written while
// its folder is not where the path says, and which orbits of this run the log lacks; in
// the alarm colours while it lacks any, or while it has nowhere to go.
void Engine::MarkDriftLogFile() {
  forms::Control& box = f_.CHfile;
  const bool placed = !m_.DriftFile.empty() && m_.DriftFile[0] == '/';
  const std::string folderWords = FolderWords(driftLogFault_);
  std::string tip;
  if (!placed) {
    tip = "Data for min/max drift cannot be written: the program's folder was not found.";
  } else if (!folderWords.empty()) {
    tip = "Data for min/max drift cannot be written to " + m_.DriftFile + ": " + folderWords;
  } else {
    tip = kLogIsIn + m_.DriftFile;
  }
  if (placed && !driftLogGaps_.Empty())
    tip += "; " + driftLogGaps_.Words() + (driftLogGaps_.Several() ? " are" : " is") + " missing from it.";
  box.SetToolTipText(tip);
  // Also while the folder held is away, as it may be before the first record.
  const bool marked = !placed || !driftLogGaps_.Empty() || !folderWords.empty();
  if (marked == fileMarked_) return;
  if (marked) {
    fileRestFore_ = box.ForeColor();
    fileRestBack_ = box.BackColor();
    ColourAlarm(f_, box);
  } else {
    box.SetForeColor(fileRestFore_);
    box.SetBackColor(fileRestBack_);
  }
  fileMarked_ = marked;
}

// An ended run's message also says which orbits its drift log lacks: the last word
// the user gets about the run. A run without a completed orbit has no log of its own.
std::string Engine::WithDriftLogGaps(const std::string& endMessage) const {
  if (driftLogGaps_.Empty() || m_.OrbitCount < 1) return endMessage;
  std::string words = driftLogGaps_.Words();
  words[0] = 'O';
  return endMessage + "\r" + words + (driftLogGaps_.Several() ? " are" : " is") + " missing from the drift log.";
}

}  // namespace engine
