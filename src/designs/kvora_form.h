#pragma once
// The main window: its design built into a form, with every control under its
// design name. Single controls are forms::Control&, control arrays forms::ControlArray&
// addressed with the design's indices, e.g. Cosmos(3).Value().
//
// The members are grouped by where they sit on the window, each with what it is for a
// user, so a handler reads without the design table. "Never shown" controls still hold
// settings or texts the code reads and writes. A name the design does not have stops
// the construction of the form (forms::UnknownControl).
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

  // --- Top left: leaving, help, start and pause --------------------------------------
  forms::Control& Command1 = Ctl("Command1");     // "X": opens the exit window
  forms::Control& Command2 = Ctl("Command2");     // "Go", never shown: the loader presses it to start a run
  forms::Control& Command3 = Ctl("Command3");     // "www Help": opens the help page
  forms::Control& Command4 = Ctl("Command4");     // "Clear": clears the drawing area
  forms::Control& Command5 = Ctl("Command5");     // "Pause" / resume: opens and closes the body editor
  forms::Control& CDrepair = Ctl("CDrepair");     // "o": repairs the orbit line the bodies drew over
  forms::Control& CHac = Ctl("CHac");             // "Auto clear screen" after each orbit
  forms::Control& Label1 = Ctl("Label1");         // the version label
  forms::Control& Label7 = Ctl("Label7");         // "Select System ->" beside the scenario buttons
  forms::Control& ImMoon = Ctl("ImMoon");         // title picture over the drawing area; a click opens help
  forms::Control& TXran = Ctl("TXran");           // random seed, never shown; the idle timer counts in it
  forms::Control& CHran = Ctl("CHran");           // "Random": freezes the seed, never shown
  forms::ControlArray& CDp = Arr("CDp");          // scenario buttons 1..; 0 is the spare "?"
  forms::ControlArray& LaChirp = Arr("LaChirp");  // 0 description, 1 status messages, 2 gravity-delay notes

  // --- Body editor strip along the top, shown while paused ----------------------------
  forms::Control& TXTOden = Ctl("TXTOden");     // number of the body being edited
  forms::Control& Qui = Ctl("Qui");             // body selector arrows in the body editor
  forms::ControlArray& TXTp = Arr("TXTp");      // edited body: 0, 1 position (twips), 2, 3 momentum, 4 mass
  forms::ControlArray& Hsp = Arr("Hsp");        // scroll bars moving the edited body: 0 across, 1 down
  forms::Control& Frame2 = Ctl("Frame2");       // holds the "num" / "visual" choice
  forms::ControlArray& Opadd = Arr("Opadd");    // move the body by 0 "num" (typed) or 1 "visual" (scroll bars)
  forms::Control& Chon = Ctl("Chon");           // "Object off": switches the edited body on or off
  forms::Control& LabTab = Ctl("LabTab");       // hint: press TAB after typing a number
  forms::Control& Shark = Ctl("Shark");         // the blinking marker on the edited body
  forms::Control& TxTyp = Ctl("TxTyp");         // body type box, never shown
  forms::ControlArray& Label6 = Arr("Label6");  // editor captions: 0 "Y", 1 "X", 2 "Ym", 3 "Xm", 4 "mass"
  forms::ControlArray& La = Arr("La");          // captions: 0 "Body #" in the editor, 1 "Radius km", 3 horizon points

  // --- "Orbit Data" panel (left column, bottom) --------------------------------------
  forms::Control& Fra12 = Ctl("Fra12");                // the "Orbit Data" panel
  forms::Control& LaQuart = Ctl("LaQuart");            // quarter-orbit indicator: grows and brightens by quadrant
  forms::Control& TXlaps = Ctl("TXlaps");              // orbits completed
  forms::Control& Lablap = Ctl("Lablap");              // "Orbit #" caption
  forms::Control& TXiterations = Ctl("TXiterations");  // steps since the scenario was loaded
  forms::Control& TXcalorb = Ctl("TXcalorb");          // steps per orbit
  forms::Control& ChNum = Ctl("ChNum");                // "Exact or simple": distances to the km or in kkm / mkm
  forms::Control& TXapart = Ctl("TXapart");            // distance between the bodies now
  forms::Control& TXmax = Ctl("TXmax");                // largest distance in this orbit
  forms::Control& TXmin = Ctl("TXmin");                // smallest distance in this orbit
  forms::Control& TxTmax = Ctl("TxTmax");              // largest distance in the whole run
  forms::Control& TxTmin = Ctl("TxTmin");              // smallest distance in the whole run
  forms::Control& TXdif = Ctl("TXdif");                // largest minus smallest distance
  forms::Control& TXperOdif = Ctl("TXperOdif");        // % the smallest is below the largest, this orbit
  forms::Control& TXperdif = Ctl("TXperdif");          // % the smallest is below the largest, whole run
  forms::Control& Chalt = Ctl("Chalt");                // "Alternate color each orbit" for the tracks
  forms::ControlArray& Label5 = Arr("Label5");         // captions of the read-outs and of the body data rows

  // --- "Drift" panel ------------------------------------------------------------------
  forms::Control& FraDrift = Ctl("FraDrift");     // the "Drift" panel
  forms::Control& ChMinMax = Ctl("ChMinMax");     // "Max dist" / "Min dist": which drift the rows show
  forms::Control& CHfile = Ctl("CHfile");         // "File": its tooltip names the drift log file
  forms::ControlArray& LaDrift = Arr("LaDrift");  // 1..8 drift of orbits 1 to 8; 9..16 their row numbers

  // --- "Distance Scale" and "Time Scale" panels ---------------------------------------
  forms::Control& FraDist = Ctl("FraDist");         // the "Distance Scale" panel
  forms::ControlArray& OpDist = Arr("OpDist");      // distance scales 0..16 ("1 px = 15km" ...)
  forms::Control& FraTime = Ctl("FraTime");         // the "Time Scale" panel
  forms::ControlArray& Optime = Arr("Optime");      // time scales 0..17; 18, never shown, clears the group
  forms::Control& Chuser = Ctl("Chuser");           // "Scenario Time (user)": keep my time scale on a load
  forms::Control& ChReset = Ctl("ChReset");         // "Reset max": movement error maximum reset on a new scale
  forms::Control& Chender = Ctl("Chender");         // "End err %": end the run above the error limit
  forms::Control& TXender = Ctl("TXender");         // that movement error limit, in %
  forms::ControlArray& TXtimErr = Arr("TXtimErr");  // movement error of body 1, 2 in %
  forms::ControlArray& TxMerr = Arr("TxMerr");      // largest movement error of body 1, 2 in %
  forms::ControlArray& LaDark = Arr("LaDark");      // "1", "2" in each body's second track colour
  forms::ControlArray& Label8 = Arr("Label8");      // captions of the error read-outs and the delay frame
  forms::ControlArray& Label10 = Arr("Label10");    // "Time Scale" caption
  forms::Control& Line1 = Ctl("Line1");             // divider between the time options and the errors

  // --- "Elapsed Time" panel -----------------------------------------------------------
  forms::Control& Frame1 = Ctl("Frame1");           // the "Elapsed Time" panel
  forms::Control& FraTi = Ctl("FraTi");             // holds the PC rate box and buttons
  forms::Control& TXt = Ctl("TXt");                 // PC rate: ms between steps
  forms::ControlArray& Optim = Arr("Optim");        // PC rate: 0 free, 1 slowest, 2 medium, 3 fastest
  forms::ControlArray& Label4 = Arr("Label4");      // captions "Secs", "PC Rate", "In years", "In days"
  forms::Control& Laadd = Ctl("Laadd");             // simulated time added per step
  forms::Control& LaTT = Ctl("LaTT");               // elapsed whole seconds
  forms::Control& LaTime = Ctl("LaTime");           // elapsed 1/100000 s; a click resets the clock
  forms::Control& FraMil = Ctl("FraMil");           // years strip shown for the coarsest time scales
  forms::Control& LaYonks = Ctl("LaYonks");         // "Thousand Years:" or "Million Years:"
  forms::Control& Lamil = Ctl("Lamil");             // elapsed thousands or millions of years
  forms::Control& Laday = Ctl("Laday");             // elapsed days
  forms::Control& LaYears = Ctl("LaYears");         // elapsed years
  forms::Control& FraYear = Ctl("FraYear");         // the orbital period box
  forms::ControlArray& OpAnnual = Arr("OpAnnual");  // period shown: 0 last orbit, 1 average, 2 first half orbit
  forms::Control& LaQd = Ctl("LaQd");               // caption of the period in days
  forms::Control& TXdayFreq = Ctl("TXdayFreq");     // orbital period in days
  forms::Control& LaQy = Ctl("LaQy");               // caption of the period in years
  forms::Control& TXyearFreq = Ctl("TXyearFreq");   // orbital period in years

  // --- Physics panel (right column, top) ---------------------------------------------
  forms::Control& FraSpin = Ctl("FraSpin");     // the physics panel
  forms::Control& Label3 = Ctl("Label3");       // "Physical Cosmology:"
  forms::ControlArray& Cosmos = Arr("Cosmos");  // physics: 0 Newton, 1 Special, 3 General Relativity; 2, 4, 5 hidden
  forms::Control& LVLV = Ctl("LVLV");           // "Verify Velocity C-Limit": shows the speed-limit check
  forms::Control& CDsr = Ctl("CDsr");           // lamp: red, orange or green as Special Relativity acts
  forms::ControlArray& LaLim = Arr("LaLim");    // speeding up (>0) or slowing (<0) of body 1, 2
  forms::Control& ChDist = Ctl("ChDist");       // "Gravity Delay Details": shows the delay frame
  forms::Control& TXdelay = Ctl("TXdelay");     // time gravity takes between the bodies, in seconds
  forms::Control& TXdark = Ctl("TXdark");       // friction of "Dark Cloud", never shown
  forms::Control& TXyield = Ctl("TXyield");     // spin yield of "Bounce", never shown
  forms::Control& TXSpinTransfer = Ctl("TXSpinTransfer");  // spin transfer, never shown
  forms::Control& CHspinner = Ctl("CHspinner");            // spin switch, never shown; nothing reads it

  // --- Explanations and web links (right column, middle) -----------------------------
  forms::Control& FraCosmo = Ctl("FraCosmo");     // the explanations and links panel
  forms::ControlArray& LaCosmo = Arr("LaCosmo");  // explanation of physics option i
  forms::ControlArray& CDwww = Arr("CDwww");      // "www ..." buttons opening articles on the web

  // --- "Gravity Delay" frame, shown by "Gravity Delay Details" -----------------------
  forms::Control& FrameGD = Ctl("FrameGD");    // the "Gravity Delay" frame
  forms::Control& TXerr = Ctl("TXerr");        // % error of the time-based delay
  forms::Control& TXswitch = Ctl("TXswitch");  // error % above which the method switches
  forms::Control& Chswitch = Ctl("Chswitch");  // "auto switch" between the two delay methods
  forms::Control& TXitd = Ctl("TXitd");        // steps the gravity is delayed
  forms::Control& Label2 = Ctl("Label2");      // coloured panel behind the method options
  forms::ControlArray& OpGD = Arr("OpGD");     // delay method: 0 "Temporal" (history), 1 "Spatial"
  forms::ControlArray& TXgd = Arr("TXgd");     // km between body 1, 2 and its gravity origin
  forms::Control& Label9 = Ctl("Label9");      // "Velocity of Gravity: (1=lightspeed)"
  forms::Control& TXGspeed = Ctl("TXGspeed");  // speed of gravity, in speeds of light
  forms::Control& HSgrav = Ctl("HSgrav");      // scroll bar for the speed of gravity
  forms::Control& TXbuf = Ctl("TXbuf");        // "Buffering" while the history is too short; the notice after its wrap

  // --- "Body Data" frame (left column), shown from the first run --------------------
  forms::Control& FrameRing = Ctl("FrameRing");       // the "Body Data" frame
  forms::ControlArray& TXvolight = Arr("TXvolight");  // speed of body 1, 2 as a fraction of light's
  forms::ControlArray& TXmass = Arr("TXmass");        // mass of body 1, 2 in solar masses
  forms::ControlArray& TXrad = Arr("TXrad");          // radius of body 1, 2 in km
  forms::ControlArray& TXspin = Arr("TXspin");        // spin of body 1, 2 in radians per step
  forms::ControlArray& TXspinC = Arr("TXspinC");      // "Axis Spin as C" of body 1, 2
  forms::ControlArray& TXspinT = Arr("TXspinT");      // edge speed of body 1, 2 as C
  forms::ControlArray& LabWH = Arr("LabWH");          // the "1" and "2" beside the body rows
  forms::Control& ChspinD = Ctl("ChspinD");           // "Spin Data": shows the spin rows
  forms::Control& Chdetails = Ctl("Chdetails");       // "Details": shows the details frame
  forms::Control& LaPush = Ctl("LaPush");             // spare read-out, never shown

  // --- Details frame (left column), shown by "Details" -------------------------------
  forms::Control& Frame4 = Ctl("Frame4");             // the details frame
  forms::Control& Text3 = Ctl("Text3");               // points on each body's horizon
  forms::Control& Text6 = Ctl("Text6");               // depth layers of those points
  forms::Control& Chboo = Ctl("Chboo");               // "Horizon": draw the bodies' outlines
  forms::Control& Chauto = Ctl("Chauto");             // "Auto": outlines only when the bodies are large enough
  forms::Control& Chend = Ctl("Chend");               // "Expand screen" / "End if object exits" at the edge
  forms::Control& ChHit = Ctl("ChHit");               // "Gaseous interaction" / "End if objects collide"
  forms::Control& ChOrbit = Ctl("ChOrbit");           // "Pause after each orbit"
  forms::ControlArray& TXw = Arr("TXw");              // 2: bodies above this number exert no gravity; 0, 1 spare
  forms::ControlArray& TXg = Arr("TXg");              // 0, 1 masses the loader writes; 2 distance exponent
  forms::Control& TXschwarz = Ctl("TXschwarz");       // horizon radius in km per solar mass, never shown
  forms::Control& Text1 = Ctl("Text1");               // minor radius, never shown
  forms::Control& Text4 = Ctl("Text4");               // disturbance, never shown
  forms::Control& Text5 = Ctl("Text5");               // major radius, never shown
  forms::Control& Frame5 = Ctl("Frame5");             // frame of the minor-bodies choice, never shown
  forms::ControlArray& OptBodies = Arr("OptBodies");  // 0 "Alone", 1 with minor bodies; never shown
  forms::Control& TXminors = Ctl("TXminors");         // number of minor bodies, never shown

  // --- Spare boxes, never shown -------------------------------------------------------
  forms::Control& TXn = Ctl("TXn");          // number of bodies in the run
  forms::Control& Text7 = Ctl("Text7");      // number of a body to tag
  forms::Control& TXora = Ctl("TXora");      // colour sample; nothing uses it
  forms::Control& TXblue = Ctl("TXblue");    // colour sample; nothing uses it
  forms::Control& TXgreen = Ctl("TXgreen");  // colour sample; nothing uses it
  forms::Control& TXwhite = Ctl("TXwhite");  // colour sample; nothing uses it
  forms::Control& ImSun = Ctl("ImSun");      // star picture; nothing shows it

  // --- Timers -------------------------------------------------------------------------
  forms::Control& Ti = Ctl("Ti");    // the simulation step
  forms::Control& TiF = Ctl("TiF");  // blinks the editor's marker while paused
  forms::Control& Tr = Ctl("Tr");    // idle animation of the scenario buttons, seed counter
};

}  // namespace designs
