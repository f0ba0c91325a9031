#pragma once
// The module's fields that a run moves on: the clock, the counters, the orbit
// bookkeeping and the run's event. Each row gives a value a run may leave in the field
// and the value a scenario load puts back. The tests of the start state, of a load and of
// a pause all read this one list, so a new field of the run is one row here.
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "state/mod_qeb.h"

namespace testing_support {

// A field's value: a number (of whatever width) or a text.
using FieldValue = std::variant<double, std::string>;

template <typename Field>
void Assign(Field& field, const FieldValue& value) {
  if constexpr (std::is_same_v<Field, std::string>) {
    field = std::get<std::string>(value);
  } else {
    field = static_cast<Field>(std::get<double>(value));
  }
}

// 0 or the empty text: every field's value in a new ModQeb.
inline FieldValue Blank(const FieldValue& like) {
  if (std::holds_alternative<std::string>(like)) return std::string();
  return 0.0;
}

struct RunField {
  const char* name;
  FieldValue (*read)(const state::ModQeb&);
  void (*write)(state::ModQeb&, const FieldValue&);
  FieldValue midRun;
  std::optional<FieldValue> afterLoad;  // none where the scenario and its options decide
};

#define QEB_RUN_FIELD(field, midRun, afterLoad)                                                \
  RunField {                                                                                   \
    #field, [](const state::ModQeb& m) -> FieldValue { return m.field; },                      \
        [](state::ModQeb& m, const FieldValue& v) { Assign(m.field, v); }, midRun, afterLoad \
  }

inline const RunField kRunFields[] = {
    QEB_RUN_FIELD(Iterations, 1234.0, 0.0),
    QEB_RUN_FIELD(ElapsedSecs, 56.0, 0.0),
    QEB_RUN_FIELD(ElapsedFrac, 789.0, 0.0),
    QEB_RUN_FIELD(ElapsedDays, 0.25, 0.0),
    QEB_RUN_FIELD(ElapsedYears, 0.5, 0.0),
    QEB_RUN_FIELD(ZeroedSecs, 12.0, 0.0),
    QEB_RUN_FIELD(ZeroedFrac, 345.0, 0.0),
    QEB_RUN_FIELD(OrbitCount, 3.0, 0.0),
    QEB_RUN_FIELD(Quadrant, 2.0, 0.0),
    QEB_RUN_FIELD(PrevQuadrant, 1.0, 0.0),
    QEB_RUN_FIELD(PauseAtOrbit, 4.0, 1.0),
    QEB_RUN_FIELD(OrbitStartDays, 9.5, 0.0),
    QEB_RUN_FIELD(PeriodSumDays, 27.75, 0.0),
    QEB_RUN_FIELD(PeriodDaysLast, "9.25", ""),
    QEB_RUN_FIELD(PeriodDaysAvg, "9.25", ""),
    QEB_RUN_FIELD(EventCode, 11.0, 0.0),
    // After the load's reset, an option the scenario ticks may restart the history.
    QEB_RUN_FIELD(HistIndex, 4567.0, std::nullopt),
    QEB_RUN_FIELD(HistWraps, 1.0, 0.0),
    QEB_RUN_FIELD(MoveErrMax[1], 0.5, 0.0),
    QEB_RUN_FIELD(MoveErrMax[2], 0.75, 0.0),
    QEB_RUN_FIELD(DecayedMass, 0.125, 0.0),
    QEB_RUN_FIELD(LostMomentum, 0.0625, 0.0),
};

#undef QEB_RUN_FIELD

}  // namespace testing_support
