// The screen template "Prefabs/UIScreens/ConfirmationPopup": over the dimmed screen, a card with the header in its
// band, a bin with a picture in it, the question, and the answers "btn_No" (keep) and "btn_Yes" (delete).
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/ui/QuestionPopup.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/ClaerGalleryConfirmationPopup.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// The shared QuestionPopup builds the card and the two answers, and the callback adds what is
// particular to this question: the popup component, header, bin and text.
engine::GameObject& BuildConfirmationPopup(engine::Transform* parent) {
    const QuestionShape shape{"ConfirmationPopup",
                              {680, 470},
                              {230, 92},
                              30,
                              140,
                              {"btn_No", "No", "txtNo", Look::Secondary},
                              {"btn_Yes", "Yes", "txtYes", Look::Danger}};
    // Filled in by the callback, which has to run before QuestionPopup returns: it captures this
    // local by reference, and the Bind calls below dereference it.
    ClaerGalleryConfirmationPopup* popup = nullptr;
    const QuestionParts parts = QuestionPopup(parent, shape, [&](engine::GameObject& root, engine::GameObject& card) {
        popup = &root.AddComponent<ClaerGalleryConfirmationPopup>();
        popup->backBg = root.GetComponent<engine::Image>();

        engine::Text& header = LocalisedLabel(card, "txt_header", "txt_deletepicture", "Delete picture", 36,
                                              Placement::Top(14, {560, 64}));
        header.SetFontStyle(engine::FontStyle::Bold);
        // Best fit lets a long translation shrink from 36 down to 20 instead of spilling out of
        // the 560-wide header.
        header.SetResizeTextForBestFit(true);
        header.SetResizeTextMinSize(20);
        header.SetResizeTextMaxSize(36);
        popup->txt_header = &header;

        // The 140-high bin around 62 reaches down to -8, and the 96-high question around -60
        // reaches up to -12, so only 4 units separate them; enlarging either makes them overlap.
        engine::GameObject& bin = engine::AddUIObject(card, "Bin", Placement::Centre({140, 140}, {0, 62}));
        Art(bin, "Art/Gallery/DeleteBin").SetPreserveAspect(true);

        engine::Text& question =
            LocalisedLabel(card, "txt_desc", "txt_suredelete", "Are you sure you want to delete this picture?", 28,
                           Placement::Centre({580, 96}, {0, -60}));
        question.SetResizeTextForBestFit(true);
        question.SetResizeTextMinSize(16);
        question.SetResizeTextMaxSize(28);
        popup->txt_desc = &question;
    });
    // The answers come back by side, not by name: left is "btn_No" and right is "btn_Yes",
    // following their order in the shape. Swapping them there without swapping these lines would
    // make the keep button delete.
    Bind(parts.left, *popup, &ClaerGalleryConfirmationPopup::onNoButtonClicked);
    Bind(parts.right, *popup, &ClaerGalleryConfirmationPopup::onYesButtonClicked);
    return parts.root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/ConfirmationPopup", &BuildConfirmationPopup);

}  // namespace
