// The separation of bodies 1 and 2, its extremes over the orbit and the run, and the
// distance read-outs of the "Orbit Data" frame.
#include <string>

#include "engine/engine.h"
#include "engine/readout_formats.h"
#include "forms/numbers.h"

namespace engine {

namespace {

// How many percent the minimum lies below the maximum, truncated to three decimals.
// A maximum of 0 (both bodies at one point) has no such share; it shows 0.
double PercentBelow(double min, double max) {
  if (max == 0) return 0;
  return 100 - forms::IntPart(min * 100000 / max) / 1000;
}

// The simplified form of "Exact or simple" is only for values from 100000 km on while
// the box is ticked.
bool ShowsSimplified(double v, const forms::Control& chNum) { return chNum.Value() != 0 && v >= 100000; }

}  // namespace

// Run for the pair (2, 1), the first pair of every step, so PairDist is this step's.
void Engine::PairStatistics(double r) {
  m_.PairDist = r;
  if (r < m_.OrbitMin) m_.OrbitMin = r;
  if (r > m_.OrbitMax) m_.OrbitMax = r;
  if (r < m_.TotalMin) m_.TotalMin = r;
  if (r > m_.TotalMax) m_.TotalMax = r;
  m_.TotalDif = m_.TotalMax - m_.TotalMin;
  f_.TXdif.SetToolTipFigure(m_.TotalMax - m_.TotalMin, forms::NumText);

  f_.TXmin.SetTextFigure(m_.OrbitMin, readouts::WholeKm);
  f_.TXmin.SetToolTipFigure(m_.OrbitMin, readouts::KmTip);
  f_.TXmax.SetTextFigure(m_.OrbitMax, readouts::WholeKm);
  f_.TXmax.SetToolTipFigure(m_.OrbitMax, readouts::KmTip);
  f_.TxTmin.SetTextFigure(m_.TotalMin, readouts::WholeKm);
  f_.TxTmin.SetToolTipFigure(m_.TotalMin, forms::NumText);
  f_.TxTmax.SetTextFigure(m_.TotalMax, readouts::WholeKm);
  f_.TxTmax.SetToolTipFigure(m_.TotalMax, forms::NumText);

  m_.TotalPerDif = PercentBelow(m_.TotalMin, m_.TotalMax);
  f_.TXperdif.SetTextFigure(m_.TotalPerDif, readouts::DriftPercent);
  m_.OrbitPerDif = PercentBelow(m_.OrbitMin, m_.OrbitMax);
  f_.TXperOdif.SetTextFigure(m_.OrbitPerDif, readouts::DriftPercent);

  f_.TXapart.SetToolTipFigure(r, readouts::KmTip);

  // Each box reads "Exact or simple" anew, as the panel may change it between them.
  f_.TXapart.SetTextFigure(r, ShowsSimplified(r, f_.ChNum) ? readouts::SimplifiedKm : readouts::PairDistance);
  f_.TXdif.SetTextFigure(m_.TotalDif,
                         ShowsSimplified(m_.TotalDif, f_.ChNum) ? readouts::SimplifiedKm : readouts::WholeKm);
  f_.TxTmin.SetTextFigure(m_.TotalMin,
                          ShowsSimplified(m_.TotalMin, f_.ChNum) ? readouts::SimplifiedKm : readouts::WholeKm);
  f_.TxTmax.SetTextFigure(m_.TotalMax,
                          ShowsSimplified(m_.TotalMax, f_.ChNum) ? readouts::SimplifiedKm : readouts::WholeKm);
}

}  // namespace engine
