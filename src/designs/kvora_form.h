#pragma once
// The main window: its design built into a form, with every control under its
// design name. Single controls are forms::Control&, control arrays forms::ControlArray&
// addressed with the design's indices, e.g. Cosmos(3).Value().
#include "forms/form.h"
#include "forms/surface.h"

namespace designs {

// Builds every control of the main window's design into the form (kvora_design.cpp).
void BuildKvoraDesign(forms::Form& form);

// The controls are built before the named members below bind to them.
class KvoraDesigned : public forms::Form {
 public:
  explicit KvoraDesigned(forms::Dispatcher& dispatcher) : forms::Form(dispatcher, "Kvora") { BuildKvoraDesign(*this); }
};

class KvoraForm : public KvoraDesigned {
 public:
  explicit KvoraForm(forms::Dispatcher& dispatcher) : KvoraDesigned(dispatcher) {}

  // The window's own drawing surface, under the controls.
  forms::Surface surface;

  // Single controls.
  forms::Control& Command1 = Ctl("Command1");
  forms::Control& Command2 = Ctl("Command2");
  forms::Control& Command3 = Ctl("Command3");
  forms::Control& Command4 = Ctl("Command4");
  forms::Control& Command5 = Ctl("Command5");
  forms::Control& CDrepair = Ctl("CDrepair");
  forms::Control& CDsr = Ctl("CDsr");
  forms::Control& CHac = Ctl("CHac");
  forms::Control& CHfile = Ctl("CHfile");
  forms::Control& CHran = Ctl("CHran");
  forms::Control& CHspinner = Ctl("CHspinner");
  forms::Control& ChDist = Ctl("ChDist");
  forms::Control& ChHit = Ctl("ChHit");
  forms::Control& ChMinMax = Ctl("ChMinMax");
  forms::Control& ChNum = Ctl("ChNum");
  forms::Control& ChOrbit = Ctl("ChOrbit");
  forms::Control& ChReset = Ctl("ChReset");
  forms::Control& Chalt = Ctl("Chalt");
  forms::Control& Chauto = Ctl("Chauto");
  forms::Control& Chboo = Ctl("Chboo");
  forms::Control& Chdetails = Ctl("Chdetails");
  forms::Control& Chend = Ctl("Chend");
  forms::Control& Chender = Ctl("Chender");
  forms::Control& Chon = Ctl("Chon");
  forms::Control& ChspinD = Ctl("ChspinD");
  forms::Control& Chswitch = Ctl("Chswitch");
  forms::Control& Chuser = Ctl("Chuser");
  forms::Control& Fra12 = Ctl("Fra12");
  forms::Control& FraCosmo = Ctl("FraCosmo");
  forms::Control& FraDist = Ctl("FraDist");
  forms::Control& FraDrift = Ctl("FraDrift");
  forms::Control& FraMil = Ctl("FraMil");
  forms::Control& FraSpin = Ctl("FraSpin");
  forms::Control& FraTi = Ctl("FraTi");
  forms::Control& FraTime = Ctl("FraTime");
  forms::Control& FraYear = Ctl("FraYear");
  forms::Control& Frame1 = Ctl("Frame1");
  forms::Control& Frame2 = Ctl("Frame2");
  forms::Control& Frame4 = Ctl("Frame4");
  forms::Control& Frame5 = Ctl("Frame5");
  forms::Control& FrameGD = Ctl("FrameGD");
  forms::Control& FrameRing = Ctl("FrameRing");
  forms::Control& HSgrav = Ctl("HSgrav");
  forms::Control& ImMoon = Ctl("ImMoon");
  forms::Control& ImSun = Ctl("ImSun");
  forms::Control& LVLV = Ctl("LVLV");
  forms::Control& LaPush = Ctl("LaPush");
  forms::Control& LaQd = Ctl("LaQd");
  forms::Control& LaQuart = Ctl("LaQuart");
  forms::Control& LaQy = Ctl("LaQy");
  forms::Control& LaTT = Ctl("LaTT");
  forms::Control& LaTime = Ctl("LaTime");
  forms::Control& LaYears = Ctl("LaYears");
  forms::Control& LaYonks = Ctl("LaYonks");
  forms::Control& Laadd = Ctl("Laadd");
  forms::Control& LabTab = Ctl("LabTab");
  forms::Control& Label1 = Ctl("Label1");
  forms::Control& Label2 = Ctl("Label2");
  forms::Control& Label3 = Ctl("Label3");
  forms::Control& Label7 = Ctl("Label7");
  forms::Control& Label9 = Ctl("Label9");
  forms::Control& Lablap = Ctl("Lablap");
  forms::Control& Laday = Ctl("Laday");
  forms::Control& Lamil = Ctl("Lamil");
  forms::Control& Line1 = Ctl("Line1");
  forms::Control& Qui = Ctl("Qui");
  forms::Control& Shark = Ctl("Shark");
  forms::Control& TXGspeed = Ctl("TXGspeed");
  forms::Control& TXSpinTransfer = Ctl("TXSpinTransfer");
  forms::Control& TXTOden = Ctl("TXTOden");
  forms::Control& TXapart = Ctl("TXapart");
  forms::Control& TXblue = Ctl("TXblue");
  forms::Control& TXbuf = Ctl("TXbuf");
  forms::Control& TXcalorb = Ctl("TXcalorb");
  forms::Control& TXdark = Ctl("TXdark");
  forms::Control& TXdayFreq = Ctl("TXdayFreq");
  forms::Control& TXdelay = Ctl("TXdelay");
  forms::Control& TXdif = Ctl("TXdif");
  forms::Control& TXender = Ctl("TXender");
  forms::Control& TXerr = Ctl("TXerr");
  forms::Control& TXgreen = Ctl("TXgreen");
  forms::Control& TXitd = Ctl("TXitd");
  forms::Control& TXiterations = Ctl("TXiterations");
  forms::Control& TXlaps = Ctl("TXlaps");
  forms::Control& TXmax = Ctl("TXmax");
  forms::Control& TXmin = Ctl("TXmin");
  forms::Control& TXn = Ctl("TXn");
  forms::Control& TXora = Ctl("TXora");
  forms::Control& TXperOdif = Ctl("TXperOdif");
  forms::Control& TXperdif = Ctl("TXperdif");
  forms::Control& TXran = Ctl("TXran");
  forms::Control& TXschwarz = Ctl("TXschwarz");
  forms::Control& TXswitch = Ctl("TXswitch");
  forms::Control& TXt = Ctl("TXt");
  forms::Control& TXwhite = Ctl("TXwhite");
  forms::Control& TXyearFreq = Ctl("TXyearFreq");
  forms::Control& TXyield = Ctl("TXyield");
  forms::Control& TXminors = Ctl("TXminors");
  forms::Control& Text1 = Ctl("Text1");
  forms::Control& Text3 = Ctl("Text3");
  forms::Control& Text4 = Ctl("Text4");
  forms::Control& Text5 = Ctl("Text5");
  forms::Control& Text6 = Ctl("Text6");
  forms::Control& Text7 = Ctl("Text7");
  forms::Control& Ti = Ctl("Ti");
  forms::Control& TiF = Ctl("TiF");
  forms::Control& Tr = Ctl("Tr");
  forms::Control& TxTmax = Ctl("TxTmax");
  forms::Control& TxTmin = Ctl("TxTmin");
  forms::Control& TxTyp = Ctl("TxTyp");

