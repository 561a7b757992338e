/*
 * Fills a SimDeviceState from a JSON object: single fields under "state", stored files under
 * "files", named lists under "lists" and the selected list under "currentList". Each key of
 * "state" is looked up in a table of setters, which check the JSON type before they write through
 * a member pointer. The sections are applied in a fixed order, because generated lists add to the
 * stored files and the selection is checked against the final lists. Everything is written in
 * place, so a failed call leaves the changes made before the error.
 */
#include "KVSimulator/SimDeviceState.h"

#include "KVSimulator/SimHost.h"

#include <KVSocket/KVFile.h>

#include <QJsonArray>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using Setter = std::function<bool(SimDeviceState&, const QJsonValue&)>;

// T is deduced from the member pointer, so the number is cast to the field's own type without a
// range check. The isDouble() test matters because toInteger() returns 0 for a string, which would
// look like a valid value.
template <typename T>
Setter number(T SimDeviceState::*field)
{
    return [field](SimDeviceState& s, const QJsonValue& v) {
        if (!v.isDouble())
            return false;
        // toInteger() accepts whole numbers only; 1.5 passes the type test but is stored as its
        // default, 0.
        s.*field = T(v.toInteger());
        return true;
    };
}

Setter text(QString SimDeviceState::*field)
{
    return [field](SimDeviceState& s, const QJsonValue& v) {
        if (!v.isString())
            return false;
        s.*field = v.toString();
        return true;
    };
}

Setter flag(bool SimDeviceState::*field)
{
    return [field](SimDeviceState& s, const QJsonValue& v) {
        if (!v.isBool())
            return false;
        s.*field = v.toBool();
        return true;
    };
}

// N comes from the array member itself, so the JSON array must have exactly as many elements as
// the field; a shorter or longer one is refused before any byte is written.
template <std::size_t N>
Setter bytes(quint8 (SimDeviceState::*field)[N])
{
    return [field](SimDeviceState& s, const QJsonValue& v) {
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != qsizetype(N))
            return false;
        // Elements are not checked one by one: a non-number becomes 0, and the cast keeps the low
        // eight bits, so 256 also becomes 0.
        for (std::size_t i = 0; i < N; ++i)
            (s.*field)[i] = quint8(a.at(qsizetype(i)).toInt());
        return true;
    };
}

