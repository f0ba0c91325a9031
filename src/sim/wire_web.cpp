#include "sim/simulator.h"

namespace sim {

// Binds the web links and the exit window's handlers.
void Simulator::WireWeb() {
  kvora.Command1.onClick = [this] { panel.Command1_Click(); };
  kvora.Command3.onClick = [this] { panel.Command3_Click(); };
  kvora.ImMoon.onClick = [this] { panel.ImMoon_Click(); };
  kvora.CDwww.onClick = [this](int16_t index) { panel.CDwww_Click(index); };

  tuvo.Command1.onClick = [this] { panel.Tuvo_Command1_Click(); };
  tuvo.Picture1.onClick = [this] { panel.Tuvo_Picture1_Click(); };
  tuvo.Command2.onClick = [this](int16_t) { panel.Tuvo_Command2_Click(); };
}

}  // namespace sim
