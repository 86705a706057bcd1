// Pixel art: the picture choice, the answer and preview boards, the colour numbers, the swatch row and the placing
// of the two panels.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/DeviceTypeDetector.h"
#include "game/core/helpers/ExtentionMenthods.h"
#include "game/core/keyboard/ExplicitNavigation.h"
#include "game/modes/PixelManager.h"
#include "game/modes/PreferenceKeys.h"
#include "game/modes/pixel/ColorSwatch.h"
#include "game/modes/pixel/PixelColours.h"
#include "game/modes/pixel/cellInfo.h"

using game::PixelPicture;
using game::PixelPictureList;

namespace {

constexpr const char* kCellTemplate = "Prefabs/Pixel";
constexpr const char* kSwatchTemplate = "Prefabs/ColorSwatch";

void ShowChild(engine::GameObject* parent, int index, bool shown) {
    if (parent && index < parent->transform().childCount())
        parent->transform().GetChild(index)->gameObject().SetActive(shown);
}

// Dropping empty names makes an empty preference an empty list, so that it does not count as one
// picture already shown.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names = GameUIController::StringToListConvert(text, ',');
    std::erase_if(names, [](const std::string& n) { return n.empty(); });
    return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The width of the UI canvas in canvas units (the design width when there is none).
float CanvasWidth() {
    GameUIController* controller = GameUIController::Instance.get();
    engine::GameObject* canvas = controller ? controller->UICanvas.get() : nullptr;
    if (canvas && canvas->rectTransform())
        return canvas->rectTransform()->rect().width;
    return 1136;
}

}  // namespace

// --- Picture choice --------------------------------------------------------------------------------------------

void PixelManager::StartGame() {
    isGameCompleted = false;
    isNumberActive = true;
    ShowChild(_numberButton.get(), 1, true);
    ShowChild(_numberButton.get(), 0, false);
    isSwatchUpdates = false;
    // Must be set before the boards are built, because FitGrid reads it to size the cells and the
    // frame.
    gridLinesShown_ = true;
    if (engine::GameObject* left = LeftPanel())
        left->SetActive(true);
    if (engine::GameObject* right = RightPanel())
        right->SetActive(true);
    QuestionTexture = ChoosePicture();
    if (!QuestionTexture) {
        // Nothing to colour: leave as the close slider would rather than show empty boards.
        engine::Log::Error("PixelManager", "no picture can be played; leaving the screen");
        CloseFromSlider();
        return;
    }
    // The boards are built 0.1 seconds later, so colours, cells and swatches of the new picture do
    // not exist yet when StartGame returns.
    Invoke("calculateSpaceAvailable", 0.1f, [this] { calculateSpaceAvailable(); });
}

std::shared_ptr<const PixelPicture> PixelManager::ChoosePicture() {
    if (!engine::PlayerPrefs::HasKey(game::prefs::kPixelImagesShown))
        engine::PlayerPrefs::SetString(game::prefs::kPixelImagesShown, "");
    std::vector<std::string> shown = SplitNames(engine::PlayerPrefs::GetString(game::prefs::kPixelImagesShown));

    // A picture without a fully opaque pixel has nothing to fill and could never be completed.
    std::erase_if(_lstQuestionsTextures, [](const std::shared_ptr<const PixelPicture>& p) {
        // Rejected entries leave the list for good. Null entries go too, which lets the code below
        // read each picture's name without a check.
        if (p && p->width > 0 && p->height > 0 && p->HasNumberedPixel())
            return false;
        engine::Log::Error("PixelManager", "a picture without an opaque pixel is skipped:", p ? p->name : "<none>");
        return true;
    });
    if (_lstQuestionsTextures.empty())
        return nullptr;

    // Starts a new round once all pictures but one have been shown: with five pictures the fifth
    // call finds four names and clears them. A single picture clears the record on each call. The
    // return on an empty list above keeps the unsigned subtraction from wrapping.
    if (shown.size() >= _lstQuestionsTextures.size() - 1)
        shown.clear();
    // Shuffles the member list itself, so taking the first picture not yet shown is already a
    // random choice.
    ExtentionMenthods::Shuffle(_lstQuestionsTextures);

    std::shared_ptr<const PixelPicture> chosen;
    // During the event an unseen preferred picture goes first; when none is left, the choice falls
    // through to the general search below.
    if (GameUIController::NewPixelImagesEvent) {
        const std::vector<std::string> preferred = SplitNames(_preferredImages);
        PixelPictureList candidates;
        for (const auto& picture : _lstQuestionsTextures)
            if (!Contains(shown, picture->name) && Contains(preferred, picture->name))
                candidates.push_back(picture);
        if (!candidates.empty()) {
            ExtentionMenthods::Shuffle(candidates);
            chosen = candidates.front();
        }
    }
    if (!chosen)
        for (const auto& picture : _lstQuestionsTextures)
            if (!Contains(shown, picture->name)) {
                chosen = picture;
                break;
            }
    // With distinct names the record is shorter than the list, so the search above succeeds. This
    // branch serves pictures that share a name, where one record entry can rule out several of
    // them.
    if (!chosen) {
        chosen = _lstQuestionsTextures.back();
        shown.clear();
    }
    // Recorded when the picture is chosen, so one that is left unfinished counts as shown as well.
    shown.push_back(chosen->name);
    engine::PlayerPrefs::SetString(game::prefs::kPixelImagesShown, GameUIController::ListToStringConvert(shown, ','));
    return chosen;
}

