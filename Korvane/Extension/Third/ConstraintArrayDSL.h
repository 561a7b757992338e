#pragma once
// Constraints for an ordered list of views at once: the same block for every view, or
// the views laid out evenly along one axis or in a grid, relative to their nearest
// common ancestor.
//
//   snp(boxes).makeConstraints([](ConstraintMaker& make) {
//       make.equalToSuperview(LayoutAttribute::Top).equalToSuperview(LayoutAttribute::Bottom);
//   });
//   snp(boxes).distributeViewsAlong(ConstraintAxis::horizontal, FixedSpacing{1});

#include "Extension/Third/LayoutConstraint.h"

#include <QMarginsF>

#include <optional>

namespace korvane {

enum class ConstraintAxis : int { horizontal = 0, vertical = 1 };

// The axis of a raw value; none for values other than 0 and 1.
std::optional<ConstraintAxis> constraintAxisFromRawValue(int rawValue);

// The shared insets with every side 0 (made once, on first use, from any thread).
const QMarginsF& edgeInsetsZero();

// The argument labels of the distribute operations, as types.
struct FixedSpacing {
    qreal value = 0;
};
struct FixedItemLength {
    qreal value = 0;
};
struct FixedItemWidth {
    qreal value = 0;
};
struct FixedItemHeight {
    qreal value = 0;
};
struct FixedLineSpacing {
    qreal value = 0;
};
struct FixedInteritemSpacing {
    qreal value = 0;
};

struct ConstraintArrayDSL {
    // The views acted on, in order (held, not owned).
    QList<QWidget*> array;

    // Every view's constraints from the block, not installed, in list order.
    QList<LayoutConstraint> prepareConstraints(const ConstraintBlock& block) const;
    void makeConstraints(const ConstraintBlock& block) const;
    void remakeConstraints(const ConstraintBlock& block) const;
    void updateConstraints(const ConstraintBlock& block) const;
    void removeConstraints() const;

    // Equally long views with a fixed gap; the length follows from the container's.
    void distributeViewsAlong(ConstraintAxis axisType, FixedSpacing fixedSpacing, qreal leadSpacing = 0,
                              qreal tailSpacing = 0) const;
    // Views of a fixed length with equal gaps.
    void distributeViewsAlong(ConstraintAxis axisType, FixedItemLength fixedItemLength, qreal leadSpacing = 0,
                              qreal tailSpacing = 0) const;
    // A grid of fixed-size cells, warpCount to a row, spread over the container.
    void distributeSudokuViews(FixedItemWidth fixedItemWidth, FixedItemHeight fixedItemHeight, int warpCount,
                               const QMarginsF& edgeInset = edgeInsetsZero()) const;
    // A grid of equal cells with fixed gaps between rows and columns.
    void distributeSudokuViews(FixedLineSpacing fixedLineSpacing, FixedInteritemSpacing fixedInteritemSpacing,
                               int warpCount, const QMarginsF& edgeInset = edgeInsetsZero()) const;

private:
    QWidget* commonSuperviewOfViews() const;
    QWidget* distributionContainer() const;
};

// The constraint helper of a list of views.
template <typename View> ConstraintArrayDSL snp(const QList<View*>& views)
{
    ConstraintArrayDSL dsl;
    for (View* view : views)
        dsl.array.append(view);
    return dsl;
}

} // namespace korvane
