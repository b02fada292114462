/*
 * Maps the eight personality points of a PetRecord onto the 1-based TypeValue, TypeKey and
 * TypeLabel tables and back, picks the dominant label from those tables, and supplies the
 * title.ini keys and the section of each title index. InitTypeTables must run before the tables
 * are read or dominantTypeLabel is called, and StoreTypeValues copies any change in TypeValue back
 * into the 16-bit fields.
 */
#include "record/personality.h"

#include "record/pet_record.h"

namespace rivod {

namespace {
Int16* pointsInCircleOrder(PetRecord& r, int index)
{
    // Slot 0 is null so that the indexes match TypeValue; the index must be 1..8, since the array
    // is not range-checked.
    Int16* points[] = {nullptr, &r.OTAKU, &r.SUKEBE, &r.UTAGURIA, &r.YANTYA, &r.WILD, &r.MAJIME, &r.AMAENBOU, &r.NAMAKEMONO};
    return points[index];
}
} // namespace

namespace mdliniFile {

void InitTypeTables(PetRecord& rec)
{
    // The keys equal the field names, and they are the PETPROFILE keys that loadUserProfile reads
    // the points under.
    static const char* const keys[] = {"", "OTAKU", "SUKEBE", "UTAGURIA", "YANTYA", "WILD", "MAJIME", "AMAENBOU", "NAMAKEMONO"};
    static const QString labels[] = {QString(),
                                     QStringLiteral("オタク"),
                                     QStringLiteral("スケベ"),
                                     QStringLiteral("ウタガイ屋"),
                                     QStringLiteral("やんちゃ"),
                                     QStringLiteral("わいるど"),
                                     QStringLiteral("まじめ"),
                                     QStringLiteral("あまえん坊"),
                                     QStringLiteral("なまけものぉ")};
    for (int i = 1; i <= 8; ++i) {
        rec.TypeValue[i] = pointsInCircleOrder(rec, i)->value();
        rec.TypeKey[i] = QString::fromLatin1(keys[i]);
        rec.TypeLabel[i] = labels[i];
    }
}

void StoreTypeValues(PetRecord& rec)
{
    for (int i = 1; i <= 8; ++i)
        *pointsInCircleOrder(rec, i) = Int16(rec.TypeValue[i]);
}

void GetTitleKeys(std::array<QString, 26>& keys)
{
    static const char* const names[26] = {
        "OTAKU",   "UTAGAI",    "SUKEBE",  "MAJIME",   "NAMAKE", "AMAENBO", "YANTYA", "WILDFUNKY", "NAGAIKI",
        "TOBUKUSURI", "LUCKYBEENS", "ALCOHOL", "JUNKY", "SOUP",   "AOKINOKO", "noJUNKY", "MONOSHIRI", "WINS",
        "MUTYA",   "KANASIMI",  "IDOMU",   "TIMETR",   "IKASAMA", "IJIME",  "TESTPLAY", "NODATA"};
    for (int i = 0; i < 26; ++i)
        keys[i] = QString::fromLatin1(names[i]);
}

} // namespace mdliniFile

QString dominantTypeLabel(const PetRecord& rec)
{
    qint32 leading = rec.TypeValue[1];
    QString label = rec.TypeLabel[1];
    for (int i = 2; i <= 8; ++i) {
        // A strictly higher score takes the lead, while a tie with the lead sets なし but keeps the
        // score, so a later higher score still wins: with the other five lower, 4,4,6 gives the
        // third label and 6,4,6 gives なし.
        if (rec.TypeValue[i] > leading) {
            label = rec.TypeLabel[i];
            leading = rec.TypeValue[i];
        } else if (rec.TypeValue[i] == leading) {
            label = QStringLiteral("なし");
        }
    }
    return label;
}

QString titleSection(int index)
{
    // Every index up to 6, negative ones too, gives TYPE; 7 and 8 give STATUS, 9..20 SERVE and any
    // higher index SYORI, so 20 gives SERVE and 21 SYORI.
    if (index <= 6)
        return QStringLiteral("TYPE");
    if (index <= 8)
        return QStringLiteral("STATUS");
    if (index <= 20)
        return QStringLiteral("SERVE");
    return QStringLiteral("SYORI");
}

} // namespace rivod
