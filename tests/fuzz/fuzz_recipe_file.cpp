// A recipe file (56-byte dish records, CP932) on any bytes, as the serving window uses it: listed,
// each dish shown, a portion served, a dish cooked. Bad numbers are the designed run-time errors,
// never a fault.
#include "care/serving.h"
#include "fuzz_support.h"

using namespace rivod;
using namespace rivod::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TestGame t(FakeRandom::Free);
    t.game->rec.HP = 40;
    t.game->rec.MP = 200;
    t.game->rec.PetName = QStringLiteral("ミルク");
    ServeFormState form;
    form.folder = t.dir.path();
    form.fileName = QStringLiteral("おかず.rcp");
    writeFile(serveform::recipePath(form), bytesOf(data, size));

    if (!serveform::Form_Load(*t.game, form) || !serveform::File1_Click(*t.game, form))
        return 0;
    FUZZ_CHECK(form.List1.size() == qsizetype(size) / 56);
    for (int i = 0; i < form.List1.size() && i < 64; ++i)
        serveform::List1_Click(*t.game, form, i);
    if (!form.List1.isEmpty()) {
        serveform::List1_Click(*t.game, form, 0);
        serveform::SPEND_ITEM(*t.game, form);
    }
    // Cooking appends after the last whole record, whatever trails it.
    t.boxes.pushButton(vbYes);
    t.boxes.pushInput(QStringLiteral("ピータン"));
    serveform::RYOURI(*t.game, form);
    return 0;
}
