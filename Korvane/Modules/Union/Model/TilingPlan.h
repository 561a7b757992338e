#pragma once
// The geometry of cutting one picture or video for a union: the source is padded with
// black to the aspect of the whole union picture (neighbouring round displays overlap, so
// tile centres lie `step` apart), then cut into one square tile per grid cell, each
// scaled to the device's diameter.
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

    // The padding as the source's geometry gives it ("pad=1920:1920:0:420:black"), before
    // the sides are made even; empty when the aspect already matches.
    QString padFilter() const;
    // The filter of one tile from the source: pad (when needed), crop, scale to d x d.
    QString tileFilter(const Tile& tile) const;

    // None when a count, the diameter or a side of the source is below 1.
    static std::optional<TilingPlan> make(QSize source, qint64 row, qint64 colomn, qint64 d);

private:
    qint64 sourceWidth = 0;
    qint64 sourceHeight = 0;
    qint64 m_rawPadWidth = 0;
    qint64 m_rawPadHeight = 0;
};
