/*
 * Maps surface codes to live forms and pictures, creating a form on demand. Codes are first
 * reduced to a key, so that aliases share one entry; a lookup that finds nothing runs the maker
 * stored for the form code. Forms and pictures are held without ownership, and a destroyed one
 * reads as missing, so the next request can make it again.
 */
#include "surfaces/registry.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QPointer>

#include <map>
#include <utility>

namespace surfaces {

namespace {

using Key = std::pair<int, int>;

// The plain pointer cannot tell that its picture is gone, so alive must be tested before picture
// is used.
struct PictureEntry {
    ui::PictureBox *picture = nullptr;
    QPointer<QWidget> alive;  // the picture's widget: gone with its form
};

struct Registry {
    std::map<Key, QPointer<ui::Form>> forms;
    std::map<Key, PictureEntry> pictures;
    std::map<int, FormMaker> makers;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

// The code a form is registered under: 11 and 1 are the default plot
// window, 191 and 19 plot window n, 59 the preview form (form 5).
Key formKey(int code, int index)
{
    switch (code) {
    case 11: return {1, 0};
    case 19:
    case 191: return {19, index};
    case 59: return {5, 0};
    default: return {code, 0};
    }
}

// The index is kept for 191 alone: (191, 3) stays {191, 3}, while (41, 3) becomes {41, 0}.
Key pictureKey(int code, int index)
{
    if (code == 191)
        return {191, index};
    if (code == 591)
        return {51, 0};
    return {code, 0};
}

// The form a picture code lives on.
int formCodeOfPicture(int code)
{
    switch (code) {
    case 11: return 1;
    case 191: return 19;
    case 51:
    case 591: return 5;
    case 101:
    case 102:
    case 103: return 10;
    case 111: return 110;
    default: return code / 10;
    }
}

ui::PictureBox *registeredPicture(Key key)
{
    const auto found = registry().pictures.find(key);
    if (found == registry().pictures.end() || !found->second.alive)
        return nullptr;
    return found->second.picture;
}

} // namespace

void registerForm(int code, int index, ui::Form *form)
{
    registry().forms[formKey(code, index)] = form;
}

// Registering a null picture leaves an entry that reads as missing.
void registerPicture(int code, int index, ui::PictureBox *picture)
{
    registry().pictures[pictureKey(code, index)] = {picture, picture ? picture->widget() : nullptr};
}

// Only the code part of the key is used, so one maker serves every index of form 19.
void setFormMaker(int code, FormMaker maker)
{
    registry().makers[formKey(code, 0).first] = std::move(maker);
}

void clearRegistry()
{
    registry() = Registry{};
}

ui::Form *registeredForm(int code, int index)
{
    const auto found = registry().forms.find(formKey(code, index));
    return found == registry().forms.end() ? nullptr : found->second.data();
}

// A maker may register its form itself; the second lookup adds the form only when it has not.
ui::Form *formOf(int code, int index)
{
    if (ui::Form *form = registeredForm(code, index))
        return form;
    const Key key = formKey(code, index);
    const auto maker = registry().makers.find(key.first);
    if (maker == registry().makers.end() || !maker->second)
        return nullptr;
    ui::Form *made = maker->second(key.second);
    if (made && !registeredForm(code, index))
        registerForm(code, index, made);
    return made;
}

// Picture 191 with index 3 leads to form 19, index 3. The form's creation must register the
// picture, because only the registry is asked again; if the form already exists, nothing is made
// and the answer stays nullptr.
ui::PictureBox *pictureOf(int code, int index)
{
    const Key key = pictureKey(code, index);
    if (ui::PictureBox *picture = registeredPicture(key))
        return picture;
    formOf(formCodeOfPicture(code), index);
    return registeredPicture(key);
}

ui::Form *plotwin(int n)
{
    return registeredForm(19, n);
}

ui::Form *previewform()
{
    return formOf(5);
}

ui::PictureBox *prevpic()
{
    return pictureOf(51);
}

} // namespace surfaces
