#pragma once

#include "engine/scene/Node.h"

namespace spotkick {

class LayoutLibrary;

/// Builds the layout at a resource path, such as "view/popup/Alert", as the last child of `parent`.
/// Its root is named after the file unless the layout names it.
Node& loadLayout(const std::string& path, Node& parent);
Node& loadLayout(LayoutLibrary& library, const std::string& path, Node& parent);

void reportWrongLayoutClass(const std::string& path);

/// Builds a layout and gives the component on its root.
template <class T>
T& loadLayout(const std::string& path, Node& parent) {
    Node& root = loadLayout(path, parent);
    if (T* component = root.get<T>())
        return *component;
    reportWrongLayoutClass(path);
    return root.add<T>();
}

} // namespace spotkick
