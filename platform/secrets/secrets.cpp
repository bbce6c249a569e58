#include "platform/secrets/secrets.h"

#ifdef QUOREL_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>
#endif

#include <QtGlobal>

namespace secrets {

namespace {

struct Slot {
    bool decided = false;
    std::unique_ptr<Store> store;
};

Slot &slot()
{
    static Slot current;
    return current;
}

#ifdef QUOREL_HAVE_KEYCHAIN

const QString ServiceName = QStringLiteral("Quorel");
// A keyring that does not answer within this time counts as absent.
constexpr int AnswerMs = 5000;

// Runs a job of the keychain to its end; false when it did not finish in time.
bool runjob(QKeychain::Job &job)
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    deadline.start(AnswerMs);
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

class KeyringStore : public Store {
public:
    bool read(const QString &key, QString &value) override
    {
        QKeychain::ReadPasswordJob job(ServiceName);
        job.setKey(key);
        if (!runjob(job) || job.error() != QKeychain::NoError)
            return false;
        value = job.textData();
        return true;
    }
    bool write(const QString &key, const QString &value) override
    {
        QKeychain::WritePasswordJob job(ServiceName);
        job.setKey(key);
        job.setTextData(value);
        return runjob(job) && job.error() == QKeychain::NoError;
    }
    void remove(const QString &key) override
    {
        QKeychain::DeletePasswordJob job(ServiceName);
        job.setKey(key);
        runjob(job);
    }
};

// A keyring answers when a session bus is there and a read of a key that
// was never written ends with "not found" rather than a missing back end.
bool keyringanswers()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    QKeychain::ReadPasswordJob job(ServiceName);
    job.setKey(QStringLiteral("quorel-probe"));
    job.setInsecureFallback(false);
    if (!runjob(job))
        return false;
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

std::unique_ptr<Store> systemstore()
{
    if (!keyringanswers())
        return nullptr;
    return std::make_unique<KeyringStore>();
}

#else

std::unique_ptr<Store> systemstore() { return nullptr; }

#endif

} // namespace

Store *store()
{
    Slot &current = slot();
    if (!current.decided) {
        current.store = systemstore();
        current.decided = true;
    }
    return current.store.get();
}

void setstore(std::unique_ptr<Store> store)
{
    slot().store = std::move(store);
    slot().decided = true;
}

void resetstore()
{
    slot().store.reset();
    slot().decided = false;
}

} // namespace secrets
