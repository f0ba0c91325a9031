#pragma once
// How a failing test prints the program's own values where GoogleTest would print
// their bytes or an address: enums by their names, colours as the design writes them
// (#RRGGBB), a control by its name, a font as the design gives it. GoogleTest finds a
// PrintTo in the namespace of the type it prints; a test file that compares these values
// includes this header, so that every file of a test program prints them alike. A value
// no name belongs to (a cast gone wrong) prints as its number.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "engine/drift_log_file.h"
#include "engine/pc_rate.h"
#include "forms/control.h"
#include "forms/kinds.h"
#include "scenarios/scenario_table.h"

namespace testing_support {

template <typename Enum>
void PrintEnum(const char* name, const char* type, Enum value, std::ostream* out) {
  if (name != nullptr) {
    *out << name;
  } else {
    *out << type << "(" << static_cast<long long>(value) << ")";
  }
}

// A double as the shortest figure that reads back as the same double. GoogleTest prints
// six digits, so two values apart only further on would print alike.
inline std::string Figure(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// A colour as the design writes it: #RRGGBB. The colour is a plain number to the
// compiler, so a test compares Hex(got) with Hex(expected) to see it so. A surface
// point off the surface reads -1, which no colour is.
inline std::string Hex(int64_t colour) {
  if (colour < 0 || colour > 0xFFFFFF) return "no colour (" + std::to_string(colour) + ")";
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour));
  return text;
}

}  // namespace testing_support

// The switches name every value: a value added to an enum and not here is a warning.
namespace forms {

inline void PrintTo(Kind kind, std::ostream* out) {
  const char* name = nullptr;
  switch (kind) {
    case Kind::Label: name = "Label"; break;
    case Kind::TextBox: name = "TextBox"; break;
    case Kind::CheckBox: name = "CheckBox"; break;
    case Kind::OptionButton: name = "OptionButton"; break;
    case Kind::CommandButton: name = "CommandButton"; break;
    case Kind::Frame: name = "Frame"; break;
    case Kind::ScrollBar: name = "ScrollBar"; break;
    case Kind::Timer: name = "Timer"; break;
    case Kind::Image: name = "Image"; break;
    case Kind::PictureBox: name = "PictureBox"; break;
    case Kind::Shape: name = "Shape"; break;
    case Kind::Line: name = "Line"; break;
  }
  testing_support::PrintEnum(name, "Kind", kind, out);
}

inline void PrintTo(Align align, std::ostream* out) {
  const char* name = nullptr;
  switch (align) {
    case Align::Left: name = "Left"; break;
    case Align::Right: name = "Right"; break;
    case Align::Center: name = "Center"; break;
  }
  testing_support::PrintEnum(name, "Align", align, out);
}

inline void PrintTo(Pointer pointer, std::ostream* out) {
  const char* name = nullptr;
  switch (pointer) {
    case Pointer::Default: name = "Default"; break;
    case Pointer::Planet: name = "Planet"; break;
    case Pointer::RingedPlanet: name = "RingedPlanet"; break;
  }
  testing_support::PrintEnum(name, "Pointer", pointer, out);
}

inline void PrintTo(MsgIcon icon, std::ostream* out) {
  const char* name = nullptr;
  switch (icon) {
    case MsgIcon::None: name = "None"; break;
    case MsgIcon::Critical: name = "Critical"; break;
    case MsgIcon::Question: name = "Question"; break;
    case MsgIcon::Exclamation: name = "Exclamation"; break;
    case MsgIcon::Information: name = "Information"; break;
  }
  testing_support::PrintEnum(name, "MsgIcon", icon, out);
}

// A control as the design names it, "CDp(13)" or "TXender": a test comparing which
// control has the focus would otherwise print two addresses.
inline void PrintTo(const Control* control, std::ostream* out) {
  if (control == nullptr) {
    *out << "no control";
  } else {
    *out << control->Name();
    if (control->Index() >= 0) *out << "(" << control->Index() << ")";
  }
}

inline void PrintTo(Control* control, std::ostream* out) { PrintTo(static_cast<const Control*>(control), out); }

inline void PrintTo(const Font& font, std::ostream* out) {
  *out << '"' << font.face << "\" " << font.points << (font.bold ? " bold" : "");
}

}  // namespace forms

namespace scenarios {

inline void PrintTo(ScenarioKind kind, std::ostream* out) {
  const char* name = nullptr;
  switch (kind) {
    case ScenarioKind::Orbit: name = "Orbit"; break;
    case ScenarioKind::DensityTest: name = "DensityTest"; break;
  }
  testing_support::PrintEnum(name, "ScenarioKind", kind, out);
}

inline void PrintTo(const ScenarioButton* button, std::ostream* out) {
  if (button == nullptr) {
    *out << "no button";
    return;
  }
  *out << "a button of kind ";
  PrintTo(button->kind, out);
  *out << (button->scenario != nullptr ? " with a scenario" : " without a scenario");
}

}  // namespace scenarios

namespace engine {

inline void PrintTo(LogWrite outcome, std::ostream* out) {
  const char* name = nullptr;
  switch (outcome) {
    case LogWrite::Written: name = "Written"; break;
    case LogWrite::NoFolder: name = "NoFolder"; break;
    case LogWrite::FolderGone: name = "FolderGone"; break;
    case LogWrite::FolderMoved: name = "FolderMoved"; break;
    case LogWrite::FolderReadOnly: name = "FolderReadOnly"; break;
    case LogWrite::NoPermission: name = "NoPermission"; break;
    case LogWrite::DiskFull: name = "DiskFull"; break;
    case LogWrite::NotAPlainFile: name = "NotAPlainFile"; break;
    case LogWrite::ReadOnly: name = "ReadOnly"; break;
    case LogWrite::HeldElsewhere: name = "HeldElsewhere"; break;
    case LogWrite::Unwritable: name = "Unwritable"; break;
  }
  testing_support::PrintEnum(name, "LogWrite", outcome, out);
}

inline void PrintTo(TimerRate::Kind kind, std::ostream* out) {
  const char* name = nullptr;
  switch (kind) {
    case TimerRate::Kind::AsAsked: name = "AsAsked"; break;
    case TimerRate::Kind::Rounded: name = "Rounded"; break;
    case TimerRate::Kind::NoNumber: name = "NoNumber"; break;
    case TimerRate::Kind::BelowRange: name = "BelowRange"; break;
    case TimerRate::Kind::PastRange: name = "PastRange"; break;
  }
  testing_support::PrintEnum(name, "TimerRate::Kind", kind, out);
}

}  // namespace engine
