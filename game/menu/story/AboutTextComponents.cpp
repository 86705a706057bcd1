/*
 * Gives the about page's labels their words, font and letter case for the current language, and
 * fits objects around them. A localised label listens for language changes while it is enabled and
 * is also brought up to date on enabling; right-to-left text goes in plain first, and for most ids
 * a shaped version replaces it after a delay. The size components subscribe in OnEnable and let go
 * in OnDisable too, whereas the drawing between two texts is worked out anew in LateUpdate from
 * the place recorded in Awake. Upper-casing works on decoded UTF-8 and comes last, on whatever
 * text the earlier steps chose.
 */
#include "game/menu/story/AboutTextComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/rtl/AboutPageRtlLineWrapper.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/grownups/ShopController.h"

using game::KeepClearOfText;

namespace {

bool IsArabicScript(const std::string& code) {
    return code == "AR" || code == "FA" || code == "UR";
}
// Hebrew is kept apart from the Arabic-script codes because it takes a different wrapping call and
// needs no choice between Wrap and Shape.
bool IsRightToLeft(const std::string& code) {
    return IsArabicScript(code) || code == "IW";
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Within these ranges a capital sits a fixed distance below its small letter. 0xF7 is the division
// sign, and 0x3C2, the final sigma, has no letter 0x20 below it, so both stay as they are.
char32_t Upper(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    // Latin Extended-A pairs: capital on the even code point, except two runs where it is odd.
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // 0x101 is odd and outside the two runs, so it becomes 0x100; 0x13A is even and inside one, so
    // it becomes 0x139. For the four excepted code points the one before is not their capital.
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F)
        return (c % 2 == (oddCapitals ? 0u : 1u)) ? c - 1 : c;
    return c;
}

std::string CurrentCode() {
    return GameUIController::CurrentLanguageCode();
}

}  // namespace

// --- CustomTextScript ------------------------------------------------------------------------------------------

std::string CustomTextScript::UpperCase(const std::string& utf8) {
    // Upper never moves a letter to a different encoded length, so the input's size is enough to
    // reserve. Example: the bytes C3 A9 decode to 0xE9, become 0xC9 and are written back as C3 89.
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > utf8.size()) {  // not UTF-8: copied as it is
            out += utf8[i++];
            continue;
        }
        // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        AppendUtf8(out, Upper(c));
        i += length;
    }
    return out;
}

void CustomTextScript::Awake() {
    thisText = gameObject().GetComponent<engine::Text>();
    if (thisText)
        defaultFont = thisText->font();
}

// The event only reports later changes, so the locale already in force is applied by hand.
// OnLocaleChanged is therefore run on every enabling and has to give the same result when
// repeated.
void CustomTextScript::OnEnable() {
    localeChanged_ = engine::Subscription(LocaleManager::OnLocaleChangedEvent,
                                          [this](const Locale& locale) { OnLocaleChanged(locale); });
    if (LocaleManager* locales = LocaleManager::Existing())
        if (const Locale* current = locales->GetCurrentLocale())
            OnLocaleChanged(*current);
}

void CustomTextScript::OnDisable() {
    localeChanged_ = {};
    // A shaping still waiting must not rewrite the label after it is disabled; the next OnEnable
    // schedules a new one.
    CancelInvoke("stringconversion");
}

// The steps overwrite one another, so their order is their priority: text by id, then the English
// signature or the right-to-left text, then the alternate English, and last the upper-casing of
// what the label then holds. An empty txtID skips the first two.
void CustomTextScript::OnLocaleChanged(const Locale& locale) {
    engine::Text* text = thisText.get();
    if (!text)
        return;
    const std::string& code = locale.languageLocale;
    text->SetFont(locale.LanguageFont ? locale.LanguageFont : defaultFont);
    if (code == "NE")
        if (LocaleManager* locales = LocaleManager::Existing())
            locales->ChangeFontForText(text, false, isnepalitohindi);

    if (!txtID.empty()) {
        LocalizationExtention::setTextWithID(text, txtID);
        if (txtID == "txt_messagefromwendo1" && code == "EN") {
            const ShopController* shop = ShopController::Instance.get();
            const bool india = shop && shop->detectedCountryCode == "IN";
            const std::string name =
                india ? LocalizationExtention::IndiaSignatureName : LocalizationExtention::GetTextFromID(txtID);
            text->SetSupportRichText(true);
            text->SetText("<i>" + name + "</i>");
        }
        if (IsRightToLeft(code)) {
            const std::string plain = LocalizationExtention::GetTextFromID(txtID);
            if (!plain.empty())
                text->SetText(plain);
            // The plain text stands until the delay has passed, and for good with these two ids.
            // Cancelling first keeps a single call pending when languages change in quick
            // succession.
            if (txtID != "txtEducationalBooks" && txtID != "txtTShirtForToddler") {
                CancelInvoke("stringconversion");
                Invoke("stringconversion", delayedLoad, [this] { stringconversion(); });
            }
        }
    }
    if (forceAlternateEnglishText && code == "EN")
        text->SetText(AlternateEnglishText);
    if (forceUpperCase)
        text->SetText(UpperCase(text->text()));
}

