#pragma once
// The criteria form Feuille4 of the file sources: the question-and-answer
// window of the import, the open table's field on display, and the buttons
// that browse, sort and key the table. Also the field display showdbfield,
// the table list both forms use and the display's error steps.
#include "dbimport/dbform.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace dbimport {

class Feuille4 : public DbForm {
public:
    // The one criteria form, created on first use.
    static Feuille4 &instance();

    // The second data control takes no part; it stays hidden and disabled.
    ui::Label Donnee1{this, QStringLiteral("Donnée1")};
    bool f4_loaded = false;

    db::DataControl &datacontrol() override { return state_adodc1(); }

    void dataaccess() { accessmode = 1; }
    void donnee_enable(bool on);
    void showdatactl();
    void placeadodc();

    void classement_Click();
    void Commande3_Click();

    int accessmode = 0;

protected:
    void showfielddisplay() override;
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    // The form's own setting-up, run by its first load.
    void f4init();

private:
    Feuille4();
    static db::DataControl &state_adodc1();
    bool sortonce(const QString &request, bool &again);
    // The field the sort orders by.
    QString sortfield_;
};

// The buttons of the first row, the key and the criteria turned off.
void lockdbform();
// Mode 4 of the result font: the font of the criteria form's questions.
void applyfont(int mode, const QString &name, float size, bool bold, bool italic);

// The current field on the criteria form (surfaces 41 and 43, Texte1).
void showdbfield();
// The writer's caption on the criteria form's data control.
void setdbcaption();

// Steps of a field display: error 3426 goes on silently; any other error asks
// Abort (cancel the operation, stop), Retry (the step again) or Ignore (the
// next step).
void displaysteps(const std::vector<std::function<void()>> &steps);

// The table list on a form, m names a line; the typed name in chosen. The
// name must be one of the names; false when the program is ending or the
// operation was cancelled (the caller returns).
bool tablelist(DbForm &form, const QStringList &names, int perline, QString &chosen);

} // namespace dbimport
