#pragma once

#include "record/ini_file.h"
#include "record/title_and_dead_files.h"

#include <QString>

#include <memory>

namespace rivod {

class Game;

// The hall of fame as the rules fill it: one dead pet per page, oldest first.
struct DendouFormState
{
    qint32 page = 1;
    // The labels' values in the order GetDeadPet fills them: owner name, owner type, pet name,
    // days lived, day of death, words, type, version, kind, cause.
    DeadPetPage shown;
    bool shownOnce = false;
    QString D_pet_pic; // the picture file; kept when a kind has no picture
    bool Command1Enabled = false;
    bool Command2Enabled = false;
};

// dead.ini read once when the hall of fame opens, so paging through a long record reads no
// file again. An unreadable file is reported once and pages as empty.
class DeadPetBook
{
public:
    // Loads dead.ini; False after a reported failure.
    bool load(Game& game);
    void read(qint32 number, DeadPetPage& page) const;

private:
    std::unique_ptr<IniFile> m_file;
};

namespace dendouform {

void Form_Load(Game& game, const DeadPetBook& book, DendouFormState& form);
// Shows the current page and sets the paging buttons.
void HYOUJI_D(Game& game, const DeadPetBook& book, DendouFormState& form);
void Command1_Click(Game& game, const DeadPetBook& book, DendouFormState& form);
void Command2_Click(Game& game, const DeadPetBook& book, DendouFormState& form);

} // namespace dendouform
} // namespace rivod
