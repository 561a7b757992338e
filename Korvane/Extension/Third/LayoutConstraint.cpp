/*
 * Stores linear equations between view edges, centres and lengths and turns them into widget
 * geometry. A block fills a ConstraintMaker; install then picks the widget that holds both sides,
 * adds the constraint to that widget's ConstraintLayout and records it in a hidden store under the
 * constrained view. Later updates and removals find the constraint through that store and tell the
 * layout to run again. When the layout receives its geometry, applyConstraints solves the
 * horizontal and vertical axis separately for the frames closest to the preferred ones and sets
 * them on the views.
 */
#include "Extension/Third/LayoutConstraint.h"

#include <Ambrel/Log.h>

#include <QHash>

#include <cmath>
#include <utility>
#include <vector>

namespace korvane {

// Everything but the constant takes part, so Width = 80 and Width = 120 count as one relation and
// updateConstraints can go from one to the other. The multiplier must match exactly.
bool LayoutConstraint::sameRelation(const LayoutConstraint& other) const
{
    return item == other.item && attribute == other.attribute && target == other.target &&
           (target.isNull() || targetAttribute == other.targetAttribute) && multiplier == other.multiplier;
}

ConstraintMaker& ConstraintMaker::equal(LayoutAttribute attribute, QWidget* target,
                                        LayoutAttribute targetAttribute, qreal multiplier, qreal constant)
{
    // Read as attribute = multiplier * targetAttribute + constant. Right tied to the Right of a
    // container 320 wide with constant -10 puts the edge at 310.
    m_constraints.append({m_view, attribute, target, targetAttribute, multiplier, constant});
    return *this;
}

ConstraintMaker& ConstraintMaker::equal(LayoutAttribute attribute, qreal constant)
{
    m_constraints.append({m_view, attribute, nullptr, attribute, 1, constant});
    return *this;
}

ConstraintMaker& ConstraintMaker::equalToSuperview(LayoutAttribute attribute, qreal constant)
{
    // Without a parent the target is null; install then finds no container and ignores the
    // constraint with a warning.
    return equal(attribute, m_view ? m_view->parentWidget() : nullptr, attribute, 1, constant);
}

QWidget* commonAncestor(QWidget* a, QWidget* b)
{
    if (!a || !b)
        return nullptr;
    // Starting at a itself makes the search inclusive: for a view and its child the result is the
    // view. Going upward, the first match is the nearest.
    for (QWidget* candidate = a; candidate; candidate = candidate->parentWidget()) {
        if (candidate == b || candidate->isAncestorOf(b))
            return candidate;
    }
    return nullptr;
}

namespace {

// The constraints a view was given, with the layout each one is installed in. A hidden
// child object of the view, so the record ends with the view.
class ViewConstraintStore : public QObject {
public:
    struct Entry {
        LayoutConstraintPtr constraint;
        QPointer<ConstraintLayout> layout;
    };
    using QObject::QObject;
    QList<Entry> entries;

