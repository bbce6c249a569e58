#pragma once
// The platform's data protection: a store of secrets kept for the user
// outside the program's files. On the desktop's keyring (a Secret Service,
// through QtKeychain) when one answers; otherwise there is no store and
// callers keep nothing. Tests put a store of their own in its place.
#include <QString>

#include <memory>

namespace secrets {

class Store {
public:
    virtual ~Store() = default;
    // The secret kept under key; false when there is none.
    virtual bool read(const QString &key, QString &value) = 0;
    // False when the secret could not be kept.
    virtual bool write(const QString &key, const QString &value) = 0;
    virtual void remove(const QString &key) = 0;
};

// The store in use, nullptr when there is none. The keyring is asked once,
// at the first call.
Store *store();
// Puts store in place of the keyring (nullptr: no store at all).
void setstore(std::unique_ptr<Store> store);
// Forgets what was put in place, so that the next call asks the keyring.
void resetstore();

} // namespace secrets
