// The answers file of scripted mode on any bytes: read from disk, its answers taken by message
// boxes and input boxes in turn until they run out.
#include "fuzz_support.h"
#include "ui/answers_file.h"

using namespace rivod;
using namespace rivod::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = inputFile(QStringLiteral("answers.txt"), data, size);
    AnswersFile answers(path);
    FUZZ_CHECK(answers.errorString().isEmpty());

    // Boxes alternate by the bytes themselves, so both kinds meet every kind of line.
    for (size_t i = 0; answers.remainingLines() > 0; ++i) {
        const qsizetype before = answers.remainingLines();
        if (size > 0 && (data[i % size] & 1))
            answers.nextButtonName();
        else
            answers.nextInput();
        FUZZ_CHECK(answers.remainingLines() < before);
    }
    FUZZ_CHECK(!answers.nextButtonName().has_value());
    FUZZ_CHECK(answers.nextInput().cancelled);
    return 0;
}