    static ViewConstraintStore* of(QWidget* view, bool create)
    {
        static const QString name = QStringLiteral("korvane_view_constraints");
        auto* store = view->findChild<ViewConstraintStore*>(name, Qt::FindDirectChildrenOnly);
        if (!store && create) {
            store = new ViewConstraintStore(view);
            store->setObjectName(name);
        }
        return store;
    }
};

void install(QWidget* view, const LayoutConstraint& constraint)
{
    // A constraint to a fixed length belongs to the view's superview; any other to the
    // nearest view that holds both sides.
    QWidget* container = constraint.target ? commonAncestor(view, constraint.target) : view->parentWidget();
    // applyConstraints does not place the container itself, so a view tied to itself or to a view
    // inside it has to be laid out from its parent.
    if (container == view && constraint.target)
        container = view->parentWidget();
    if (!container) {
        AM_LOG_WARNING(
            QStringLiteral("constraint of %1 has no common ancestor; ignored").arg(view->objectName()));
        return;
    }
    ConstraintLayout* layout = ConstraintLayout::of(container);
    if (!layout)
        return;
    // Layout and store hold the same object, so a constant changed through the store is what the
    // layout solves with next.
    auto shared = std::make_shared<LayoutConstraint>(constraint);
    layout->addConstraint(shared);
    ViewConstraintStore::of(view, true)->entries.append({shared, layout});
}

} // namespace

QList<LayoutConstraint> prepareConstraints(QWidget* view, const ConstraintBlock& block)
{
    if (!view || !block)
        return {};
    ConstraintMaker maker(view);
    block(maker);
    return maker.constraints();
}

void makeConstraints(QWidget* view, const ConstraintBlock& block)
{
    // Constraints already installed are not looked at. On a conflict the earlier one in the layout
    // wins, so a changed value belongs in updateConstraints or remakeConstraints.
    for (const LayoutConstraint& constraint : prepareConstraints(view, block))
        install(view, constraint);
}

void remakeConstraints(QWidget* view, const ConstraintBlock& block)
{
    // Removal has to come first, since it clears the whole store and would take the new
    // constraints with it.
    removeConstraints(view);
    makeConstraints(view, block);
}

void updateConstraints(QWidget* view, const ConstraintBlock& block)
{
    const QList<LayoutConstraint> wanted = prepareConstraints(view, block);
    ViewConstraintStore* store = view ? ViewConstraintStore::of(view, false) : nullptr;
    for (const LayoutConstraint& constraint : wanted) {
        bool updated = false;
        if (store) {
            for (auto& entry : store->entries) {
                // There is no break after a match: makeConstraints can leave several entries with
                // the same relation, and all of them need the new constant. Installed relations
                // that the block does not name stay as they are.
                if (entry.constraint->sameRelation(constraint)) {
                    entry.constraint->constant = constraint.constant;
                    if (entry.layout)
                        entry.layout->invalidate();
                    updated = true;
                }
            }
        }
        if (!updated)
            install(view, constraint);
    }
}

void removeConstraints(QWidget* view)
{
    ViewConstraintStore* store = view ? ViewConstraintStore::of(view, false) : nullptr;
    if (!store)
        return;
    const auto entries = std::exchange(store->entries, {});
    for (const auto& entry : entries) {
        if (entry.layout)
            entry.layout->removeConstraint(entry.constraint);
    }
}

QList<LayoutConstraint> installedConstraints(QWidget* view)
{
    QList<LayoutConstraint> result;
    ViewConstraintStore* store = view ? ViewConstraintStore::of(view, false) : nullptr;
    if (!store)
        return result;
    for (const auto& entry : store->entries) {
        if (entry.layout)
            result.append(*entry.constraint);
    }
    return result;
}

// ---------------------------------------------------------------------------------------

ConstraintLayout::ConstraintLayout(QWidget* container) : QLayout(container)
{
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

ConstraintLayout::~ConstraintLayout() = default;

ConstraintLayout* ConstraintLayout::of(QWidget* container)
{
    if (!container)
        return nullptr;
    if (auto* existing = qobject_cast<ConstraintLayout*>(container->layout()))
        return existing;
    // A widget has one layout at most, and one of another kind is left in place; install then
    // gives up the constraint.
    if (container->layout()) {
        AM_LOG_WARNING(QStringLiteral("%1 already has a layout; its constraints are not applied")
                           .arg(QString::fromLatin1(container->metaObject()->className())));
        return nullptr;
    }
    return new ConstraintLayout(container);
}

void ConstraintLayout::addConstraint(const LayoutConstraintPtr& constraint)
{
    // List order is priority: applyConstraints keeps an equation only if it fits those before it.
    m_constraints.append(constraint);
    invalidate();
}

void ConstraintLayout::removeConstraint(const LayoutConstraintPtr& constraint)
{
    m_constraints.removeAll(constraint);
    invalidate();
}

void ConstraintLayout::addItem(QLayoutItem* item)
{
    // Views are placed by their constraints, never added as items.
    delete item;
}

void ConstraintLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    applyConstraints();
}

namespace {

bool isHorizontal(LayoutAttribute attribute)
{
    switch (attribute) {
    case LayoutAttribute::Left:
    case LayoutAttribute::Right:
    case LayoutAttribute::Width:
    case LayoutAttribute::CenterX:
        return true;
    default:
        return false;
    }
}

// The attribute as a combination of the position (left or top) and the length.
std::pair<double, double> coefficients(LayoutAttribute attribute)
{
    switch (attribute) {
    case LayoutAttribute::Left:
    case LayoutAttribute::Top:
        return {1, 0};
    case LayoutAttribute::Right:
    case LayoutAttribute::Bottom:
        return {1, 1};
    case LayoutAttribute::Width:
    case LayoutAttribute::Height:
        return {0, 1};
    case LayoutAttribute::CenterX:
    case LayoutAttribute::CenterY:
        return {1, 0.5};
    }
    return {0, 0};
}

// For position 20 and length 100, Right gives 120 and CenterX gives 70.
double attributeValue(LayoutAttribute attribute, double position, double length)
{
    const auto [p, l] = coefficients(attribute);
    return p * position + l * length;
}

// Solves A x = b by Gaussian elimination with partial pivoting; false when singular.
bool solveSquare(std::vector<std::vector<double>> a, std::vector<double> b, std::vector<double>& x)
{
    const size_t n = b.size();
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < n; ++r) {
            if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                pivot = r;
        }
        if (std::abs(a[pivot][col]) < 1e-12)
            return false;
        std::swap(a[pivot], a[col]);
        std::swap(b[pivot], b[col]);
        for (size_t r = col + 1; r < n; ++r) {
            const double f = a[r][col] / a[col][col];
            if (f == 0)
                continue;
            for (size_t c = col; c < n; ++c)
                a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    x.assign(n, 0);
    // Back substitution runs from the last row up, so each x[c] to the right is already known. For
    // 2x + y = 5 and x + 3y = 10, elimination leaves 2.5y = 7.5, so y = 3 and then x = 1.
    for (size_t i = n; i-- > 0;) {
        double sum = b[i];
        for (size_t c = i + 1; c < n; ++c)
            sum -= a[i][c] * x[c];
        x[i] = sum / a[i][i];
    }
    return true;
}

} // namespace

void ConstraintLayout::applyConstraints()
{
    QWidget* container = parentWidget();
    // Setting a view's geometry can start another layout pass that comes back here; the flag stops
    // the recursion. A return after it is set must clear it first.
    if (!container || m_applying)
        return;
    m_applying = true;

    // Constraints of destroyed views have to go before the loops below, which use item without a
    // null check.
    m_constraints.erase(std::remove_if(m_constraints.begin(), m_constraints.end(),
                                       [](const LayoutConstraintPtr& c) {
                                           return !c->item || (!c->target.isNull() && !c->target);
                                       }),
                        m_constraints.end());

    // The views placed here are the items of the constraints; other views they refer to
    // keep their frames and count as fixed.
    QList<QWidget*> views;
    // Maps a view to its number i; its position is unknown 2i and its length unknown 2i + 1 in
    // both passes.
    QHash<QWidget*, int> index;
    for (const auto& c : std::as_const(m_constraints)) {
        QWidget* item = c->item;
        if (item == container || index.contains(item))
            continue;
        index.insert(item, int(views.size()));
        views.append(item);
    }
    const int n = int(views.size());
    if (n == 0) {
        m_applying = false;
        return;
    }

    auto frameInContainer = [container](QWidget* view) {
        const QPoint origin =
            view->parentWidget() == container ? view->pos() : view->mapTo(container, QPoint());
        return QRectF(origin, view->size());
    };

    std::vector<QRectF> preferred(n);
    for (int i = 0; i < n; ++i) {
        QRectF frame = frameInContainer(views[i]);
        const QSize hint = views[i]->sizeHint();
        // A plain widget without a layout has no valid hint and keeps its current size.
        if (hint.isValid())
            frame.setSize(hint);
        preferred[i] = frame;
    }

    std::vector<double> solved[2];
    for (int axis = 0; axis < 2; ++axis) {
        const bool horizontal = axis == 0;
        const double containerLength = horizontal ? container->width() : container->height();
        // Unknowns: position and length of each view along this axis.
        const size_t unknowns = size_t(2 * n);
        std::vector<double> x0(unknowns), weight(unknowns);
        for (int i = 0; i < n; ++i) {
            x0[2 * i] = horizontal ? preferred[i].x() : preferred[i].y();
            x0[2 * i + 1] = horizontal ? preferred[i].width() : preferred[i].height();
            // A free view rather moves than changes its size.
            weight[2 * i] = 1;
            // Deviations count by their squares, so moving by 100 costs as much as changing the
            // length by 1.
            weight[2 * i + 1] = 1e4;
        }

        std::vector<std::vector<double>> rows;
        std::vector<double> rhs;
        std::vector<std::pair<std::vector<double>, double>> reduced; // echelon basis
        std::vector<size_t> pivots;
        for (const auto& c : std::as_const(m_constraints)) {
            if (isHorizontal(c->attribute) != horizontal || c->item == container)
                continue;
            // Each pass solves one axis, so a constraint linking a width to a height fits neither.
            if (c->target && isHorizontal(c->targetAttribute) != horizontal) {
                AM_LOG_WARNING(QStringLiteral("constraint across axes ignored"));
                continue;
            }
            std::vector<double> row(unknowns, 0);
            double value = c->constant;
            const int item = index.value(c->item);
            const auto [ip, il] = coefficients(c->attribute);
            // Terms with unknowns go into the row, known amounts into value. Left = Right of
            // another placed view + 10 becomes 1 at the item's position, -1 at the target's
            // position and length, and value 10. Adding instead of assigning keeps both terms when
            // a view is its own target.
            row[2 * item] += ip;
            row[2 * item + 1] += il;
            if (c->target) {
                QWidget* target = c->target;
                if (target == container) {
                    value += c->multiplier * attributeValue(c->targetAttribute, 0, containerLength);
                } else if (index.contains(target)) {
                    const int t = index.value(target);
                    const auto [tp, tl] = coefficients(c->targetAttribute);
                    row[2 * t] -= c->multiplier * tp;
                    row[2 * t + 1] -= c->multiplier * tl;
                } else {
                    const QRectF frame = frameInContainer(target);
                    value += c->multiplier *
                             (horizontal ? attributeValue(c->targetAttribute, frame.x(), frame.width())
                                         : attributeValue(c->targetAttribute, frame.y(), frame.height()));
                }
            }

            // Keep the row only when it adds something to the rows before it; a row that
            // contradicts them is dropped.
            std::vector<double> r = row;
            double rv = value;
            // The basis must be walked in order: a reduced row is zero at the pivots of the rows
            // before it but may not be at later ones, so going forward leaves each cleared pivot
            // cleared.
            for (size_t k = 0; k < reduced.size(); ++k) {
                const double f = r[pivots[k]];
                if (f == 0)
                    continue;
                for (size_t col = 0; col < unknowns; ++col)
                    r[col] -= f * reduced[k].first[col];
                rv -= f * reduced[k].second;
            }
            size_t pivot = 0;
            for (size_t col = 1; col < unknowns; ++col) {
                if (std::abs(r[col]) > std::abs(r[pivot]))
                    pivot = col;
            }
            // Nothing left means the earlier rows already settle this equation. With Width = 50,
            // Left = 0 and then Right = 320, the rest reads 0 = 270, a conflict; Right = 50 would
            // be merely redundant and goes silently.
            if (std::abs(r[pivot]) < 1e-9) {
                if (std::abs(rv) > 1e-6)
                    AM_LOG_DEBUG(QStringLiteral("conflicting constraint dropped"));
                continue;
            }
            // The scale is copied because the loop overwrites r[pivot]. A pivot of 1 lets later
            // rows use their own entry as the factor f directly.
            const double scale = r[pivot];
            for (double& v : r)
                v /= scale;
            reduced.push_back({std::move(r), rv / scale});
            pivots.push_back(pivot);
            // The solve uses the original equations; the reduced ones only test independence.
            rows.push_back(std::move(row));
            rhs.push_back(value);
        }

        // The nearest frames to the preferred ones that meet every kept equation:
        // x = x0 + W^-1 A^T y with (A W^-1 A^T) y = b - A x0.
        std::vector<double> x = x0;
        const size_t m = rows.size();
        if (m > 0) {
            std::vector<std::vector<double>> normal(m, std::vector<double>(m, 0));
            std::vector<double> residual(m, 0);
            for (size_t i = 0; i < m; ++i) {
                double ax = 0;
                for (size_t col = 0; col < unknowns; ++col)
                    ax += rows[i][col] * x0[col];
                // The residual is how far the preferred frames miss the equation. A view at 0 with
                // length 100 and only Right = 250 misses by 150; y is 150 / 1.0001, so the
                // position moves by about 149.985 and the length by 0.015, which rounds to 150 and
                // 100.
                residual[i] = rhs[i] - ax;
                for (size_t j = 0; j < m; ++j) {
                    double sum = 0;
                    for (size_t col = 0; col < unknowns; ++col)
                        sum += rows[i][col] * rows[j][col] / weight[col];
                    normal[i][j] = sum;
                }
            }
            std::vector<double> y;
            // Without a solution x stays at the preferred frames.
            if (solveSquare(normal, residual, y)) {
                for (size_t col = 0; col < unknowns; ++col) {
                    double sum = 0;
                    for (size_t i = 0; i < m; ++i)
                        sum += rows[i][col] * y[i];
                    x[col] += sum / weight[col];
                }
            }
        }
        solved[axis] = std::move(x);
    }

    for (int i = 0; i < n; ++i) {
        QWidget* view = views[i];
        // Position and length are rounded each on its own, so a view keeps the length it
        // was given wherever it lands.
        const int left = int(std::lround(solved[0][2 * i]));
        // The equations can ask for a negative length; it becomes 0.
        const int width = int(std::lround(std::max(0.0, solved[0][2 * i + 1])));
        const int top = int(std::lround(solved[1][2 * i]));
        const int height = int(std::lround(std::max(0.0, solved[1][2 * i + 1])));
        QPoint offset;
        // setGeometry takes parent coordinates. If the parent starts at 30 in the container, a
        // solved left of 50 becomes 20.
        if (view->parentWidget() && view->parentWidget() != container)
            offset = view->parentWidget()->mapTo(container, QPoint());
        view->setGeometry(QRect(left - offset.x(), top - offset.y(), width, height));
    }
    m_applying = false;
}

} // namespace korvane
