#include "Modules/Union/Model/TilingPlan.h"

namespace {

qint64 even(qint64 n)
{
    return n + (n & 1);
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
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < colomn; ++c)
            plan.tiles.append({r + 1, c + 1, plan.S * c, plan.S * r});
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
    QString filter;
    if (pad || padWidth != sourceWidth || padHeight != sourceHeight)
        filter = QStringLiteral("pad=%1:%2:%3:%4:black,").arg(padWidth).arg(padHeight).arg(padX).arg(padY);
    return filter +
           QStringLiteral("crop=%1:%2:%3:%4,scale=%5:%5").arg(T).arg(T).arg(tile.x).arg(tile.y).arg(d);
}
