// The main window as the program stores it: one row per control, then one loop that
// builds them. Every setting of the simulator starts from these rows (there is no
// configuration file), and several colours here are read back at run time as a
// palette (body dots, highlight of the selected option, message colours), so they are
// written only here.
//
// Rows are in stacking order: a container comes before what it holds, and a control
// added later lies above the ones before it (the link buttons over the explanation
// texts, the time check boxes over the "Time Scale" frame, the method options over
// their coloured panel).
#include <iterator>

#include "designs/kvora_form.h"

namespace designs {
namespace {

using forms::Align;
using forms::Color;
using forms::Kind;
using forms::Pointer;

// Short aliases for the control kinds keep each row of the table on one line. Each alias stands
// for exactly one forms::Kind, and all eleven kinds are used by some row.
constexpr Kind kLabel = Kind::Label;
constexpr Kind kTextBox = Kind::TextBox;
constexpr Kind kCheckBox = Kind::CheckBox;
constexpr Kind kOption = Kind::OptionButton;
constexpr Kind kButton = Kind::CommandButton;
constexpr Kind kFrame = Kind::Frame;
constexpr Kind kScrollBar = Kind::ScrollBar;
constexpr Kind kTimer = Kind::Timer;
constexpr Kind kImage = Kind::Image;
constexpr Kind kShape = Kind::Shape;
constexpr Kind kLine = Kind::Line;

// Fonts keep the faces of the design; the view maps them to installed ones.
struct FontDesign {
  // The face is stored as a name only. Build passes it, with the size and weight, to
  // Control::SetFont.
  const char* face;
  // Sizes are fractional (6.75, 8.25, 9.75), so they are kept as double and reach SetFont
  // unrounded.
  double points;
  bool bold;
};
// This is also Look's default font, so any row whose look never calls In() is drawn in it.
constexpr FontDesign kSystemFont{"MS Sans Serif", 8.25, false};
// Used only by the spare gravity, planet-count and factor boxes (TXg, TXn, TXw).
constexpr FontDesign kSystemBold{"MS Sans Serif", 8.25, true};
// The smallest face, used for the X, Y, Xm and Ym captions of the body editor and the hidden
// physics setting boxes.
constexpr FontDesign kSerif6{"MS Serif", 6, false};
// The most used face: frames, panels, scale options, captions and link buttons all take it through
// kFrameLook, Panel, kTick, kScale, kCaption and kLink.
constexpr FontDesign kSerif675{"MS Serif", 6.75, false};
// Used for the body number labels (kBodyNumber) and the LaDark body labels in "Time Scale".
constexpr FontDesign kSerif825Bold{"MS Serif", 8.25, true};
// Used only by the exit button Command1.
constexpr FontDesign kSerif975Bold{"MS Serif", 9.75, true};
// Used only by the gravity speed box TXGspeed.
constexpr FontDesign kSerif12Bold{"MS Serif", 12, true};
// Used for the physics options, the body editor options and the buttons that override Scenario's
// font.
constexpr FontDesign kGeorgia825Bold{"Georgia", 8.25, true};
// Scenario's default font, and the face of the opening description LaChirp 0.
constexpr FontDesign kGeorgia12Bold{"Georgia", 12, true};
// The face of the read-outs (through ReadOut, kBody1 and kBody2) and of most clock and delay
// boxes.
constexpr FontDesign kCourier825{"Courier New", 8.25, false};
// Used for the days, years and million-years read-outs of "Elapsed Time".
constexpr FontDesign kCourier975Bold{"Courier New", 9.75, true};
// Used for the body number box TXTOden and the star type box TxTyp.
constexpr FontDesign kTimes12Bold{"Times New Roman", 12, true};

// From here to the end of the design table the code is kept hand-aligned, one control
// a line.
// clang-format off

// How a control looks: colours, font and the few flags the design fixes.
struct Look {
  // The field defaults apply to every row that names no look and to every look built by On(). A
  // row with no look is therefore drawn in the system font, left aligned, bordered and opaque.
  Color fore = forms::kBlack;
  Color back = 0xC0C0C0;  // the platform's face colour, for controls the design gives none
  // Defaults to kSystemFont. In() replaces it for one look without touching the shared constants.
  FontDesign font = kSystemFont;
  Align align = Align::Left;
  // Set through Clear(). The table uses it for captions and labels that lie over other controls,
  // such as LaChirp 0 over the title picture.
  bool transparent = false;
  // Set only through Locked(). ReadOut and the two body looks set it, so every read-out built from
  // them is locked.
  bool locked = false;
  // True unless NoBorder() clears it. Panels, read-outs and the body looks clear it, while
  // kFrameLook keeps it.
  bool border = true;
  // Set only through BoxRight(). In the table it is used only on check boxes.
  bool boxOnRight = false;
  // Set only through Wrapped(). It is used on the long texts: LaChirp, LaCosmo, LabTab and the
  // status label.
  bool wordWrap = false;

