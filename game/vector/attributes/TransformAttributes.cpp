// Transform syntax scanner. It mirrors, match for match, the patterns
//   call:   ([a-z]+\()([\-\+\de,+.\s]*)(\))
//   number: (?=\s*)([\+\-]?\d+(\.\d+)?(e[\+\-]?\d+)?)((?=(\s*[, ]\s*))|(\s*$))
// scanned left to right without overlap, as a regular-expression engine would find them.
#include "game/vector/attributes/TransformAttributes.h"

#include <cctype>

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/matrix/MatrixUtils.h"

namespace PinseloPro::Vectrine {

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
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsParameterChar(char c) {
    return c == '-' || c == '+' || IsDigit(c) || c == 'e' || c == ',' || c == '.' || IsSpace(c);
}

// Tries the number pattern at `p`. On a match, sets the number's text and the position where scanning goes on.
// Every backtracking alternative of the pattern fails whenever the greedy one fails, so one greedy pass decides.
bool MatchNumberAt(std::string_view s, size_t p, std::string_view& text, size_t& next) {
    const size_t n = s.size();
    size_t q = p;
    if (q < n && (s[q] == '+' || s[q] == '-'))
        ++q;
    const size_t digitsStart = q;
    while (q < n && IsDigit(s[q]))
        ++q;
    if (q == digitsStart)
        return false;
    if (q + 1 < n && s[q] == '.' && IsDigit(s[q + 1])) {
        q += 2;
        while (q < n && IsDigit(s[q]))
            ++q;
    }
    if (q < n && s[q] == 'e') {
        size_t r = q + 1;
        if (r < n && (s[r] == '+' || s[r] == '-'))
            ++r;
        if (r < n && IsDigit(s[r])) {
            while (r < n && IsDigit(s[r]))
                ++r;
            q = r;
        }
    }
    // What follows: white space, then a comma or a space (looked at, not taken) ...
    size_t w = q;
    bool spaceInRun = false;
    while (w < n && IsSpace(s[w])) {
        if (s[w] == ' ')
            spaceInRun = true;
        ++w;
    }
    text = s.substr(p, q - p);
    if (spaceInRun || (w < n && s[w] == ',')) {
        next = q;
        return true;
    }
    // ... or white space to the end of the text (taken).
    if (w == n) {
        next = n;
        return true;
    }
    return false;
}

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
    if (name == "x" || name == "y") {
        float offset = 0;
        if (!ImportUtilities::ParseFloat(value, offset))
            fail();
        transforms.push_back(name == "x" ? MatrixUtils::Translate(offset, 0) : MatrixUtils::Translate(0, offset));
        return true;
    }
    return false;
}

void TransformAttributes::Gather(const TransformAttributes& other) {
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
        if (j >= n || text[j] != '(') {
            i = j;
            continue;
        }
        size_t k = j + 1;
        while (k < n && IsParameterChar(text[k]))
            ++k;
        if (k >= n || text[k] != ')') {
            i = j;
            continue;
        }
        calls.push_back({text.substr(i, j - i), text.substr(j + 1, k - j - 1)});
        i = k + 1;
    }
    return calls;
}

std::vector<std::string_view> TransformAttributes::FindNumbers(std::string_view parameters) {
    std::vector<std::string_view> numbers;
    size_t p = 0;
    while (p < parameters.size()) {
        std::string_view token;
        size_t next = 0;
        if (!MatchNumberAt(parameters, p, token, next)) {
            ++p;
            continue;
        }
        numbers.push_back(token);
        p = next;
    }
    return numbers;
}

bool TransformAttributes::ParseTransform(std::string_view source, std::vector<Matrix>& list) {
    std::string text(source);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Call& call : FindCalls(text)) {
        functionName = std::string(call.name);
        parameterStart = static_cast<size_t>(call.parameters.data() - text.data());
        parameterEnd = parameterStart + call.parameters.size();

        const auto found = CommandNamed(functionName);
        if (!found || *found == TransformCommand::none)
            return false;
        command = *found;

        parameters.clear();
        for (std::string_view token : FindNumbers(call.parameters)) {
            if (!ImportUtilities::ParseFloat(token, number))
                return false;
            parameters.push_back(number);
        }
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
                list.push_back(MatrixUtils::Translate(v[0], count == 2 ? v[1] : 0.0f));
                break;
            case TransformCommand::rotate:
                if (count != 1 && count != 3)
                    return false;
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