// Reads the language when it runs, not when it was scheduled. Since it replaces the label's whole
// text, it has to apply forceUpperCase again. The number format asked for is that of "EN" in each
// language.
void CustomTextScript::stringconversion() {
    engine::Text* text = thisText.get();
    const std::string plain = LocalizationExtention::GetTextFromID(txtID);
    if (!text || plain.empty())
        return;
    const std::string code = CurrentCode();
    const int digits = LocaleText_uGUI::GetNumberFormatForLanguage("EN");
    std::string shown = plain;
    if (code == "IW")
        shown = AboutPageRtlLineWrapper::WrapHebrew(plain, text, digits);  // wrapped or not, Hebrew reads right to left
    else if (IsArabicScript(code))
        shown = iswrappingfixrequired ? AboutPageRtlLineWrapper::Wrap(plain, text, digits)
                                      : AboutPageRtlLineWrapper::Shape(plain, digits);
    text->SetText(forceUpperCase ? UpperCase(shown) : shown);
}

// --- AboutUs_RTLEnableDisableLocaleWise --------------------------------------------------------------------------

bool AboutUs_RTLEnableDisableLocaleWise::ShownIn(const std::string& objectName, const std::string& languageCode) {
    if (IsRightToLeft(languageCode))
        return objectName == languageCode;
    return !IsRightToLeft(objectName);
}

// Decided once, in Start; a later language change is not followed here.
void AboutUs_RTLEnableDisableLocaleWise::Start() {
    gameObject().SetActive(ShownIn(gameObject().name(), CurrentCode()));
}

// --- FadeInScript ------------------------------------------------------------------------------------------------

void FadeInScript::Start() {
    engine::Ref<engine::CanvasGroup> group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) {
        engine::Log::Error("FadeInScript", gameObject().name(), "has no alpha group");
        return;
    }
    // The delay and the tween both outlast this call, so the group is held by Ref and looked up
    // again at each step. The fade starts from the alpha found after the delay, not from the one
    // at Start.
    Invoke("FadeIn", 0.6f, [group] {
        if (engine::CanvasGroup* g = group.get())
            engine::tween::Value(g->alpha(), 1.0f, 0.3f, [group](float a) {
                if (engine::CanvasGroup* live = group.get())
                    live->SetAlpha(a);
            }).SetTarget(*g);
    });
}

// --- SetSelfWidth ------------------------------------------------------------------------------------------------

void SetSelfWidth::CheckWidth() {
    engine::RectTransform* rect = rectTransform();
    if (!rect || rect->rect().width <= kMaxWidth)
        return;
    auto* fitter = gameObject().GetComponent<engine::ContentSizeFitter>();
    if (!fitter)
        return;
    // The fitter goes off first, since it would otherwise set the width again from the content.
    // Nothing here turns it back on: the object stays at 380, and later checks return early.
    fitter->SetEnabled(false);
    rect->SetSizeDelta({kMaxWidth, rect->rect().height});
}

void SetSelfWidth::OnEnable() {
    resolution_ =
        engine::Subscription(ResolutionDetector::OnResolutionChangedEvent, [this](engine::Vector2) { CheckWidth(); });
    Invoke("CheckWidth", 0.02f, [this] { CheckWidth(); });
}

void SetSelfWidth::OnDisable() {
    resolution_ = {};
}

// --- KeepClearOfText ---------------------------------------------------------------------------------------------

