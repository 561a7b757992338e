/*
 * Answers small questions for the screens, such as file types, folders and names, mostly by
 * passing on what Ambrel and Qt report. The base widget builds its content late, on polish or
 * first show, so that a subclass's overrides are reached; its data comes before its UI, and the
 * socket step follows at each show. Values attached to an object live in two tables, strong and
 * weak, in one hidden child, and the setters keep a key in at most one of them.
 */
#include "App/ApplicationHelpers.h"

#include "Util/Utils.h"

#include <Ambrel/Environment.h>
#include <Ambrel/Log.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMetaProperty>
#include <QPointer>

namespace korvane {

const QStringList& videoFileTypes()
{
    // Built at the first call and kept for the life of the program, so callers may hold on to the
    // reference. Both letter cases are listed because a name filter can be case-sensitive.
    static const QStringList types{
        QStringLiteral("AVI"),  QStringLiteral("avi"), QStringLiteral("WMV"), QStringLiteral("MKV"),
        QStringLiteral("RMVB"), QStringLiteral("GIF"), QStringLiteral("MP4"), QStringLiteral("MOV"),
        QStringLiteral("FLV"),  QStringLiteral("wmv"), QStringLiteral("mkv"), QStringLiteral("rmvb"),
        QStringLiteral("gif"),  QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("flv"),
    };
    return types;
}

const QStringList& pictureFileTypes()
{
    static const QStringList types{
        QStringLiteral("BMP"), QStringLiteral("PNG"), QStringLiteral("JPG"), QStringLiteral("JPEG"),
        QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
    };
    return types;
}

const QStringList& supportedFileTypes()
{
    static const QStringList types = videoFileTypes() + pictureFileTypes();
    return types;
}

QString fileDialogNameFilter(const QString& title, const QStringList& extensions)
{
    // Title "Video" with AVI and avi gives "Video (*.AVI *.avi)". An empty list gives "Video ()".
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    return QStringLiteral("%1 (%2)").arg(title, patterns.join(QLatin1Char(' ')));
}

QString appName()
{
    // The bundle's name wins, then the name set on the application object, then a fixed one, so
    // the result is never empty. appSupportDirectory relies on that: an empty name would make the
    // shared data folder itself the program's own.
    QString name = am::AppBundleName();
    if (name.isEmpty())
        name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Korvane") : name;
}

QString appVersion()
{
    return am::AppVersion();
}

QString appSupportDirectory(QString* error)
{
    const QString base = am::LibraryPath();
    const QString path = base.isEmpty() ? QString() : base + QLatin1Char('/') + appName();
    QString problem;
    // The order of the tests gives the most exact reason: a plain file in the folder's place would
    // make mkpath fail too, but with a vaguer message. mkpath also succeeds when the folder is
    // already there, so repeated calls are harmless.
    if (path.isEmpty())
        problem = QStringLiteral("the system names no data folder");
    else if (QFileInfo(path).exists() && !QFileInfo(path).isDir())
        problem = QStringLiteral("%1 exists and is not a folder").arg(path);
    else if (!QDir().mkpath(path))
        problem = QStringLiteral("%1 could not be made").arg(path);
    if (problem.isEmpty())
        return path;
    AM_LOG_ERROR(QStringLiteral("the application's data folder is missing: %1").arg(problem));
    // Written on failure alone; after a success *error still holds whatever the caller had in it.
    if (error)
        *error = problem;
    return {};
}

QString documentsDirectory()
{
    return am::DocumentsPath();
}

QString cachesDirectory()
{
    return am::CachesPath();
}

QString downloadsDirectory()
{
    return am::DownloadPath();
}

QString appFileURL(const QString& fileName, QString* error)
{
    const QString folder = appSupportDirectory(error);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fileName;
}

BaseViewController::BaseViewController(QWidget* parent) : QWidget(parent) {}

void BaseViewController::initData()
{
    m_utils = Utils::shareInstance();
    m_utils->isDebug = false;
}

void BaseViewController::loadViewIfNeeded()
{
    if (m_loaded)
        return;
    // Set before the two calls, so that an override which itself leads back here does not start a
    // second build.
    m_loaded = true;
    initData();
    initUI();
}

bool BaseViewController::event(QEvent* event)
{
    // The subclass is complete once Qt polishes the widget (just before it is first shown),
    // so its overrides run, unlike from this constructor.
    if (event->type() == QEvent::Polish)
        loadViewIfNeeded();
    return QWidget::event(event);
}

void BaseViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Does nothing when the polish event has already built the view. It stands before initSocket
    // so that an override of that finds data and widgets in place; initSocket runs again at each
    // show event and must bear repetition.
    loadViewIfNeeded();
    initSocket();
}

