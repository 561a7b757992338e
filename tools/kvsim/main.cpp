// kvsim: serves simulated display devices on loopback addresses, for running Korvane
// without hardware. A test tool, not part of the product.
//
//   kvsim --count 3 --password 12345678
//
// serves Korvane_<token>_SIM0001.. on 127.0.0.2, 127.0.0.3, 127.0.0.4 (ports 8000 and
// 8002) and answers discovery probes sent to 127.0.0.1:8009.

#include "KVSimulator/SimHost.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

// Works through the JSON file in a fixed order: faults for the whole host, a check of the address
// pairs, the entries under "devices", then the swaps. A bad pair is thus reported before a device
// entry is applied. A false return leaves in place what was applied so far; main then ends the
// program, so nothing is rolled back. An empty object is valid and changes nothing.
bool applyConfig(SimHost& host, const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    const QJsonObject root = doc.object();
    if (root.contains(QStringLiteral("faults"))) {
        for (int i = 0; i < host.count(); ++i) {
            bool ok = true;
            host.device(i)->updateFaults([&](SimDeviceFaults& f) {
                ok = faultsFromJson(root.value(QStringLiteral("faults")).toObject(), &f, error);
            });
            if (!ok)
                return false;
        }
    }
    // "swapAddresses": [[0,1], ...]: those devices answer at each other's addresses (applied
    // after "devices", so each entry seeds the device it names).
    const QJsonArray swaps = root.value(QStringLiteral("swapAddresses")).toArray();
    for (const QJsonValue& v : swaps) {
        const QJsonArray pair = v.toArray();
        // The default -1 turns a missing or non-numeric index into one that the range test
        // rejects, and at() past the end gives an undefined value. With three devices [0,2]
        // passes, while [0,3], [1,1] and [0] are refused.
        const int a = pair.at(0).toInt(-1);
        const int b = pair.at(1).toInt(-1);
        if (pair.size() != 2 || a < 0 || b < 0 || a >= host.count() || b >= host.count() || a == b) {
            *error = QStringLiteral("swapAddresses: each entry is a pair of two device indexes");
            return false;
        }
    }
    for (const QJsonValue& v : root.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject d = v.toObject();
        // An entry without an index reads as -1 and is refused; its place in the array does not
        // count. Two entries with the same index are applied in turn to one device.
        const int index = d.value(QStringLiteral("index")).toInt(-1);
        if (index < 0 || index >= host.count()) {
            *error = QStringLiteral("device index %1 out of range").arg(index);
            return false;
        }
        SimDevice* device = host.device(index);
        // Both keys are optional, and an absent one leaves the present value. "ap" is stored
        // inverted: true means that no password is asked for.
        device->updateState([&](SimDeviceState& s) {
            if (d.contains(QStringLiteral("password")))
                s.password = d.value(QStringLiteral("password")).toString();
            if (d.contains(QStringLiteral("ap")))
                s.authRequired = !d.value(QStringLiteral("ap")).toBool();
        });
        bool ok = true;
        device->updateState([&](SimDeviceState& s) { ok = stateFromJson(d, &s, error); });
        if (!ok)
            return false;
        // "profile" is read after "faults", so a named profile replaces one that the fault object
        // may have set. An unknown name leaves the optional empty, which turns ok false and ends
        // the run of entries.
        device->updateFaults([&](SimDeviceFaults& f) {
            ok = faultsFromJson(d.value(QStringLiteral("faults")).toObject(), &f, error);
            if (ok && d.contains(QStringLiteral("profile"))) {
                f.profile = profileFromName(d.value(QStringLiteral("profile")).toString());
                ok = f.profile.has_value();
                if (!ok)
                    *error = QStringLiteral("unknown profile");
            }
        });
        if (!ok)
            return false;
    }
    for (const QJsonValue& v : swaps)
        host.swapAddresses(v.toArray().at(0).toInt(), v.toArray().at(1).toInt());
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated Korvane display devices on loopback addresses."));
    parser.addHelpOption();
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("Number of devices."),
                                   QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption firstIp(QStringLiteral("first-ip"),
                                     QStringLiteral("Address of the first device."), QStringLiteral("ip"),
                                     QStringLiteral("127.0.0.2"));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("Device type ID."),
                                  QStringLiteral("id"), QStringLiteral("1002"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Device password."),
                                      QStringLiteral("text"), QStringLiteral("12345678"));
    const QCommandLineOption ap(QStringLiteral("ap"),
                                QStringLiteral("Access-point mode: no password required."));
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     QStringLiteral("Status reply: full, v60, v51, v46, v38, 36 or head."),
                                     QStringLiteral("name"), QStringLiteral("full"));
    const QCommandLineOption insPort(QStringLiteral("ins-port"), QStringLiteral("Instruction port."),
                                     QStringLiteral("port"), QStringLiteral("8000"));
    const QCommandLineOption filePort(QStringLiteral("file-port"), QStringLiteral("File port."),
                                      QStringLiteral("port"), QStringLiteral("8002"));
    const QCommandLineOption discoveryAddress(QStringLiteral("discovery-address"),
                                              QStringLiteral("Address the discovery responder listens on."),
                                              QStringLiteral("ip"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption discoveryPort(QStringLiteral("discovery-port"),
                                           QStringLiteral("Discovery port."), QStringLiteral("port"),
                                           QStringLiteral("8009"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep uploaded files here (default: thrown away)."),
                                     QStringLiteral("dir"));
    const QCommandLineOption config(
        QStringLiteral("config"), QStringLiteral("JSON file of per-device content and faults (see SimDeviceState.h)."), QStringLiteral("file"));
    const QCommandLineOption token(
        QStringLiteral("token"), QStringLiteral("Model token of the device names."), QStringLiteral("token"));
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Print every request."));
    parser.addOptions({count, firstIp, type, password, ap, profile, insPort, filePort, discoveryAddress,
                       discoveryPort, dataDir, config, token, verbose});
    // process ends the program by itself on --help or an unknown option, so the code below sees
    // arguments that parsed. Their values are still unchecked text.
    parser.process(app);

    QTextStream err(stderr);
    QTextStream out(stdout);
    SimHostConfig c;
    bool ok = true;
    // Reads one whole-number option. A bad value is reported and clears ok, but reading goes on,
    // so one run can name several bad numbers. The value returned in that case is not used,
    // because ok is tested before the host is built. For --count, 250 passes, while 0, 251 and "x"
    // print a message.
    auto number = [&](const QCommandLineOption& option, int low, int high) {
        bool valid = false;
        const int n = parser.value(option).toInt(&valid);
        if (!valid || n < low || n > high) {
            err << "kvsim: bad value for --" << option.names().first() << Qt::endl;
            ok = false;
        }
        return n;
    };
    c.count = number(count, 1, 250);
    c.firstIp = parser.value(firstIp);
    c.type = number(type, -1, 100000);
    c.password = parser.value(password);
    c.ap = parser.isSet(ap);
    const auto p = profileFromName(parser.value(profile));
    // Ends at once, unlike a bad number, since there is no value to put into the config. Exit code
    // 2 stands for bad options or a bad config file, 1 for a host that could not start.
    if (!p) {
        err << "kvsim: unknown profile " << parser.value(profile) << Qt::endl;
        return 2;
    }
    c.profile = *p;
    c.insPort = quint16(number(insPort, 1, 65535));
    c.filePort = quint16(number(filePort, 1, 65535));
    c.discoveryAddress = parser.value(discoveryAddress);
    // Zero is accepted here, but not for the two device ports. The line printed after the start
    // takes the port from the host, not from this option.
    c.discoveryPort = quint16(number(discoveryPort, 0, 65535));
    c.dataDir = parser.value(dataDir);
    c.token = parser.value(token);
    // Requests are kept only to be printed, and then no longer: left running for days, the
    // program would otherwise hold every request it ever answered.
    c.keepRequestLog = parser.isSet(verbose);
    if (!ok)
        return 2;

    SimHost host(c);
    QString error;
    if (!host.start(&error)) {
        err << "kvsim: " << error << Qt::endl;
        return 1;
    }
    // Applied before the device lines are printed, so these show names and addresses as the config
    // file left them, swaps included.
    if (parser.isSet(config) && !applyConfig(host, parser.value(config), &error)) {
        err << "kvsim: " << error << Qt::endl;
        return 2;
    }
    for (int i = 0; i < host.count(); ++i) {
        out << host.device(i)->name() << "  " << host.device(i)->ip() << "  ins " << c.insPort << "  file "
            << c.filePort << Qt::endl;
    }
    out << "discovery on " << host.discoveryAddress().toString() << ":" << host.discoveryPort()
        << (c.ap ? "  (access-point mode: no password)" : "  (password required)") << Qt::endl;

    if (parser.isSet(verbose)) {
        auto* timer = new QTimer(&app);
        // Outlives this block: the timer keeps reading it.
        auto peakBusy = std::make_shared<int>(0);
        // Capturing host and out by reference holds because the timer fires only inside
        // app.exec(), while both locals of main are alive. Each tick prints the busy peak if it
        // has changed, then takes the collected requests out of the host so that they are printed
        // once.
        QObject::connect(timer, &QTimer::timeout, &app, [&host, &out, peakBusy] {
            if (host.peakBusyDevices() != *peakBusy) {
                *peakBusy = host.peakBusyDevices();
                out << "busy devices: now " << host.busyDevices() << ", peak " << *peakBusy << Qt::endl;
            }
            for (const SimLogEntry& e : host.takeRequestLog()) {
                // The index counts from 0 but is printed from 1, so index 0 reads "device 1". The
                // op is hexadecimal: 24 shows as 0x18.
                out << "device " << e.device + 1 << " op 0x" << QString::number(e.op, 16) << " value "
                    << e.value << (e.detail.isEmpty() ? QString() : QStringLiteral(" ") + e.detail)
                    << Qt::endl;
            }
        });
        timer->start(200);
    }
    return app.exec();
}
