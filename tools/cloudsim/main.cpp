// cloudsim: the cloud account service's stand-in as a program, for running Korvane by
// hand. Plain http on 127.0.0.1 unless a certificate and key are given.
//   cloudsim [--port N] [--account NAME:PASSWORD:ID:USERNAME]... [--delay-ms PATH=MS]
//            [--status PATH=CODE] [--body PATH=TEXT] [--cert FILE --key FILE] [--verbose]
// PATH is "token" or "user" (or the full path). Without --account: alice / secret-pw.

#include "CloudSimulator/CloudServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QUuid>

namespace {

// The short names stand for the two paths the simulator serves. Anything else passes through
// unchanged, so a path the server would answer with 404 can be given a status, body or delay too.
QString fullPath(const QString& path)
{
    if (path == QLatin1String("token"))
        return QString::fromLatin1(cloudsim::kTokenPath);
    if (path == QLatin1String("user"))
        return QString::fromLatin1(cloudsim::kUserPath);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in for the cloud account service"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (default 8443)."),
                      QStringLiteral("N"), QStringLiteral("8443")});
    parser.addOption({QStringLiteral("account"), QStringLiteral("An account NAME:PASSWORD:ID:USERNAME."),
                      QStringLiteral("ACCOUNT")});
    parser.addOption({QStringLiteral("delay-ms"), QStringLiteral("Answer PATH after MS milliseconds."),
                      QStringLiteral("PATH=MS")});
    parser.addOption({QStringLiteral("status"), QStringLiteral("Answer PATH with this HTTP status."),
                      QStringLiteral("PATH=CODE")});
    parser.addOption(
        {QStringLiteral("body"), QStringLiteral("Answer PATH with this body."), QStringLiteral("PATH=TEXT")});
    parser.addOption({QStringLiteral("cert"), QStringLiteral("Server certificate (PEM): serve https."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("key"), QStringLiteral("Server key (PEM)."), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("verbose"), QStringLiteral("Print every request (secrets masked).")});
    // Prints the help or an error and ends the program itself on --help or an unknown option, so
    // the code below sees only options that parsed.
    parser.process(app);

    QTextStream err(stderr);
    cloudsim::CloudServer server;
    server.verbose = parser.isSet(QStringLiteral("verbose"));
    if (parser.isSet(QStringLiteral("account"))) {
        // The first --account drops the built-in alice, so the table then holds exactly the
        // accounts given.
        server.accounts.clear();
        for (const QString& text : parser.values(QStringLiteral("account"))) {
            // Empty parts are kept: "bob::9:Bob" gives four parts with an empty password, while a
            // colon inside the password makes five and is refused.
            const QStringList parts = text.split(QLatin1Char(':'));
            if (parts.size() != 4) {
                err << "--account needs NAME:PASSWORD:ID:USERNAME" << Qt::endl;
                return 2;
            }
            // The token is random for each run, so one handed out by an earlier run gets the
            // "invalid token" answer.
            server.accounts.append({parts[0], parts[1], QUuid::createUuid().toString(QUuid::WithoutBraces),
                                    parts[2].toLongLong(), parts[3]});
        }
    }
    // Applies every use of one PATH=VALUE option. knobs[] makes a default entry on first use, so
    // different options for one path add up in the same PathKnobs, and a repeated option keeps its
    // last value.
    auto pathValue = [&](const QString& option, auto apply) {
        for (const QString& text : parser.values(option)) {
            // Only the first "=" splits, so a body may contain more of them: "token=a=b" sets the
            // body "a=b" for the token path. The check refuses both a missing "=" and an empty
            // path.
            const qsizetype eq = text.indexOf(QLatin1Char('='));
            if (eq <= 0) {
                err << "--" << option << " needs PATH=VALUE" << Qt::endl;
                return false;
            }
            apply(server.knobs[fullPath(text.left(eq))], text.mid(eq + 1));
        }
        return true;
    };
    if (!pathValue(QStringLiteral("delay-ms"),
                   [](cloudsim::PathKnobs& k, const QString& v) { k.delayMs = v.toInt(); }) ||
        !pathValue(QStringLiteral("status"),
                   [](cloudsim::PathKnobs& k, const QString& v) { k.status = v.toInt(); }) ||
        !pathValue(QStringLiteral("body"),
                   [](cloudsim::PathKnobs& k, const QString& v) { k.body = v.toUtf8(); }))
        return 2;
    // True when just one of the two is given; both or neither pass.
    if (parser.isSet(QStringLiteral("cert")) != parser.isSet(QStringLiteral("key"))) {
        err << "--cert and --key go together" << Qt::endl;
        return 2;
    }
    if (parser.isSet(QStringLiteral("cert"))) {
        QFile cert(parser.value(QStringLiteral("cert")));
        QFile key(parser.value(QStringLiteral("key")));
        if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
            err << "cannot read the certificate or key" << Qt::endl;
            return 2;
        }
        // Must come before the URL is printed and the event loop starts, since both baseUrl() and
        // each new connection ask isTls() at that moment.
        server.setTls(QSslCertificate(cert.readAll()), QSslKey(key.readAll(), QSsl::Rsa));
    }
    // Port 0 lets the system pick a free port; the line printed below then shows the real one. A
    // failure here exits with 1, bad arguments with 2.
    if (!server.listen(QHostAddress::LocalHost, quint16(parser.value(QStringLiteral("port")).toUInt()))) {
        err << "cannot listen: " << server.errorString() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "cloudsim serving " << server.baseUrl().toString()
                        << " (accounts: " << server.accounts.size() << ")" << Qt::endl;
    return app.exec();
}
