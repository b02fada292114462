#include "mainwin/pet_image_loaders.h"

#include "core/game.h"
#include "core/pet_images.h"
#include "ui/picture_box.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>

namespace rivod::mdlGraphic {

namespace {
const QString kOwnKind = QStringLiteral("Pik");
const QString kOtherKind = QStringLiteral("Oth");

// Shows a picture file in a control only when the file exists; otherwise the control keeps
// what it shows.
void loadIfPresent(PictureBox* target, const QString& path)
{
    if (target && QFileInfo::exists(path))
        target->setPictureFile(path);
}

void applyOtherKindRule(Int16& number, const QString& kindCode)
{
    if (kindCode == kOtherKind)
        number = 0;
}

QPixmap pictureOf(const PictureBox* box)
{
    return box ? box->pixmap() : QPixmap();
}

// The picture scaled to size and turned left to right, so that its left edge ends at the
// right edge.
QPixmap mirroredInto(const QPixmap& picture, QSize size)
{
    QImage image = picture.toImage();
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(image.mirrored(true, false));
}
} // namespace

void ShowBattlePetImage(Game& game, qint16 number, const BattleImageTargets& targets)
{
    loadIfPresent(targets.ImgKao[0], petImageFile(game, kOwnKind, number, 'a'));
    loadIfPresent(targets.ImgKao[1], petImageFile(game, kOwnKind, number, 'b'));
}

void ShowBattleImages(Game& game, Int16& number, const QString& kindCode, const BattleImageTargets& targets,
    BattleFrameToggles& toggles)
{
    applyOtherKindRule(number, kindCode);
    loadIfPresent(targets.ImgKao[2], petImageFile(game, kindCode, number, 'a'));
    loadIfPresent(targets.ImgKao[3], petImageFile(game, kindCode, number, 'b'));

    toggles.ownPet = !toggles.ownPet;
    const QPixmap own = pictureOf(targets.ImgKao[toggles.ownPet ? 0 : 1]);
    if (targets.PicIMG[0] && !own.isNull())
        targets.PicIMG[0]->setPixmap(own);

    // The opponent is drawn at the size of its first frame.
    const QSize size = pictureOf(targets.ImgKao[2]).size();
    toggles.opponent = !toggles.opponent;
    const QPixmap opponent = pictureOf(targets.ImgKao[toggles.opponent ? 2 : 3]);
    if (targets.PicIMG[1] && !opponent.isNull() && !size.isEmpty())
        targets.PicIMG[1]->setPixmap(mirroredInto(opponent, size));
}

void ShowFriendPetImage(Game& game, Int16& number, const QString& kindCode, PictureBox* KAO_pic_F)
{
    applyOtherKindRule(number, kindCode);
    loadIfPresent(KAO_pic_F, petImageFile(game, kindCode, number, 'a'));
    if (KAO_pic_F)
        KAO_pic_F->setSingleBorder(true);
}

void ShowDeadPetImage(Game& game, const QString& model, PictureBox* D_pet_pic)
{
    QString kindCode;
    mdlEventrakuda::Select_Fpet_IMG(game, model, kindCode);
    loadIfPresent(D_pet_pic, petImageFile(game, kindCode, 0, 'a'));
}

} // namespace rivod::mdlGraphic
