// A word file (60-byte records: a 20-byte meaning and a 40-byte word, CP932) on any bytes: every
// record reads, a record read and stored again reads back the same, and appending keeps the
// records before it.
#include "fuzz_support.h"
#include "record/fixed_record_file.h"

using namespace rivod;
using namespace rivod::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = inputFile(QStringLiteral("ミルク.dat"), data, size);

    FixedRecordFile words(path, { 20, 40 });
    FUZZ_CHECK(words.open());
    const qint64 count = words.count();
    FUZZ_CHECK(count == qint64(size) / 60);
    QList<QStringList> records;
    for (qint64 n = 0; n <= count + 1; ++n)
        records << words.read(n);
    FUZZ_CHECK(records.first() == (QStringList { QString(), QString() }));
    FUZZ_CHECK(records.last() == (QStringList { QString(), QString() }));
    if (count == 0)
        return 0;

    // The first record stored again as a new last record; then stored again from what that
    // reads: the second store changes nothing.
    FUZZ_CHECK(words.write(count + 1, records.at(1)));
    const QStringList once = words.read(count + 1);
    FUZZ_CHECK(words.count() == count + 1);
    FUZZ_CHECK(words.write(count + 1, once));
    FUZZ_CHECK(words.read(count + 1) == once);
    for (qint64 n = 1; n <= count; ++n)
        FUZZ_CHECK(words.read(n) == records.at(n));
    FUZZ_CHECK(words.read(count + 2) == (QStringList { QString(), QString() }));
    words.close();
    return 0;
}
