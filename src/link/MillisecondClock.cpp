/*
 * Converts the steady clock's time since its epoch into fractional milliseconds.
 */
#include "link/MillisecondClock.h"

#include <chrono>

double millisecondClock()
{
    using namespace std::chrono;
    return duration<double, std::milli> (steady_clock::now().time_since_epoch()).count();
}