// --- Boards --------------------------------------------------------------------------------------------------

void PixelManager::FitGrid(engine::GameObject& board) const {
    auto* grid = board.GetComponent<engine::GridLayoutGroup>();
    engine::RectTransform* rect = board.rectTransform();
    if (!grid || !rect || !QuestionTexture)
        return;
    const int columns = std::max(1, QuestionTexture->width), rows = std::max(1, QuestionTexture->height);
    // The grid lines are the frame behind the cells showing through the gaps between them.
    const float line = gridLinesShown_ ? kGridLine : 0;
    // Cells are square, so the tighter direction decides. On the 480-unit answer board without
    // lines, 20 columns and 16 rows allow 24 and 30, and the side becomes 24. The lower bound of 1
    // keeps the size positive when the gaps use up the room or the rect is still empty.
    const float side = std::max(1.0f, std::min((rect->rect().width - (columns - 1) * line) / columns,
                                               (rect->rect().height - (rows - 1) * line) / rows));
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    grid->SetCellSize({side, side});
    grid->SetSpacing({line, line});
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    if (engine::Transform* parent = board.transform().parent())
        if (engine::Transform* frame = parent->Find(board.name() + "Frame"))
            if (engine::RectTransform* frameRect = frame->gameObject().rectTransform()) {
                // One more line than there are cells in each direction: the gaps between cells
                // plus a border on both outer sides.
                frameRect->SetSizeDelta({columns * side + (columns + 1) * line, rows * side + (rows + 1) * line});
                frameRect->SetAnchoredPosition(rect->anchoredPosition());
                frame->gameObject().SetActive(gridLinesShown_);
            }
}

// Fits the existing cells again rather than rebuilding them: without lines they grow into the
// gaps, and the frame is hidden.
void PixelManager::ShowGridLines(bool shown) {
    gridLinesShown_ = shown;
    for (engine::GameObject* board : {_pixelAnswerBoard.get(), _pixelQuestionBoard.get()})
        if (board)
            FitGrid(*board);
}

// Returns 0 for a colour without a number, which BuildBoard takes as the sign to assign one.
int PixelManager::ColourNumber(engine::Color colour) const {
    for (const auto& entry : Colors)
        if (game::pixelcolours::Same(entry.colour, colour))
            return entry.id;
    return 0;
}

