/*
 * Supplies the process-wide clock and random source through two replaceable pointers. Each starts
 * null, and the accessors then fall back to a built-in object, so nothing has to be installed
 * first. An installed object is only pointed to, so it must outlive its use or be replaced first.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

namespace vorta {

double SystemClock::Now() const {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // Days from 1899-12-30 to 1970-01-01 is 25569; work in local wall time.
  std::tm copy = local;
  // Reading the local fields as if they were UTC keeps the zone offset in the result: 18:00 local
  // gives a fraction of 0.75.
  time_t asUtc = timegm(&copy);
  return 25569.0 + (static_cast<double>(asUtc) + ms / 1000.0) / 86400.0;
}

void Clock::Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

namespace {
SystemClock& systemClock() {
  static SystemClock clock;
  return clock;
}
Clock*& installedClock() {
  static Clock* clock = nullptr;
  return clock;
}

class DefaultRandom : public RandomSource {
 public:
  int Next(int range) override {
    // The distribution needs a non-empty interval, so an empty range yields 0.
    if (range <= 0) return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(engine_);
  }

 private:
  std::mt19937 engine_{std::random_device{}()};
};

RandomSource*& installedRandom() {
  static RandomSource* source = nullptr;
  return source;
}
}  // namespace

Clock& CurrentClock() {
  Clock* c = installedClock();
  return c ? *c : systemClock();
}

void SetClock(Clock* clock) { installedClock() = clock; }

void Sleep(unsigned Milliseconds) { CurrentClock().Sleep(Milliseconds / 1000.0); }

RandomSource& CurrentRandom() {
  static DefaultRandom fallback;
  RandomSource* r = installedRandom();
  return r ? *r : fallback;
}

void SetRandom(RandomSource* source) { installedRandom() = source; }

}  // namespace vorta
