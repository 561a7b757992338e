#pragma once
// What the setting items of the parameter page share: the device an item works on (null:
// the connected device; a union member's device on a member's window), the screen that
// shows its short-lived texts, the legacy dialogs it asks through, and the frame of a
// change (SettingSend). Every item takes its socket and records through the connection
// accessors on itself, at the moment it needs them, so they follow `device`.
//
// Items are built in code; each control's objectName is its outlet name.

#include "Util/RowsDevice.h"
#include "Widget/CollectionCell/SettingSend.h"

#include <KVConnectManager/KVConnect.h>

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;

namespace korvane {

// A localisation key for showInfo (to tell it from a text).
struct InfoKey {
    QString key;
};

// Shows short-lived texts on the parameter screen.
class InfoDisplayable {
public:
    virtual ~InfoDisplayable() = default;
    // The label that normally shows the device's Wi-Fi name.
    virtual QLabel* infoLabel() const = 0;
    // Shows the text as it is.
    virtual void showInfo(const QString& text) = 0;
    // Shows the key's text.
    virtual void showInfo(const InfoKey& key) = 0;
};

class FunctionConfigItem : public QWidget, public MultyConnectProtocol, public KVConnect {
    Q_OBJECT
public:
    explicit FunctionConfigItem(QWidget* parent = nullptr);
    ~FunctionConfigItem() override;

    std::shared_ptr<NetworkingDevice> device() const override { return m_device; }
    void setDevice(std::shared_ptr<NetworkingDevice> device) { m_device = std::move(device); }
    // Not owned; the screen outlives its items (a QObject adopter is also tracked).
    InfoDisplayable* infoDisplayer() const;
    void setInfoDisplayer(InfoDisplayable* displayer);
    // The device whose values the page shows (not owned): every change the item sends
    // names it, and reaches no other device. Without one, a change is for the device
    // connected when it is sent.
    void setValuesDevice(RowsDevice* valuesDevice) { m_valuesDevice = valuesDevice; }
    std::optional<QString> valuesDevice() const;
    // Names that device for the requests made while it lives (see KVRequestDevice.h).
    class ForValues {
    public:
        explicit ForValues(const FunctionConfigItem* item)
        {
            if (const std::optional<QString> device = item ? item->valuesDevice() : std::nullopt)
                m_scope.emplace(*device);
        }

    private:
        std::optional<kv::RequestDeviceScope> m_scope;
    };

    // Shows what the device records hold now, as the item's last configuration did: after
    // a late answer the records were read again from the device. Items with nothing to
    // show from the records keep the default.
    virtual void showDevice() {}

    // The legacy dialogs every item asks through (GUI thread; they return when answered).
    static void inform(const QString& key);
    static bool confirm(const QString& key);
    // An information dialog from any thread, shown on the GUI thread.
    static void informLater(const QString& key);

protected:
    // A label in the text colour named for tests and style sheets, translated from key if given.
    static QLabel* itemLabel(const char* name, const char* key = nullptr);
    // The records of the item's device now; the initial values before any reply.
    KVDeviceStatus status() const;
    KVDeviceMask mask() const;
    SettingSend::Asking asking() const;
    // The item as the owner of a request.
    SettingSend::Owner owner();

private:
    std::shared_ptr<NetworkingDevice> m_device;
    QPointer<RowsDevice> m_valuesDevice;
    InfoDisplayable* m_infoDisplayer = nullptr;
    QPointer<QObject> m_infoDisplayerObject;
    bool m_infoDisplayerTracked = false;
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
};

} // namespace korvane