// Makes one cell per pixel. The answer board's run also numbers the colours and counts their
// cells, while the preview's run collects just its own palette. The picture is dereferenced
// unchecked, so callers must make sure that one is chosen.
void PixelManager::BuildBoard(engine::GameObject& board, bool isQuestion) {
    const PixelPicture& picture = *QuestionTexture;
    FitGrid(board);
    const auto* grid = board.GetComponent<engine::GridLayoutGroup>();
    const float side = grid ? grid->cellSize().x : 30;
    std::vector<engine::Color32>& colours = isQuestion ? _cellColorsForQuestion : _cellColors;
    // Starts at the highest y because the grid is filled from the top, which puts the picture's y
    // = 0 in the bottom row.
    for (int y = picture.height - 1; y >= 0; --y)
        for (int x = 0; x < picture.width; ++x) {
            const engine::Color pixel = picture.GetPixel(x, y);
            const engine::Color32 bytes = game::pixelcolours::ToBytes(pixel);
            // Index into this board's palette, or −1 outside the picture. The cell receives k + 1,
            // so 0 marks an outside cell.
            int k = -1;
            if (game::pixelcolours::IsInside(pixel)) {
                auto found = std::find(colours.begin(), colours.end(), bytes);
                // The index is taken before the push, which may invalidate the iterator; for a new
                // colour it equals the old size, just where the colour then lands.
                k = static_cast<int>(found - colours.begin());
                if (found == colours.end())
                    colours.push_back(bytes);
                if (!isQuestion) {
                    int number = ColourNumber(pixel);
                    if (number == 0) {
                        number = ID++;
                        // FillSelectionPanel pairs this list with _cellColors by index, so both
                        // have to grow in the same order.
                        Colors.push_back({pixel, number});
                        PixelGroups[number] = {};
                        FilledColorsCount[number] = 0;
                    }
                    // Stores the running position within the group, 0, 1, 2 and so on, not an
                    // index into _cellInformation; the group's size is the number of cells to
                    // fill.
                    PixelGroups[number].push_back(static_cast<int>(PixelGroups[number].size()));
                }
            }
            engine::GameObject* made = engine::TemplateRegistry::Instantiate(kCellTemplate, &board.transform());
            cellInfo* cell = made ? made->GetComponent<cellInfo>() : nullptr;
            if (!cell) {
                engine::Log::Error("PixelManager", "the cell template", kCellTemplate, "is missing");
                return;
            }
            made->transform().SetLocalScale({1, 1, 1});
            made->SetActive(true);
            cell->manager = this;
            // A side of 24 gives the answer label 12 units, and sides under 16 stay at 8. On the
            // preview a side of 12.5 gives about 6.9.
            if (engine::Text* label = cell->_idText.get())
                // Small enough for two digits inside the cell; the preview's labels at most 16 units.
                label->SetFontSize(isQuestion ? std::min(16.0f, side * 0.55f) : std::max(8.0f, side * 0.5f));
            cell->UpdateCelldetails(x, y, bytes, k + 1, isQuestion);
            // The blank cell stays in the grid, which places children by order: without it the
            // cells that follow would each move up one place. It is left out of _cellInformation.
            if (k < 0) {
                if (engine::Text* label = cell->_idText.get())
                    label->gameObject().SetActive(false);
                continue;
            }
            // Both boards append to this one list, the answer cells before those of the preview.
            _cellInformation.push_back(cell);
            // The preview shows its colours from the start, so its faces are painted here.
            if (isQuestion)
                if (engine::Image* face = cell->_primaryObj.get())
                    face->SetColor(pixel);
        }
}

// The order is fixed: the answer board creates the numbers and the palette, the row's alignment
// and spacing need the count of colours, and the swatches come last, after the preview.
void PixelManager::calculateSpaceAvailable() {
    if (!QuestionTexture)
        return;
    if (engine::GameObject* board = _pixelAnswerBoard.get())
        BuildBoard(*board, false);
    if (engine::GameObject* row = _colorSwatchContainer.get())
        if (engine::RectTransform* rect = row->rectTransform()) {
            // Up to five swatches are centred; from six on the row starts at the left edge, so the
            // first swatch is in view before any scrolling. Anchor and pivot share the same x,
            // which makes position 0 right in both cases.
            const float x = Colors.size() < 6 ? 0.5f : 0.0f;
            rect->SetAnchors({x, 0.5f}, {x, 0.5f});
            rect->SetPivot({x, 0.5f});
            rect->SetAnchoredPosition({0, 0});
        }
    AdjustHorizontalSpacing(static_cast<int>(Colors.size()));
    CalculateSpaceAvailableForQuestion();
}

void PixelManager::CalculateSpaceAvailableForQuestion() {
    if (engine::GameObject* board = _pixelQuestionBoard.get())
        BuildBoard(*board, true);
    FillSelectionPanel();
}

// Fewer swatches get wider gaps: two take 2 × 56 + 75 = 187 units, three 268 and four 299. The
// layout is looked up by its base type, which the row's HorizontalLayoutGroup satisfies.
void PixelManager::AdjustHorizontalSpacing(int childCount) {
    engine::GameObject* row = _colorSwatchContainer.get();
    auto* layout = row ? row->GetComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr;
    if (!layout)
        return;
    float spacing = 13;
    if (childCount == 2)
        spacing = 75;
    else if (childCount == 3)
        spacing = 50;
    else if (childCount == 4)
        spacing = 25;
    layout->SetSpacing(spacing);
}

void PixelManager::SetLightColorToText(engine::Color colour, engine::GameObject* go) {
    engine::Transform* id = go ? go->transform().Find("Id") : nullptr;
    engine::Text* label = id ? id->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!label)
        return;
    if (auto chosen = game::pixelcolours::SwatchLabelColour(colour))
        label->SetColor(*chosen);
}

