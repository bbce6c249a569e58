#pragma once
// The form registry: the load state of every form by number (and of every
// plot-window instance), the keep flag of a form that is closing itself, the
// unloading of a form by number, and the classification and confirmation of
// a close. Every form's Form_Load ends with markloaded; its Form_QueryUnload
// runs unloadkind, confirmclose and (all but forms 1 and 9) markunloading.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace shell {

inline constexpr int LastFormNo = 13;
inline constexpr int LastInstance = 16;

struct FormRegistry {
    // formstate[n][instance]: "", "loading", "loaded" or "unloaded".
    runtime::Array<runtime::Array<QString, 0, LastInstance>, 0, LastFormNo> formstate;
    // 1 from markunloading until the next markloaded: unloadform leaves it alone.
    runtime::Array<std::int16_t, 0, LastFormNo> keepform{};
    // f1_loaded .. f13_loaded of the forms, and the about window's f6_vloaded.
    runtime::Array<bool, 0, LastFormNo> loadedflag{};
    bool f6_vloaded = false;
};

inline FormRegistry forms;

// The form number of a surface code: 1, 11, 19, 191 give 1; 2..10 stay;
// 41..43 give 4; 59 gives 5; 110, 120, 130 give 11, 12, 13; 999..1001 give 0;
// any other code divided by 10, rounded.
std::int16_t formnumber(int code);

// Empties the states of every form and plot-window instance; answers 1.
std::int16_t initformnames();
// Unloads the window of a form number or surface code (its close handlers run
// first); nothing while its keep flag is set or when it has no window.
void unloadform(int code);
// "ui", "code", "system", "na" or "undef" for a close reason; marks the form
// closed unless the program itself closes it.
QString unloadkind(int mode, int form);
// 0, 1 (declined to leave), 6 (leave) or 99 (declined the system shut-down).
std::int16_t confirmclose(const QString &kind);
// unloadkind and confirmclose for a close of form n with the platform's
// unload mode, for the windows of the message catalogue.
int confirmformclose(int n, int unloadMode);
void markunloading(int form);
QString markloaded(int form, int instance);
// True once the first instance of form n finished loading: a form's
// one-time set-up runs while this is false.
bool formloaded(int form);
// No drawing object is ever bound to a surface: always -1.
std::int16_t nosurfobj();

} // namespace shell
