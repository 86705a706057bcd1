// Transform syntax scanner: function calls "name(numbers)" left to right, their numbers in SVG's number grammar.
#include "game/vector/attributes/TransformAttributes.h"

#include <cctype>

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/attributes/SvgNumbers.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/matrix/MatrixUtils.h"

namespace PinseloPro::Vectrine {

// Turns the transform syntax and the x and y attributes of an element into matrices and multiplies
// them into one. AddAttribute feeds ParseTransform, which lower-cases the text, lets FindCalls cut
// it into calls and FindNumbers cut up each call's parameters, then appends a matrix per call.
// combinedTransform multiplies the list on demand, and Gather joins two such results. The parser's
// working values are class-wide statics, so two parses must not overlap. Attributes have to be
// added before the product is first asked for, because AddAttribute leaves a kept product as it
// is.
std::string TransformAttributes::functionName;
TransformCommand TransformAttributes::command = TransformCommand::none;
size_t TransformAttributes::parameterStart = 0;
size_t TransformAttributes::parameterEnd = 0;
std::vector<float> TransformAttributes::parameters;
float TransformAttributes::number = 0;
float TransformAttributes::angle = 0;

namespace {

constexpr float kPi = 3.1415927f;

bool IsLetter(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// \s of the patterns, on ASCII text.
bool IsSpace(char c) {
    // Tab to carriage return is the code range 9 to 13, which takes in line feed, vertical tab and
    // form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
// The e is let through for exponents such as 1e-5, so these characters overlap with IsLetter;
// FindCalls allows for that when a call fails.
bool IsParameterChar(char c) {
    return c == '-' || c == '+' || IsDigit(c) || c == 'e' || c == ',' || c == '.' || IsSpace(c);
}

// Compares with lower-case names, so the caller must lower-case first: "skewX" has to arrive as
// "skewx".
std::optional<TransformCommand> CommandNamed(std::string_view name) {
    if (name == "none")
        return TransformCommand::none;
    if (name == "matrix")
        return TransformCommand::matrix;
    if (name == "translate")
        return TransformCommand::translate;
    if (name == "rotate")
        return TransformCommand::rotate;
    if (name == "scale")
        return TransformCommand::scale;
    if (name == "skewx")
        return TransformCommand::skewx;
    if (name == "skewy")
        return TransformCommand::skewy;
    return std::nullopt;
}

}  // namespace

const Matrix& TransformAttributes::combinedTransform() const {
    if (!combined_) {
        Matrix combined = Matrix::IdentityMatrix(3, 3);
        // A list of A, B gives identity * A * B; matrix products do not commute, so list order
        // must be kept.
        for (const Matrix& m : transforms)
            combined = combined * m;
        combined_ = std::move(combined);
    }
    return *combined_;
}

bool TransformAttributes::AddAttribute(std::string_view name, std::string_view value) {
    auto fail = [&]() {
        throw ImportError("Failed to parse Transformation Attribute " + std::string(name) + " with value " +
                          std::string(value));
    };
    if (name == "transform") {
        parsedWithoutErrors = ParseTransform(value, transforms);
        if (!parsedWithoutErrors)
            fail();
        return true;
    }
    // The offset takes its place in the list by attribute order. After transform="scale(2)",
    // x="10" gives Scale(2) * Translate(10, 0), a shift of 20; with x first the shift is 10.
    if (name == "x" || name == "y") {
        const auto length = SvgNumbers::ParseLength(value, name == "x" ? LengthAxis::X : LengthAxis::Y, nullptr);
        if (!length)
            fail();
        const float offset = *length;
        transforms.push_back(name == "x" ? MatrixUtils::Translate(offset, 0) : MatrixUtils::Translate(0, offset));
        return true;
    }
    return false;
}

void TransformAttributes::Gather(const TransformAttributes& other) {
    // Multiplying the two products gives the same matrix as multiplying the joined list. It is
    // done before the append, so this side's product is taken from its own entries alone.
    combined_ = combinedTransform() * other.combinedTransform();
    transforms.insert(transforms.end(), other.transforms.begin(), other.transforms.end());
}

std::vector<TransformAttributes::Call> TransformAttributes::FindCalls(std::string_view text) {
    std::vector<Call> calls;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        if (!IsLetter(text[i])) {
            ++i;
            continue;
        }
        // A call: letters, "(", parameter characters, ")". Starting later inside the same letters meets the same
        // "(" and the same end, so a failed start skips the whole run of letters.
        size_t j = i;
        while (j < n && IsLetter(text[j]))
            ++j;
        const size_t nameEnd = j;
        while (j < n && IsSpace(text[j]))
            ++j;  // "translate (10)": white space may come before the parenthesis
        if (j >= n || text[j] != '(') {
            i = nameEnd;
            continue;
        }
        size_t k = j + 1;
        while (k < n && IsParameterChar(text[k]))
            ++k;
        // Resumes at the parenthesis and not at k, because the characters passed over may hold the
        // next name: in "a(e(1))" the scan for a runs over the e, and going back lets e(1) be
        // found.
        if (k >= n || text[k] != ')') {
            i = j;
            continue;
        }
        // Both views point into text, which must outlive the calls. For "translate(10 5)" nameEnd
        // and j are 9 and k is 14, so the parameters are the 4 characters from 10 on: "10 5".
        calls.push_back({text.substr(i, nameEnd - i), text.substr(j + 1, k - j - 1)});
        i = k + 1;
    }
    return calls;
}

std::vector<std::string_view> TransformAttributes::FindNumbers(std::string_view parameters) {
    std::vector<std::string_view> numbers;
    SvgNumberScanner scanner(parameters);
    while (true) {
        const size_t before = scanner.position();
        if (!scanner.Number())
            break;
        // The scanner's step may include the separators before the number; they are cut off here
        // so that ParseFloat gets the bare number.
        std::string_view read = parameters.substr(before, scanner.position() - before);
        numbers.push_back(SvgNumbers::Trim(read.substr(read.find_first_not_of(", \t\r\n"))));
    }
    // ParseTransform takes the empty list as a failure, so the numbers read up to the bad spot are
    // not used.
    if (!scanner.AtEnd())
        numbers.clear();  // something that is no number: the call is refused
    return numbers;
}

bool TransformAttributes::ParseTransform(std::string_view source, std::vector<Matrix>& list) {
    std::string text(source);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 have where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Call& call : FindCalls(text)) {
        functionName = std::string(call.name);
        parameterStart = static_cast<size_t>(call.parameters.data() - text.data());
        parameterEnd = parameterStart + call.parameters.size();

        const auto found = CommandNamed(functionName);
        // "none(1)" is refused here, while a plain "none" has no parenthesis, yields no call and
        // so succeeds with nothing added. Matrices of earlier calls stay in list when a later call
        // fails.
        if (!found || *found == TransformCommand::none)
            return false;
        command = *found;

        parameters.clear();
        for (std::string_view token : FindNumbers(call.parameters)) {
            if (!ImportUtilities::ParseFloat(token, number))
                return false;
            parameters.push_back(number);
        }
        // From here on v[0] exists, which the cases with an upper limit on the count rely on.
        if (parameters.empty())
            return false;

        const size_t count = parameters.size();
        const auto& v = parameters;
        switch (command) {
            case TransformCommand::matrix:
                if (count != 6)
                    return false;
                list.push_back(MatrixUtils::Transform(v[0], v[1], v[2], v[3], v[4], v[5]));
                break;
            case TransformCommand::translate:
                if (count > 2)
                    return false;
                // A missing second number means no vertical shift: translate(10) is Translate(10,
                // 0).
                list.push_back(MatrixUtils::Translate(v[0], count == 2 ? v[1] : 0.0f));
                break;
            case TransformCommand::rotate:
                if (count != 1 && count != 3)
                    return false;
                // Degrees become radians: 90 gives about 1.5708. With a centre, rotate(90 10 20)
                // moves (10, 20) to the origin, turns, and moves back, so that point stays where
                // it was.
                angle = v[0] * (kPi / 180.0f);
                if (count == 1) {
                    list.push_back(MatrixUtils::Rotate(angle));
                } else {
                    // A rotation about the point (cx, cy).
                    list.push_back(MatrixUtils::Translate(v[1], v[2]) * MatrixUtils::Rotate(angle) *
                                   MatrixUtils::Translate(-v[1], -v[2]));
                }
                break;
            case TransformCommand::scale:
                if (count > 2)
                    return false;
                // A single factor counts for both axes: scale(2) is Scale(2, 2), unlike translate,
                // where the missing number is zero.
                list.push_back(MatrixUtils::Scale(v[0], count == 2 ? v[1] : v[0]));
                break;
            case TransformCommand::skewx:
                angle = v[0] * (kPi / 180.0f);
                list.push_back(MatrixUtils::SkewX(angle));
                break;
            case TransformCommand::skewy:
                angle = v[0] * (kPi / 180.0f);
                list.push_back(MatrixUtils::SkewY(angle));
                break;
            case TransformCommand::none:
                return false;
        }
    }
    return true;
}

}  // namespace PinseloPro::Vectrine
