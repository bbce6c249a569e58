#include "stats/regression/shared.h"

#include "messages/errors.h"

namespace stats::regression {

void cancelop()
{
    messages::closeallfiles();
    messages::setcancel();
}

} // namespace stats::regression
