#include "Modules/Union/Model/TileGrouping.h"

#include <QStringList>

#include <sched.h>

#include <cerrno>

#include <algorithm>

TileGrouping TileGrouping::forCores(int cores)
{
    // Measured with tiling_bench --rounds 3 under taskset, three runs pooled (two on 32 cores;
    // median wall x the fastest of every grouping tried / CPU x one process scaling each tile
    // on its own; "9x4" is one process for all nine tiles with four encoder threads each,
    // "3x4" one process per row with four):
    //    4 cores: 9x4 1.03 / 0.84 (9x3 1.07 / 0.85, 3x4 1.00 / 1.07)
    //    8 cores: 3x4 1.00 / 1.13 (3x2 1.05 / 1.10, 3x3 1.03 / 1.14, 9x4 1.34 / 0.90)
    //   16 cores: 3x4 1.00 / 1.13 (3x3 1.01 / 1.16, 3x2 1.11 / 1.08, one process per tile
    //             1.02 / 1.63, 9x4 1.67 / 0.87)
    //   32 cores: 3x4 1.00 / 1.12 (3x3 1.08 / 1.12, 3x6 1.02 / 1.19, one process per tile
    //             1.12 / 1.63, 9x4 1.53 / 0.77)
    // From 8 cores up a process per row is the least CPU within 1.1 times the fastest wall;
    // its thread counts differ by a few hundredths in CPU, less than one run differs from the
    // next, and four threads stayed within 1.1 in every run where two did not. On fewer cores
    // any grouping keeps them busy and the least CPU finishes first. The switch lies halfway
    // (geometrically) between 4 and 8 cores.
    return cores < 6 ? TileGrouping{false, 9, 4} : TileGrouping{false, 3, 4};
}

int TileGrouping::usableCores()
{
    // The set grows until the kernel's mask fits in it (machines beyond 1024 CPUs).
    for (int cpus = 1024; cpus <= (1 << 16); cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (!set)
            return 1;
        const size_t size = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(size, set);
        const bool read = sched_getaffinity(0, size, set) == 0;
        const int count = read ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (read)
            return std::max(1, count);
        if (errno != EINVAL)
            return 1;
    }
    return 1;
}

QString TileGrouping::text() const
{
    return (scaleEachTile ? QStringLiteral("tile:") : QString()) +
           QStringLiteral("%1x%2").arg(tilesPerProcess).arg(encoderThreads);
}

std::optional<TileGrouping> TileGrouping::fromText(const QString& text)
{
    const bool eachTile = text.startsWith(QLatin1String("tile:"));
    const QStringList parts = text.mid(eachTile ? 5 : 0).split(QLatin1Char('x'));
    bool tilesOk = false;
    bool threadsOk = false;
    const int tiles = parts.size() == 2 ? parts.at(0).toInt(&tilesOk) : 0;
    const int threads = parts.size() == 2 ? parts.at(1).toInt(&threadsOk) : 0;
    if (!tilesOk || !threadsOk || tiles < 1 || threads < 1)
        return std::nullopt;
    return TileGrouping{eachTile, tiles, threads};
}