const std::map<QString, Setter>& setters()
{
    // Built once, on the first call, and shared by later lookups. The keys are the names accepted
    // under "state", so a new field needs an entry here or stateFromJson() rejects it as unknown.
    static const std::map<QString, Setter> table{
        {QStringLiteral("name"), text(&SimDeviceState::name)},
        {QStringLiteral("type"), number(&SimDeviceState::type)},
        {QStringLiteral("running"), number(&SimDeviceState::running)},
        {QStringLiteral("conductType"), number(&SimDeviceState::conductType)},
        {QStringLiteral("light"), number(&SimDeviceState::light)},
        {QStringLiteral("playingIndex"), number(&SimDeviceState::playingIndex)},
        {QStringLiteral("timerOn"), number(&SimDeviceState::timerOn)},
        {QStringLiteral("storageBytes"), number(&SimDeviceState::storageBytes)},
        {QStringLiteral("openTime"), text(&SimDeviceState::openTime)},
        {QStringLiteral("closeTime"), text(&SimDeviceState::closeTime)},
        {QStringLiteral("angle"), number(&SimDeviceState::angle)},
        {QStringLiteral("volume"), number(&SimDeviceState::volume)},
        {QStringLiteral("breathLamp"), number(&SimDeviceState::breathLamp)},
        {QStringLiteral("bluetooth"), number(&SimDeviceState::bluetooth)},
        {QStringLiteral("autoStart"), number(&SimDeviceState::autoStart)},
        {QStringLiteral("version"), bytes(&SimDeviceState::version)},
        {QStringLiteral("serverIndex"), number(&SimDeviceState::serverIndex)},
        {QStringLiteral("cutTime"), number(&SimDeviceState::cutTime)},
        {QStringLiteral("rotationRate"), number(&SimDeviceState::rotationRate)},
        {QStringLiteral("remoteControl"), number(&SimDeviceState::remoteControl)},
        {QStringLiteral("emergencyStop"), number(&SimDeviceState::emergencyStop)},
        {QStringLiteral("capability54"), number(&SimDeviceState::capability54)},
        {QStringLiteral("capability55"), bytes(&SimDeviceState::capability55)},
        {QStringLiteral("master"), number(&SimDeviceState::master)},
        {QStringLiteral("capability58"), number(&SimDeviceState::capability58)},
        {QStringLiteral("hotspot"), number(&SimDeviceState::hotspot)},
        {QStringLiteral("fourG"), number(&SimDeviceState::fourG)},
        {QStringLiteral("flags63"), bytes(&SimDeviceState::flags63)},
        {QStringLiteral("playing"), flag(&SimDeviceState::playing)},
        {QStringLiteral("maskMoveX"), number(&SimDeviceState::maskMoveX)},
        {QStringLiteral("maskMoveY"), number(&SimDeviceState::maskMoveY)},
        {QStringLiteral("maskMode"), number(&SimDeviceState::maskMode)},
        {QStringLiteral("backgroundMode"), number(&SimDeviceState::backgroundMode)},
        {QStringLiteral("innerDistance"), number(&SimDeviceState::innerDistance)},
        {QStringLiteral("outerDistance"), number(&SimDeviceState::outerDistance)},
        {QStringLiteral("rightAngle"), number(&SimDeviceState::rightAngle)},
        {QStringLiteral("rightDistance"), number(&SimDeviceState::rightDistance)},
        {QStringLiteral("topAngle"), number(&SimDeviceState::topAngle)},
        {QStringLiteral("topDistance"), number(&SimDeviceState::topDistance)},
        {QStringLiteral("leftAngle"), number(&SimDeviceState::leftAngle)},
        {QStringLiteral("leftDistance"), number(&SimDeviceState::leftDistance)},
        {QStringLiteral("bottomAngle"), number(&SimDeviceState::bottomAngle)},
        {QStringLiteral("bottomDistance"), number(&SimDeviceState::bottomDistance)},
        {QStringLiteral("hotspotPassword"), text(&SimDeviceState::hotspotPassword)},
        {QStringLiteral("timerNow"), text(&SimDeviceState::timerNow)},
        {QStringLiteral("joinedSsid"), text(&SimDeviceState::joinedSsid)},
        {QStringLiteral("joinedPassword"), text(&SimDeviceState::joinedPassword)},
        {QStringLiteral("bluetoothDevices"),
         [](SimDeviceState& s, const QJsonValue& v) {
             if (!v.isArray())
                 return false;
             // The given array replaces the earlier devices, so an empty array leaves none.
             s.bluetoothDevices.clear();
             for (const QJsonValue& e : v.toArray()) {
                 const QJsonObject o = e.toObject();
                 s.bluetoothDevices.append(
                     {o.value(QStringLiteral("address")).toString(), o.value(QStringLiteral("name")).toString()});
             }
             return true;
         }},
    };
    return table;
}

// Used both for the row text and for the stored file, so a generated listing and the file it
// creates agree on the size.
constexpr qint64 kGeneratedFileSize = 1048576;

// Builds the text of a list with the given number of rows and makes sure that each named file is
// stored as well. Zero rows give an empty text and add no files.
QString generatedRows(int rows, QList<SimStoredFile>* files)
{
    QString text;
    for (int i = 1; i <= rows; ++i) {
        // The number is padded to at least three digits: 7 gives clip007.mp4, while 1000 gives
        // clip1000.mp4.
        const QString name = QStringLiteral("clip%1.mp4").arg(i, 3, 10, QLatin1Char('0'));
        text += QStringLiteral("%1,%2,1,\r\n").arg(name, KVFile::sizeText(kGeneratedFileSize));
        // Names repeat between generated lists, so a list of 3 rows followed by one of 5 adds only
        // clip004 and clip005 the second time. A file already given under "files" keeps its own
        // entry.
        const bool stored = std::any_of(files->cbegin(), files->cend(),
                                        [&](const SimStoredFile& f) { return f.name == name; });
        if (!stored)
            files->append({name, kGeneratedFileSize, {}});
    }
    return text;
}

