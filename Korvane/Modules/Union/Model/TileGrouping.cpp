#include "Modules/Union/Model/TileGrouping.h"

#include <QStringList>

#include <sched.h>

#include <cerrno>

#include <algorithm>

TileGrouping TileGrouping::forCores(int cores)
{
    // Measured with tiling_bench --rounds 3 under taskset, two runs pooled (median wall x the
    // fastest of every grouping tried / CPU x one process scaling each tile on its own; "9x4"
    // is one process for all nine tiles with four encoder threads each, "3x4" one process per
    // row with four):
    //    4 cores: 9x4 1.00 / 0.82 (9x3 1.01 / 0.83, 3x4 1.00 / 1.08)
    //    8 cores: 3x4 1.00 / 1.14 (3x2 1.06 / 1.16, 3x3 1.04 / 1.19, 9x4 1.32 / 0.90)
    //   16 cores: 3x4 1.00 / 1.14 (3x3 1.02 / 1.17, 3x2 1.17 / 1.10, one process per tile
    //             1.02 / 1.60, 9x4 1.68 / 0.85)
    //   32 cores: 3x4 1.00 / 1.12 (3x3 1.03 / 1.12, one process per tile 1.04 / 1.62,
    //             9x4 1.80 / 0.75; one run)
    // A process per row is the least CPU within 1.1 times the fastest wall from 8 cores up;
    // fewer cores than that are busy with any grouping, and the least CPU finishes first.
    // The switch lies halfway (geometrically) between 4 and 8 cores.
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
