#include "engine/data/XmlNodes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <string>

namespace engine {
namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Matches(std::string_view a, std::string_view b, XmlMatch match) {
    if (match == XmlMatch::Exact) {
        return a == b;
    }
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

bool IsMatch(pugi::xml_node node, std::string_view name, std::string_view attribute, std::string_view value,
             XmlMatch match) {
    if (node.type() != pugi::node_element || name != node.name()) {
        return false;
    }
    pugi::xml_attribute found = node.attribute(std::string(attribute).c_str());
    return found && Matches(found.value(), value, match);
}

void AddAttributes(pugi::xml_node element, XmlAttributeList attributes) {
    for (const auto& [name, value] : attributes) {
        element.append_attribute(std::string(name).c_str()).set_value(std::string(value).c_str());
    }
}

}  // namespace

std::string_view AttributeText(pugi::xml_node element, std::string_view name, std::string_view fallback) {
    pugi::xml_attribute attribute = element.attribute(std::string(name).c_str());
    return attribute ? std::string_view(attribute.value()) : fallback;
}

bool SetAttribute(pugi::xml_node element, std::string_view name, std::string_view value) {
    if (!element) {
        return false;
    }
    const std::string key(name);
    pugi::xml_attribute attribute = element.attribute(key.c_str());
    if (!attribute) {
        attribute = element.append_attribute(key.c_str());
    }
    return attribute.set_value(std::string(value).c_str());
}

pugi::xml_node AppendElement(pugi::xml_node parent, std::string_view name, XmlAttributeList attributes) {
    pugi::xml_node element = parent.append_child(std::string(name).c_str());
    if (element) {
        AddAttributes(element, attributes);
    }
    return element;
}

pugi::xml_node PrependElement(pugi::xml_node parent, std::string_view name, XmlAttributeList attributes) {
    pugi::xml_node element = parent.prepend_child(std::string(name).c_str());
    if (element) {
        AddAttributes(element, attributes);
    }
    return element;
}

pugi::xml_node FindChild(pugi::xml_node parent, std::string_view name, std::string_view attribute,
                         std::string_view value, XmlMatch match) {
    for (pugi::xml_node child : parent.children()) {
        if (IsMatch(child, name, attribute, value, match)) {
            return child;
        }
    }
    return {};
}

pugi::xml_node FindDescendant(pugi::xml_node root, std::string_view name, std::string_view attribute,
                              std::string_view value, XmlMatch match) {
    // Depth-first in document order without recursion, bounded to the subtree of `root`.
    pugi::xml_node node = root.first_child();
    while (node) {
        if (IsMatch(node, name, attribute, value, match)) {
            return node;
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != root && !node.next_sibling()) {
            node = node.parent();
        }
        if (!node || node == root) {
            break;
        }
        node = node.next_sibling();
    }
    return {};
}

std::size_t CountChildren(pugi::xml_node parent, std::string_view name) {
    std::size_t count = 0;
    for (pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element && (name.empty() || name == child.name())) {
            ++count;
        }
    }
    return count;
}

namespace {

bool SameNode(pugi::xml_node a, pugi::xml_node b) {
    if (a.type() != b.type() || std::string_view(a.name()) != b.name() || std::string_view(a.value()) != b.value()) {
        return false;
    }
    pugi::xml_attribute attributeA = a.first_attribute();
    pugi::xml_attribute attributeB = b.first_attribute();
    for (; attributeA && attributeB;
         attributeA = attributeA.next_attribute(), attributeB = attributeB.next_attribute()) {
        if (std::string_view(attributeA.name()) != attributeB.name() ||
            std::string_view(attributeA.value()) != attributeB.value()) {
            return false;
        }
    }
    return !attributeA && !attributeB;
}

}  // namespace

bool SameTree(pugi::xml_node a, pugi::xml_node b) {
    // Both trees are walked in step, depth first; a node pair is compared on the way down.
    std::vector<std::pair<pugi::xml_node, pugi::xml_node>> pending = {{a, b}};
    while (!pending.empty()) {
        auto [nodeA, nodeB] = pending.back();
        pending.pop_back();
        if (!SameNode(nodeA, nodeB)) {
            return false;
        }
        pugi::xml_node childA = nodeA.first_child();
        pugi::xml_node childB = nodeB.first_child();
        for (; childA && childB; childA = childA.next_sibling(), childB = childB.next_sibling()) {
            pending.emplace_back(childA, childB);
        }
        if (childA || childB) {
            return false;
        }
    }
    return true;
}

std::size_t TreeDepth(pugi::xml_node node) {
    std::size_t deepest = 0;
    std::size_t depth = 0;
    pugi::xml_node current = node.first_child();
    // Preorder walk through the sibling and parent links: no stack at all.
    while (current && current != node) {
        if (current.type() == pugi::node_element) {
            deepest = std::max(deepest, depth + 1);
        }
        if (current.first_child()) {
            current = current.first_child();
            ++depth;
            continue;
        }
        while (current != node && !current.next_sibling()) {
            current = current.parent();
            --depth;
        }
        if (current != node) {
            current = current.next_sibling();
        }
    }
    return deepest;
}

}  // namespace engine
