// Mutation fuzzer for the small text formats: string tables (through the document parser), comma-separated
// picture lists (split and joined again without change) and JSON.
#include <string>

#include "engine/data/Json.h"
#include "engine/data/XmlDocument.h"
#include "fuzz/MutationFuzzer.h"
#include "game/content/locales/LocaleTextTable.h"
#include "game/core/controller/GameUIController.h"

using game::LocaleTextTable;

namespace {

// Each input goes through all three formats whatever its seed's extension, so a mutated JSON text
// is also tried as a document and as a list.
void Run(const std::string& text) {
    // A table is built only from text that parses as a document; the lookup's answer is dropped,
    // since it only has to run without a fault.
    if (auto document = engine::XmlDocument::Parse(text)) {
        const LocaleTextTable table = LocaleTextTable::FromDocument(*document);
        (void)table.IdOf("x");
    }
    const auto items = GameUIController::StringToListConvert(text, ',');
    const std::string joined = GameUIController::ListToStringConvert(items, ',');
    // Compares the two item lists, not the joined text with the input, so a split that changes the
    // text still passes if its items survive a second round.
    fuzz::Require(GameUIController::StringToListConvert(joined, ',') == items, "a joined list splits the same");
    (void)engine::Json::Parse(text);
}

}  // namespace

// Sets no maxInputSize, so the default of Target applies.
int main(int argc, char** argv) {
    fuzz::Target target{
        .name = "fuzz_text",
        .extensions = {".xml", ".csv", ".json"},
        .dictionary = {"<string name='a'>",
                       "</string>",
                       "<!-- c -->",
                       "<?p?>",
                       ",",
                       ",,",
                       "{",
                       "}",
                       "[",
                       "]",
                       "\"",
                       "\\u0041",
                       "\\ud800",
                       ":",
                       "1e999",
                       "-0",
                       "true",
                       "null",
                       "[[[[[[[[",
                       "{\"a\":"},
        .run = Run,
    };
    return fuzz::Main(argc, argv, target);
}
