#include "base/clock.h"

#include <ctime>

namespace nongli {
namespace {

struct LocalNow {
  std::tm fields{};
  long nanoseconds = 0;
};

LocalNow ReadClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  LocalNow local;
  localtime_r(&now.tv_sec, &local.fields);
  local.nanoseconds = now.tv_nsec;
  return local;
}

}  // namespace

GregorianDate LocalToday() {
  const std::tm fields = ReadClock().fields;
  return GregorianDate{std::chrono::year{fields.tm_year + 1900}, std::chrono::month{static_cast<unsigned>(fields.tm_mon + 1)},
                       std::chrono::day{static_cast<unsigned>(fields.tm_mday)}};
}

std::chrono::milliseconds LocalTimeOfDay() {
  const LocalNow now = ReadClock();
  return std::chrono::hours{now.fields.tm_hour} + std::chrono::minutes{now.fields.tm_min} +
         std::chrono::seconds{now.fields.tm_sec} + std::chrono::milliseconds{now.nanoseconds / 1000000};
}

}  // namespace nongli
