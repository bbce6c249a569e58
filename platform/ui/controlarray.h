// A control array: controls of one kind that share a name and are told apart
// by their index (`Option1(2)`). Elements are created by the form's design
// (`add`) or loaded at run time (`Load`, as the platform's Load statement of
// an element); the run-time ones go when the form is unloaded.
#pragma once

#include "platform/runtime/vberror.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ui {

template <class T> class ControlArray {
public:
    ControlArray(Form *form, const QString &name, Control *container = nullptr)
        : form_(form), name_(name), container_(container)
    {
        form->addUnloadReset([this] { dropLoaded(); });
    }

    // Sets up the events of each element, present and future, with its
    // index: `arr.bind([this](int i, ui::CommandButton &b) { b.Click = [this, i] { cmd_Click(i); }; });`
    void bind(std::function<void(int index, T &element)> binder)
    {
        binder_ = std::move(binder);
        for (auto &[index, element] : elements_)
            binder_(index, *element);
    }

    // A design element.
    T &add(int index)
    {
        T &element = create(index);
        return element;
    }

    // Loads a new element at run time: a hidden copy of the lowest element's
    // place. Error 360 when the index is taken.
    T &Load(int index)
    {
        if (elements_.count(index))
            runtime::raise(runtime::err::ObjectAlreadyLoaded);
        T &element = create(index);
        loaded_.push_back(index);
        if (!elements_.empty()) {
            T &first = *elements_.begin()->second;
            if (&first != &element)
                element.Move(first.Left(), first.Top(), first.Width(), first.Height());
        }
        element.setVisible(false);
        return element;
    }

    // Unloads an element loaded at run time (error 362 for a design element).
    void Unload(int index)
    {
        auto found = std::find(loaded_.begin(), loaded_.end(), index);
        if (found == loaded_.end())
            runtime::raise(runtime::err::CantUnloadControl);
        loaded_.erase(found);
        elements_.erase(index);
    }

    // Error 340 ("Control array element does not exist") for a missing index.
    T &operator()(int index)
    {
        auto found = elements_.find(index);
        if (found == elements_.end())
            runtime::raise(runtime::err::ControlArrayElementMissing);
        return *found->second;
    }

    bool contains(int index) const { return elements_.count(index) != 0; }
    int Count() const { return int(elements_.size()); }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

private:
    T &create(int index)
    {
        auto element = std::make_unique<T>(form_, name_, container_);
        element->index_ = index;
        T &ref = *element;
        elements_[index] = std::move(element);
        if (binder_)
            binder_(index, ref);
        return ref;
    }

    void dropLoaded()
    {
        for (int index : loaded_)
            elements_.erase(index);
        loaded_.clear();
    }

    Form *form_;
    QString name_;
    Control *container_;
    std::map<int, std::unique_ptr<T>> elements_;
    std::vector<int> loaded_;
    std::function<void(int, T &)> binder_;
};

} // namespace ui
