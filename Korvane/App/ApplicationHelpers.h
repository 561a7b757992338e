#pragma once
// Small pieces several screens share: the media file types the open and save dialogs
// accept, the application's name, version and folders, the base of the older screens,
// values attached to objects, and the switch that makes a widget ignore the mouse.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace korvane {

class Utils;

// Video extensions (GIF counts as a video), 16 entries, as the devices' files are named.
const QStringList& videoFileTypes();
// Picture extensions, 8 entries.
const QStringList& pictureFileTypes();
// videoFileTypes followed by pictureFileTypes, 24 entries.
const QStringList& supportedFileTypes();
// A file-dialog name filter for a list of extensions: "<title> (*.AVI *.avi ...)".
QString fileDialogNameFilter(const QString& title, const QStringList& extensions);

QString appName();
QString appVersion();
// The application's own data folder (".../Korvane"), made when missing. When it cannot be
// made the failure is logged, *error (when given) says why, and the result is empty.
QString appSupportDirectory(QString* error = nullptr);
QString documentsDirectory();
QString cachesDirectory();
QString downloadsDirectory();
// A file inside appSupportDirectory(); empty when the folder cannot be made.
QString appFileURL(const QString& fileName, QString* error = nullptr);

// A debug message that is never written and never evaluated.
template <typename Message>
inline void debugLog(Message&&, const char* /*file*/ = nullptr, const char* /*function*/ = nullptr,
                     int /*line*/ = 0)
{
}

// The base of the older screens (connect screen, play-list screen): the first time it is
// about to be shown it runs initData then initUI, and every time it is shown initSocket.
class BaseViewController : public QWidget {
    Q_OBJECT

public:
    explicit BaseViewController(QWidget* parent = nullptr);

    Utils* utils() const { return m_utils; }
    void setUtils(Utils* utils) { m_utils = utils; }

    // Runs initData and initUI now unless that already happened.
    void loadViewIfNeeded();

protected:
    // Takes the Utils service and clears its debug flag.
    virtual void initData();
    virtual void initUI() {}
    virtual void initSocket() {}
    virtual void dealFileSocketDisconnectEvent(const QVariant& /*event*/) {}

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Utils* m_utils = nullptr;
    bool m_loaded = false;
};

// Values attached to an object under a key. A strong value lives as long as the object;
// a weak one reads as nothing once the object it names has gone.
void kv_setAssociateValue(QObject* object, const QString& key, const QVariant& value);
void kv_setAssociateWeakValue(QObject* object, const QString& key, QObject* value);
QVariant kv_getAssociatedValueForKey(const QObject* object, const QString& key);
void kv_removeAssociatedValues(QObject* object);
QString kv_className(const QObject* object);
// Logs the class name and its declared properties.
void kv_getPropetyWithClass(const QMetaObject& metaObject);
// The desktop's attention sound.
void kv_vibrate();

// While set, neither the widget nor anything inside it takes mouse events.
void setUserInterfaceDisabled(QWidget* widget, bool disabled);
bool userInterfaceDisabled(const QWidget* widget);

} // namespace korvane
