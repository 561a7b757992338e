#include "Modules/Union/Model/TilingPlan.h"

#include <algorithm>
#include <cmath>

namespace {

qint64 even(qint64 n)
{
    return n + (n & 1);
}

// One axis of the source scaled once: the scaled length and its place on the canvas (both
// even), and the crop origin of each tile along the axis.
struct ScaledAxis {
    qint64 length = 0;
    qint64 place = 0;
    QList<qint64> crops;
    double worst = 0; // output pixels between a tile's edges here and per tile
};

// `length` source pixels, `count` tiles T long and S apart from the padded origin, the source
// at `pad` in the padded source; each tile becomes d long. Per tile, a source point u lands
// at (u + pad - k S) d / T; scaled once at (u length' / length + place - crop). Tries the
// even lengths and places near the exact scale and keeps the one whose worst difference at
// the ends of each tile's part of the picture is least.
ScaledAxis scaledAxis(qint64 length, qint64 count, qint64 T, qint64 S, qint64 pad, qint64 d)
{
    const double f = double(d) / double(T);
    const qint64 exact = qint64(double(length) * f);
    ScaledAxis best;
    bool found = false;
    for (qint64 scaled = std::max<qint64>(2, even(exact - 5)); scaled <= even(exact + 5); scaled += 2) {
        // The padded origin near the canvas origin: the source near pad d / T.
        const qint64 near = qint64(double(pad) * f) & ~qint64(1);
        for (qint64 place = std::max<qint64>(0, near - 2); place <= near + 4; place += 2) {
            ScaledAxis tried{scaled, place, {}, 0};
            for (qint64 k = 0; k < count; ++k) {
                double u0 = double(std::max<qint64>(0, k * S - pad));
                double u1 = double(std::min<qint64>(length, k * S + T - pad));
                if (u1 <= u0) { // the tile shows only black: its own extent counts
                    u0 = double(k * S - pad);
                    u1 = u0 + double(T);
                }
                auto error = [&](double u, qint64 crop) {
                    return u * double(scaled) / double(length) + double(place - crop) -
                           (u + double(pad - k * S)) * f;
                };
                const auto centre = qint64(std::floor(0.5 * (error(u0, 0) + error(u1, 0)) + 0.5));
                qint64 crop = -1;
                double worst = 0;
                for (qint64 c = std::max<qint64>(0, centre - 1); c <= centre + 1; ++c) {
                    const double w = std::max(std::abs(error(u0, c)), std::abs(error(u1, c)));
                    if (crop < 0 || w < worst) {
                        crop = c;
                        worst = w;
                    }
                }
                if (crop < 0) // the source would have to start left of (above) the canvas
                    break;
                tried.crops << crop;
                tried.worst = std::max(tried.worst, worst);
            }
            if (tried.crops.size() == count && (!found || tried.worst < best.worst - 1e-9)) {
                best = tried;
                found = true;
            }
        }
    }
    return best;
}

} // namespace

