/*
 * Pulls the pet record's fields into range: personality points and most stats to 0..100, BRAIN to
 * 0..500, HP and MP to their maxima, which are capped at 1000.
 */
#include "record/pet_record.h"

namespace rivod::mdlMain {

namespace {
template <typename T>
void capAbove(T& field, qint32 limit)
{
    if (field > limit)
        field = limit;
}
template <typename T>
void capBelow(T& field, qint32 limit)
{
    if (field < limit)
        field = limit;
}
} // namespace

void ClampStatus(PetRecord& r)
{
    Int16* points[] = {&r.OTAKU, &r.SUKEBE, &r.UTAGURIA, &r.YANTYA, &r.WILD, &r.MAJIME, &r.AMAENBOU, &r.NAMAKEMONO};
    for (Int16* p : points)
        capAbove(*p, 100);
    for (Int16* p : points)
        capBelow(*p, 0);

    Int32* hundreds[] = {&r.POWER, &r.SPEED, &r.DEFENSE, &r.LUCK, &r.HAPPY, &r.MANPUKU};
    for (Int32* p : hundreds)
        capAbove(*p, 100);
    capAbove(r.BRAIN, 500);

    capAbove(r.MAXHP, 1000);
    capAbove(r.MAXMP, 1000);
    // HP is capped before a negative MAXHP is repaired: MAXHP -5 with HP 10 gives HP -5, then
    // MAXHP 30 and HP 0.
    capAbove(r.HP, r.MAXHP);
    capAbove(r.MP, r.MAXMP);

    for (Int32* p : hundreds)
        capBelow(*p, 0);
    capBelow(r.BRAIN, 0);

    if (r.MAXHP < 0)
        r.MAXHP = 30;
    if (r.MAXMP < 0)
        r.MAXMP = 30;
    capBelow(r.HP, 0);
    capBelow(r.MP, 0);
}

} // namespace rivod::mdlMain
