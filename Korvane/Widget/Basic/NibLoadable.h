#pragma once
// The content of our custom views is built in code. A "nib" is a function registered
// under a name (by convention the view's class name) that makes the top-level objects of
// a view's content with the view as owner, filling the owner's outlets as it goes. A
// subclass may register a nib of its own name to change the content.
//
//   registerNib("PlayControlView", [](QWidget* owner) -> QObjectList { ... });
//   loadNibContent(this, "PlayControlView");   // the last top-level view, pinned to this

#include <QObjectList>
#include <QString>

#include <functional>

class QWidget;

namespace korvane {

using NibBuilder = std::function<QObjectList(QWidget* owner)>;

// Registers (or replaces) the nib of a name. Any thread; usually at start-up.
void registerNib(const QString& name, NibBuilder builder);
bool nibExists(const QString& name);
// The top-level objects of a new instance of the nib; empty, with a warning, when no nib
// has that name.
QObjectList instantiateNib(const QString& name, QWidget* owner);

// Instantiates the nib; the last of its top-level objects that is a view becomes the
// owner's content, pinned to the owner's four edges. Returns it; null (nothing added)
// when the nib has no view. Other top-level objects without a parent are deleted.
QWidget* loadNibContent(QWidget* owner, const QString& name);

// Adds a view as the owner's content, its four edges equal to the owner's.
void pinContent(QWidget* owner, QWidget* content);

// The class name of an object without its namespace ("korvane::TimerView" gives "TimerView").
QString plainClassName(const QObject* object);

// For views whose content comes from the nib of their own name.
class NibLoadable {
public:
    virtual ~NibLoadable() = default;
    // The class name of the adopting view, without its namespace.
    virtual QString nibName() const;
    // Loads nibName() with the view as owner and pins its last top-level view.
    void loadFromNib();
};

} // namespace korvane
