// Reference form sizes and the small form utilities around the layout engine.
#include "options/forms.h"

#include "options/layout.h"
#include "messages/prompt.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/texts.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace options {

namespace {

struct ReferenceSize {
    int n;
    float width, height;
};

// Sizes in twips of the forms as designed for a 1024 x 768 screen. The prompt
// window's large variant is kept apart: inifdim picks it by f3v2(0).
constexpr ReferenceSize referencesizes[] = {
    {2, 11250, 5955},   // Feuille2, main window
    {3, 9844, 1742},    // Feuille3, prompt window, normal
    {4, 9200, 4950},    // Feuille4, database criteria
    {5, 9600, 6375},    // Feuille5, viewer
    {6, 8160, 5400},    // Feuille6, about box
    {7, 8805, 7440},    // Feuille7, options dialog
    {8, 9900, 7320},    // Feuille8, grid
    {9, 5910, 5220},    // Feuille9, DDE link
    {10, 9000, 4875},   // Feuille10, database browser
    {11, 4680, 3195},   // feuille11, progress window
    {12, 10155, 9690},  // feuille12, web services
};
constexpr ReferenceSize LargePrompt = {3, 10470, 2404};

ReferenceSize referencesize(int n)
{
    if (n == 3 && lay.f3v2[0] == 1)
        return LargePrompt;
    for (const ReferenceSize &size : referencesizes) {
        if (size.n == n)
            return size;
    }
    return {n, 0, 0};
}

bool isformnumber(int n) { return n >= 0 && n <= LastForm; }

} // namespace

void inifdim(int n)
{
    for (int i = 0; i <= LastForm; ++i) {
        lay.fdimx[i].fill(0);
        lay.fdimy[i].fill(0);
    }
    if (!isformnumber(n))
        return;
    shell::forms.keepform[n] = 0;
    const ReferenceSize size = referencesize(n);
    if (n == 3)
        lay.f3v2[1] = lay.f3v2[0] == 1 ? 1 : 0;
    lay.fdimx[n][0] = size.width;
    lay.fdimy[n][0] = size.height;
    // Single-precision ratios, the fraction dropped: at 1280 x 1024 the
    // heights come out as exact thirds, which a double ratio would miss.
    const float rx = float(shell::shell.scrwidth) / 1024.0f;
    const float ry = float(shell::shell.scrheight) / 768.0f;
    lay.fdimx[n][1] = std::floor(size.width * rx);
    lay.fdimy[n][1] = std::floor(size.height * ry);
}

void getformsize(int n, const ui::Form &form)
{
    if (n < 2 || n > 12)
        return;
    lay.fdimx[n][1] = float(form.Width());
    lay.fdimy[n][1] = float(form.Height());
}

void getformsize(int n)
{
    if (n < 2 || n > 12)
        return;
    if (const ui::Form *form = surfaces::registeredForm(surfacecode(n)))
        getformsize(n, *form);
}

std::int16_t numsuffix(const QString &text)
{
    if (text.size() < 2)
        runtime::raise(runtime::err::InvalidCall);
    const QString lasttwo = runtime::Right(text, 2);
    if (runtime::Val(lasttwo) > 0)
        return runtime::CInt(lasttwo);
    return runtime::CInt(runtime::Right(text, 1));
}

int surfacecode(int n)
{
    return n == 11 || n == 12 ? n * 10 : n;
}

void tagform(ui::Form &form, int n)
{
    form.setTag(QStringLiteral("feuille") + QString::number(n));
}

void colorform(ui::Form &form)
{
    form.setBackColor(FormBackColor);
    if (form.Name().compare(QLatin1String("Feuille3"), Qt::CaseInsensitive) != 0)
        return;
    for (ui::Control *control : form.Controls()) {
        if (control->Name().compare(QLatin1String("Check1"), Qt::CaseInsensitive) == 0)
            control->setBackColor(FormBackColor);
    }
}

void showoptions(int mode)
{
    ui::Form *dialog = surfaces::formOf(7);
    if (!dialog)
        return;
    if (mode == 1)
        surfaces::showform(7, 0);
    else
        dialog->Show(ui::vbModeless);
}

bool iscommondlg(const ui::Control *control)
{
    return control && control->kind() == ui::Kind::CommonDialog;
}

void setscreensize(std::int16_t width, std::int16_t height)
{
    shell::shell.scrwidth = width;
    shell::shell.scrheight = height;
}

void startupinifdim(int n)
{
    if (n == 0)
        shell::getscreenmetrics();
    inifdim(n);
}

ui::Form *formwindow(int n)
{
    if (n == 0)
        return surfaces::previewform();
    // The prompt window draws on no surface of the table: it is found by
    // its number all the same, so that closing form 3 (a progress line when
    // its work ends) closes it.
    if (n == 3)
        return &messages::Feuille3::instance();
    return surfaces::registeredForm(surfacecode(n));
}

} // namespace options
