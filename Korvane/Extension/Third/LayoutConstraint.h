#pragma once
// A small constraint builder for widgets. A constraint says
//
//     item.attribute = target.targetAttribute * multiplier + constant
//
// (or item.attribute = constant when there is no target). Constraints are kept per view
// and installed on the nearest common ancestor of the two views, whose ConstraintLayout
// (a QLayout) computes the frames whenever that ancestor is laid out. Frames are found
// by solving the equations of each axis; where the equations leave a view free, it keeps
// its current position and its preferred size, and an equation that contradicts earlier
// ones is dropped (the earlier one wins).
//
//   makeConstraints(label, [&](ConstraintMaker& make) {
//       make.equal(LayoutAttribute::Left, box);
//       make.equal(LayoutAttribute::Right, box);
//       make.equal(LayoutAttribute::CenterY, box);
//   });

#include <QLayout>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace korvane {

enum class LayoutAttribute { Left, Right, Top, Bottom, Width, Height, CenterX, CenterY };

struct LayoutConstraint {
    QPointer<QWidget> item;
    LayoutAttribute attribute = LayoutAttribute::Left;
    // No target: the right-hand side is the constant alone.
    QPointer<QWidget> target;
    LayoutAttribute targetAttribute = LayoutAttribute::Left;
    qreal multiplier = 1;
    qreal constant = 0;

    // Same equation apart from the constant (what an update changes).
    bool sameRelation(const LayoutConstraint& other) const;
};

using LayoutConstraintPtr = std::shared_ptr<LayoutConstraint>;

// Collects the constraints of one view inside a constraint-making block.
class ConstraintMaker {
public:
    explicit ConstraintMaker(QWidget* view) : m_view(view) {}

    // view.attribute = target.targetAttribute * multiplier + constant
    ConstraintMaker& equal(LayoutAttribute attribute, QWidget* target, LayoutAttribute targetAttribute,
                           qreal multiplier = 1, qreal constant = 0);
    // view.attribute = target.attribute + constant
    ConstraintMaker& equal(LayoutAttribute attribute, QWidget* target, qreal constant = 0)
    {
        return equal(attribute, target, attribute, 1, constant);
    }
    // view.attribute = constant (sizes)
    ConstraintMaker& equal(LayoutAttribute attribute, qreal constant);
    // view.attribute = superview.attribute + constant
    ConstraintMaker& equalToSuperview(LayoutAttribute attribute, qreal constant = 0);

    QWidget* view() const { return m_view; }
    const QList<LayoutConstraint>& constraints() const { return m_constraints; }

private:
    QWidget* m_view;
    QList<LayoutConstraint> m_constraints;
};

using ConstraintBlock = std::function<void(ConstraintMaker&)>;

// The block's constraints for the view, not installed.
QList<LayoutConstraint> prepareConstraints(QWidget* view, const ConstraintBlock& block);
// Installs the block's constraints in addition to those the view has.
void makeConstraints(QWidget* view, const ConstraintBlock& block);
// Removes every constraint made for the view, then installs the block's.
void remakeConstraints(QWidget* view, const ConstraintBlock& block);
// Changes the constant of each installed constraint with the same relation as one of the
// block's; a constraint of the block that matches none is installed.
void updateConstraints(QWidget* view, const ConstraintBlock& block);
// Removes every constraint made for the view.
void removeConstraints(QWidget* view);
// The constraints made for the view and installed now, in the order they were made.
QList<LayoutConstraint> installedConstraints(QWidget* view);

// The nearest widget that is the same as, or an ancestor of, both; null when none.
QWidget* commonAncestor(QWidget* a, QWidget* b);

// Lays out the constraints installed on one container. Set on the container by the
// builder; the container must not have another layout.
class ConstraintLayout : public QLayout {
    Q_OBJECT
public:
    explicit ConstraintLayout(QWidget* container);
    ~ConstraintLayout() override;

    void addConstraint(const LayoutConstraintPtr& constraint);
    void removeConstraint(const LayoutConstraintPtr& constraint);
    int constraintCount() const { return int(m_constraints.size()); }

    // Computes and sets the frames now (normally done when the container is laid out).
    void applyConstraints();

    // The layout of the container, made on first use; null when it has a layout of
    // another kind.
    static ConstraintLayout* of(QWidget* container);

    // QLayout
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSize() const override { return {0, 0}; }
    void setGeometry(const QRect& rect) override;

private:
    QList<LayoutConstraintPtr> m_constraints;
    bool m_applying = false;
};

} // namespace korvane
