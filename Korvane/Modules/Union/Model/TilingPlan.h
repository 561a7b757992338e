#pragma once
// The geometry of cutting one picture or video for a union: the source is padded with
// black to the aspect of the whole union picture (neighbouring round displays overlap, so
// tile centres lie `step` apart), then cut into one square tile per grid cell, each
// scaled to the device's diameter.
//
// Two ways to the same tiles: per tile (pad, crop T x T, scale to d x d: `tileFilter`), or
// the whole source scaled once by d / T to even sides, padded on that scale and each tile
// cropped d x d straight out of it (`scaledFilter`, `scaledTileFilter`), where a crop copies
// nothing. The scaled sizes and places are the even ones (4:2:0 video) that keep every
// tile's edges and the picture's edges inside it closest to the per-tile geometry: within
// half an output pixel for the usual grids, within about three quarters where the even
// sides make the scale a little off d / T.
//
// Pure arithmetic, checked before anything runs: a diameter or a source size of 0 or
// below gives no plan.

#include <QList>
#include <QSize>
#include <QString>

#include <optional>

struct TilingPlan {
    struct Tile {
        int row = 0;    // 1-based, as in the tile's file name
        int colomn = 0; // 1-based
        qint64 x = 0;   // crop origin in the padded source
        qint64 y = 0;
        qint64 scaledX = 0; // crop origin on the scaled canvas
        qint64 scaledY = 0;
    };

    qint64 d = 0;            // device diameter: each tile becomes d x d
    qint64 step = 0;         // distance between neighbouring tile centres on the union picture
    qint64 canvasWidth = 0;  // CW: the union picture
    qint64 canvasHeight = 0; // CH
    double J = 0;            // CW / W
    double K = 0;            // CH / H
    double s = 0;            // scale from the padded source to the union picture
    // The padded source: never smaller than the source, even sides (4:2:0 video).
    bool pad = false;
    qint64 padWidth = 0;
    qint64 padHeight = 0;
    qint64 padX = 0;
    qint64 padY = 0;
    qint64 T = 0;      // tile side in the padded source
    qint64 S = 0;      // tile step in the padded source
    QList<Tile> tiles; // row by row
    // The source scaled once (even sides) and its place on the padded canvas of that scale.
    qint64 scaledWidth = 0;
    qint64 scaledHeight = 0;
    qint64 scaledCanvasWidth = 0;
    qint64 scaledCanvasHeight = 0;
    qint64 scaledPadX = 0;
    qint64 scaledPadY = 0;

    // The padding as the source's geometry gives it ("pad=1920:1920:0:420:black"), before
    // the sides are made even; empty when the aspect already matches.
    QString padFilter() const;
    // The filter of one tile from the source: pad (when needed), crop, scale to d x d; the
    // same as `paddedFilter` and `croppedTileFilter` one after the other.
    QString tileFilter(const Tile& tile) const;
    // The source padded to even sides ("pad=1920:1920:0:420:black"); empty when it needs none.
    QString paddedFilter() const;
    // One tile of the padded source: "crop=794:794:562:0,scale=720:720".
    QString croppedTileFilter(const Tile& tile) const;
    // The source scaled once into `pixelFormat` (the range conversion in the same pass) and
    // padded: "scale=1742:980,format=yuvj420p,pad=1742:1742:0:382:black" (no pad when none is needed).
    QString scaledFilter(const QString& pixelFormat) const;
    // One tile of the scaled canvas: "crop=720:720:510:511:exact=1" (exact: odd places too).
    QString scaledTileFilter(const Tile& tile) const;

    // None when a count, the diameter or a side of the source is below 1, or the source is too small for a tile of one pixel.
    static std::optional<TilingPlan> make(QSize source, qint64 row, qint64 colomn, qint64 d);

private:
    qint64 sourceWidth = 0;
    qint64 sourceHeight = 0;
    qint64 m_rawPadWidth = 0;
    qint64 m_rawPadHeight = 0;
};
