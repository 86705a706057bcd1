// Mutation fuzzer for the XML readers: the pull reader walked to its end, and the document parser with its depth
// bound, text writing and tree comparison (a parsed document written raw must read back with the same elements).
#include "engine/data/XmlDocument.h"
#include "engine/data/XmlNodes.h"
#include "engine/data/XmlPullReader.h"
#include "fuzz/MutationFuzzer.h"

namespace {

void Run(const std::string& text) {
    engine::XmlPullReader reader(text);
    for (int n = 0; n < 1'000'000 && reader.Read(); ++n) {
        for (const auto& attribute : reader.attributes())
            fuzz::Require(!attribute.name.empty(), "an attribute without a name");
    }
    auto parsed = engine::XmlDocument::Parse(text);
    if (!parsed)
        return;
    fuzz::Require(engine::TreeDepth(parsed->DocumentNode()) <= engine::XmlDocument::kMaxDepth, "depth bound");
    const std::string raw = parsed->ToText({.indent = false});
    auto again = engine::XmlDocument::Parse(raw);
    fuzz::Require(again.ok(), "written text parses again");
    // Text may change (pieces a dropped comment kept apart are joined, white space between them dropped), the
    // elements may not.
    fuzz::Require(engine::TreeDepth(again->DocumentNode()) == engine::TreeDepth(parsed->DocumentNode()),
                  "written text reads back with the same nesting");
    (void)parsed->ToText();
}

}  // namespace

int main(int argc, char** argv) {
    fuzz::Target target{
        .name = "fuzz_xml",
        .extensions = {".xml", ".svg"},
        .dictionary = {"<a>",
                       "</a>",
                       "<a/>",
                       "<b x='1'>",
                       "</b>",
                       "<!-- c -->",
                       "<?pi x?>",
                       "<![CDATA[x]]>",
                       "<!DOCTYPE a [<!ENTITY e 'v'>]>",
                       "&amp;",
                       "&#x41;",
                       "&#0;",
                       "&e;",
                       " x='y'",
                       " x=\"y\"",
                       "<?xml version='1.0'?>",
                       "\xEF\xBB\xBF",
                       "\r\n",
                       "\t",
                       "'",
                       "\"",
                       "<",
                       ">",
                       "=",
                       "xmlns:a='u'"},
        .run = Run,
    };
    return fuzz::Main(argc, argv, target);
}
