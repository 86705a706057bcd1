// Maps a record (a plain struct) to an XML element and back, from a short declarative list of fields:
//
//     const XmlMapper<Part> kPartMapper("Part", {
//         XmlField<Part>::Attribute("name", &Part::name),
//         XmlField<Part>::Attribute("filled", &Part::filled),
//     });
//     kPartMapper.Append(parent, part);          // <Part name="wing" filled="true"/>
//
// Attributes are written in the order the fields are listed. On reading, attributes and elements that no field
// names are ignored, and a field whose attribute or element is missing keeps the record's starting value.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Result.h"
#include "engine/data/XmlDocument.h"
#include "engine/data/XmlField.h"

namespace engine {

template <class T>
class XmlMapper {
public:
    XmlMapper(std::string elementName, std::vector<XmlField<T>> fields)
        : elementName_(std::move(elementName)), fields_(std::move(fields)) {}

    // The name of the element a record is written as (and the root's name in a document of one record).
    const std::string& elementName() const { return elementName_; }

    // Writes the record's fields into an existing element.
    void Write(pugi::xml_node element, const T& record) const {
        for (const XmlField<T>& field : fields_) {
            field.Write(record, element);
        }
    }

    // Adds the record as a new last child element of `parent`; returns it (null when `parent` is null).
    pugi::xml_node Append(pugi::xml_node parent, const T& record) const {
        pugi::xml_node element = parent.append_child(elementName_.c_str());
        if (element) {
            Write(element, record);
        }
        return element;
    }

    // Reads the fields present in `element` into `record`. Fails on the first value that does not read (the
    // record may then hold the fields read before it).
    Status ReadInto(pugi::xml_node element, T& record) const {
        for (const XmlField<T>& field : fields_) {
            Status status = field.Read(record, element);
            if (!status) {
                return Status::Fail(elementName_ + " " + status.error());
            }
        }
        return Status::Ok();
    }

    // A new record (value-initialised, then read from `element`).
    Result<T> Read(pugi::xml_node element) const {
        T record{};
        Status status = ReadInto(element, record);
        if (!status) {
            return status;
        }
        return record;
    }

    // A document whose root element is the record.
    XmlDocument ToDocument(const T& record) const {
        XmlDocument document;
        Append(document.DocumentNode(), record);
        return document;
    }

    // The record held by a document's root; fails when the root has another name or a value does not read.
    Result<T> FromDocument(const XmlDocument& document) const {
        pugi::xml_node root = document.Root();
        if (!root || elementName_ != root.name()) {
            return Status::Fail("expected root element " + elementName_ + ", found " +
                                (root ? std::string(root.name()) : std::string("none")));
        }
        return Read(root);
    }

    // The record as XML text, and back.
    std::string ToText(const T& record, const XmlWriteOptions& options = {}) const {
        return ToDocument(record).ToText(options);
    }
    Result<T> FromText(std::string_view text) const {
        Result<XmlDocument> document = XmlDocument::Parse(text);
        if (!document) {
            return Status::Fail(document.error());
        }
        return FromDocument(*document);
    }

private:
    std::string elementName_;
    std::vector<XmlField<T>> fields_;
};

}  // namespace engine
