#pragma once
// Injectable sources of time and chance, so that tests can fix them.
#include <cstdint>
#include <functional>

namespace vorta {

struct TDateTime;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;  // local time as a TDateTime value
  // Waits the given seconds of this clock's time; the system clock really
  // waits.
  virtual void Sleep(double seconds);
};

class SystemClock : public Clock {
 public:
  double Now() const override;
};

// A clock that stands still until told to move.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double now = 0) : now_(now) {}
  double Now() const override { return now_; }
  void Set(double now) { now_ = now; }
  void AdvanceSeconds(double seconds) { now_ += seconds / 86400.0; }
  // A wait passes at once: the clock moves on by the time waited.
  void Sleep(double seconds) override { AdvanceSeconds(seconds); }

 private:
  double now_;
};

// The clock the run-time reads; defaults to the system clock.
Clock& CurrentClock();
// Installs a clock (not owned) for the whole process; nullptr restores the system clock.
void SetClock(Clock* clock);
// Waits on the run-time's clock, as a retry's pause does, so that tests
// pass the time instead of waiting it.
void Sleep(unsigned Milliseconds);

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Next(int range) = 0;  // 0 <= n < range
};

RandomSource& CurrentRandom();
void SetRandom(RandomSource* source);
inline int Random(int range) { return CurrentRandom().Next(range); }

}  // namespace vorta
