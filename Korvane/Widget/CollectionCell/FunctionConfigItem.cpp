/*
 * Gives the setting items their dialogs, their view of the device records and the bundle of data a
 * request needs. status(), mask() and owner() look up the current device on each call, so they
 * follow a change of device, whereas an owner already handed out keeps the socket and record it
 * was built with.
 */
#include "Widget/CollectionCell/FunctionConfigItem.h"

#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/ViewLayer.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>

#include <QLabel>

namespace korvane {

FunctionConfigItem::FunctionConfigItem(QWidget* parent) : QWidget(parent)
{
    setBgColor(this, configLight());
}

FunctionConfigItem::~FunctionConfigItem() = default;

InfoDisplayable* FunctionConfigItem::infoDisplayer() const
{
    // A displayer that was a QObject and has been destroyed leaves the pointer dangling; the
    // emptied QPointer reveals that.
    if (m_infoDisplayerTracked && !m_infoDisplayerObject)
        return nullptr;
    return m_infoDisplayer;
}

void FunctionConfigItem::setInfoDisplayer(InfoDisplayable* displayer)
{
    m_infoDisplayer = displayer;
    m_infoDisplayerObject = dynamic_cast<QObject*>(displayer);
    // An empty QPointer alone could also mean that the displayer never was a QObject, so the flag
    // tells the two cases apart.
    m_infoDisplayerTracked = m_infoDisplayerObject != nullptr;
}

QLabel* FunctionConfigItem::itemLabel(const char* name, const char* key)
{
    QLabel* l = makeLabel(std::nullopt, globalTextColor());
    l->setObjectName(QString::fromLatin1(name));
    if (key)
        am::setInternationalKey(l, QString::fromLatin1(key));
    return l;
}

void FunctionConfigItem::inform(const QString& key)
{
    Utils::shareInstance()->showDialogWithType(Utils::information, am::localized(key));
}

bool FunctionConfigItem::confirm(const QString& key)
{
    // Stays false if the dialog ends without calling the action, so closing it counts as a
    // refusal. The action writes to this local, which works only because the dialog returns after
    // it is answered.
    bool answer = false;
    Utils::shareInstance()->showDialogWithType(Utils::confirmation, am::localized(key),
                                               Utils::ClickAction([&answer](bool ok) { answer = ok; }));
    return answer;
}

void FunctionConfigItem::informLater(const QString& key)
{
    // The key is copied into the block, as the caller's string may be gone when it runs.
    am::MainAsync([key] { inform(key); });
}

KVDeviceStatus FunctionConfigItem::status() const
{
    const std::shared_ptr<KVDevice> record = currentDevice();
    return record ? record->status() : KVDeviceStatus();
}

KVDeviceMask FunctionConfigItem::mask() const
{
    const std::shared_ptr<KVDevice> record = currentDevice();
    return record ? record->mask() : KVDeviceMask();
}

std::optional<QString> FunctionConfigItem::valuesDevice() const
{
    // Empty as well once the page's device object has been destroyed, since the QPointer clears
    // itself.
    if (!m_valuesDevice)
        return std::nullopt;
    return m_valuesDevice->deviceName();
}

SettingSend::Asking FunctionConfigItem::asking() const
{
    return {&FunctionConfigItem::inform, &FunctionConfigItem::confirm};
}

SettingSend::Owner FunctionConfigItem::owner()
{
    SettingSend::Owner o;
    o.context = this;
    o.life = m_life;
    // Socket, record and device name are fixed together here, so they all describe the device at
    // the time of sending.
    o.socket = insSocket();
    o.record = currentDevice();
    o.device = valuesDevice();
    // Called only while the item lives (the frame tests its context first).
    o.showDevice = [this] { showDevice(); };
    o.inform = &FunctionConfigItem::inform;
    return o;
}

} // namespace korvane
