// The separation of bodies 1 and 2, its extremes over the orbit and the run, and the
// distance read-outs of the "Orbit Data" frame.
#include <string>

#include "engine/engine.h"
#include "engine/readout_masks.h"
#include "forms/numbers.h"

namespace engine {

namespace {

// How many percent the minimum lies below the maximum, truncated to three decimals.
// A maximum of 0 (both bodies at one point) has no such share; it shows 0.
double PercentBelow(double min, double max) {
  if (max == 0) return 0;
  return 100 - forms::IntPart(min * 100000 / max) / 1000;
}

std::string WholeText(double v) { return forms::NumText(forms::IntPart(v)); }
std::string KmText(double v) { return forms::NumTextBlankLed(v) + " km"; }
std::string PercentText(double v) { return forms::Masked(v, masks::kPercentBelow); }

// The simplified form of "Exact or simple": thousands or millions of km; only for
// values from 100000 km on while the box is ticked.
bool ShowsSimplified(double v, const forms::Control& chNum) { return chNum.Value() != 0 && v >= 100000; }
std::string Simplified(double v) {
  if (v < 10000000) return forms::NumTextBlankLed(forms::IntPart(v / 1000)) + " kkm";
  return forms::NumTextBlankLed(forms::IntPart(v / 1000000)) + " mkm";
}

}  // namespace

// Run for the pair (2, 1), the first pair of every step, so PairDist is this step's.
void Engine::PairStatistics(double r) {
  m_.PairDist = r;
  if (r < m_.OrbitMin) m_.OrbitMin = r;
  if (r > m_.OrbitMax) m_.OrbitMax = r;
  if (r < m_.TotalMin) m_.TotalMin = r;
  if (r > m_.TotalMax) m_.TotalMax = r;
  m_.TotalDif = m_.TotalMax - m_.TotalMin;
  f_.TXdif.SetToolTipText(memo_.difTip.Of(m_.TotalMax - m_.TotalMin, forms::NumText));

  const std::string& totalMinText = memo_.totalMinText.Of(m_.TotalMin, WholeText);
  const std::string& totalMaxText = memo_.totalMaxText.Of(m_.TotalMax, WholeText);
  f_.TXmin.SetText(memo_.orbitMinText.Of(m_.OrbitMin, WholeText));
  f_.TXmin.SetToolTipText(memo_.orbitMinTip.Of(m_.OrbitMin, KmText));
  f_.TXmax.SetText(memo_.orbitMaxText.Of(m_.OrbitMax, WholeText));
  f_.TXmax.SetToolTipText(memo_.orbitMaxTip.Of(m_.OrbitMax, KmText));
  f_.TxTmin.SetText(totalMinText);
  f_.TxTmin.SetToolTipText(memo_.totalMinTip.Of(m_.TotalMin, forms::NumText));
  f_.TxTmax.SetText(totalMaxText);
  f_.TxTmax.SetToolTipText(memo_.totalMaxTip.Of(m_.TotalMax, forms::NumText));

  m_.TotalPerDif = PercentBelow(m_.TotalMin, m_.TotalMax);
  f_.TXperdif.SetText(memo_.totalPerDif.Of(m_.TotalPerDif, PercentText));
  m_.OrbitPerDif = PercentBelow(m_.OrbitMin, m_.OrbitMax);
  f_.TXperOdif.SetText(memo_.orbitPerDif.Of(m_.OrbitPerDif, PercentText));

  f_.TXapart.SetToolTipText(KmText(r));

  // Each box reads "Exact or simple" anew, as the panel may change it between them.
  f_.TXapart.SetText(ShowsSimplified(r, f_.ChNum) ? Simplified(r)
                                                  : forms::Masked(forms::IntPart(r), masks::kWholeKm));
  f_.TXdif.SetText(ShowsSimplified(m_.TotalDif, f_.ChNum) ? Simplified(m_.TotalDif)
                                                          : memo_.difText.Of(m_.TotalDif, WholeText));
  f_.TxTmin.SetText(ShowsSimplified(m_.TotalMin, f_.ChNum) ? Simplified(m_.TotalMin) : totalMinText);
  f_.TxTmax.SetText(ShowsSimplified(m_.TotalMax, f_.ChNum) ? Simplified(m_.TotalMax) : totalMaxText);
}

}  // namespace engine
