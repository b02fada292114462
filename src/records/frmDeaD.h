#pragma once

#include <QDialog>

namespace rivod {

class Game;

// The death screen. For now it shows the ending picture with the farewell lines; the records
// it will write (dead-pet entry, will, deleted save) arrive with the funeral itself.
class frmDeaD : public QDialog
{
    Q_OBJECT
public:
    explicit frmDeaD(Game& game, QWidget* parent = nullptr);
};

} // namespace rivod
