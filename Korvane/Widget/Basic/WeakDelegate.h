#pragma once

#include <QObject>
#include <QPointer>

namespace korvane {

// A delegate the control does not own. When the delegate is also a QObject, the
// reference clears itself when that object is destroyed; otherwise the delegate must
// outlive the control or be cleared first.
template <typename Delegate> class WeakDelegate {
public:
    void set(Delegate* delegate)
    {
        m_delegate = delegate;
        m_guard = dynamic_cast<QObject*>(delegate);
        m_guarded = m_guard != nullptr;
    }
    Delegate* get() const
    {
        if (m_guarded && !m_guard)
            return nullptr;
        return m_delegate;
    }

private:
    Delegate* m_delegate = nullptr;
    QPointer<QObject> m_guard;
    bool m_guarded = false;
};

} // namespace korvane
