#pragma once

#include "records/hall_of_fame.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace rivod {

class Game;
class PictureBox;

// "ペット殿堂": the dead pets of dead.ini, one a page, oldest first, each with its picture.
class frmDendou : public QWidget
{
    Q_OBJECT
public:
    explicit frmDendou(Game& game, QWidget* parent = nullptr);

    void Form_Load();
    const DendouFormState& state() const { return m_form; }

    QGroupBox* Frame1 = nullptr;
    PictureBox* D_pet_pic = nullptr;
    // DUname, DUtype, DPname, DPage, DPFday, DPlang, DPtype, DPver, DPmodel, Dtype.
    std::array<QLabel*, 10> values {};
    QLabel* pageNumber = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void applyState();

    Game& m_game;
    DeadPetBook m_book;
    DendouFormState m_form;
};

} // namespace rivod
