#pragma once
// The browser form Feuille10 of the ODBC road, the choice of its data source
// and table (odbcsource) and its field display (fieldinfo_ado).
#include "dbimport/dbform.h"

#include <memory>

namespace dbimport {

class Feuille10 : public DbForm {
public:
    static Feuille10 &instance();

    db::DataControl &datacontrol() override { return adodc; }
    // The data control and the records it holds, on the browsed table.
    db::DataControl adodc;
    std::unique_ptr<db::Recordset> records;
    std::array<QString, 16> sortfield;
    bool f10_loaded = false;

    void adodc_validate(int reason) override;
    void classement_Click();
    void commande3_Click();
    // Reads the data control's records again from its record source.
    void refresh();

protected:
    void showfielddisplay() override;
    QString recorddisplay() override;
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    // The form's own setting-up, run by its first load.
    void initbrowser();

private:
    Feuille10();
    bool sortonce(const QString &sortquery, const QString &basequery, bool &again);
    void closeobjects();
};

// The ODBC road's source and table; true when the browser's recordset is
// open for the selection, false when the user gave up or the source was
// refused.
bool odbcsource();
void fieldinfo_ado();

} // namespace dbimport
