#include "sim/simulator.h"

namespace sim {

// Binds the panel handlers to their control events.
void Simulator::WirePanel() {
  // Physics options.
  kvora.Cosmos.onClick = [this](int16_t i) { panel.Cosmos_Click(i); };
  kvora.CDsr.onClick = [this] { panel.CDsr_Click(); };
  kvora.OpGD.onClick = [this](int16_t i) { panel.OpGD_Click(i); };
  kvora.HSgrav.onChange = [this] { panel.HSgrav_Change(); };
  kvora.TXGspeed.onLostFocus = [this] { panel.TXGspeed_LostFocus(); };
  kvora.TXdark.onLostFocus = [this] { panel.TXdark_LostFocus(); };
  kvora.TXg.onLostFocus = [this](int16_t i) { panel.TXg_LostFocus(i); };

  // Display and statistics options.
  kvora.Chauto.onClick = [this] { panel.Chauto_Click(); };
  kvora.Chboo.onClick = [this] { panel.Chboo_Click(); };
  kvora.Chdetails.onClick = [this] { panel.Chdetails_Click(); };
  kvora.Chend.onClick = [this] { panel.Chend_Click(); };
  kvora.ChHit.onClick = [this] { panel.ChHit_Click(); };
  kvora.ChMinMax.onClick = [this] { panel.ChMinMax_Click(); };
  kvora.ChOrbit.onClick = [this] { panel.ChOrbit_Click(); };
  kvora.CHran.onClick = [this] { panel.CHran_Click(); };
  kvora.ChReset.onClick = [this] { panel.ChReset_Click(); };
  kvora.ChspinD.onClick = [this] { panel.ChspinD_Click(); };
  kvora.Chuser.onClick = [this] { panel.Chuser_Click(); };
  kvora.OpAnnual.onClick = [this](int16_t i) { panel.OpAnnual_Click(i); };
  kvora.LaChirp.onClick = [this](int16_t i) { panel.LaChirp_Click(i); };
  kvora.Command4.onClick = [this] { panel.Command4_Click(); };

  // Pause and resume.
  kvora.Command5.onClick = [this] { panel.Command5_Click(); };
  kvora.TiF.onTimer = [this] { panel.TiF_Timer(); };

  // Body editor.
  kvora.Qui.onChange = [this] { panel.Qui_Change(); };
  kvora.Opadd.onClick = [this](int16_t i) { panel.Opadd_Click(i); };
  kvora.Hsp.onChange = [this](int16_t i) { panel.Hsp_Change(i); };
  kvora.TXTp.onLostFocus = [this](int16_t i) { panel.TXTp_LostFocus(i); };
  kvora.Chon.onClick = [this] { panel.Chon_Click(); };

  // Body and surface parameters.
  kvora.La.onClick = [this](int16_t i) { panel.La_Click(i); };
  kvora.Text3.onChange = [this] { panel.Text3_Change(); };
  kvora.Text3.onDblClick = [this] { panel.Text3_DblClick(); };
  kvora.Text4.onDblClick = [this] { panel.Text4_DblClick(); };
  kvora.Text4.onLostFocus = [this] { panel.Text4_LostFocus(); };
  kvora.Text6.onDblClick = [this] { panel.Text6_DblClick(); };
  kvora.Text1.onLostFocus = [this] { panel.Text1_LostFocus(); };
  kvora.Text5.onLostFocus = [this] { panel.Text5_LostFocus(); };
  kvora.Text7.onLostFocus = [this] { panel.Text7_LostFocus(); };
  kvora.TXran.onLostFocus = [this] { panel.TXran_LostFocus(); };
  kvora.TXn.onDblClick = [this] { panel.TXn_DblClick(); };
  kvora.TXn.onLostFocus = [this] { panel.TXn_LostFocus(); };
}

}  // namespace sim