  // Each builder copies *this, changes one field and returns the copy. Calls therefore chain
  // (On(a, b).In(f).Locked()) and never alter the constant they start from: kCaption.Right()
  // leaves kCaption itself as it was. Being constexpr, each shared look is worked out at compile
  // time.
  constexpr Look Fore(Color c) const { Look l = *this; l.fore = c; return l; }
  constexpr Look Back(Color c) const { Look l = *this; l.back = c; return l; }
  constexpr Look In(FontDesign f) const { Look l = *this; l.font = f; return l; }
  constexpr Look Right() const { Look l = *this; l.align = Align::Right; return l; }
  constexpr Look Centred() const { Look l = *this; l.align = Align::Center; return l; }
  constexpr Look Clear() const { Look l = *this; l.transparent = true; return l; }
  // Undoes Clear(). kCaption is transparent, and the "Body Data" headings take kCaption.Opaque(),
  // which paints kCaption's black back again.
  constexpr Look Opaque() const { Look l = *this; l.transparent = false; return l; }
  constexpr Look Locked() const { Look l = *this; l.locked = true; return l; }
  constexpr Look NoBorder() const { Look l = *this; l.border = false; return l; }
  // Every check box the table marks this way uses kTick or an On() look as its base.
  constexpr Look BoxRight() const { Look l = *this; l.boxOnRight = true; return l; }
  constexpr Look Wrapped() const { Look l = *this; l.wordWrap = true; return l; }
};

// The designated initializer sets only fore and back. Every other field keeps its default from
// Look: kSystemFont, left aligned, bordered, opaque, not locked and not wrapped.
constexpr Look On(Color fore, Color back) { return Look{.fore = fore, .back = back}; }
// A colour alone: text on the black window, or on a transparent label.
constexpr Look Ink(Color fore) { return On(fore, forms::kBlack); }

// The shared looks.
constexpr Look kFrameLook = On(0x804020, 0x000000).In(kSerif675);
// Differs from kFrameLook only in taking a back colour and having no border. The captionless
// frames FraTi, Frame2, FraSpin, FraCosmo, FraYear, FraMil and Frame5 use it, and that missing
// border is why FraYear's stored caption stays unseen.
constexpr Look Panel(Color back) { return On(0x804020, back).In(kSerif675).NoBorder(); }
// The look of most check boxes (with BoxRight() where the box comes after the text).
constexpr Look kTick = On(0xC0C0C0, 0x201800).In(kSerif675);
// The look of the distance and time scale options, and the base of TXt, TXerr and the drift row
// numbers, which add a font and centring.
constexpr Look kScale = On(0x606060, 0x100800).In(kSerif675);
// Every read-out built here is in the fixed-pitch face, locked, centred and borderless. The three
// constants below differ only in their two colours.
constexpr Look ReadOut(Color fore, Color back) {
  return On(fore, back).In(kCourier825).Locked().Centred().NoBorder();
}
constexpr Look kReadOutGrey = ReadOut(0x606060, 0x100800);
constexpr Look kReadOutYellow = ReadOut(0xFFFF00, 0x403000);
constexpr Look kReadOutWhite = ReadOut(0xFFFFFF, 0x201800);
// Rows for body 1 (index 1) take kBody1 and rows for body 2 (index 2) take kBody2: the error,
// velocity, mass, radius and spin boxes. Unlike ReadOut they are not centred, so their text stays
// left aligned.
constexpr Look kBody1 = On(0xFF4000, 0x300000).In(kCourier825).Locked().NoBorder();
constexpr Look kBody2 = On(0x40C0FF, 0x001020).In(kCourier825).Locked().NoBorder();
// Ink gives a black back, and Clear() makes the label transparent, so the back is not painted.
// Variants add Right(), In(kSerif6) or Opaque().
constexpr Look kCaption = Ink(0x605040).In(kSerif675).Clear();
// The scenario buttons use it as it is. The top-left command buttons reuse it and several of them
// replace its font with In(), for example Scenario(0xB08040).In(kGeorgia825Bold) for Pause and
// Clear.
constexpr Look Scenario(Color back) { return On(forms::kBlack, back).In(kGeorgia12Bold); }
// The look of the three visible physics options Cosmos 0, 1 and 3.
constexpr Look kPhysics = On(0xFFFFFF, 0x804020).In(kGeorgia825Bold);
// Text boxes the design gives no colours: the platform's window colours.
constexpr Look kPlainBox = On(forms::kBlack, 0xFFFFFF);
// The look of the two Opadd options inside Frame2.
constexpr Look kEditorOption = On(0xFFFFFF, 0x201800).In(kGeorgia825Bold);
// The look of the physics options that are never shown: Cosmos 2, 4 and 5.
constexpr Look kHiddenOption = On(0xFFFFC0, 0x402000);
// The look of the CDwww link buttons. Two of them replace its back with Back().
constexpr Look kLink = On(forms::kBlack, 0xB08040).In(kSerif675);
// Centred bold number labels for body 1. Each body 2 label replaces the fore colour with Fore(),
// as does body 1's LabWH 1.
constexpr Look kBodyNumber = Ink(0xFF0000).In(kSerif825Bold).Centred();

// A row with no .at, such as the timers and Line1, gets a box of all zeros.
struct Box {
  double left = 0, top = 0, width = 0, height = 0;
};

// Build applies these to every control, not only scroll bars, so a row that names no bar gets the
// range 0 to 32767 with steps of 1. The scroll bars override what they need: Qui sets min 1, the
// two Hsp bars set steps of 15 and 300, and HSgrav sets the range 0 to 10.
struct Bar {
  int min = 0, max = 32767, smallChange = 1, largeChange = 1;
};

// Only Line1 sets these. With x 3240 at both ends and y from 120 to 2040 it is a vertical line in
// FraTime, which is 2055 high, so the line stops 15 twips short of the frame's lower edge.
struct Ends {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// One control per row. The rows use designated initializers, so each names only what differs from
// the defaults below, yet Build applies every field to every control.
struct ControlDesign {
  Kind kind;
  // Several rows share a name and differ by index, forming a control array: CDp 0 to 37, OpDist 0
  // to 16 and Optime 0 to 18.
  const char* name;
  int index = -1;             // >= 0: element of the control array of this name
  // The container is named by name alone. Every row used as a container has no index, and each
  // comes earlier in the table than the rows inside it.
  const char* container = "";  // empty: the window itself
  // Build gives this to SetText for a text box and to SetCaption for every other kind.
  const char* text = "";       // caption, or the text of a text box
  const char* tip = "";
  Box at = {};  // twips, relative to the container
  Look look = {};
  // A control inside a hidden container keeps its own flag here. The Opadd options are marked
  // visible inside the hidden Frame2.
  bool visible = true;
  int value = 0;  // tick (0, 1, 2 grey), selection, scroll position
  // Zero unless set; the largest limit in the table is 17, for the mass box TXTp 4.
  int maxLength = 0;
  // Only the title picture, the Go button, the help button and the link buttons set a pointer.
  Pointer pointer = Pointer::Default;
  Bar bar = {};
  // Only the three timers set an interval: Ti 1, TiF 500 and Tr 15.
  int interval = 0;
  // Only the timers Ti and TiF are built disabled. Tr is built enabled, and every other row keeps
  // the default.
  bool enabled = true;
  // Only the two images name a picture: "title" for ImMoon and "star" for ImSun.
  const char* picture = "";
  // Shark sets both colours, while Line1 sets only borderColor. Every other control keeps black
  // for both.
  Color borderColor = forms::kBlack;  // shapes and lines
  Color fillColor = forms::kBlack;
  Ends line = {};
};

// Tooltips that explain rather than quote.
constexpr const char* kTipTimeScale = "How much simulated time passes for each second of real time";
// Shared by the two "Movement err %" captions, so the two tips cannot drift apart.
constexpr const char* kTipMoveErr = "Error of the body's last movement, in percent";
// Shared by the two "Max err %" captions.
constexpr const char* kTipMaxErr = "Largest movement error of the body since it was last reset, in percent";

// Build runs these rows in declaration order, so a container must come before what it holds, and a
// later row is added above an earlier one. Go and Pause share one box, Cosmos 4 lies under Cosmos
// 0 at top 270, and LabTab covers the Hsp bars. Rows never shown are still built, because code
// elsewhere reads their values and colours. Adding a row adds a control, and the array needs no
// count.
const ControlDesign kKvora[] = {
    // ---- Drawing area: the title picture, and the description over it ----
    {.kind = kImage, .name = "ImMoon", .at = {2760, 1080, 9750, 6600}, .pointer = Pointer::RingedPlanet,
     .picture = "title"},
    {.kind = kImage, .name = "ImSun", .at = {7800, 6240, 300, 300}, .visible = false, .picture = "star"},
    {.kind = kLabel, .name = "LaChirp", .index = 0,
     .text = "Select Solar System option from the numbers on the left to begin. Optimal screen size 1024 x 768 - "
             "Hover mouse over stuff for quick help. ",
     .tip = "Click to clear this off the screen", .at = {3240, 600, 8895, 2175},
     .look = Ink(0xE0C080).In(kGeorgia12Bold).Centred().Clear().Wrapped()},

    // ---- Top left: exit, pause, go, clear, version, help, repair ----
    {.kind = kButton, .name = "Command1", .text = "X", .at = {45, 45, 375, 375},
     .look = Scenario(0xFF8000).In(kSerif975Bold)},
    // "Go" and "Pause" share a spot: the run start hides the one and shows the other.
    {.kind = kButton, .name = "Command2", .text = "Go", .at = {960, 45, 840, 375},
     .look = Scenario(0xFFFF00), .visible = false, .pointer = Pointer::RingedPlanet},
    {.kind = kButton, .name = "Command5", .text = "Pause", .at = {960, 45, 840, 375},
     .look = Scenario(0xB08040).In(kGeorgia825Bold), .visible = false},
    {.kind = kLabel, .name = "Label1", .text = "Qeb version 12.090", .at = {45, 465, 1965, 225},
     .look = Ink(0x605040).In(kGeorgia825Bold)},
    {.kind = kButton, .name = "Command3", .text = "www Help", .tip = "^ Go online to find out how this software works ^",
     .at = {45, 720, 1365, 360}, .look = Scenario(0xE0C080), .pointer = Pointer::Planet},
    {.kind = kButton, .name = "Command4", .text = "Clear", .tip = "Clear Screen", .at = {1455, 720, 555, 360},
     .look = Scenario(0xB08040).In(kGeorgia825Bold), .visible = false},
    {.kind = kLabel, .name = "Label7", .text = "Select System ->", .at = {45, 1110, 1995, 225},
     .look = Ink(0xFFFF00).In(kGeorgia825Bold).Right()},
    {.kind = kButton, .name = "CDrepair", .text = "o",
     .tip = "Repair orbit line. (The circumference of the body inadvertantly damages the pixels of the orbit. "
            "This is purely cosmetic)",
     .at = {45, 1350, 330, 210}, .look = Scenario(0xB08040).In(kSystemFont)},
    {.kind = kCheckBox, .name = "CHac", .text = " Auto clear screen", .tip = "Auto Clear orbit lines after each orbit",
     .at = {420, 1357, 1590, 195}, .look = kTick.BoxRight(), .visible = false},
    // The seed row is never shown; it rests where "Body Data" opens later.
    {.kind = kCheckBox, .name = "CHran", .text = "Random", .tip = "Freeze Seed for Predetermined Planetary Data",
     .at = {45, 1605, 1035, 195}, .look = Ink(0xFFFF80).In(kSerif675).BoxRight(), .visible = false},
    {.kind = kTextBox, .name = "TXran", .text = "33333", .tip = "Randomizer Seed", .at = {1125, 1590, 885, 225},
     .look = Ink(0xC0C0C0).In(kSerif675).Centred(), .visible = false, .maxLength = 6},

    // ---- Scenario buttons: a column left of the drawing area, a row under it ----
    {.kind = kButton, .name = "CDp", .index = 0, .text = "?", .tip = "Perfect Binary", .at = {2640, 7920, 480, 480},
     .look = Scenario(0xC0DD80), .visible = false},
    {.kind = kButton, .name = "CDp", .index = 1, .text = "1", .at = {2100, 840, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 2, .text = "2", .at = {2100, 1320, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 3, .text = "3", .at = {2100, 1800, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 4, .text = "4", .at = {2100, 2280, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 5, .text = "5", .at = {2100, 2760, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 6, .text = "6", .at = {2100, 3240, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 7, .text = "7", .at = {2100, 3720, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 8, .text = "8", .at = {2100, 4200, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 9, .text = "9", .at = {2100, 4680, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 10, .text = "10", .at = {2100, 5160, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 11, .text = "11", .at = {2100, 5640, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 12, .text = "12", .at = {2100, 6120, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 13, .text = "13", .at = {2100, 6600, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 14, .text = "14", .at = {2100, 7080, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 15, .text = "15", .at = {2100, 7560, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 16, .text = "16", .at = {2100, 8040, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 17, .text = "17", .at = {2100, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 18, .text = "18", .at = {2580, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 19, .text = "19", .at = {3060, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 20, .text = "20", .at = {3540, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 21, .text = "21", .at = {4020, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 22, .text = "22", .at = {4500, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 23, .text = "23", .at = {4980, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 24, .text = "24", .at = {5460, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 25, .text = "25", .at = {5940, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 26, .text = "26", .at = {6420, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 27, .text = "27", .at = {6900, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 28, .text = "28", .at = {7380, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 29, .text = "29", .at = {7860, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 30, .text = "30", .at = {8340, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 31, .text = "31", .at = {8820, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 32, .text = "32", .at = {9300, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 33, .text = "33", .at = {9780, 8520, 480, 480}, .look = Scenario(0xE0C080)},
    {.kind = kButton, .name = "CDp", .index = 34, .text = "34", .at = {10260, 8520, 480, 480},
     .look = Scenario(0xFFFFFF), .visible = false},
    {.kind = kButton, .name = "CDp", .index = 35, .text = "35", .at = {10740, 8520, 480, 480},
     .look = Scenario(0xFFFFFF), .visible = false},
    {.kind = kButton, .name = "CDp", .index = 36, .text = "36", .at = {11220, 8520, 480, 480},
     .look = Scenario(0x808080), .visible = false},
    {.kind = kButton, .name = "CDp", .index = 37, .text = "37", .at = {11700, 8520, 480, 480},
     .look = Scenario(0x808080), .visible = false},

    // ---- Spare settings, never shown: a row under the title picture ----
    {.kind = kLabel, .name = "La", .index = 15, .text = "Gravity 1", .at = {3240, 8040, 840, 195},
     .look = Ink(0xE07000).Centred().Clear(), .visible = false},
    {.kind = kTextBox, .name = "TXg", .index = 1, .text = "3", .tip = "Gravity of largest Planet",
     .at = {4110, 8010, 600, 285}, .look = Ink(0xE07000).In(kSystemBold).Centred(), .visible = false},
    {.kind = kTextBox, .name = "TXg", .index = 0, .text = "400", .tip = "Sol Gravity", .at = {4740, 8010, 600, 285},
     .look = Ink(0x40C0FF).In(kSystemBold).Centred(), .visible = false},
    {.kind = kTextBox, .name = "TXn", .text = "2", .tip = "Total Planets", .at = {5370, 8010, 495, 285},
     .look = Ink(0xC0C0C0).In(kSystemBold).Centred(), .visible = false, .maxLength = 3},
    {.kind = kTextBox, .name = "TXw", .index = 0, .text = "1", .tip = "Jupiter Factor", .at = {5895, 8010, 405, 285},
     .look = kPlainBox.Locked().Centred(), .visible = false, .maxLength = 2},
    {.kind = kTextBox, .name = "TXw", .index = 1, .text = "2", .tip = "Waterworld Factor", .at = {6330, 8010, 405, 285},
     .look = kPlainBox.Locked().Centred(), .visible = false, .maxLength = 2},
    {.kind = kTextBox, .name = "TXora", .at = {6765, 8010, 405, 285}, .look = kPlainBox.Back(0xFF8000),
     .visible = false},
    {.kind = kTextBox, .name = "TXblue", .at = {7200, 8010, 405, 285}, .look = kPlainBox.Back(0x8080FF),
     .visible = false},
    {.kind = kTextBox, .name = "TXgreen", .at = {7635, 8010, 405, 285}, .look = kPlainBox.Back(0x80FF80),
     .visible = false},
    {.kind = kTextBox, .name = "TXwhite", .at = {8070, 8010, 405, 285}, .look = kPlainBox.Back(0xC0C0C0),
     .visible = false},
    // These two sit right of the window's edge.
    {.kind = kTextBox, .name = "Text7", .text = "0", .tip = "Tag a Planet Number (0=sol)", .at = {16515, 8010, 600, 285},
     .look = kPlainBox.Centred(), .visible = false},
    {.kind = kLabel, .name = "La", .index = 8, .text = "Tag", .at = {16560, 7770, 450, 195}, .visible = false},

    // ---- Body editor strip along the top edge (hidden until "Pause") ----
    {.kind = kLabel, .name = "La", .index = 0, .text = "Body          #", .at = {1290, 150, 750, 195}, .look = kCaption,
     .visible = false},
    {.kind = kTextBox, .name = "TXTOden", .text = "0", .tip = "Planetary Body Number", .at = {2055, 45, 450, 405},
     .look = On(0xFFFFFF, 0x201800).In(kTimes12Bold).Locked().Centred(), .visible = false, .maxLength = 3},
    {.kind = kScrollBar, .name = "Qui", .at = {2535, 30, 255, 435}, .visible = false, .value = 1, .bar = {.min = 1}},
    {.kind = kLabel, .name = "Label6", .index = 4, .text = "mass", .at = {2820, 150, 330, 195}, .look = kCaption,
     .visible = false},
    {.kind = kTextBox, .name = "TXTp", .index = 4, .text = "123456789", .tip = "Solar masses",
     .at = {3165, 120, 1620, 240}, .look = On(0xFFFF00, 0x403000).In(kSerif675), .visible = false, .maxLength = 17},
    {.kind = kFrame, .name = "Frame2", .at = {4800, 0, 1095, 495}, .look = Panel(0x401000), .visible = false},
    // Shown and hidden with their frame.
    {.kind = kOption, .name = "Opadd", .index = 0, .container = "Frame2", .text = "num",
     .tip = "Move Planet with Decimal Accuracy", .at = {45, 15, 1005, 225}, .look = kEditorOption},
    {.kind = kOption, .name = "Opadd", .index = 1, .container = "Frame2", .text = "visual",
     .tip = "Move Planet with Scrollbars", .at = {45, 255, 1005, 225}, .look = kEditorOption},
    // Positions left, momenta right, X above Y; between them the hint, which gives way to
    // the position bars in "visual" mode, each bar in the row of its box.
    {.kind = kLabel, .name = "Label6", .index = 1, .text = "X", .at = {5925, 45, 210, 180},
     .look = kCaption.In(kSerif6), .visible = false},
    {.kind = kTextBox, .name = "TXTp", .index = 0, .text = "0",
     .tip = "Horizontal Position. Expressed as screen twips. 15 points per pixel.", .at = {6150, 15, 1455, 240},
     .look = On(0xFFFF00, 0x403000).In(kSerif675), .visible = false},
    {.kind = kScrollBar, .name = "Hsp", .index = 0, .at = {7650, 45, 2715, 180}, .visible = false,
     .bar = {.smallChange = 15, .largeChange = 300}},
    {.kind = kLabel, .name = "Label6", .index = 0, .text = "Y", .at = {5925, 285, 210, 180},
     .look = kCaption.In(kSerif6), .visible = false},
    {.kind = kTextBox, .name = "TXTp", .index = 1, .text = "0", .tip = "Expressed as screen twips. 15 points per pixel.",
     .at = {6150, 255, 1455, 240}, .look = On(0xFFFF00, 0x403000).In(kSerif675), .visible = false},
    {.kind = kScrollBar, .name = "Hsp", .index = 1, .at = {7650, 285, 2715, 180}, .visible = false,
     .bar = {.smallChange = 15, .largeChange = 300}},
    {.kind = kLabel, .name = "Label6", .index = 3, .text = "Xm", .at = {10410, 45, 225, 180},
     .look = kCaption.In(kSerif6), .visible = false},
    {.kind = kTextBox, .name = "TXTp", .index = 2, .text = "0", .tip = "Horizontal Momentum. Expressed as km per iteration.",
     .at = {10650, 15, 1455, 240}, .look = On(0xFFFFFF, 0x201800).In(kSerif675), .visible = false},
    {.kind = kLabel, .name = "Label6", .index = 2, .text = "Ym", .at = {10410, 285, 225, 180},
     .look = kCaption.In(kSerif6), .visible = false},
    {.kind = kTextBox, .name = "TXTp", .index = 3, .text = "0", .tip = "Vertical Momentum.  Expressed as km per iteration.",
     .at = {10650, 255, 1455, 240}, .look = On(0xFFFFFF, 0x201800).In(kSerif675), .visible = false},
    {.kind = kLabel, .name = "LabTab", .text = "Tip: Hit TAB after making changes to the numbers in the textboxes ",
     .at = {7650, 45, 2715, 405}, .look = Ink(0xC0C0C0).Clear().Wrapped(), .visible = false},
    // The right column begins at top 360: what lies above it keeps clear of it.
    {.kind = kCheckBox, .name = "Chon", .text = "Object off", .tip = "Turn the planet or star on, or switch it off.",
     .at = {12645, 45, 1290, 270}, .look = Ink(0xFFFFFF).In(kGeorgia825Bold), .visible = false, .value = 2},
    {.kind = kLabel, .name = "La", .index = 16, .text = "Star Type", .at = {13980, 90, 630, 195},
     .look = Ink(0xAAAA60).In(kSerif675).Right().Clear(), .visible = false},
    {.kind = kTextBox, .name = "TxTyp", .text = "X", .at = {14640, 0, 360, 345},
     .look = On(0xFFC0C0, 0x303030).In(kTimes12Bold).Centred(), .visible = false, .maxLength = 3},
    // PlaceBodyMarker moves the marker onto the body before showing it.
    {.kind = kShape, .name = "Shark", .at = {15015, 60, 225, 225}, .visible = false, .borderColor = 0xC04000,
     .fillColor = 0x606060},

    // ---- Panel "Orbit Data": read-outs with their captions, top to bottom ----
    {.kind = kFrame, .name = "Fra12", .text = "Orbit Data", .at = {0, 7920, 2055, 3135}, .look = kFrameLook},
    {.kind = kLabel, .name = "LaQuart", .container = "Fra12", .tip = "Quarter orbit indicator", .at = {45, 240, 105, 45},
     .look = On(forms::kBlack, 0x808080)},
    {.kind = kTextBox, .name = "TXlaps", .container = "Fra12", .text = "x", .at = {210, 240, 1170, 225},
     .look = kReadOutWhite},
    {.kind = kLabel, .name = "Lablap", .container = "Fra12", .text = "Orbit #", .at = {1410, 255, 630, 195},
     .look = kCaption},
    {.kind = kTextBox, .name = "TXiterations", .container = "Fra12", .text = "x",
     .tip = "Complettion of algorithmic cycle in the timer function", .at = {210, 480, 1170, 225},
     .look = kReadOutGrey},
    {.kind = kLabel, .name = "Label5", .index = 1, .container = "Fra12", .text = "Calcs",
     .tip = "Steps computed since the scenario was loaded", .at = {1410, 495, 630, 195}, .look = kCaption},
    {.kind = kTextBox, .name = "TXcalorb", .container = "Fra12", .text = "x",
     .tip = "Calculations per orbit - greatly effects accuracy - the more the better", .at = {210, 720, 1170, 225},
     .look = kReadOutGrey},
    {.kind = kLabel, .name = "Label5", .index = 9, .container = "Fra12", .text = "Calcs/ orbit",
     .tip = "Steps computed in the last complete orbit", .at = {1410, 735, 630, 195}, .look = kCaption},
    {.kind = kCheckBox, .name = "ChNum", .container = "Fra12", .text = "Exact or simple",
     .tip = "Use exact amounts to the km, or simplify to thousands or millions. Hover over any amounts to get decimal "
            "precision.",
     .at = {210, 975, 1800, 195}, .look = kTick.BoxRight()},
    {.kind = kTextBox, .name = "TXapart", .container = "Fra12", .text = "x", .at = {210, 1200, 1170, 225},
     .look = kReadOutWhite},
    {.kind = kLabel, .name = "Label5", .index = 20, .container = "Fra12", .text = "km   apart",
     .tip = "Distance between the two bodies now", .at = {1410, 1215, 630, 195}, .look = kCaption},
    {.kind = kTextBox, .name = "TXmax", .container = "Fra12", .text = "x", .at = {210, 1440, 1170, 225},
     .look = kReadOutYellow},
    {.kind = kLabel, .name = "Label5", .index = 18, .container = "Fra12", .text = "Max O",
     .tip = "Largest distance between the bodies in this orbit", .at = {1410, 1455, 630, 195}, .look = kCaption},
    {.kind = kTextBox, .name = "TXmin", .container = "Fra12", .text = "x", .at = {210, 1680, 1170, 225},
     .look = kReadOutYellow},
    {.kind = kLabel, .name = "Label5", .index = 19, .container = "Fra12", .text = "Min O",
     .tip = "Smallest distance between the bodies in this orbit", .at = {1410, 1695, 630, 195}, .look = kCaption},
    {.kind = kTextBox, .name = "TxTmax", .container = "Fra12", .text = "x", .at = {210, 1920, 1170, 225},
     .look = kReadOutGrey},
    {.kind = kLabel, .name = "Label5", .index = 17, .container = "Fra12", .text = "Max T",
     .tip = "Largest distance between the bodies since the scenario began", .at = {1410, 1935, 630, 195},
     .look = kCaption},
    {.kind = kTextBox, .name = "TxTmin", .container = "Fra12", .text = "x", .at = {210, 2160, 1170, 225},
     .look = kReadOutGrey},
    {.kind = kLabel, .name = "Label5", .index = 21, .container = "Fra12", .text = "Min T",
     .tip = "Smallest distance between the bodies since the scenario began", .at = {1410, 2175, 630, 195},
     .look = kCaption},
    {.kind = kTextBox, .name = "TXdif", .container = "Fra12", .text = "x", .tip = "Difference between max and min",
     .at = {210, 2400, 1170, 225}, .look = kReadOutGrey},
    {.kind = kLabel, .name = "Label5", .index = 10, .container = "Fra12", .text = "Dif km",
     .tip = "Largest minus smallest distance since the scenario began", .at = {1410, 2415, 630, 195},
     .look = kCaption},
    {.kind = kTextBox, .name = "TXperOdif", .container = "Fra12", .text = "x",
     .tip = "Min is this % less than Max for this particular orbit", .at = {210, 2640, 660, 225},
     .look = kReadOutYellow},
    {.kind = kTextBox, .name = "TXperdif", .container = "Fra12", .text = "x",
     .tip = "Min is this % less than Max for entire scenario", .at = {900, 2640, 660, 225}, .look = kReadOutGrey},
    {.kind = kLabel, .name = "Label5", .index = 16, .container = "Fra12", .text = "%",
     .tip = "How many percent the smallest distance lies below the largest: this orbit, then the whole scenario",
     .at = {1590, 2655, 450, 195}, .look = kCaption},
    {.kind = kCheckBox, .name = "Chalt", .container = "Fra12", .text = "Alternate color each orbit",
     .tip = "Alternate the color darker/lighter for successive orbits", .at = {210, 2895, 1800, 195},
     .look = kTick.BoxRight()},

    // ---- Panel "Drift": the first eight orbits, numbered ----
    {.kind = kFrame, .name = "FraDrift", .text = "Drift",
     .tip = "Max and Min distances for each orbit. After more than 8 orbits, see the 'file' option to retrieve the "
            "data for all orbits.",
     .at = {2160, 9000, 2175, 2055}, .look = kFrameLook},
    {.kind = kLabel, .name = "LaDrift", .index = 0, .container = "FraDrift", .text = "0", .at = {60, 210, 240, 195},
     .look = Ink(0xFFFFFF).In(kCourier825), .visible = false},
    {.kind = kCheckBox, .name = "ChMinMax", .container = "FraDrift", .text = "Max dist",
     .tip = "Min or Max distance between the pair for first 8 orbits", .at = {330, 210, 885, 195},
     .look = kTick.BoxRight(), .value = 1},
    // The drift file's path becomes the tooltip at start-up.
    {.kind = kCheckBox, .name = "CHfile", .container = "FraDrift", .text = "File", .at = {1290, 210, 825, 195},
     .look = kTick, .value = 1},
    {.kind = kLabel, .name = "LaDrift", .index = 10, .container = "FraDrift", .text = "1", .at = {60, 420, 240, 195},
     .look = kScale.In(kCourier825).Centred()},
    {.kind = kLabel, .name = "LaDrift", .index = 1, .container = "FraDrift", .text = "0", .at = {330, 420, 1785, 195},
     .look = Ink(0xFFFFFF).In(kCourier825)},
    {.kind = kLabel, .name = "LaDrift", .index = 11, .container = "FraDrift", .text = "2", .at = {60, 620, 240, 195},
     .look = kScale.In(kCourier825).Centred()},
    {.kind = kLabel, .name = "LaDrift", .index = 2, .container = "FraDrift", .text = "0", .at = {330, 620, 1785, 195},
     .look = Ink(0xFFFFFF).In(kCourier825)},
    {.kind = kLabel, .name = "LaDrift", .index = 12, .container = "FraDrift", .text = "3", .at = {60, 820, 240, 195},
     .look = kScale.In(kCourier825).Centred()},
    {.kind = kLabel, .name = "LaDrift", .index = 3, .container = "FraDrift", .text = "0", .at = {330, 820, 1785, 195},
     .look = Ink(0xFFFFFF).In(kCourier825)},
    {.kind = kLabel, .name = "LaDrift", .index = 13, .container = "FraDrift", .text = "4", .at = {60, 1020, 240, 195},
     .look = kScale.In(kCourier825).Centred()},
    {.kind = kLabel, .name = "LaDrift", .index = 4, .container = "FraDrift", .text = "0", .at = {330, 1020, 1785, 195},
     .look = Ink(0xFFFFFF).In(kCourier825)},
    {.kind = kLabel, .name = "LaDrift", .index = 14, .container = "FraDrift", .text = "5", .at = {60, 1220, 240, 195},
     .look = kScale.In(kCourier825).Centred()},
    {.kind = kLabel, .name = "LaDrift", .index = 5, .container = "FraDrift", .text = "0", .at = {330, 1220, 1785, 195},
     .look = Ink(0xFFFFFF).In(kCourier825)},
    {.kind = kLabel, .name = "LaDrift", .index = 15, .container = "FraDrift", .text = "6", .at = {60, 1420, 240, 195},
     .look = kScale.In(kCourier825).Centred()},
    {.kind = kLabel, .name = "LaDrift", .index = 6, .container = "FraDrift", .text = "0", .at = {330, 1420, 1785, 195},
     .look = Ink(0xFFFFFF).In(kCourier825)},
    {.kind = kLabel, .name = "LaDrift", .index = 16, .container = "FraDrift", .text = "7", .at = {60, 1620, 240, 195},
     .look = kScale.In(kCourier825).Centred()},
    {.kind = kLabel, .name = "LaDrift", .index = 7, .container = "FraDrift", .text = "0", .at = {330, 1620, 1785, 195},
     .look = Ink(0xFFFFFF).In(kCourier825)},
    {.kind = kLabel, .name = "LaDrift", .index = 9, .container = "FraDrift", .text = "8", .at = {60, 1820, 240, 195},
     .look = kScale.In(kCourier825).Centred()},
    {.kind = kLabel, .name = "LaDrift", .index = 8, .container = "FraDrift", .text = "0", .at = {330, 1820, 1785, 195},
     .look = Ink(0xFFFFFF).In(kCourier825)},

    // ---- Panel "Distance Scale": 0 to 8 on the left, 9 to 16 on the right ----
    {.kind = kFrame, .name = "FraDist", .text = "Distance Scale", .at = {4440, 9000, 3015, 2055}, .look = kFrameLook},
    {.kind = kOption, .name = "OpDist", .index = 0, .container = "FraDist", .text = "1 px = 15km",
     .at = {45, 210, 1455, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 1, .container = "FraDist", .text = "1 px = 150km",
     .at = {45, 410, 1455, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 2, .container = "FraDist", .text = "1 px = 1500km",
     .at = {45, 610, 1455, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 3, .container = "FraDist", .text = "1 px = 15kkm",
     .at = {45, 810, 1455, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 4, .container = "FraDist", .text = "1 px = 150kkm",
     .at = {45, 1010, 1455, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 5, .container = "FraDist", .text = "1 px = 1500kkm",
     .at = {45, 1210, 1455, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 6, .container = "FraDist", .text = "1 px = 15mkm",
     .at = {45, 1410, 1455, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 7, .container = "FraDist", .text = "1 px = 150mkm",
     .at = {45, 1610, 1455, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 8, .container = "FraDist", .text = "1 px = 1500mkm",
     .at = {45, 1810, 1455, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 9, .container = "FraDist", .text = "1 px = 30km",
     .at = {1530, 210, 1440, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 10, .container = "FraDist", .text = "1 px = 300km",
     .at = {1530, 410, 1440, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 11, .container = "FraDist", .text = "1 px = 3kkm",
     .at = {1530, 610, 1440, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 12, .container = "FraDist", .text = "1 px = 30kkm",
     .at = {1530, 810, 1440, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 13, .container = "FraDist", .text = "1 px = 300kkm",
     .at = {1530, 1010, 1440, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 14, .container = "FraDist", .text = "1 px = 3mkm",
     .at = {1530, 1210, 1440, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 15, .container = "FraDist", .text = "1 px = 30mkm",
     .at = {1530, 1410, 1440, 195}, .look = kScale},
    {.kind = kOption, .name = "OpDist", .index = 16, .container = "FraDist", .text = "1 px = 300mkm",
     .at = {1530, 1610, 1440, 195}, .look = kScale},

    // ---- Panel "Time Scale": even options left, odd right; movement errors right of the line ----
    {.kind = kFrame, .name = "FraTime", .text = "Time Scale",
     .tip = "Increasing the time scale causes large margins of error; or in extremes, even overflow errors",
     .at = {7560, 9000, 4935, 2055}, .look = kFrameLook},
    {.kind = kOption, .name = "Optime", .index = 0, .container = "FraTime", .text = "1 user sec = 0.01 virtual s",
     .tip = "1: 0.01", .at = {45, 210, 2070, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 2, .container = "FraTime", .text = "1 user sec = 1 virtual sec",
     .tip = "1: 1", .at = {45, 410, 2070, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 4, .container = "FraTime", .text = "1 user sec = 100 v secs",
     .tip = "1: 100", .at = {45, 610, 2070, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 6, .container = "FraTime", .text = "1 user sec = 167 mins",
     .tip = "1: 10 000", .at = {45, 810, 2070, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 8, .container = "FraTime", .text = "1 user sec = 12 days",
     .tip = "1: 1 million", .at = {45, 1010, 2070, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 10, .container = "FraTime", .text = "1 user sec = 3 years",
     .tip = "1: 100 million", .at = {45, 1210, 2070, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 12, .container = "FraTime", .text = "1 user sec = 317 years",
     .tip = "1: 10 000 million", .at = {45, 1410, 2070, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 14, .container = "FraTime", .text = "1 user sec = 32 kyears",
     .tip = "1: 1trillion", .at = {45, 1610, 2070, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 16, .container = "FraTime", .text = "1 user sec = 3 million yrs",
     .tip = "1: 100 trillion", .at = {45, 1810, 2070, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 1, .container = "FraTime", .text = "1s = 0.1s", .tip = "1: 0.1",
     .at = {2145, 210, 1065, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 3, .container = "FraTime", .text = "1s = 10s", .tip = "1: 10",
     .at = {2145, 410, 1065, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 5, .container = "FraTime", .text = "1s = 17min", .tip = "1: 1000",
     .at = {2145, 610, 1065, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 7, .container = "FraTime", .text = "1s = 1day", .tip = "1: 100 000",
     .at = {2145, 810, 1065, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 9, .container = "FraTime", .text = "1s = 4mo",
     .tip = "1: 10 million ", .at = {2145, 1010, 1065, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 11, .container = "FraTime", .text = "1s = 32 yrs",
     .tip = "1: 1000 million", .at = {2145, 1210, 1065, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 13, .container = "FraTime", .text = "1s = 3174 yrs",
     .tip = "1: 100 billion", .at = {2145, 1410, 1065, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 15, .container = "FraTime", .text = "1s = 317 kyrs",
     .tip = "1: 10 trillion", .at = {2145, 1610, 1065, 195}, .look = kScale},
    {.kind = kOption, .name = "Optime", .index = 17, .container = "FraTime", .text = "1s = 32 myrs",
     .tip = "1: 1000 trillion", .at = {2145, 1810, 1065, 195}, .look = kScale},
    // Selected by every scenario load so that its own time option is always a change.
    {.kind = kOption, .name = "Optime", .index = 18, .container = "FraTime", .text = "18", .at = {4305, 1380, 585, 195},
     .look = On(0xFFFF00, 0x804000).In(kSerif675), .visible = false},
    {.kind = kLine, .name = "Line1", .container = "FraTime", .borderColor = 0x202020,
     .line = {.x1 = 3240, .y1 = 120, .x2 = 3240, .y2 = 2040}},
    // Right of the line each body has its two read-outs one above the other, the
    // movement error first, under their captions side by side: a read-out's thirteen
    // characters take most of the room between the line and the frame's edge.
    {.kind = kLabel, .name = "Label10", .index = 1, .container = "FraTime", .text = "Time Scale", .tip = kTipTimeScale,
     .at = {3285, 210, 1605, 180}, .look = Ink(0x804020)},
    {.kind = kLabel, .name = "Label8", .index = 4, .container = "FraTime", .text = "Movement err %", .tip = kTipMoveErr,
     .at = {3255, 405, 975, 150}, .look = kCaption.Right()},
    {.kind = kLabel, .name = "Label8", .index = 6, .container = "FraTime", .text = "Max err %", .tip = kTipMaxErr,
     .at = {4260, 405, 615, 150}, .look = kCaption.Right()},
    {.kind = kLabel, .name = "LaDark", .index = 1, .container = "FraTime", .text = "1", .tip = "Body 1",
     .at = {3270, 570, 150, 195}, .look = Ink(0x800020).In(kSerif825Bold)},
    {.kind = kTextBox, .name = "TXtimErr", .index = 1, .container = "FraTime", .text = "0", .at = {3420, 570, 1395, 195},
     .look = kBody1},
    {.kind = kTextBox, .name = "TxMerr", .index = 1, .container = "FraTime", .text = "0", .at = {3510, 780, 1395, 195},
     .look = kBody1},
    {.kind = kLabel, .name = "Label8", .index = 5, .container = "FraTime", .text = "Movement err %", .tip = kTipMoveErr,
     .at = {3255, 1005, 975, 150}, .look = kCaption.Right()},
    {.kind = kLabel, .name = "Label8", .index = 7, .container = "FraTime", .text = "Max err %", .tip = kTipMaxErr,
     .at = {4260, 1005, 615, 150}, .look = kCaption.Right()},
    {.kind = kLabel, .name = "LaDark", .index = 2, .container = "FraTime", .text = "2", .tip = "Body 2",
     .at = {3270, 1170, 150, 195}, .look = Ink(0x0080FF).In(kSerif825Bold)},
    {.kind = kTextBox, .name = "TXtimErr", .index = 2, .container = "FraTime", .text = "0",
     .at = {3420, 1170, 1395, 195}, .look = kBody2},
    {.kind = kTextBox, .name = "TxMerr", .index = 2, .container = "FraTime", .text = "0", .at = {3510, 1380, 1395, 195},
     .look = kBody2},

    // ---- On the window over the lower right of "Time Scale" ----
    {.kind = kCheckBox, .name = "Chuser", .text = "Scenario Time (user)",
     .tip = "Current selected time-scale will overide scenario time, if this is ticked by user.",
     .at = {9600, 9015, 1800, 195}, .look = kTick},
    {.kind = kCheckBox, .name = "ChReset", .text = "Reset max", .tip = "Reset max error when 'Time Scale' changes",
     .at = {10920, 10620, 900, 195}, .look = kTick, .value = 1},
    {.kind = kCheckBox, .name = "Chender", .text = "End err %",
     .tip = "If the movement error% reaches above this amount, the scenario ends", .at = {10920, 10815, 900, 195},
     .look = kTick, .value = 1},
    {.kind = kTextBox, .name = "TXender", .text = "5",
     .tip = "If the movement error% reaches above this amount, the scenario ends", .at = {11880, 10800, 495, 225},
     .look = Ink(0xFFFF00).In(kCourier825).Centred()},

    // ---- Panel "Elapsed Time" ----
    {.kind = kFrame, .name = "Frame1", .text = "Elapsed Time", .at = {12600, 9000, 2655, 2055}, .look = kFrameLook},
    {.kind = kLabel, .name = "Label4", .index = 1, .container = "Frame1", .text = "PC Rate", .at = {30, 270, 555, 195},
     .look = kCaption.Right()},
    {.kind = kFrame, .name = "FraTi", .container = "Frame1", .at = {600, 210, 1995, 330}, .look = Panel(0x401000)},
    {.kind = kTextBox, .name = "TXt", .container = "FraTi", .text = "15",
     .tip = "PC Time rate: 1000 = 1 second per iteration. 15 = 1/60 ssecond per iteration. Slows or quickens the "
            "algorithm, but does not effect its function.",
     .at = {30, 45, 855, 240}, .look = kScale.In(kCourier825).Centred()},
    {.kind = kOption, .name = "Optim", .index = 0, .container = "FraTi", .tip = "PC rate - Free to edit",
     .at = {960, 45, 255, 255}, .look = On(forms::kBlack, 0x404040)},
    {.kind = kOption, .name = "Optim", .index = 1, .container = "FraTi", .tip = "Slowest computation speed",
     .at = {1215, 45, 255, 255}, .look = On(forms::kBlack, 0x808080)},
    {.kind = kOption, .name = "Optim", .index = 2, .container = "FraTi", .tip = "Medium computation speed",
     .at = {1470, 45, 255, 255}, .look = On(forms::kBlack, 0xB0B0B0)},
    {.kind = kOption, .name = "Optim", .index = 3, .container = "FraTi", .tip = "Fastest computation speed",
     .at = {1725, 45, 255, 255}, .look = On(forms::kBlack, 0xE0E0E0), .value = 1},
    // The whole seconds and their fraction take the whole row, room for an exponent form
    // of fifteen digits; "Secs" stands under the fraction, after the time a step adds.
    {.kind = kLabel, .name = "LaTT", .container = "Frame1", .text = "0", .tip = "Seconds", .at = {30, 555, 1920, 195},
     .look = On(0xFFFF00, 0x403000).In(kCourier825).Right()},
    // A click resets the clock.
    {.kind = kLabel, .name = "LaTime", .container = "Frame1", .text = "0", .at = {1950, 555, 675, 195},
     .look = On(0xFFFF00, 0x403000).In(kCourier825)},
    {.kind = kLabel, .name = "Label4", .index = 0, .container = "Frame1", .text = "Secs", .at = {2295, 765, 330, 165},
     .look = kCaption},
    {.kind = kLabel, .name = "Laadd", .container = "Frame1", .text = "0000000", .tip = "Added time per iteration",
     .at = {30, 750, 2235, 195}, .look = Ink(0x605040).In(kCourier825).Right().Clear()},
    // At the coarsest time scales the thousand- or million-year read-out covers the days row.
    {.kind = kLabel, .name = "Label4", .index = 3, .container = "Frame1", .text = "In days", .at = {30, 990, 435, 165},
     .look = kCaption},
    {.kind = kLabel, .name = "Laday", .container = "Frame1", .text = "0", .tip = "Days", .at = {465, 960, 2145, 225},
     .look = On(0xFFFFFF, 0x201800).In(kCourier975Bold)},
    {.kind = kLabel, .name = "Label4", .index = 2, .container = "Frame1", .text = "In years",
     .at = {30, 1215, 450, 165}, .look = kCaption},
    {.kind = kLabel, .name = "LaYears", .container = "Frame1", .text = "0", .tip = "Years", .at = {480, 1185, 2145, 225},
     .look = On(0xFFFFFF, 0x201800).In(kCourier975Bold)},
    // Start-up moves it to left 105, inside the frame.
    {.kind = kFrame, .name = "FraMil", .container = "Frame1", .at = {999, 960, 2505, 225}, .look = Panel(0x401000),
     .visible = false},
    {.kind = kLabel, .name = "LaYonks", .container = "FraMil", .text = "Million Years:", .tip = "Time is on your side!",
     .at = {45, 15, 1050, 195}, .look = Ink(0xC0C0C0).In(kSerif675).Clear()},
    {.kind = kLabel, .name = "Lamil", .container = "FraMil", .text = "0", .tip = "years", .at = {1110, 0, 1380, 225},
     .look = Ink(0xFFFFFF).In(kCourier975Bold).Clear()},
    // Its stored caption is never shown: the frame has no border.
    {.kind = kFrame, .name = "FraYear", .container = "Frame1", .text = "Frame3", .at = {60, 1425, 2565, 585},
     .look = Panel(0x100800)},
    {.kind = kOption, .name = "OpAnnual", .index = 0, .container = "FraYear", .text = "Option1",
     .tip = "Orbital Frequency of last orbit", .at = {30, 0, 240, 195}, .look = On(forms::kBlack, 0x401000)},
    {.kind = kOption, .name = "OpAnnual", .index = 1, .container = "FraYear", .text = "Option1",
     .tip = "Orbital Frequency of average year", .at = {30, 195, 240, 195}, .look = On(forms::kBlack, 0x401000)},
    {.kind = kOption, .name = "OpAnnual", .index = 2, .container = "FraYear", .text = "Option1",
     .tip = "Orbital Frequency of 1st half orbit", .at = {30, 390, 240, 195}, .look = On(forms::kBlack, 0x401000)},
    {.kind = kLabel, .name = "LaQd", .container = "FraYear", .text = "Orbit days (last)", .tip = "Orbital period in days",
     .at = {285, 45, 900, 195}, .look = Ink(0x804020).In(kSerif675).Clear()},
    {.kind = kTextBox, .name = "TXdayFreq", .container = "FraYear", .text = "x", .tip = "Orbital period in days",
     .at = {1185, 30, 1380, 225}, .look = Ink(0xFFFFFF).In(kCourier825).Locked().NoBorder()},
    {.kind = kLabel, .name = "LaQy", .container = "FraYear", .text = "Orbit years (last)",
     .tip = "Orbital period in years", .at = {285, 330, 900, 195}, .look = Ink(0x804020).In(kSerif675).Clear()},
    {.kind = kTextBox, .name = "TXyearFreq", .container = "FraYear", .text = "x", .tip = "Orbital period in years",
     .at = {1185, 315, 1380, 225}, .look = Ink(0xFFFFFF).In(kCourier825).Locked().NoBorder()},

    // ---- Right column, top: physics options ----
    {.kind = kFrame, .name = "FraSpin", .at = {12600, 360, 2700, 1665}, .look = Panel(0x401000)},
    {.kind = kLabel, .name = "Label3", .container = "FraSpin", .text = "Physical Cosmology:", .at = {60, 30, 2580, 225},
     .look = Ink(0xFFFF00).In(kGeorgia825Bold).Clear()},
    // The options never shown share the rows of the visible ones, each with its setting.
    {.kind = kCheckBox, .name = "Cosmos", .index = 4, .container = "FraSpin", .text = "Dark Cloud",
     .tip = "The pair may in-spiral due to a cloud of gas or particles.", .at = {60, 270, 1800, 255},
     .look = kHiddenOption, .visible = false},
    {.kind = kTextBox, .name = "TXdark", .container = "FraSpin", .text = "0", .tip = "Friction due to Dark Matter",
     .at = {1890, 285, 750, 225}, .look = Ink(0xFFFFFF).In(kSerif6), .visible = false},
    {.kind = kCheckBox, .name = "Cosmos", .index = 0, .container = "FraSpin", .text = "Newton's Gravity",
     .tip = "Must be selected", .at = {60, 270, 2580, 255}, .look = kPhysics, .value = 1},
    {.kind = kCheckBox, .name = "Cosmos", .index = 2, .container = "FraSpin", .text = "Vrask's Tolvan Theory",
     .tip = "Requires the Einstein formula for velocity as the object appoaches C. Thus it has no affect if Einstein's "
            "Relativity is not selected.",
     .at = {60, 540, 1800, 255}, .look = kHiddenOption, .visible = false},
    {.kind = kTextBox, .name = "TXSpinTransfer", .container = "FraSpin", .text = "0",
     .tip = "Spin passed from one body to the other", .at = {1890, 555, 480, 225},
     .look = Ink(0xFFFFFF).In(kSerif6).Right(), .visible = false},
    {.kind = kCheckBox, .name = "CHspinner", .container = "FraSpin", .tip = "Let the bodies pass spin to each other",
     .at = {2400, 555, 240, 225}, .look = On(0x000000, 0xFFFF80).BoxRight(), .visible = false, .value = 1},
    {.kind = kCheckBox, .name = "Cosmos", .index = 1, .container = "FraSpin", .text = "Special Relativity",
     .tip = "Special Relativity: Reduction in velocity as the object approaches the velocity of light. Also see option "
            "below this.",
     .at = {60, 540, 2265, 255}, .look = kPhysics},
    {.kind = kButton, .name = "CDsr", .container = "FraSpin",
     .tip = "RED = no special relativity detectable. GREEN=special relativity in operation. ORANGE= trace relativity "
            "possible. (Velocity changes may be too small to effect)",
     .at = {2385, 540, 255, 255}, .look = On(forms::kBlack, 0x800000), .visible = false},
    {.kind = kCheckBox, .name = "LVLV", .container = "FraSpin", .text = "Verify Velocity C-Limit",
     .tip = "Tick this to pop up parameters to double check the limit on the velocity of light reduction from "
            "Lorentz/Einstein. Notice indicators on the right of this.",
     .at = {60, 825, 1710, 195}, .look = kTick},
    {.kind = kLabel, .name = "LaLim", .index = 1, .container = "FraSpin", .text = "=0",
     .tip = "Body 1: Acceleration (>0) ... or ... Deceleration (<0)", .at = {1800, 810, 390, 225},
     .look = Ink(0xFF4000).In(kCourier825).Centred()},
    {.kind = kLabel, .name = "LaLim", .index = 2, .container = "FraSpin", .text = "=0",
     .tip = "Body 2: Acceleration (>0) ... or ... Deceleration (<0)", .at = {2220, 810, 390, 225},
     .look = Ink(0x00FFB0).In(kCourier825).Centred()},
    {.kind = kCheckBox, .name = "Cosmos", .index = 5, .container = "FraSpin", .text = "Bounce",
     .tip = "Objects behave as solids. Unticked they are as fluids.", .at = {60, 1080, 1800, 255},
     .look = kHiddenOption, .visible = false},
    {.kind = kTextBox, .name = "TXyield", .container = "FraSpin", .text = "0",
     .tip = "Share of the impact that turns into spin when the bodies bounce", .at = {1890, 1095, 750, 225},
     .look = Ink(0xFFFFFF).In(kSerif6), .visible = false},
    {.kind = kCheckBox, .name = "Cosmos", .index = 3, .container = "FraSpin", .text = "General Relativity",
     .tip = "Gravity has velocity. Unticked is instant gravity. Also see option below this.", .at = {60, 1080, 2580, 255},
     .look = kPhysics},
    {.kind = kCheckBox, .name = "ChDist", .container = "FraSpin", .text = "Gravity Delay Details",
     .tip = "More Parameters: Display the difference between actual position, and delayed position due to gravity "
            "propagating at the velocity of light (or other variable velocity).",
     .at = {60, 1380, 1500, 195}, .look = kTick},
    {.kind = kTextBox, .name = "TXdelay", .container = "FraSpin", .text = "0.0",
     .tip = "Time delay of gravity between the bodies in seconds.", .at = {1575, 1365, 1110, 225},
     .look = On(0xFFFF00, 0x403000).In(kCourier825).Locked().Right().NoBorder()},

    // ---- Right column, middle: explanations, links and the gravity-delay frame ----
    {.kind = kFrame, .name = "FraCosmo", .at = {12600, 2040, 2700, 5505}, .look = Panel(0x201000)},
    // The explanations run past the frame's lower edge, under the link buttons.
    {.kind = kLabel, .name = "LaCosmo", .index = 0, .container = "FraCosmo",
     .text = "All these options for physical cosmology require quantum time. Without quantum time dynamic evolutionary "
             "computation would be impossible. The foundational Newtonian paradigm makes no adjustments other than "
             "quantum time beyond the standard Newtonian model. This is why all orbits return to their starting "
             "point if only this option is selected. However, if the user sets the rate of elapsed time too fast, "
             "the error margin can become incrementally worse. The slower the elapse of time - the better the margin "
             "of error will become. See online help for details.",
     .at = {60, 60, 2460, 7215}, .look = Ink(0xB0B0B0).Clear().Wrapped(), .visible = false},
    {.kind = kLabel, .name = "LaCosmo", .index = 1, .container = "FraCosmo",
     .text = "Einstein's Special Relativity entails the reduction in velocity as the object accelerates towards the "
             "velocity of light. Scenario [15] demonstrates that Feynman's interpretation of Special Relativity will "
             "result in an orbital in-spiral for a hypothetical satellite 'Daedalus'. The data in Scenario [5] shows "
             "that the planet Mercury will also spiral inwards about 2km per orbit at its furthest, under Special "
             "Relativity. This philosopher has not noticed such a result in any other computation of Relativity. "
             "Compare this to the Newtonian orbit of Mercury in Scenario [18]. See the links below for more detailed "
             "articles.",
     .at = {60, 60, 2460, 7215}, .look = Ink(0xB0B0B0).Clear().Wrapped(), .visible = false},
    {.kind = kLabel, .name = "LaCosmo", .index = 2, .container = "FraCosmo",
     .text = "Vrask's Tolvan Theory lets the spin of each body change as its velocity approaches the velocity of "
             "light. It builds on Einstein's formula for that velocity, so it has no effect unless Special "
             "Relativity is selected as well.",
     .at = {60, 60, 2460, 7200}, .look = Ink(0xB0B0B0).Clear().Wrapped(), .visible = false},
    {.kind = kLabel, .name = "LaCosmo", .index = 3, .container = "FraCosmo",
     .text = "General Relativity claims that nothing can travel faster than light, and that gravity itself travels at "
             "the same velocity that light does. So because the gravity travels between the bodies, the position of "
             "a body is not the same as the source position (or gravity origin) of that body. The option 'Gravity "
             "Velocity Details' gives the difference in km between the body and the gravity origin. This is a result "
             "of the velocity of that body and the distance between the bodies. 2 methods are used to calculate "
             "this, with varying accuracy depending on various parameters.",
     .at = {60, 60, 2460, 7200}, .look = Ink(0xB0B0B0).Clear().Wrapped(), .visible = false},
    {.kind = kLabel, .name = "LaCosmo", .index = 4, .container = "FraCosmo",
     .text = "Dark Cloud surrounds the pair with a thin cloud of gas or particles. Each step a little friction takes "
             "some velocity from both bodies, so the pair slowly spirals inwards.",
     .at = {60, 60, 2460, 7200}, .look = Ink(0xB0B0B0).Clear().Wrapped(), .visible = false},
    {.kind = kLabel, .name = "LaCosmo", .index = 5, .container = "FraCosmo",
     .text = "Bounce treats the bodies as solids: when they touch they rebound instead of passing through each other "
             "like fluids, and part of the impact is turned into spin.",
     .at = {60, 60, 2460, 7200}, .look = Ink(0xB0B0B0).Clear().Wrapped(), .visible = false},
    {.kind = kButton, .name = "CDwww", .index = 3, .container = "FraCosmo", .text = "www Gravitational Waves (or not)",
     .tip = "^ Go to the website ^", .at = {90, 3960, 2505, 240}, .look = kLink.Back(0xC0DD40), .visible = false,
     .pointer = Pointer::Planet},
    {.kind = kButton, .name = "CDwww", .index = 4, .container = "FraCosmo", .text = "www Tolvan Theory",
     .tip = "^ Go to the website ^", .at = {90, 4215, 2505, 240}, .look = kLink.Back(0xE0C080),
     .pointer = Pointer::Planet},
    {.kind = kButton, .name = "CDwww", .index = 5, .container = "FraCosmo", .text = "www Vrask's LIGO article",
     .tip = "^ Go to the website ^", .at = {90, 4470, 2505, 240}, .look = kLink, .pointer = Pointer::Planet},
    {.kind = kButton, .name = "CDwww", .index = 2, .container = "FraCosmo", .text = "www Quantum Gravity",
     .tip = "^ Go to the website ^", .at = {90, 4725, 2505, 240}, .look = kLink, .pointer = Pointer::Planet},
    {.kind = kButton, .name = "CDwww", .index = 1, .container = "FraCosmo", .text = "www General Relativity (or not)",
     .tip = "^ Go to the website ^", .at = {90, 4980, 2505, 240}, .look = kLink, .pointer = Pointer::Planet},
    {.kind = kButton, .name = "CDwww", .index = 0, .container = "FraCosmo", .text = "www Special Relativity (or not)",
     .tip = "^ Go to the website ^", .at = {90, 5235, 2505, 240}, .look = kLink, .pointer = Pointer::Planet},

    // Start-up moves it to the top left corner of its container.
    {.kind = kFrame, .name = "FrameGD", .container = "FraCosmo", .text = "Gravity Delay", .at = {0, 240, 2655, 3930},
     .look = kFrameLook, .visible = false},
    {.kind = kTextBox, .name = "TXerr", .container = "FrameGD", .text = "x", .tip = "% of error in temporal gravity delay",
     .at = {90, 240, 780, 255}, .look = kScale.In(kCourier825).Locked().Centred()},
    {.kind = kTextBox, .name = "TXswitch", .container = "FrameGD", .text = "2",
     .tip = "% of error in temporal gravity delay above which it may automatically switch to 'Spatial' calculation.",
     .at = {915, 240, 480, 255}, .look = kScale.In(kCourier825).Centred()},
    {.kind = kCheckBox, .name = "Chswitch", .container = "FrameGD", .text = "auto switch",
     .tip = "Switch between 'Spatial' and 'Temporal' gravity when margin of temporal error is beyond % on left",
     .at = {1455, 270, 1110, 195}, .look = kTick.BoxRight(), .value = 1},
    {.kind = kLabel, .name = "Label8", .index = 3, .container = "FrameGD", .text = "Timer Delay",
     .at = {90, 570, 1020, 195}, .look = kCaption},
    {.kind = kTextBox, .name = "TXitd", .container = "FrameGD", .text = "0", .tip = "Number of iterations delayed",
     .at = {1170, 555, 1395, 225}, .look = On(0xFFFF00, 0x403000).In(kCourier825).Locked().Right().NoBorder()},
    // The coloured panel behind the two method options.
    {.kind = kLabel, .name = "Label2", .container = "FrameGD", .at = {90, 840, 1460, 525},
     .look = On(forms::kBlack, 0x401000)},
    {.kind = kOption, .name = "OpGD", .index = 0, .container = "FrameGD", .text = "Temporal",
     .tip = "Temporal calculation for delay. Gravity origin obtained by referencing previous positions.",
     .at = {150, 870, 1340, 225}, .look = On(0xB0B0B0, 0x302010).In(kGeorgia825Bold)},
    {.kind = kOption, .name = "OpGD", .index = 1, .container = "FrameGD", .text = "Spatial",
     .tip = "Spatial calculation for delay. Gravity origin obtained linearly from current position.",
     .at = {150, 1110, 1340, 225}, .look = On(0xB0B0B0, 0x302010).In(kGeorgia825Bold)},
    {.kind = kLabel, .name = "Label8", .index = 0, .container = "FrameGD",
     .text = "Dif betw real position and gravity origin:", .at = {75, 1410, 2535, 195}, .look = kCaption},
    {.kind = kTextBox, .name = "TXgd", .index = 1, .container = "FrameGD", .text = "000", .at = {90, 1620, 1230, 225},
     .look = On(0xFFFFFF, 0x201800).In(kCourier825).Locked().Right().NoBorder()},
    {.kind = kLabel, .name = "Label8", .index = 1, .container = "FrameGD", .text = "km for body 1",
     .at = {1365, 1635, 1200, 195}, .look = Ink(0xFF4000).In(kSerif675).Clear()},
    {.kind = kTextBox, .name = "TXgd", .index = 2, .container = "FrameGD", .text = "000", .at = {90, 1875, 1230, 225},
     .look = On(0xFFFFFF, 0x201800).In(kCourier825).Locked().Right().NoBorder()},
    {.kind = kLabel, .name = "Label8", .index = 2, .container = "FrameGD", .text = "km for body 2",
     .at = {1365, 1890, 1200, 195}, .look = Ink(0x00FFB0).In(kSerif675).Clear()},
    {.kind = kLabel, .name = "Label9", .container = "FrameGD", .text = "Velocity of Gravity: (1=lightspeed)",
     .at = {90, 2160, 2475, 195}, .look = kCaption},
    {.kind = kTextBox, .name = "TXGspeed", .container = "FrameGD", .text = "0", .tip = "C = 1",
     .at = {90, 2385, 510, 360}, .look = On(0xFFFFFF, 0x804020).In(kSerif12Bold).Centred(), .maxLength = 2},
    {.kind = kScrollBar, .name = "HSgrav", .container = "FrameGD", .at = {660, 2430, 1905, 255},
     .bar = {.min = 0, .max = 10}},
    {.kind = kTextBox, .name = "TXbuf", .container = "FrameGD", .text = "Gravity Velocity Buffer",
     .tip = "Number of iterations and buffer for gravity delay", .at = {90, 2805, 2475, 285},
     .look = On(0x000000, 0xFFFF00).In(kGeorgia825Bold).Locked().Centred(), .visible = false},
    {.kind = kLabel, .name = "LaChirp", .index = 2, .container = "FrameGD",
     .text = "General Relativity is currently not active See 'Physical Cosmology' options.", .at = {90, 3150, 2475, 735},
     .look = On(0xB0B0B0, 0x201000).Wrapped()},

    // ---- Right column, bottom: status and end-of-run messages ----
    {.kind = kLabel, .name = "LaChirp", .index = 1, .text = "Scenario information may appear here.",
     .at = {12600, 7560, 2700, 1455}, .look = On(0xB0B0B0, 0x201000).Wrapped()},

    // ---- Left column: "Body Data", shown at the first run start ----
    {.kind = kFrame, .name = "FrameRing", .text = "Body Data", .at = {0, 1560, 2055, 4635}, .look = kFrameLook,
     .visible = false},
    {.kind = kLabel, .name = "Label5", .index = 0, .container = "FrameRing", .text = "Velocity as Light (C)",
     .tip = "Velocity of body as a proportion of the velocity of light", .at = {45, 210, 1950, 195},
     .look = kCaption},
    {.kind = kLabel, .name = "LabWH", .index = 1, .container = "FrameRing", .text = "1", .at = {45, 405, 210, 225},
     .look = kBodyNumber.Fore(0xFF4000)},
    {.kind = kTextBox, .name = "TXvolight", .index = 1, .container = "FrameRing", .text = "0", .at = {270, 405, 1725, 225},
     .look = kBody1},
    {.kind = kLabel, .name = "LabWH", .index = 2, .container = "FrameRing", .text = "2", .at = {45, 630, 210, 225},
     .look = kBodyNumber.Fore(0x00FFB0)},
    {.kind = kTextBox, .name = "TXvolight", .index = 2, .container = "FrameRing", .text = "0", .at = {270, 630, 1725, 225},
     .look = kBody2},
    {.kind = kLabel, .name = "Label5", .index = 5, .container = "FrameRing", .text = "Solar Mass",
     .at = {45, 870, 1950, 195}, .look = kCaption.Opaque()},
    {.kind = kLabel, .name = "LabWH", .index = 0, .container = "FrameRing", .text = "1", .at = {45, 1065, 210, 225},
     .look = kBodyNumber},
    {.kind = kTextBox, .name = "TXmass", .index = 1, .container = "FrameRing", .text = "0", .at = {270, 1065, 1725, 225},
     .look = kBody1},
    {.kind = kLabel, .name = "LabWH", .index = 3, .container = "FrameRing", .text = "2", .at = {45, 1290, 210, 225},
     .look = kBodyNumber.Fore(0x00FFB0)},
    {.kind = kTextBox, .name = "TXmass", .index = 2, .container = "FrameRing", .text = "0", .at = {270, 1290, 1725, 225},
     .look = kBody2},
    {.kind = kLabel, .name = "La", .index = 1, .container = "FrameRing", .text = "Radius km", .at = {45, 1530, 1950, 195},
     .look = kCaption},
    {.kind = kLabel, .name = "LabWH", .index = 5, .container = "FrameRing", .text = "1", .at = {45, 1725, 210, 225},
     .look = kBodyNumber},
    {.kind = kTextBox, .name = "TXrad", .index = 1, .container = "FrameRing", .text = "0",
     .tip = "Radius for each of the major binary pair", .at = {270, 1725, 1725, 225}, .look = kBody1},
    {.kind = kLabel, .name = "LabWH", .index = 4, .container = "FrameRing", .text = "2", .at = {45, 1950, 210, 225},
     .look = kBodyNumber.Fore(0x00FFB0)},
    {.kind = kTextBox, .name = "TXrad", .index = 2, .container = "FrameRing", .text = "0",
     .tip = "Radius for each of the major binary pair", .at = {270, 1950, 1725, 225}, .look = kBody2},
    // The spin rows, shown by "Spin Data".
    {.kind = kLabel, .name = "Label5", .index = 6, .container = "FrameRing", .text = "Axis Spin in Radians",
     .tip = "Spin in Radians per 15/1000 of a second", .at = {45, 2190, 1950, 195},
     .look = kCaption.Opaque(), .visible = false},
    {.kind = kLabel, .name = "Label5", .index = 3, .container = "FrameRing", .text = "1", .at = {45, 2385, 210, 225},
     .look = kBodyNumber, .visible = false},
    {.kind = kTextBox, .name = "TXspin", .index = 1, .container = "FrameRing", .text = "0", .at = {270, 2385, 1725, 225},
     .look = kBody1, .visible = false},
    {.kind = kLabel, .name = "Label5", .index = 4, .container = "FrameRing", .text = "2", .at = {45, 2610, 210, 225},
     .look = kBodyNumber.Fore(0x00FFB0), .visible = false},
    {.kind = kTextBox, .name = "TXspin", .index = 2, .container = "FrameRing", .text = "0", .at = {270, 2610, 1725, 225},
     .look = kBody2, .visible = false},
    {.kind = kLabel, .name = "Label5", .index = 2, .container = "FrameRing", .text = "Axis Spin as C",
     .tip = "Speed of the body's turning about its axis, as a proportion of the velocity of light",
     .at = {45, 2850, 1950, 195}, .look = kCaption.Opaque(), .visible = false},
    {.kind = kLabel, .name = "Label5", .index = 11, .container = "FrameRing", .text = "1", .at = {45, 3045, 210, 225},
     .look = kBodyNumber, .visible = false},
    {.kind = kTextBox, .name = "TXspinC", .index = 1, .container = "FrameRing", .text = "0",
     .at = {270, 3045, 1725, 225}, .look = kBody1, .visible = false},
    {.kind = kLabel, .name = "Label5", .index = 12, .container = "FrameRing", .text = "2", .at = {45, 3270, 210, 225},
     .look = kBodyNumber.Fore(0x00FFB0), .visible = false},
    {.kind = kTextBox, .name = "TXspinC", .index = 2, .container = "FrameRing", .text = "0",
     .at = {270, 3270, 1725, 225}, .look = kBody2, .visible = false},
    {.kind = kLabel, .name = "Label5", .index = 13, .container = "FrameRing", .text = "Edge Velocity as C",
     .tip = "Speed of the body's surface at its equator, as a proportion of the velocity of light",
     .at = {45, 3510, 1950, 195}, .look = kCaption.Opaque(), .visible = false},
    {.kind = kLabel, .name = "Label5", .index = 15, .container = "FrameRing", .text = "1", .at = {45, 3705, 210, 225},
     .look = kBodyNumber, .visible = false},
    {.kind = kTextBox, .name = "TXspinT", .index = 1, .container = "FrameRing", .text = "0",
     .at = {270, 3705, 1725, 225}, .look = kBody1, .visible = false},
    {.kind = kLabel, .name = "Label5", .index = 14, .container = "FrameRing", .text = "2", .at = {45, 3930, 210, 225},
     .look = kBodyNumber.Fore(0x00FFB0), .visible = false},
    {.kind = kTextBox, .name = "TXspinT", .index = 2, .container = "FrameRing", .text = "0",
     .at = {270, 3930, 1725, 225}, .look = kBody2, .visible = false},
    {.kind = kCheckBox, .name = "ChspinD", .container = "FrameRing", .text = "Spin Data",
     .tip = "Rotations data is not accurate nor relevent in Qeb12", .at = {45, 4200, 960, 195},
     .look = kTick.BoxRight()},
    {.kind = kCheckBox, .name = "Chdetails", .container = "FrameRing", .text = "Details",
     .tip = "Tick this to pop up other details", .at = {1080, 4200, 915, 195}, .look = kTick},
    {.kind = kLabel, .name = "LaPush", .container = "FrameRing", .text = "-",
     .tip = "Momentum passed between the bodies when they touch", .at = {45, 4410, 1950, 210},
     .look = On(0xFFFFFF, 0x102000).In(kCourier825).Right(), .visible = false},

    // ---- Left column: the details frame, shown by "Details" ----
    {.kind = kFrame, .name = "Frame4", .at = {0, 6120, 2055, 1755}, .look = kFrameLook, .visible = false},
    {.kind = kLabel, .name = "La", .index = 3, .container = "Frame4", .text = "No. of points on body's horizon",
     .tip = "Number of points on circumferance of object.", .at = {60, 75, 1935, 195}, .look = kCaption},
    {.kind = kTextBox, .name = "Text3", .container = "Frame4", .text = "12", .tip = "Surface points",
     .at = {60, 285, 360, 240}, .look = Ink(0xFFFF00).In(kCourier825).Centred(), .maxLength = 2},
    {.kind = kTextBox, .name = "Text6", .container = "Frame4", .text = "1", .tip = "Surface Depth Points",
     .at = {450, 285, 240, 240}, .look = Ink(0xFFFF00).In(kCourier825).Centred(), .maxLength = 1},
    {.kind = kCheckBox, .name = "Chboo", .container = "Frame4", .text = "Horizon",
     .tip = "Display the circumference of the bodies / or just the orbit line", .at = {60, 540, 900, 195},
     .look = kTick.BoxRight(), .visible = false},
    {.kind = kCheckBox, .name = "Chauto", .container = "Frame4", .text = "Auto",
     .tip = "Automatic display of the circumference of the bodies / or just the orbit line",
     .at = {1035, 540, 900, 195}, .look = kTick},
    {.kind = kCheckBox, .name = "Chend", .container = "Frame4", .text = "Expand screen",
     .tip = "If the object leaves the edge of the visible screen then the screen scales outwards.",
     .at = {705, 307, 1305, 195}, .look = kTick},
    {.kind = kCheckBox, .name = "ChHit", .container = "Frame4", .text = "Gaseous interaction",
     .tip = "If the object leaves the edge of the visible screen then the screen scales outwards.",
     .at = {60, 750, 1935, 195}, .look = kTick},
    {.kind = kCheckBox, .name = "ChOrbit", .container = "Frame4", .text = "Pause after each orbit",
     .tip = "Automatically pause after each orbit is completed", .at = {60, 960, 1935, 195}, .look = kTick},
    {.kind = kTextBox, .name = "TXw", .index = 2, .container = "Frame4", .text = "2", .tip = "Planetoid Factor",
     .at = {60, 1170, 420, 240}, .look = Ink(0x80FF80).In(kSystemBold).Locked().Centred()},
    // Settings that are never shown, in the rows below.
    {.kind = kLabel, .name = "La", .index = 17, .container = "Frame4", .text = "G  exponent",
     .tip = "What happens to the planet when it leaves the screen?", .at = {510, 1140, 675, 195},
     .look = Ink(0xFFFFFF).Centred().Clear(), .visible = false},
    {.kind = kTextBox, .name = "TXg", .index = 2, .container = "Frame4", .text = "2",
     .tip = "g=m/r^[?]  Normally the ? = 2", .at = {1200, 1125, 390, 210}, .look = Ink(0xFFFFFF).Centred(),
     .visible = false, .maxLength = 5},
    {.kind = kTextBox, .name = "TXschwarz", .container = "Frame4", .text = "2.94",
     .tip = "Schwarzchild radius: Km radius per solar mass if mass >2.6 solar masses.", .at = {1605, 1125, 405, 210},
     .look = On(0xFFFF00, 0x400000).Centred(), .visible = false, .maxLength = 5},
    {.kind = kLabel, .name = "La", .index = 2, .container = "Frame4", .text = "Minor Radius", .tip = "Solid Core",
     .at = {60, 1350, 720, 195}, .look = Ink(0x808080).Clear(), .visible = false},
    {.kind = kTextBox, .name = "Text1", .container = "Frame4", .text = "75",
     .tip = "Radius for each of the minor binary pair", .at = {795, 1335, 390, 210}, .look = Ink(0x808080).Centred(),
     .visible = false, .maxLength = 3},
    {.kind = kTextBox, .name = "Text5", .container = "Frame4", .text = "230",
     .tip = "Radius for each of the major binary pair", .at = {1215, 1335, 450, 210}, .look = Ink(0xC0DD40).Centred(),
     .visible = false, .maxLength = 3},
    {.kind = kLabel, .name = "La", .index = 4, .container = "Frame4", .text = "Disturb", .at = {60, 1560, 540, 195},
     .look = Ink(0xFFB000).Right().Clear(), .visible = false},
    {.kind = kTextBox, .name = "Text4", .container = "Frame4", .text = "1",
     .tip = "How far the surface points are scattered from the body's outline", .at = {615, 1545, 300, 210},
     .look = Ink(0xFFB000).Centred(), .visible = false, .maxLength = 3},
    {.kind = kLabel, .name = "La", .index = 6, .container = "Frame4", .text = "Minor Bodies", .at = {945, 1560, 705, 195},
     .look = Ink(0xD0FF80).Centred().Clear(), .visible = false},
    {.kind = kLabel, .name = "Label5", .index = 7, .container = "Frame4", .text = "1", .at = {1680, 1545, 150, 210},
     .look = Ink(0x804000).In(kSerif825Bold), .visible = false},
    {.kind = kLabel, .name = "Label5", .index = 8, .container = "Frame4", .text = "2", .at = {1845, 1545, 150, 210},
     .look = Ink(0x0050A0).In(kSerif825Bold), .visible = false},

    // ---- Never shown: the minor-bodies choice ----
    {.kind = kFrame, .name = "Frame5", .at = {10440, 7200, 2055, 255}, .look = Panel(0x102000), .visible = false},
    {.kind = kOption, .name = "OptBodies", .index = 0, .container = "Frame5", .text = "Alone", .tip = "Binary pair only",
     .at = {0, 15, 735, 225}, .look = On(0xFFFFFF, 0x004000), .value = 1},
    {.kind = kOption, .name = "OptBodies", .index = 1, .container = "Frame5", .text = "Bodies",
     .tip = "Add smaller bodies to the system (just because I can)", .at = {750, 15, 780, 225},
     .look = On(0x808080, 0x004000)},
    {.kind = kTextBox, .name = "TXminors", .container = "Frame5", .text = "10", .tip = "Minor bodies",
     .at = {1560, 15, 480, 225}, .look = On(0xFFFFFF, 0x102000), .maxLength = 3},

    // ---- Timers ----
    // The step: run start sets its interval from the PC rate and starts it.
    {.kind = kTimer, .name = "Ti", .interval = 1, .enabled = false},
    // Blinks the editor's marker while paused.
    {.kind = kTimer, .name = "TiF", .interval = 500, .enabled = false},
    // Seed counter and idle animation of the scenario buttons.
    {.kind = kTimer, .name = "Tr", .interval = 15, .enabled = true},
};
// clang-format on

void Build(forms::Form& form, const ControlDesign& d) {
  // Add receives the row's name, its index (-1 for a control that is not in an array) and its
  // container name ("" for the window). The container is found by name, which is why it must
  // already have been built.
  forms::Control& c = form.Add(d.kind, d.name, d.index, d.container);
  // Only a text box holds text. Labels, buttons, frames and check boxes take the row's text as
  // caption, and rows without text pass "" either way.
  if (d.kind == kTextBox) {
    c.SetText(d.text);
  } else {
    c.SetCaption(d.text);
  }
  // Applied even when empty, so each control ends with the tip its row gives.
  c.SetToolTipText(d.tip);
  // Twips from the container's own corner: TXlaps at 210, 240 is offset from the corner of Fra12,
  // which itself lies at 0, 7920 on the window.
  c.SetLeft(d.at.left);
  c.SetTop(d.at.top);
  c.SetWidth(d.at.width);
  c.SetHeight(d.at.height);
  // Colours and font all come from the row's Look. The FontDesign is unpacked into the three
  // values SetFont takes.
  c.SetForeColor(d.look.fore);
  c.SetBackColor(d.look.back);
  c.SetFont({d.look.font.face, d.look.font.points, d.look.font.bold});
  c.SetAlignment(d.look.align);
  c.SetTransparent(d.look.transparent);
  c.SetLocked(d.look.locked);
  c.SetBorder(d.look.border);
  c.SetBoxOnRight(d.look.boxOnRight);
  c.SetWordWrap(d.look.wordWrap);
  // Set from the row alone, whatever the container's flag, so a control in a hidden frame can
  // still be marked visible.
  c.SetVisible(d.visible);
  c.SetMaxLength(d.maxLength);
  c.SetMousePointer(d.pointer);
  // Every control gets a range and steps, taken from the row's Bar or its defaults.
  c.SetMin(d.bar.min);
  c.SetMax(d.bar.max);
  c.SetSmallChange(d.bar.smallChange);
  c.SetLargeChange(d.bar.largeChange);
  c.SetValue(d.value);  // after the range, which holds a scroll bar's value
  // The interval is zero for every control except the three timers.
  c.SetInterval(d.interval);
  // Ti and TiF are built disabled; Tr is the only timer built enabled.
  c.SetEnabled(d.enabled);
  c.SetPicture(d.picture);
  c.SetBorderColor(d.borderColor);
  c.SetFillColor(d.fillColor);
  // The line ends are written as plain fields rather than through setters. They are zero for every
  // control except Line1.
  c.X1 = d.line.x1;
  c.Y1 = d.line.y1;
  c.X2 = d.line.x2;
  c.Y2 = d.line.y2;
}

}  // namespace

// The entry point: it sets the window's own properties and then builds every row of kKvora once,
// in table order.
void BuildKvoraDesign(forms::Form& form) {
  // A frameless window of exactly 1024 x 768 pixels at the screen's top left.
  form.Caption = "";
  form.Left = 0;
  form.Top = 0;
  // 15360 / 1024 = 15 and 11520 / 768 = 15, so the window is 15 twips per pixel in both
  // directions, as the TXTp position tips also state.
  form.Width = 15360;
  form.Height = 11520;
  // Black is also the back that Ink() gives, so text built on Ink matches the window behind it.
  form.BackColor = forms::kBlack;
  // Rows are built strictly in table order, which is what makes the table's container-first and
  // stacking rules hold.
  for (const ControlDesign& d : kKvora) Build(form, d);
}

}  // namespace designs
