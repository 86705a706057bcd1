// Small helpers over pugixml nodes for the record-style documents the game keeps: elements whose data is a
// short list of attributes, found by the value of one of them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

#include <pugixml.hpp>

namespace engine {

using XmlAttributeList = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The attribute's text, or `fallback` when the element has no such attribute.
std::string_view AttributeText(pugi::xml_node element, std::string_view name, std::string_view fallback = {});

// Sets an attribute, adding it after the existing ones when it is missing. Returns false for a null element.
bool SetAttribute(pugi::xml_node element, std::string_view name, std::string_view value);

// A new element named `name` as the last (Append) or first (Prepend) child of `parent`, with the attributes in
// the order given. A null node when `parent` is null.
pugi::xml_node AppendElement(pugi::xml_node parent, std::string_view name, XmlAttributeList attributes = {});
pugi::xml_node PrependElement(pugi::xml_node parent, std::string_view name, XmlAttributeList attributes = {});

enum class XmlMatch { Exact, IgnoreAsciiCase };

// The first direct child element named `name` whose attribute `attribute` equals `value`; null when none.
pugi::xml_node FindChild(pugi::xml_node parent, std::string_view name, std::string_view attribute,
                         std::string_view value, XmlMatch match = XmlMatch::Exact);
// The same, searching every element below `root` in document order (not `root` itself).
pugi::xml_node FindDescendant(pugi::xml_node root, std::string_view name, std::string_view attribute,
                              std::string_view value, XmlMatch match = XmlMatch::Exact);

// The number of direct child elements named `name` (every child element when `name` is empty).
std::size_t CountChildren(pugi::xml_node parent, std::string_view name = {});

// Same subtree: node kinds, names, values, attributes in order and children in order.
// Walks without recursion, so a deep tree cannot exhaust the stack.
bool SameTree(pugi::xml_node a, pugi::xml_node b);
// The number of element levels below `node` (its children at 1); counted without recursion.
std::size_t TreeDepth(pugi::xml_node node);

}  // namespace engine
