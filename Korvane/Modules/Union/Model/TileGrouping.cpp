#include "Modules/Union/Model/TileGrouping.h"

#include <QStringList>

#include <sched.h>

#include <cerrno>

#include <algorithm>

TileGrouping TileGrouping::forCores(int cores)
{
    // Measured with tiling_bench --rounds 3 under taskset, each round running the variants in
    // a shuffled order (median wall x the fastest of every grouping tried / CPU x one process
    // scaling each tile on its own; "3x3" is one process per row with three encoder threads
    // per tile, "9x4" one process for all nine tiles with four), two runs:
    //    4 cores: 3x3 1.00 / 0.96 and 1.16 / 1.04; 3x2 1.16 / 1.09 and 1.00 / 0.88;
    //             9x4 1.27 / 0.93 and 1.22 / 0.81
    //    8 cores: 3x3 1.00 / 0.99 and 1.08 / 1.04; 3x4 1.10 / 1.11 and 1.05 / 1.01;
    //             3x2 1.38 / 1.36 and 1.10 / 1.01
    //   16 cores: 3x4 1.00 / 1.08 and 1.00 / 1.10; 3x3 1.01 / 1.09 and 1.03 / 1.10;
    //             3x2 1.12 / 1.07 and 1.08 / 1.07
    //   32 cores: 3x4 1.08 / 1.01 and 1.14 / 1.14 (3x3 1.15 / 1.04 and 1.18 / 1.12; one process
    //             per tile, three threads, 1.00 / 1.56 and 1.00 / 1.68)
    // A process per row keeps the cores busy from four cores up; three threads a tile finish
    // first below a dozen cores, four from there (the switch lies halfway, geometrically,
    // between 8 and 16). One process per tile is as fast on 32 cores only with half as much
    // CPU again. Below four cores, where any grouping keeps them busy, the one process for all
    // tiles spends the least.
    if (cores < 4)
        return TileGrouping{false, 9, 4};
    return cores < 12 ? TileGrouping{false, 3, 3} : TileGrouping{false, 3, 4};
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
