// The actions file of scripted mode on any bytes: read from disk and taken action by action; a
// well-formed action has every field its verb needs.
#include "fuzz_support.h"
#include "ui/actions_file.h"

#include <cmath>

using namespace rivod;
using namespace rivod::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = inputFile(QStringLiteral("actions.txt"), data, size);
    ActionsFile actions(path);
    FUZZ_CHECK(actions.errorString().isEmpty());

    qsizetype taken = 0;
    while (!actions.atEnd()) {
        const std::optional<OwnerAction> action = actions.next();
        FUZZ_CHECK(action.has_value());
        FUZZ_CHECK(++taken <= qsizetype(size));
        if (!action->wellFormed)
            continue;
        FUZZ_CHECK(action->verb != OwnerAction::Verb::Unknown);
        if (action->verb == OwnerAction::Verb::Wait) {
            FUZZ_CHECK(std::isfinite(action->seconds) && action->seconds >= 0 && action->seconds <= 86400);
        } else {
            FUZZ_CHECK(!action->window.isEmpty());
        }
        action->furtherText();
    }
    FUZZ_CHECK(!actions.next().has_value());
    return 0;
}
