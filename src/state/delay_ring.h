#pragma once
// The gravity-delay history: one row per step with the positions, masses and orbit
// parity of bodies 1 and 2, from which the delayed gravity origin and the track
// repair are taken.
//
// Logically it is four tables indexed (row 0..kHistLastRow, body 0..2): X, Y, mass
// (double) and parity (float). Only bodies 1 and 2 are ever written and the parity
// only ever holds the codes 0, 2 and 3, so the store keeps just those two bodies and
// the parity in one byte: about 50 MB instead of 84 MB, allocated once.
//
// Layout: one {x, y, mass} record per (row, body), the two bodies of a row side by
// side. The delayed-gravity read takes x, y and mass of one body at one row, and the
// step writes both bodies of one row, so each touches one small contiguous block.
// The parity lives in its own byte table (two bytes per row) because packing it into
// the records would pad each of them by 8 bytes.
//
// Out of range: a row outside 0..kHistLastRow or a body other than 1 or 2 reads 0 and
// a write there is ignored. Column 0 is never written by the program, so it reads 0
// exactly as in the full tables; the engine clamps rows before they get here.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace state {

// Rows 0..1000000 exist; the row index wraps to 0 when it reaches kHistWrapIndex,
// so rows 0..999999 are in use and row 1000000 is never written.
inline constexpr int kHistRowCount = 1000001;
inline constexpr int kHistLastRow = kHistRowCount - 1;
inline constexpr double kHistWrapIndex = 1000000;

class DelayRing {
 public:
  DelayRing() : records_(ZeroedArray<Record>(kRecordCount)), parity_(ZeroedArray<int8_t>(kRecordCount)) {}

  // Allocated once for the life of the program; never copied or moved.
  DelayRing(const DelayRing&) = delete;
  DelayRing& operator=(const DelayRing&) = delete;

  double HistX(int row, int body) const { return Holds(row, body) ? At(row, body).x : 0.0; }
  double HistY(int row, int body) const { return Holds(row, body) ? At(row, body).y : 0.0; }
  double HistMass(int row, int body) const { return Holds(row, body) ? At(row, body).mass : 0.0; }
  float HistParity(int row, int body) const {
    return Holds(row, body) ? static_cast<float>(parity_[Slot(row, body)]) : 0.0f;
  }

  void SetHistX(int row, int body, double v) {
    if (Holds(row, body)) At(row, body).x = v;
  }
  void SetHistY(int row, int body, double v) {
    if (Holds(row, body)) At(row, body).y = v;
  }
  void SetHistMass(int row, int body, double v) {
    if (Holds(row, body)) At(row, body).mass = v;
  }
  // The byte keeps whole codes -128..127 exactly; any other value is kept as 0, which
  // the track repair treats like every code other than 2 and 3 (it draws nothing).
  void SetHistParity(int row, int body, float v) {
    if (Holds(row, body)) parity_[Slot(row, body)] = ParityByte(v);
  }

  // Zeroes X and Y of bodies 1 and 2 in rows first..last (clamped to the ring);
  // masses and parities stay, as a scenario load leaves them.
  void ClearPositions(int first, int last) {
    if (first < 0) first = 0;
    if (last > kHistLastRow) last = kHistLastRow;
    for (int row = first; row <= last; ++row) {
      for (int body = 1; body <= 2; ++body) {
        At(row, body).x = 0.0;
        At(row, body).y = 0.0;
      }
    }
  }

 private:
  struct Record {
    double x;
    double y;
    double mass;
  };
  static constexpr std::size_t kRecordCount = std::size_t{kHistRowCount} * 2;

  static constexpr bool Holds(int row, int body) { return row >= 0 && row <= kHistLastRow && (body == 1 || body == 2); }
  static constexpr std::size_t Slot(int row, int body) {
    return static_cast<std::size_t>(row) * 2 + static_cast<std::size_t>(body - 1);
  }
  Record& At(int row, int body) { return records_[Slot(row, body)]; }
  const Record& At(int row, int body) const { return records_[Slot(row, body)]; }

  static int8_t ParityByte(float v) {
    if (v >= -128.0f && v <= 127.0f && v == std::trunc(v)) return static_cast<int8_t>(v);
    return 0;  // also NaN
  }

  // The tables come from calloc: the system hands out its pages already zeroed as
  // they are first touched, so the 50 MB cost nothing at start-up (a value-initialised
  // array would write every byte of it there). All-zero bytes are 0.0 and 0.
  struct Free {
    void operator()(void* p) const { std::free(p); }
  };
  template <class T>
  static std::unique_ptr<T[], Free> ZeroedArray(std::size_t count) {
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);
    void* p = std::calloc(count, sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return std::unique_ptr<T[], Free>(static_cast<T*>(p));
  }

  std::unique_ptr<Record[], Free> records_;  // every entry starts at 0
  std::unique_ptr<int8_t[], Free> parity_;
};

}  // namespace state
