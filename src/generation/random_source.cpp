#include "generation/random_source.h"

#include <QTime>

#include <chrono>

namespace brolvax {

std::uint64_t seedFromTimeOfDay()
{
    // Milliseconds since local midnight, refined by the clock's sub-millisecond
    // part so that two openings within one millisecond still differ.
    const auto msecs = static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay());
    const auto nanos = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                                                      .count());
    return msecs * 1'000'000u + nanos % 1'000'000u;
}

}  // namespace brolvax
