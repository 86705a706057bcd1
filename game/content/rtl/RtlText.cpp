#include "game/content/rtl/RtlText.h"

#include <vector>

#include "engine/text/ArabicShaper.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LanguageCodes.h"
#include "game/content/rtl/RtlLineWrapper.h"

using game::RtlLines;
using game::RtlText;

std::string RtlText::Form(const std::string& text, const std::string& code, engine::Text& element, RtlLines lines) {
    if (game::IsHebrew(code))
        return RtlLineWrapper::WrapHebrew(text, element, 0);
    if (!game::UsesArabicScript(code))
        return text;
    if (lines == RtlLines::OneRun)
        return engine::ArabicShaper::Shape(text, engine::DigitStyle::Latin);
    // Urdu lines are cut where the element breaks them, each shaped on its own.
    if (engine::EqualsIgnoreAsciiCase(code, "UR"))
        return RtlLineWrapper::WrapUrdu(text, element, 0);
    // Lines break where the joined letters the element will draw fill it. A label that shrinks its text to fit
    // first lays the plain text out to choose its size, which the lines are measured at; a text of nothing but
    // markup has no lines.
    if (element.resizeTextForBestFit())
        RtlLineWrapper::LayOutLines(text, element);
    std::vector<int> starts;
    if (!engine::RichText::Parse(text, element.supportRichText()).empty())
        starts = RtlLineWrapper::ShapedLineStarts(text, element, engine::DigitStyle::Latin);
    return engine::ArabicShaper::ShapeAndWrap(text, starts, engine::DigitStyle::Latin);
}

void RtlText::Show(engine::Text& element, const std::string& text, const std::string& code, RtlLines lines) {
    element.SetText(Form(text, code, element, lines));
}

RtlLines RtlText::LinesOf(const engine::Text& element) {
    return element.horizontalOverflow() == engine::HorizontalWrapMode::Wrap ? RtlLines::ElementLines : RtlLines::OneRun;
}
