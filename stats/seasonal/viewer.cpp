/*
 * Looks the results form and its text box up afresh at each call and caches nothing; viewertext
 * goes through viewer, so a missing form raises ObjectNotSet there first.
 */
#include "stats/seasonal/viewer.h"

#include "platform/runtime/vberror.h"
#include "stats/seasonal/links.h"
#include "surfaces/registry.h"

namespace stats::seasonal {

ui::Form &viewer()
{
    ui::Form *form = surfaces::formOf(5);
    if (!form)
        runtime::raise(runtime::err::ObjectNotSet);
    return *form;
}

ui::TextBox &viewertext()
{
    auto *text = dynamic_cast<ui::TextBox *>(viewer().control(QStringLiteral("Texte1")));
    if (!text)
        runtime::raise(runtime::err::ObjectNotSet);
    return *text;
}

void setviewer()
{
    links.setviewer();
}

} // namespace stats::seasonal
