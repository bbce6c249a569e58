#pragma once
// The base of the tests that answer the selection forms as a person does:
// Feuille4, or Feuille10 while f10 is true, both loaded as the import has
// them when a button is pressed, a fresh selection, and a window the script
// cannot answer ending the dialogue, as a person closing it would.
#include "dbimport/browserform.h"
#include "dbimport/criteriaform.h"
#include "dbimport/selection.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "tests/dbimport/fixtures.h"

#include <QFile>
#include <QStringList>

namespace fixtures {

class FormTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        dbimport::Feuille4::instance().Load();
        dbimport::Feuille10::instance().Load();
        fixtures::resetselection();
        messages::ops.cancelflag = QStringLiteral("N");
        dbimport::sel.critpending = QStringLiteral("n");
        ui::Script::instance().setFailureHook([](const QString &) { messages::markcancelled(); });
    }
    void TearDown() override
    {
        ui::Script::instance().setFailureHook({});
        dbimport::Feuille10::instance().adodc.recordset = nullptr;
        ImportTest::TearDown();
    }

    QString form() const { return QString::fromLatin1(f10 ? "Feuille10" : "Feuille4"); }
    // A control of the form, as each form spells it.
    QString named(const char *feuille4, const char *feuille10) const
    {
        return QString::fromLatin1(f10 ? feuille10 : feuille4);
    }
    dbimport::DbForm &dbform() const
    {
        return f10 ? static_cast<dbimport::DbForm &>(dbimport::Feuille10::instance())
                   : static_cast<dbimport::DbForm &>(dbimport::Feuille4::instance());
    }
    // OK on the entry, after typing the text unless it is empty.
    void ok(const QString &text = {})
    {
        if (!text.isEmpty())
            answer(QStringLiteral("type %1.Texte1 %2").arg(form(), text));
        answer(QStringLiteral("click %1.%2").arg(form(), named("Commande1", "commande1")));
    }
    void cancel() { answer(QStringLiteral("click %1.%2").arg(form(), named("Commande2", "commande2"))); }
    // The lines of the question picture at the next wait, read back by lines().
    void screen(const QString &name)
    {
        answer(QStringLiteral("text %1.%2 %3").arg(form(), named("Image1", "image1"), path(name + QStringLiteral(".txt"))));
    }
    QStringList lines(const QString &name) const
    {
        QFile file(path(name + QStringLiteral(".txt")));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<not written>")};
        QStringList got = QString::fromUtf8(file.readAll()).split(u'\n');
        if (!got.isEmpty() && got.last().isEmpty())
            got.removeLast();
        return got;
    }

    bool f10 = false;
};

} // namespace fixtures