  // Control arrays.
  forms::ControlArray& CDp = Arr("CDp");
  forms::ControlArray& CDwww = Arr("CDwww");
  forms::ControlArray& Cosmos = Arr("Cosmos");
  forms::ControlArray& Hsp = Arr("Hsp");
  forms::ControlArray& La = Arr("La");
  forms::ControlArray& LaChirp = Arr("LaChirp");
  forms::ControlArray& LaCosmo = Arr("LaCosmo");
  forms::ControlArray& LaDark = Arr("LaDark");
  forms::ControlArray& LaDrift = Arr("LaDrift");
  forms::ControlArray& LaLim = Arr("LaLim");
  forms::ControlArray& LabWH = Arr("LabWH");
  forms::ControlArray& Label4 = Arr("Label4");
  forms::ControlArray& Label5 = Arr("Label5");
  forms::ControlArray& Label6 = Arr("Label6");
  forms::ControlArray& Label8 = Arr("Label8");
  forms::ControlArray& Label10 = Arr("Label10");
  forms::ControlArray& OpAnnual = Arr("OpAnnual");
  forms::ControlArray& OpDist = Arr("OpDist");
  forms::ControlArray& OpGD = Arr("OpGD");
  forms::ControlArray& Opadd = Arr("Opadd");
  forms::ControlArray& Optim = Arr("Optim");
  forms::ControlArray& Optime = Arr("Optime");
  forms::ControlArray& OptBodies = Arr("OptBodies");
  forms::ControlArray& TXTp = Arr("TXTp");
  forms::ControlArray& TXg = Arr("TXg");
  forms::ControlArray& TXgd = Arr("TXgd");
  forms::ControlArray& TXmass = Arr("TXmass");
  forms::ControlArray& TXrad = Arr("TXrad");
  forms::ControlArray& TXspin = Arr("TXspin");
  forms::ControlArray& TXspinC = Arr("TXspinC");
  forms::ControlArray& TXspinT = Arr("TXspinT");
  forms::ControlArray& TXtimErr = Arr("TXtimErr");
  forms::ControlArray& TxMerr = Arr("TxMerr");
  forms::ControlArray& TXvolight = Arr("TXvolight");
  forms::ControlArray& TXw = Arr("TXw");
};

}  // namespace designs
