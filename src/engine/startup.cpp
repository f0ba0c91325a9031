// Start-up: the constants, and the drift log's path and folder.
#include "engine/engine.h"
#include "engine/units.h"
#include "forms/surface.h"

namespace engine {

void Engine::Form_Load() {
  m_.TwoPi = 6.28318530717958;
  m_.LightSpeed = 299792.458;
  f_.FraMil.SetLeft(105);
  f_.FrameGD.SetLeft(0);
  f_.FrameGD.SetTop(0);
  m_.PrevTimeScale = 1;
  m_.ScreenWidth = forms::Surface::kWidthTwips;
  m_.SolarMassInv = 10 / kSolarMassIn1e30Kg;
  // On this platform the separator is "/"; the folder comes without a trailing one,
  // unless it is the root. A folder that was not found leaves the bare name, which the
  // drift log's writes refuse: the log is then written nowhere.
  const std::string folder = host_.ProgramFolder();
  const bool root = !folder.empty() && folder.back() == '/';
  m_.DriftFile = folder.empty() || root ? folder + "data-drift.txt" : folder + "/data-drift.txt";
  // The folder is held from now on: the log goes into the folder found here or nowhere,
  // even if another one takes its path before the first record.
  driftLogFault_ = driftLogFile_.Hold(m_.DriftFile);
  MarkDriftLogFile();  // the path in the "File" box's tooltip
  m_.LastScenario = f_.CDp.HighIndex();  // the highest scenario button, 37
}

}  // namespace engine
