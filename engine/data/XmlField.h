// One entry of a record's XML mapping: which member of the record goes to which attribute or child element.
// Fields are made with the factory functions below and listed, in writing order, in an XmlMapper.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/data/XmlValue.h"

namespace engine {

// The text of each value of an enumeration, as written in the document.
template <class E>
using XmlEnumNames = std::vector<std::pair<E, std::string>>;

namespace xml_detail {

template <class V>
struct Optional : std::false_type {
    using Value = V;
};
template <class V>
struct Optional<std::optional<V>> : std::true_type {
    using Value = V;
};

// Converts one member type to and from text: through XmlValue, or through an enumeration's name table.
template <class V>
struct ScalarCodec {
    std::string Write(const V& value) const { return XmlValue<V>::Write(value); }
    std::optional<V> Read(std::string_view text) const { return XmlValue<V>::Read(text); }
    std::string_view Expected() const { return XmlValue<V>::kName; }
};

template <class E>
struct EnumCodec {
    XmlEnumNames<E> names;
    std::optional<std::string> WriteName(const E& value) const {
        for (const auto& [entry, name] : names) {
            if (entry == value) {
                return name;
            }
        }
        return std::nullopt;
    }
    std::optional<E> Read(std::string_view text) const {
        text = TrimXmlSpace(text);
        for (const auto& [entry, name] : names) {
            if (name == text) {
                return entry;
            }
        }
        return std::nullopt;
    }
    std::string_view Expected() const { return "one of the listed names"; }
};

}  // namespace xml_detail

template <class T>
class XmlField {
  public:
    // Writes the member into `element` (an attribute added after the existing ones, or child elements appended).
    using Writer = std::function<void(const T& record, pugi::xml_node element)>;
    // Reads the member from `element`; a missing attribute or child leaves the member as it is.
    using Reader = std::function<Status(T& record, pugi::xml_node element)>;

    XmlField(Writer writer, Reader reader) : writer_(std::move(writer)), reader_(std::move(reader)) {}

    void Write(const T& record, pugi::xml_node element) const { writer_(record, element); }
    Status Read(T& record, pugi::xml_node element) const { return reader_(record, element); }

    // An attribute holding a string, bool, integer or floating-point member. A std::optional member that is empty
    // is not written, and reads as set whenever the attribute is present.
    template <class V>
    static XmlField Attribute(std::string name, V T::*member) {
        using Value = typename xml_detail::Optional<V>::Value;
        return AttributeWith(std::move(name), member, xml_detail::ScalarCodec<Value>{});
    }

    // An attribute holding an enumeration member (or std::optional of one), written by the names given.
    template <class V, class E>
    static XmlField Attribute(std::string name, V T::*member, XmlEnumNames<E> names) {
        static_assert(std::is_same_v<typename xml_detail::Optional<V>::Value, E>, "names must be of the member's enum");
        return AttributeWith(std::move(name), member, xml_detail::EnumCodec<E>{std::move(names)});
    }

    // A child element whose text is the member's value (<name>value</name>); same types and rules as Attribute.
    template <class V>
    static XmlField Element(std::string name, V T::*member) {
        using Value = typename xml_detail::Optional<V>::Value;
        return ElementWith(std::move(name), member, xml_detail::ScalarCodec<Value>{});
    }

    // A nested record as one child element named after the mapper's element; a missing child leaves it as it is.
    template <class U, class Mapper>
    static XmlField Child(U T::*member, Mapper mapper) {
        return XmlField(
            [member, mapper](const T& record, pugi::xml_node element) { mapper.Append(element, record.*member); },
            [member, mapper](T& record, pugi::xml_node element) -> Status {
                pugi::xml_node child = element.child(mapper.elementName().c_str());
                return child ? mapper.ReadInto(child, record.*member) : Status::Ok();
            });
    }

    // A list of records as repeated child elements directly under the element, in list order, without a wrapping
    // element. Reading replaces the list with every such child, in document order.
    template <class U, class Mapper>
    static XmlField Children(std::vector<U> T::*member, Mapper mapper) {
        return XmlField(
            [member, mapper](const T& record, pugi::xml_node element) {
                for (const U& item : record.*member) {
                    mapper.Append(element, item);
                }
            },
            [member, mapper](T& record, pugi::xml_node element) -> Status {
                std::vector<U> items;
                for (pugi::xml_node child : element.children(mapper.elementName().c_str())) {
                    U item{};
                    Status status = mapper.ReadInto(child, item);
                    if (!status) {
                        return Status::Fail("item " + std::to_string(items.size() + 1) + " " + status.error());
                    }
                    items.push_back(std::move(item));
                }
                record.*member = std::move(items);
                return Status::Ok();
            });
    }

  private:
    template <class V, class Codec>
    static std::optional<std::string> ToText(const V& value, const Codec& codec) {
        if constexpr (xml_detail::Optional<V>::value) {
            return value ? ToText(*value, codec) : std::nullopt;
        } else if constexpr (requires { codec.WriteName(value); }) {
            return codec.WriteName(value);
        } else {
            return codec.Write(value);
        }
    }

    template <class V, class Codec>
    static Status FromText(std::string_view what, std::string_view text, V& target, const Codec& codec) {
        auto value = codec.Read(text);
        if (!value) {
            return Status::Fail(std::string(what) + ": \"" + std::string(text) + "\" is not " +
                                std::string(codec.Expected()));
        }
        target = std::move(*value);
        return Status::Ok();
    }

    template <class V, class Codec>
    static XmlField AttributeWith(std::string name, V T::*member, Codec codec) {
        return XmlField(
            [name, member, codec](const T& record, pugi::xml_node element) {
                const bool empty = [&] {
                    if constexpr (xml_detail::Optional<V>::value) {
                        return !(record.*member).has_value();
                    } else {
                        return false;
                    }
                }();
                std::optional<std::string> text = ToText(record.*member, codec);
                if (!text) {
                    if (!empty) {
                        Log::Error("XmlMapper:", "no name for the value of attribute", name, "- not written");
                    }
                    return;
                }
                element.append_attribute(name.c_str()).set_value(text->c_str());
            },
            [name, member, codec](T& record, pugi::xml_node element) -> Status {
                pugi::xml_attribute attribute = element.attribute(name.c_str());
                if (!attribute) {
                    return Status::Ok();
                }
                return FromText("attribute " + name, attribute.value(), record.*member, codec);
            });
    }

    template <class V, class Codec>
    static XmlField ElementWith(std::string name, V T::*member, Codec codec) {
        return XmlField(
            [name, member, codec](const T& record, pugi::xml_node element) {
                std::optional<std::string> text = ToText(record.*member, codec);
                if (text) {
                    element.append_child(name.c_str()).text().set(text->c_str());
                }
            },
            [name, member, codec](T& record, pugi::xml_node element) -> Status {
                pugi::xml_node child = element.child(name.c_str());
                if (!child) {
                    return Status::Ok();
                }
                return FromText("element " + name, child.child_value(), record.*member, codec);
            });
    }

    Writer writer_;
    Reader reader_;
};

}  // namespace engine
