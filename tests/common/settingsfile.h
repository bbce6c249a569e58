#pragma once
// The program's settings file (QUOREL_SETTINGS) in a folder of the test's
// own while a test runs, the setting of before given back after it.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace testenv {

class SettingsFile {
public:
    SettingsFile() = default;
    explicit SettingsFile(const QString &file) { use(file); }
    ~SettingsFile() { restore(); }
    SettingsFile(const SettingsFile &) = delete;
    SettingsFile &operator=(const SettingsFile &) = delete;

    // The settings are read and written at file from now on.
    void use(const QString &file)
    {
        if (!held_) {
            wasset_ = qEnvironmentVariableIsSet(Name);
            previous_ = qgetenv(Name);
            held_ = true;
        }
        qputenv(Name, file.toLocal8Bit());
    }
    // The setting of before use() again, as it was or unset.
    void restore()
    {
        if (!held_)
            return;
        if (wasset_)
            qputenv(Name, previous_);
        else
            qunsetenv(Name);
        held_ = false;
    }

private:
    static constexpr const char *Name = "QUOREL_SETTINGS";
    QByteArray previous_;
    bool wasset_ = false;
    bool held_ = false;
};

} // namespace testenv
