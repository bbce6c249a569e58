#include "platform/ui/dispatch.h"

#include "platform/ui/dialogs.h"

#include <exception>

namespace ui {

namespace {

UnhandledErrorHook &errorHook()
{
    static UnhandledErrorHook hook;
    return hook;
}

// The reporter runs inside an event handler too, so nothing it throws may
// escape either.
void report(const runtime::vberror &error)
{
    try {
        if (errorHook())
            errorHook()(error);
        else
            MsgBox(error.description(), vbOKOnly | vbCritical, QString());
    } catch (...) {
    }
}

} // namespace

void setUnhandledError(UnhandledErrorHook hook)
{
    errorHook() = std::move(hook);
}

bool dispatchEvent(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const runtime::vberror &error) {
        report(error);
    } catch (const std::exception &error) {
        // 51 is the platform's "Internal error": the nearest number for a
        // failure that is not a run-time error of the program.
        report(runtime::vberror(runtime::err::InternalError, QString::fromLocal8Bit(error.what())));
    } catch (...) {
        report(runtime::vberror(runtime::err::InternalError, QStringLiteral("Internal error")));
    }
    return false;
}

} // namespace ui
