// Names of the import results for logs and the picture tool.
#include "game/vector/import/ImportResult.h"

namespace PinseloPro::Vectrine {

const char* ToString(ImportResult result) {
    switch (result) {
        case ImportResult::Pending:
            return "pending";
        case ImportResult::Done:
            return "done";
        case ImportResult::Failed:
            return "failed";
        case ImportResult::Cancelled:
            return "cancelled";
    }
    return "unknown";
}

}  // namespace PinseloPro::Vectrine
