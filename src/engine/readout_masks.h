#pragma once
// The masks through which the step writes its read-outs, in one place so that the
// window's check that every read-out fits its box measures the texts really written.

namespace engine::masks {

inline constexpr const char* kMoveError = "000.000000000";  // TXtimErr, TxMerr
inline constexpr const char* kPercentBelow = "00.000";      // TXperOdif, TXperdif
inline constexpr const char* kWholeKm = "0000";             // TXapart
inline constexpr const char* kPeriod = "0.00000000";        // TXdayFreq, TXyearFreq
inline constexpr const char* kElapsed = "0.00000000";       // Laday, LaYears
inline constexpr const char* kSecondFraction = "00000";     // LaTime
inline constexpr const char* kTimeStep = "0.00000";         // Laadd
inline constexpr const char* kDelaySeconds = "0.000000";    // TXdelay
inline constexpr const char* kDelayError = "00.0";          // TXerr
inline constexpr const char* kDelayDistance = "0000.000";   // TXgd
inline constexpr const char* kHorizonRadius = "0.00";       // TXrad

}  // namespace engine::masks
