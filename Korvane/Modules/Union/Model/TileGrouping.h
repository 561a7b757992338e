#pragma once
// How a cut's tiles are shared among ffmpeg processes: the tiles one process makes (in row
// order), the encoder threads of each tile, and whether a process scales the picture once
// for all its tiles (TilingPlan::scaledFilter) or pads the source and crops and scales each
// tile on its own (TilingPlan::tileFilter). Either way the tiles have the same names, size,
// profile, frame rate, bit rate and audio (the shared encoder options); only the rounding of
// the scale differs.
//
// The grouping follows the cores the process may run on (its CPU affinity, which taskset and
// containers narrow), not the machine's: on few cores every process competes for them and
// the least processor time finishes first, on many the tiles are spread over more processes.
// Chosen by measurement (tiling_bench, 3 x 3 tiles of a 1080p clip, under taskset): on each
// core count, the grouping with the least processor time among those within 1.1 times the
// fastest wall time.

#include <QString>

#include <optional>

struct TileGrouping {
    bool scaleEachTile = false; // crop and scale each tile on its own instead of scaling once
    int tilesPerProcess = 9;
    int encoderThreads = 3; // per tile

    // The grouping for a cut that may use `cores` cores (below 1 counts as 1).
    static TileGrouping forCores(int cores);
    // The cores this process may run on (its CPU affinity); 1 when that cannot be read.
    static int usableCores();

    // "<tiles per process>x<encoder threads>", with "tile:" before it when each tile is scaled
    // on its own ("9x3", "tile:1x2"); fromText reads that form back.
    QString text() const;
    static std::optional<TileGrouping> fromText(const QString& text);

    bool operator==(const TileGrouping&) const = default;
};