void KeepClearOfText::Awake() {
    // The drawn place is the fixed reference for LateUpdate. Working from it rather than from the
    // last result lets the drawing return when the text gets shorter, and keeps it from drifting.
    if (const engine::RectTransform* rect = rectTransform()) {
        drawnPosition_ = rect->anchoredPosition();
        drawnSize_ = rect->sizeDelta();
    }
}

void KeepClearOfText::LateUpdate() {
    engine::RectTransform* self = rectTransform();
    engine::Transform* parent = self ? self->parent() : nullptr;
    engine::RectTransform* textRect = above ? above->rectTransform() : nullptr;
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!parent || !textRect || !below || !image || drawnSize_.y <= 0)
        return;
    // With a scale near zero, InverseTransformPoint could not give usable positions.
    if (std::abs(parent->lossyScale().y) < 1e-3f)  // a tab's content folded away: nothing to measure
        return;
    auto localY = [parent](const engine::RectTransform& r, int corner) {
        engine::Vector3 c[4];
        r.GetWorldCorners(c);
        return parent->InverseTransformPoint(c[corner]).y;
    };
    // Corner 1 is the top left and corner 0 the bottom left. Their distance over the rect's own
    // height turns text units into the parent's.
    const float textTop = localY(*textRect, 1);
    const float textScale = (textTop - localY(*textRect, 0)) / std::max(textRect->rect().height, 1e-3f);
    // Measuring lays the text out: only again when its words, font or width change.
    if (above->text() != measuredText_ || above->font() != measuredFont_ || textRect->rect().width != measuredWidth_) {
        measuredText_ = above->text();
        measuredFont_ = above->font();
        measuredWidth_ = textRect->rect().width;
        measuredHeight_ = above->preferredHeight();
    }
    const float ceiling = textTop - measuredHeight_ * textScale - kGap;
    const float floor = localY(*below, 1) + kGap;
    // Centre of the drawn place in the parent's space.
    const float drawnCentre = self->localPosition().y - (self->anchoredPosition().y - drawnPosition_.y);

    engine::Vector2 position = drawnPosition_, size = drawnSize_;
    bool shown = true;
    // Example: height 100, width 400, centre -116, so the top is at -66. With ceiling -90 and
    // floor -157 the room is 67: the drawing becomes 268 by 67 with its centre at -123.5, filling
    // the room exactly. With a room of 40 it would be hidden.
    if (drawnCentre + drawnSize_.y / 2 > ceiling) {
        const float room = ceiling - floor;
        shown = room >= kLeastHeight;
        size.y = std::clamp(room, 0.0f, drawnSize_.y);
        size.x = drawnSize_.x * size.y / drawnSize_.y;
        position.y = drawnPosition_.y + (ceiling - size.y / 2 - drawnCentre);
    }
    // Only the image is switched off, not the object, so LateUpdate goes on running and can show
    // it again. The comparisons avoid needless writes in every frame.
    if (image->enabled() != shown)
        image->SetEnabled(shown);
    if (self->sizeDelta() != size)
        self->SetSizeDelta(size);
    if (self->anchoredPosition() != position)
        self->SetAnchoredPosition(position);
}

// --- customSizeOurSTory ------------------------------------------------------------------------------------------

void customSizeOurSTory::Apply() {
    // Without a detector the size stays as it is.
    engine::RectTransform* rect = rectTransform();
    const ResolutionDetector* detector = ResolutionDetector::Instance.get();
    if (!rect || !detector)
        return;
    switch (detector->screenType) {
        case ScreenType::ExtraTall:
        case ScreenType::Tall:
            rect->SetSizeDelta(TallSize);
            break;
        case ScreenType::NormalTall:
            rect->SetSizeDelta(NOrmalTallSize);
            break;
        case ScreenType::Normal:
            rect->SetSizeDelta(normalSIze);
            break;
        case ScreenType::Wide:
        case ScreenType::ExtraWide:
            rect->SetSizeDelta(WideSize);
            break;
    }
}

void customSizeOurSTory::OnEnable() {
    resolution_ =
        engine::Subscription(ResolutionDetector::OnResolutionChangedEvent, [this](engine::Vector2) { Apply(); });
    Apply();
}

void customSizeOurSTory::OnDisable() {
    resolution_ = {};
}
