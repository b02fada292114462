#include "records/frmDeaD.h"

#include "core/game.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QVBoxLayout>

namespace rivod {

frmDeaD::frmDeaD(Game& game, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDeaD"));
    setWindowTitle(QStringLiteral("葬儀・・・ごしゅうしょうさま"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* picture = new PictureBox(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPictureFile(game.imageDir() + QStringLiteral("/ending.bmp"));
    picture->setMinimumSize(picture->pixmap().isNull() ? QSize(320, 240) : picture->pixmap().size());

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setAlignment(Qt::AlignCenter);
    text->setTextFormat(Qt::PlainText); // the names come from the save file
    text->setText(game.rec.PetName + QStringLiteral("はその短い人生を\n") + game.rec.Name +
                  QStringLiteral("と一緒に過ごした。\n\nGAME  OVER"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(text);
}

} // namespace rivod
