// The transforms of one element: 3 x 3 matrices in the order read, and their product. Reads the SVG transform
// syntax with a hand-written scanner that finds exactly the function calls and numbers the import's patterns
// define (see ParseTransform).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/vector/attributes/TransformCommand.h"
#include "game/vector/matrix/Matrix.h"

namespace PinseloPro::Vectrine {

class TransformAttributes {
  public:
    std::vector<Matrix> transforms;
    bool parsedWithoutErrors = true;

    // An empty list (combined transform: the identity).
    static TransformAttributes CreateDefault() { return {}; }

    // The identity times each entry of `transforms` in list order, computed on first use and then kept.
    const Matrix& combinedTransform() const;
    void SetCombinedTransform(Matrix combined) { combined_ = std::move(combined); }

    // "transform", "x" (appends Translate(x, 0)) or "y" (Translate(0, y)); false for any other name.
    // Raises ImportError "Failed to parse Transformation Attribute <name> with value <value>".
    bool AddAttribute(std::string_view name, std::string_view value);
    // combined = this combined x other's combined; other's transforms are appended.
    void Gather(const TransformAttributes& other);

    // Appends one matrix per function call of `text` (lower-cased first) to `list`. Calls are
    // `[a-z]+\(` followed by characters of `[-+0-9e,.\s]` and `)`; text between calls is ignored, so a text
    // without calls succeeds with nothing. The numbers of a call follow SVG's grammar (".5", "+1", "1e-5",
    // "1-2" as two numbers). False for an unknown function, a call without numbers, a parameter that is no
    // number or a wrong number count. Uses the class-wide working values below, so it is not reentrant (see
    // SharedStateLock).
    static bool ParseTransform(std::string_view text, std::vector<Matrix>& list);

    // The scanner's two halves, on lower-case text: each function call as its name and parameter text, and the
    // number texts of one parameter text (none when it holds anything else).
    struct Call {
        std::string_view name;
        std::string_view parameters;
    };
    static std::vector<Call> FindCalls(std::string_view text);
    static std::vector<std::string_view> FindNumbers(std::string_view parameters);

  private:
    mutable std::optional<Matrix> combined_;

    // Class-wide working values of the transform parser.
    static std::string functionName;
    static TransformCommand command;
    static size_t parameterStart;
    static size_t parameterEnd;
    static std::vector<float> parameters;
    static float number;
    static float angle;
};

}  // namespace PinseloPro::Vectrine
