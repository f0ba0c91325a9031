#pragma once
// The control panel's handlers: physics and display options, pause and the body
// editor, body and surface parameters, web links and the exit window.
#include <cstdint>

#include "designs/kvora_form.h"
#include "designs/tuvo_form.h"
#include "forms/host.h"
#include "forms/random.h"
#include "state/mod_qeb.h"

namespace panel {

class Panel {
 public:
  Panel(state::ModQeb& state, designs::KvoraForm& kvora, designs::TuvoForm& tuvo, forms::Host& host,
        forms::Random& random);

  // Physics options.
  void Cosmos_Click(int16_t index);
  void CDsr_Click();  // the Special Relativity note
  void OpGD_Click(int16_t index);
  void HSgrav_Change();
  void TXGspeed_LostFocus();
  void TXdark_LostFocus();
  void TXg_LostFocus(int16_t index);

  // Display and statistics options.
  void Chauto_Click();
  void Chboo_Click();
  void Chdetails_Click();
  void Chend_Click();
  void ChHit_Click();
  void ChMinMax_Click();
  void ChOrbit_Click();
  void CHran_Click();
  void ChReset_Click();
  void ChspinD_Click();
  void Chuser_Click();
  void OpAnnual_Click(int16_t index);
  void LaChirp_Click(int16_t index);
  void Command4_Click();  // "Clear"

  // Pause and resume.
  void Command5_Click();  // "Pause"
  void CloseEditorAndResume();
  void TiF_Timer();

  // Body editor.
  void FillEditorFromBody(int16_t body);
  void PlaceBodyMarker(int16_t body);
  void ShowEditedBody();
  void ApplyBodyEdit();
  void Qui_Change();
  void Opadd_Click(int16_t index);
  void Hsp_Change(int16_t index);
  void TXTp_LostFocus(int16_t index);
  void Chon_Click();

  // Body and surface parameters.
  void La_Click(int16_t index);
  void Text3_Change();
  void Text3_DblClick();
  void Text4_DblClick();
  void Text4_LostFocus();
  void Text6_DblClick();
  void Text1_LostFocus();
  void Text5_LostFocus();
  void Text7_LostFocus();
  void TXran_LostFocus();
  void TXn_DblClick();
  void TXn_LostFocus();

  // Web links and the exit window.
  void OpenSimulatorPage();
  void Command1_Click();  // "X": the exit window
  void Command3_Click();  // "www Help"
  void ImMoon_Click();
  void CDwww_Click(int16_t index);
  void Tuvo_Command1_Click();  // the exit window's link to the maker's site
  void Tuvo_Command2_Click();  // the exit window's end buttons
  void Tuvo_Picture1_Click();

 private:
  // Body editor: the body whose number TXTOden shows, and whether the editor can
  // address it (its screen arrays hold slots 0..2 only).
  int16_t EditedBody() const;
  static bool EditorReaches(int16_t body);

  // Web links: opens one page in the browser, or says why it could not.
  void OpenPage(const std::string& address);

  state::ModQeb& m_;
  designs::KvoraForm& f_;
  designs::TuvoForm& tuvo_;
  forms::Host& host_;
  forms::Random& random_;
};

}  // namespace panel