void PixelManager::FillSelectionPanel() {
    engine::GameObject* row = _colorSwatchContainer.get();
    if (!row)
        return;
    // Bounded by both lists because each swatch reads the same index from each of them.
    for (size_t i = 0; i < Colors.size() && i < _cellColors.size(); ++i) {
        engine::GameObject* made = engine::TemplateRegistry::Instantiate(kSwatchTemplate, &row->transform());
        ColorSwatch* swatch = made ? made->GetComponent<ColorSwatch>() : nullptr;
        if (!swatch) {
            engine::Log::Error("PixelManager", "the swatch template", kSwatchTemplate, "is missing");
            return;
        }
        swatch->SetData(Colors[i].id, Colors[i].colour);
        // Has to follow SetData, which also sets the number's colour; where no rule applies, the
        // choice of SetData remains.
        SetLightColorToText(Colors[i].colour, made);
        const std::string name = "ColorSwatch_" + std::to_string(i);
        made->SetName(name);
        if (engine::GameObject* ring = swatch->_selectedCircle.get())
            ring->SetActive(i == 0);
        // The first colour starts out selected. Its listeners run while the row is still being
        // built, before even this swatch is in _colorSwatches.
        if (i == 0) {
            selectedColor = Colors[i].colour;
            OnColorSelection.Invoke(Colors[i].colour);
        }
        const engine::Color32 colour = _cellColors[i];
        if (auto* image = made->GetComponent<engine::Image>())
            image->SetColor(game::pixelcolours::FromBytes(colour));
        made->SetActive(true);
        auto& button = made->GetOrAddComponent<engine::Button>();
        // The click handler holds weak references, so a press after the screen is gone does
        // nothing; colour and name are copied because they are locals of this loop.
        engine::Ref<PixelManager> self = this;
        engine::Ref<engine::GameObject> pressed = made;
        button.onClick.AddListener([self, pressed, colour, name] {
            if (PixelManager* manager = self.get())
                manager->OnColorClick(pressed.get(), colour, name);
        });
        _colorSwatches.push_back(swatch);
    }
    Invoke("SetHelpPosition", 0.1f, [this] { SetHelpPosition(); });
    if (!_colorSwatches.empty())
        if (auto* navigator = GetComponent<ExplicitNavigation>()) {
            // Moves the keyboard focus from the number button, where the template put it, to the
            // first swatch.
            navigator->Firstselectable = _colorSwatches.front()->GetComponent<engine::Button>();
            navigator->SelectFirstSelectable();
        }
}

// --- Panels ----------------------------------------------------------------------------------------------------

namespace {

// Places the left panel by its centre: on a canvas 1136 wide a margin of 720 gives x = 208 and one
// of 740 gives 198. On a notched device in a multi-window the panel moves 20 units further left
// and shrinks to 0.9, and the right panel shifts 80 units towards its edge. Heights are left
// alone.
void PlacePanels(PixelManager& screen, float leftMargin) {
    const float width = CanvasWidth();
    const bool squeezed = GameUIController::isNotchDevice && DeviceTypeDetector::Instance &&
                          DeviceTypeDetector::Instance->IsInMultiWindow();
    if (engine::GameObject* left = screen.LeftPanel())
        if (engine::RectTransform* rect = left->rectTransform()) {
            const float x = (width - leftMargin) / 2 - (squeezed ? 20 : 0);
            rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
            const float scale = squeezed ? 0.9f : 1.0f;
            rect->SetLocalScale({scale, scale, 1});
        }
    if (engine::GameObject* right = screen.RightPanel())
        if (engine::RectTransform* rect = right->rectTransform())
            rect->SetAnchoredPosition({squeezed ? -320.0f : -400.0f, rect->anchoredPosition().y});
}

// The finished picture stands in the middle of the screen.
void CentreRightPanel(PixelManager& screen) {
    // The panel is anchored to the right edge and pivots on its centre, so minus half the canvas
    // width is the middle: −568 on a canvas of 1136.
    if (engine::GameObject* right = screen.RightPanel())
        if (engine::RectTransform* rect = right->rectTransform())
            rect->SetAnchoredPosition3D({-CanvasWidth() / 2, 0, 0});
}

}  // namespace

// Centring comes second because PlacePanels has just put the right panel back at its playing
// position.
void PixelManager::SetUI() {
    PlacePanels(*this, 720);
    if (isGameCompleted)
        CentreRightPanel(*this);
}

// The width is read from the canvas, not from the argument. A finished picture is left where it
// is, since placing the panels would pull it out of the middle.
void PixelManager::ResolutioNChange(engine::Vector2 /*size*/) {
    if (isGameCompleted)
        return;
    PlacePanels(*this, 740);
}
