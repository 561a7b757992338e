/*
 * Gives each thread its own counter, zero at first, by reference.
 */
#include "Ambrel/Rx.h"

namespace am::detail {

int& stopWithoutWaiting()
{
    thread_local int depth = 0;
    return depth;
}

} // namespace am::detail