// Returns false in every case so that callers can report and leave in one statement; error may be
// null.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool stateFromJson(const QJsonObject& device, SimDeviceState* state, QString* error)
{
    const QJsonObject fields = device.value(QStringLiteral("state")).toObject();
    // QJsonObject iterates in key order, not in the order of the source text, so with several bad
    // fields the first one by key is reported.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const auto setter = setters().find(it.key());
        if (setter == setters().end())
            return fail(error, QStringLiteral("state: unknown field \"%1\"").arg(it.key()));
        if (!setter->second(*state, it.value()))
            return fail(error, QStringLiteral("state: \"%1\" has the wrong type").arg(it.key()));
    }
    // A type given without a name also changes the second part of the name: with the token X,
    // "A_B_C" becomes "A_X_C". This has to follow the loop, when the new type is already stored. A
    // name without an underscore stays as it is, and an explicit name wins.
    if (fields.contains(QStringLiteral("type")) && !fields.contains(QStringLiteral("name"))) {
        QStringList parts = state->name.split(QLatin1Char('_'));
        if (parts.size() >= 2) {
            parts[1] = SimHost::defaultToken(state->type);
            state->name = parts.join(QLatin1Char('_'));
        }
    }

    if (device.contains(QStringLiteral("files"))) {
        state->files.clear();
        for (const QJsonValue& v : device.value(QStringLiteral("files")).toArray()) {
            const QJsonObject f = v.toObject();
            const QString name = f.value(QStringLiteral("name")).toString();
            // A size of 0 is accepted; only a missing or non-numeric one is refused.
            if (name.isEmpty() || !f.value(QStringLiteral("size")).isDouble())
                return fail(error, QStringLiteral("files: each needs \"name\" and \"size\""));
            state->files.append({name, f.value(QStringLiteral("size")).toInteger(), {}});
        }
    }

    if (device.contains(QStringLiteral("lists"))) {
        // Collected locally so that an error in a later entry leaves the old lists in place. Files
        // added by generatedRows() go straight into the state and remain.
        QList<QPair<QString, QString>> lists;
        for (const QJsonValue& v : device.value(QStringLiteral("lists")).toArray()) {
            const QJsonObject l = v.toObject();
            const QString name = l.value(QStringLiteral("name")).toString();
            if (name.isEmpty())
                return fail(error, QStringLiteral("lists: each needs a \"name\""));
            if (l.contains(QStringLiteral("rows"))) {
                // The default of -1 sends a non-number or a fraction into the range check below,
                // where it is refused; 0 is valid.
                const int rows = l.value(QStringLiteral("rows")).toInt(-1);
                if (rows < 0 || rows > 100000)
                    return fail(error, QStringLiteral("lists: \"rows\" of %1 is out of range").arg(name));
                lists.append({name, generatedRows(rows, &state->files)});
            } else {
                lists.append({name, l.value(QStringLiteral("text")).toString()});
            }
        }
        if (lists.isEmpty())
            return fail(error, QStringLiteral("lists: a device keeps at least one list"));
        state->lists = lists;
        // Keeps the old selection valid when the new set is shorter: index 4 with two lists
        // becomes 1. The empty case has been refused above, so the upper bound is never below 0.
        state->currentList = qBound(0, state->currentList, int(lists.size()) - 1);
    }

    // Accepts a zero-based index or a list name. It comes after "lists" so that both forms refer
    // to the lists just loaded.
    if (device.contains(QStringLiteral("currentList"))) {
        const QJsonValue current = device.value(QStringLiteral("currentList"));
        int index = -1;
        if (current.isDouble()) {
            index = current.toInt(-1);
        } else {
            // The loop does not stop at a match, so among lists of equal name the last one is
            // selected.
            for (int i = 0; i < state->lists.size(); ++i)
                if (state->lists.at(i).first == current.toString())
                    index = i;
        }
        // An unknown name, a fraction and a negative number all arrive here as a negative index;
        // the upper test catches numbers past the end.
        if (index < 0 || index >= state->lists.size())
            return fail(error, QStringLiteral("currentList: no such list"));
        state->currentList = index;
    }
    return true;
}
