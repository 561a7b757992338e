/*
 * Applies constraint blocks to a list of views and builds layouts that space views evenly along
 * one axis or over a grid. The plain operations hand each view to the free function of the same
 * name. The distribute methods first find the nearest widget that contains all the views, stop if
 * there is none, and then tie each view to that widget or to earlier views, so list order decides
 * position. They install through makeConstraints, which adds to what is there; call
 * removeConstraints before distributing the same views again with other values.
 */
#include "Extension/Third/ConstraintArrayDSL.h"

namespace korvane {

std::optional<ConstraintAxis> constraintAxisFromRawValue(int rawValue)
{
    switch (rawValue) {
    case 0:
        return ConstraintAxis::horizontal;
    case 1:
        return ConstraintAxis::vertical;
    default:
        return std::nullopt;
    }
}

const QMarginsF& edgeInsetsZero()
{
    static const QMarginsF zero(0, 0, 0, 0);
    return zero;
}

QList<LayoutConstraint> ConstraintArrayDSL::prepareConstraints(const ConstraintBlock& block) const
{
    QList<LayoutConstraint> all;
    // The korvane:: prefix is needed in these loops: inside the class the plain name finds the
    // member, which hides the free function. The block runs once for each view.
    for (QWidget* view : array)
        all.append(korvane::prepareConstraints(view, block));
    return all;
}

void ConstraintArrayDSL::makeConstraints(const ConstraintBlock& block) const
{
    for (QWidget* view : array)
        korvane::makeConstraints(view, block);
}

void ConstraintArrayDSL::remakeConstraints(const ConstraintBlock& block) const
{
    for (QWidget* view : array)
        korvane::remakeConstraints(view, block);
}

void ConstraintArrayDSL::updateConstraints(const ConstraintBlock& block) const
{
    for (QWidget* view : array)
        korvane::updateConstraints(view, block);
}

void ConstraintArrayDSL::removeConstraints() const
{
    // Constraints that other views hold towards the listed ones stay installed.
    for (QWidget* view : array)
        korvane::removeConstraints(view);
}

QWidget* ConstraintArrayDSL::commonSuperviewOfViews() const
{
    if (array.isEmpty())
        return nullptr;
    QWidget* candidate = array.first();
    // The result moves outward from the first view and turns null as soon as a view shares no
    // ancestor with it. A widget counts as its own ancestor here, so a view and its child yield
    // that view.
    for (qsizetype i = 1; i < array.size() && candidate; ++i)
        candidate = commonAncestor(candidate, array[i]);
    return candidate;
}

QWidget* ConstraintArrayDSL::distributionContainer() const
{
    // Laying out needs at least two views that share an ancestor.
    return array.size() < 2 ? nullptr : commonSuperviewOfViews();
}

namespace {

using A = LayoutAttribute;

// Naming the two edges and the length lets one distribution body serve both axes.
struct AxisAttributes {
    A lead, trail, length;
};

AxisAttributes attributesOf(ConstraintAxis axis)
{
    return axis == ConstraintAxis::horizontal ? AxisAttributes{A::Left, A::Right, A::Width}
                                              : AxisAttributes{A::Top, A::Bottom, A::Height};
}

// Rows needed for n cells, w to a row.
int rowCount(qsizetype n, int w)
{
    // Adding w - 1 rounds up: 7 cells with 3 to a row give 9 / 3 = 3 rows, 6 cells give 8 / 3 = 2.
    return int((n + w - 1) / w);
}

} // namespace

void ConstraintArrayDSL::distributeViewsAlong(ConstraintAxis axisType, FixedSpacing fixedSpacing,
                                              qreal leadSpacing, qreal tailSpacing) const
{
    QWidget* k = distributionContainer();
    if (!k)
        return;
    const AxisAttributes a = attributesOf(axisType);
    const qsizetype n = array.size();
    for (qsizetype i = 0; i < n; ++i) {
        korvane::makeConstraints(array[i], [&](ConstraintMaker& make) {
            if (i == 0) {
                make.equal(a.lead, k, a.lead, 1, leadSpacing);
            } else {
                // Equal lengths plus the two outer pins fix the length. In a container 340 wide
                // with lead, tail and gap 10, three views get (340 - 20 - 20) / 3 = 100 and start
                // at 10, 120 and 230.
                make.equal(a.length, array[i - 1], a.length);
                make.equal(a.lead, array[i - 1], a.trail, 1, fixedSpacing.value);
            }
            if (i == n - 1)
                make.equal(a.trail, k, a.trail, 1, -tailSpacing);
        });
    }
}

void ConstraintArrayDSL::distributeViewsAlong(ConstraintAxis axisType, FixedItemLength fixedItemLength,
                                              qreal leadSpacing, qreal tailSpacing) const
{
    QWidget* k = distributionContainer();
    if (!k)
        return;
    const AxisAttributes a = attributesOf(axisType);
    const qsizetype n = array.size();
    const qreal length = fixedItemLength.value;
    for (qsizetype i = 0; i < n; ++i) {
        korvane::makeConstraints(array[i], [&](ConstraintMaker& make) {
            make.equal(a.length, length);
            if (i == 0) {
                make.equal(a.lead, k, a.lead, 1, leadSpacing);
            } else if (i == n - 1) {
                make.equal(a.trail, k, a.trail, 1, -tailSpacing);
            } else {
                // Trailing edges at equal steps from the first view's to the last view's.
                const qreal m = qreal(i) / qreal(n - 1);
                // At m = 0 the formula would give the first trailing edge, at m = 1 the last. In a
                // container of 320 with items of 60 and both margins 10, the middle of three ends
                // at 160 + 35 - 5 = 190; the views span 10 to 70, 130 to 190 and 250 to 310.
                make.equal(a.trail, k, a.trail, m, (length + leadSpacing) * (1 - m) - tailSpacing * m);
            }
        });
    }
}

void ConstraintArrayDSL::distributeSudokuViews(FixedItemWidth fixedItemWidth, FixedItemHeight fixedItemHeight,
                                               int warpCount, const QMarginsF& edgeInset) const
{
    QWidget* k = distributionContainer();
    // A warpCount of 0 would divide by zero in rowCount and in the cell arithmetic below.
    if (!k || warpCount < 1)
        return;
    const qreal width = fixedItemWidth.value;
    const qreal height = fixedItemHeight.value;
    const int w = warpCount;
    const int rows = rowCount(array.size(), w);
    for (qsizetype i = 0; i < array.size(); ++i) {
        // With 3 to a row, index 7 lands in row 2, column 1.
        const int r = int(i / w);
        const int c = int(i % w);
        korvane::makeConstraints(array[i], [&](ConstraintMaker& make) {
            make.equal(A::Width, width);
            make.equal(A::Height, height);
            if (r == 0)
                make.equal(A::Top, k, A::Top, 1, edgeInset.top());
            if (r == rows - 1) {
                make.equal(A::Bottom, k, A::Bottom, 1, -edgeInset.bottom());
            } else if (r != 0) {
                // Here 0 < r < rows - 1, so the divisor is at least 2. In a height of 200 with
                // cells of 40 and insets of 10, the middle of three rows ends at 100 + 25 - 5 =
                // 120, which leaves 30 above and below it.
                const qreal q = qreal(r) / qreal(rows - 1);
                make.equal(A::Bottom, k, A::Bottom, q,
                           (height + edgeInset.top()) * (1 - q) - edgeInset.bottom() * q);
            }
            if (c == 0)
                make.equal(A::Left, k, A::Left, 1, edgeInset.left());
            if (c == w - 1) {
                make.equal(A::Right, k, A::Right, 1, -edgeInset.right());
            } else if (c != 0) {
                const qreal p = qreal(c) / qreal(w - 1);
                make.equal(A::Right, k, A::Right, p,
                           (width + edgeInset.left()) * (1 - p) - edgeInset.right() * p);
            }
        });
    }
}

void ConstraintArrayDSL::distributeSudokuViews(FixedLineSpacing fixedLineSpacing,
                                               FixedInteritemSpacing fixedInteritemSpacing, int warpCount,
                                               const QMarginsF& edgeInset) const
{
    QWidget* k = distributionContainer();
    if (!k || warpCount < 1)
        return;
    const qreal g = fixedLineSpacing.value;
    const qreal h = fixedInteritemSpacing.value;
    const int w = warpCount;
    const int rows = rowCount(array.size(), w);
    for (qsizetype i = 0; i < array.size(); ++i) {
        korvane::makeConstraints(array[i], [&](ConstraintMaker& make) {
            if (i == 0) {
                make.equal(A::Top, k, A::Top, 1, edgeInset.top());
                make.equal(A::Left, k, A::Left, 1, edgeInset.left());
                return;
            }
            const int r = int(i / w);
            const int c = int(i % w);
            make.equal(A::Width, array[i - 1], A::Width);
            make.equal(A::Height, array[i - 1], A::Height);
            if (r == 0)
                make.equal(A::Top, k, A::Top, 1, edgeInset.top());
            if (r == rows - 1) {
                // A single row has no row above it, so array[i - w] would fall before the list.
                if (r != 0)
                    make.equal(A::Top, array[i - w], A::Bottom, 1, g);
                make.equal(A::Bottom, k, A::Bottom, 1, -edgeInset.bottom());
            } else if (r != 0) {
                make.equal(A::Top, array[i - w], A::Bottom, 1, g);
            }
            if (c == 0)
                make.equal(A::Left, k, A::Left, 1, edgeInset.left());
            if (c == w - 1) {
                // With one column the previous view sits in the row above, so no horizontal gap is
                // set.
                if (c != 0)
                    make.equal(A::Left, array[i - 1], A::Right, 1, h);
                make.equal(A::Right, k, A::Right, 1, -edgeInset.right());
            } else if (c != 0) {
                make.equal(A::Left, array[i - 1], A::Right, 1, h);
            }
        });
    }
}

} // namespace korvane