std::optional<TilingPlan> TilingPlan::make(QSize source, qint64 row, qint64 colomn, qint64 d)
{
    const qint64 W = source.width();
    const qint64 H = source.height();
    // Limits keep every product below 2^53 and every value inside ffmpeg's sizes.
    if (row < 1 || colomn < 1 || d < 1 || W < 1 || H < 1 || row > 1000 || colomn > 1000 || d > 100000)
        return std::nullopt;
    TilingPlan plan;
    plan.d = d;
    plan.step = qint64(0.5 * double(d) * 1.414 + 1.0);
    plan.canvasWidth = d + (colomn - 1) * plan.step;
    plan.canvasHeight = d + (row - 1) * plan.step;
    plan.J = double(plan.canvasWidth) / double(W);
    plan.K = double(plan.canvasHeight) / double(H);
    // J - K compared exactly, in integers: CW/W against CH/H.
    const qint64 wide = plan.canvasWidth * H;
    const qint64 tall = plan.canvasHeight * W;
    if (wide < tall) {
        // Too wide: black above and below.
        const double NH = double(plan.canvasHeight) / plan.J;
        plan.s = plan.J;
        plan.m_rawPadWidth = W;
        plan.m_rawPadHeight = qint64(NH);
        plan.padX = 0;
        plan.padY = qint64((NH - double(H)) * 0.5);
    } else {
        const double NW = double(plan.canvasWidth) / plan.K;
        plan.s = plan.K;
        plan.m_rawPadWidth = qint64(NW);
        plan.m_rawPadHeight = H;
        plan.padX = qint64(NW - double(W)) / 2;
        plan.padY = 0;
    }
    plan.pad = wide != tall;
    plan.sourceWidth = W;
    plan.sourceHeight = H;
    plan.padWidth = even(std::max(plan.m_rawPadWidth, W));
    plan.padHeight = even(std::max(plan.m_rawPadHeight, H));
    plan.T = qint64(double(d) / plan.s);
    plan.S = qint64(double(plan.step) / plan.s);
    if (plan.T < 1) // a source of a few pixels for a large grid: nothing to cut
        return std::nullopt;
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < colomn; ++c)
            plan.tiles.append({r + 1, c + 1, plan.S * c, plan.S * r});
    }
    const ScaledAxis across = scaledAxis(W, colomn, plan.T, plan.S, plan.padX, d);
    const ScaledAxis down = scaledAxis(H, row, plan.T, plan.S, plan.padY, d);
    if (across.crops.size() != colomn || down.crops.size() != row)
        return std::nullopt;
    plan.scaledWidth = across.length;
    plan.scaledHeight = down.length;
    plan.scaledPadX = across.place;
    plan.scaledPadY = down.place;
    plan.scaledCanvasWidth = even(std::max(across.place + across.length, across.crops.last() + d));
    plan.scaledCanvasHeight = even(std::max(down.place + down.length, down.crops.last() + d));
    for (Tile& tile : plan.tiles) {
        tile.scaledX = across.crops.at(tile.colomn - 1);
        tile.scaledY = down.crops.at(tile.row - 1);
    }
    return plan;
}

QString TilingPlan::padFilter() const
{
    if (!pad)
        return {};
    return QStringLiteral("pad=%1:%2:%3:%4:black").arg(m_rawPadWidth).arg(m_rawPadHeight).arg(padX).arg(padY);
}

QString TilingPlan::tileFilter(const Tile& tile) const
{
    const QString padded = paddedFilter();
    return padded.isEmpty() ? croppedTileFilter(tile) : padded + QLatin1Char(',') + croppedTileFilter(tile);
}

QString TilingPlan::paddedFilter() const
{
    if (!pad && padWidth == sourceWidth && padHeight == sourceHeight)
        return {};
    return QStringLiteral("pad=%1:%2:%3:%4:black").arg(padWidth).arg(padHeight).arg(padX).arg(padY);
}

QString TilingPlan::croppedTileFilter(const Tile& tile) const
{
    return QStringLiteral("crop=%1:%2:%3:%4,scale=%5:%5").arg(T).arg(T).arg(tile.x).arg(tile.y).arg(d);
}

QString TilingPlan::scaledFilter(const QString& pixelFormat) const
{
    QString filter =
        QStringLiteral("scale=%1:%2,format=%3").arg(scaledWidth).arg(scaledHeight).arg(pixelFormat);
    if (scaledPadX != 0 || scaledPadY != 0 || scaledCanvasWidth != scaledWidth ||
        scaledCanvasHeight != scaledHeight)
        filter += QStringLiteral(",pad=%1:%2:%3:%4:black")
                      .arg(scaledCanvasWidth)
                      .arg(scaledCanvasHeight)
                      .arg(scaledPadX)
                      .arg(scaledPadY);
    return filter;
}

QString TilingPlan::scaledTileFilter(const Tile& tile) const
{
    return QStringLiteral("crop=%1:%1:%2:%3:exact=1").arg(d).arg(tile.scaledX).arg(tile.scaledY);
}
