#pragma once
// A web-service test's world: a fresh caller state, data set and script, a
// settings file and a folder of its own, no secret store unless the test
// puts one in, and the form unloaded at the end.
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "options/layout.h"
#include "platform/companion/settings.h"
#include "platform/secrets/secrets.h"
#include "platform/soap/http.h"
#include "plot/frame/state.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "tests/common/loopback.h"
#include "tests/dataset/handsets.h"
#include "tests/common/settingsfile.h"
#include "webservices/feuille12.h"
#include "webservices/state.h"
#include "webservices/webservices.h"

#include <QFile>

#include <map>

// A secret store in memory.
class FakeStore : public secrets::Store {
public:
    explicit FakeStore(std::map<QString, QString> &kept) : kept_(kept) {}
    bool read(const QString &key, QString &value) override
    {
        const auto found = kept_.find(key);
        if (found == kept_.end())
            return false;
        value = found->second;
        return true;
    }
    bool write(const QString &key, const QString &value) override
    {
        kept_[key] = value;
        return true;
    }
    void remove(const QString &key) override { kept_.erase(key); }

private:
    std::map<QString, QString> &kept_;
};

class WebServiceTest : public DataSetTest {
protected:
    void SetUp() override
    {
        DataSetTest::SetUp();
        webservices::resetsoapstate();
        dataset::choice = {};
        messages::msg = {};
        plot::frame::pf.curmodule.clear();
        shell::shell.langletter = QStringLiteral("A");
        shell::shell.modword.clear();
        shell::links.formwindow = [](int n) { return options::formwindow(n); };
        shell::forms = {};
        secrets::setstore(nullptr);
        soap::httplimits() = {};
        soap::httplimits().timeoutMs = 5000;
        settingsfile.use(path(QStringLiteral("settings")));
        // The file dialogs start in the test's folder.
        companion::writeKey(0, 0, dir.path());
    }
    void TearDown() override
    {
        if (webservices::feuille12made() && form().Loaded())
            form().Unload();
        shell::links = {};
        secrets::resetstore();
        soap::httplimits() = {};
        settingsfile.restore();
        DataSetTest::TearDown();
    }
    static webservices::Feuille12 &form() { return webservices::feuille12(); }
    // The form loaded as the caller's showform loads it, not shown.
    static webservices::Feuille12 &loaded()
    {
        webservices::Feuille12 &f = form();
        if (!f.Loaded())
            f.Load();
        return f;
    }
    static QByteArray wsdl()
    {
        QFile file(testenv::dataPath(QStringLiteral("webservices/calculator.wsdl")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The texts of the boxes the script answered, oldest first.
    static QStringList boxTexts()
    {
        QStringList texts;
        for (const ui::Script::Answered &a : ui::Script::instance().answered())
            texts << a.text;
        return texts;
    }
    static QString msg(int n) { return messages::msgtext(n); }

    testenv::SettingsFile settingsfile;
};
