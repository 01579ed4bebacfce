#pragma once

#include <QObject>

#include <memory>

// Deleter of a std::shared_ptr to a Qt object that its Qt parent owns. Several places may hold
// such a widget through the shared pointer, but only the parent deletes it; releasing the last
// share leaves it alone, so nothing is deleted twice when a window is destroyed. A share does not
// keep the object alive: whoever must know whether it still exists holds a QPointer.
struct ParentOwnedDeleter {
    void operator()(QObject *) const noexcept {}
};

// A shared pointer that does not own the object: its Qt parent does.
template <typename T>
std::shared_ptr<T> parentOwned(T *object)
{
    return std::shared_ptr<T>(object, ParentOwnedDeleter());
}

// Whether the pointer was made by parentOwned (or carries its deleter).
template <typename T>
bool isParentOwned(const std::shared_ptr<T> &pointer)
{
    return std::get_deleter<ParentOwnedDeleter>(pointer) != nullptr;
}
