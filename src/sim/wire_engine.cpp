#include "sim/simulator.h"

namespace sim {

// Binds the engine's handlers to their control events.
void Simulator::WireEngine() {
  kvora.LaTime.onClick = [this] { engine.LaTime_Click(); };
  kvora.OpDist.onClick = [this](int16_t i) { engine.OpDist_Click(i); };
  kvora.Optime.onClick = [this](int16_t i) { engine.Optime_Click(i); };
  kvora.Optim.onClick = [this](int16_t i) { engine.Optim_Click(i); };
  kvora.TXt.onLostFocus = [this] { engine.TXt_LostFocus(); };
  kvora.Command2.onClick = [this] { engine.Command2_Click(); };
  kvora.CDrepair.onClick = [this] { engine.CDrepair_Click(); };
  kvora.Ti.onTimer = [this] { engine.Ti_Timer(); };
}

}  // namespace sim
