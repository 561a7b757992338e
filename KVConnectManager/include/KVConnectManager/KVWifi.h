#pragma once

#include <QString>

// A remembered Wi-Fi network: its name and password. A plain value.
class KVWifi {
public:
    KVWifi() = default;
    static KVWifi wifiWithName(const QString& name, const QString& pwd) { return KVWifi(name, pwd); }

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // Null when the password is not known (missing from the credential store).
    QString pwd() const { return m_pwd; }
    void setPwd(const QString& pwd) { m_pwd = pwd; }

    bool operator==(const KVWifi&) const = default;

private:
    KVWifi(QString name, QString pwd) : m_name(std::move(name)), m_pwd(std::move(pwd)) {}

    QString m_name;
    QString m_pwd;
};