namespace {

// The values attached to one object, kept in a child so they go with it.
class AssociatedValues : public QObject {
public:
    // The name is what finds the child again: the class has no Q_OBJECT of its own, so its type
    // alone would not tell it from other QObject children. No other direct child may carry this
    // name.
    static constexpr const char* kName = "korvane_associatedValues";
    explicit AssociatedValues(QObject* owner) : QObject(owner) { setObjectName(QLatin1String(kName)); }
    QHash<QString, QVariant> strong;
    QHash<QString, QPointer<QObject>> weak;
};

AssociatedValues* valuesOf(const QObject* object, bool create)
{
    if (!object)
        return nullptr;
    auto* values = object->findChild<AssociatedValues*>(QLatin1String(AssociatedValues::kName),
                                                        Qt::FindDirectChildrenOnly);
    // Reading never creates the child. The const_cast is reached from the setters alone, which
    // hold a non-const object, and the owner then deletes the child with itself.
    if (!values && create)
        values = new AssociatedValues(const_cast<QObject*>(object));
    return values;
}

} // namespace

void kv_setAssociateValue(QObject* object, const QString& key, const QVariant& value)
{
    if (AssociatedValues* values = valuesOf(object, true)) {
        // The key leaves the other table first, so that a strong value replaces a weak one instead
        // of hiding it.
        values->weak.remove(key);
        values->strong.insert(key, value);
    }
}

void kv_setAssociateWeakValue(QObject* object, const QString& key, QObject* value)
{
    if (AssociatedValues* values = valuesOf(object, true)) {
        // Needed for the lookup, which asks the strong table first: an old strong value left under
        // this key would hide the new weak one.
        values->strong.remove(key);
        values->weak.insert(key, value);
    }
}

QVariant kv_getAssociatedValueForKey(const QObject* object, const QString& key)
{
    AssociatedValues* values = valuesOf(object, false);
    if (!values)
        return {};
    // contains is asked rather than the value tested, so a stored but invalid QVariant counts as
    // an answer and the weak table is not tried.
    if (values->strong.contains(key))
        return values->strong.value(key);
    const QPointer<QObject> weak = values->weak.value(key);
    return weak ? QVariant::fromValue(weak.data()) : QVariant();
}

void kv_removeAssociatedValues(QObject* object)
{
    if (AssociatedValues* values = valuesOf(object, false)) {
        // The child itself stays, empty, and is used again by the next setter.
        values->strong.clear();
        values->weak.clear();
    }
}

QString kv_className(const QObject* object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

void kv_getPropetyWithClass(const QMetaObject& metaObject)
{
    QStringList names;
    // Starting at propertyOffset leaves out inherited properties. A direct subclass of QObject
    // starts at 1, past objectName.
    for (int i = metaObject.propertyOffset(); i < metaObject.propertyCount(); ++i)
        names << QString::fromLatin1(metaObject.property(i).name());
    AM_LOG_DEBUG(QStringLiteral("\n类名:%1\n属性:(%2)")
                     .arg(QLatin1String(metaObject.className()), names.join(QStringLiteral(", "))));
}

void kv_vibrate()
{
    QApplication::beep();
}

void setUserInterfaceDisabled(QWidget* widget, bool disabled)
{
    if (!widget)
        return;
    // The property is the record userInterfaceDisabled reads back. It is set on this widget alone,
    // so a child inside a disabled widget still answers false.
    widget->setProperty("userInterfaceDisabled", disabled);
    // Qt skips a widget with this attribute, and everything inside it, when it looks for
    // the widget under the mouse; the press goes to what lies beneath.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, disabled);
}

bool userInterfaceDisabled(const QWidget* widget)
{
    return widget && widget->property("userInterfaceDisabled").toBool();
}

} // namespace korvane
