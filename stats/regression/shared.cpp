#include "stats/regression/shared.h"

#include "messages/errors.h"

namespace stats::regression {

void cancelop()
{
    messages::closeallfiles();
    ++messages::ops.opcount;
    messages::ops.cancelflag = QStringLiteral("O");
}

} // namespace stats::regression
