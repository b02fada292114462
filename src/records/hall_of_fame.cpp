/*
 * Loads dead.ini once into a DeadPetBook and pages the hall of fame through it, one dead pet at a
 * time. Form_Load starts at page 1 and calls HYOUJI_D, which reads the current page into the form
 * and picks the pet's picture. It enables each paging button only when the neighbouring page's pet
 * name is not "Error". The two click handlers move the page by one within the qint32 range and
 * redraw through HYOUJI_D, so the buttons always follow the page shown.
 */
#include "records/hall_of_fame.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/pet_images.h"
#include "record/profile_text.h"

#include <QFileInfo>

#include <limits>

namespace rivod {

namespace {
// A page whose pet name reads as this text counts as missing, which is how the paging buttons find
// both ends of the record.
const QString kError = QStringLiteral("Error");
// Positions in a DeadPetPage, counted from 0 in GetDeadPet's order: 2 is the pet name and 8 the
// kind.
constexpr int kPetNamePlace = 2;
constexpr int kModelPlace = 8;
} // namespace

bool DeadPetBook::load(Game& game)
{
    return trap(game, "frmDendou/Form_Load ", [&] {
        m_file = std::make_unique<IniFile>(deadIniPath(game));
        raiseIfUnreadable(*m_file);
    });
}

void DeadPetBook::read(qint32 number, DeadPetPage& page) const
{
    if (m_file && !m_file->readFailed()) {
        readDeadPetFrom(*m_file, number, page);
        return;
    }
    // Nothing readable: every page shows the defaults, as an empty record does.
    static const IniFile empty { QString() };
    readDeadPetFrom(empty, number, page);
}

namespace dendouform {

void Form_Load(Game& game, const DeadPetBook& book, DendouFormState& form)
{
    form.page = 1;
    HYOUJI_D(game, book, form);
}

void HYOUJI_D(Game& game, const DeadPetBook& book, DendouFormState& form)
{
    trap(game, "frmDendou/HYOUJI_D ", [&] {
        DeadPetPage page;
        book.read(form.page, page);
        form.shown = page;
        form.shownOnce = true;

        QString kind;
        mdlEventrakuda::Select_Fpet_IMG(game, page[kModelPlace], kind);
        // Only picture 0 exists for every kind.
        const QString picture = petImageFile(game, kind, 0, 'a');
        if (QFileInfo::exists(picture))
            form.D_pet_pic = picture;

        DeadPetPage neighbour;
        // The last page of a full record has no next number to read.
        form.Command2Enabled = false;
        if (form.page < std::numeric_limits<qint32>::max()) {
            book.read(form.page + 1, neighbour);
            form.Command2Enabled = neighbour[kPetNamePlace] != kError;
        }
        book.read(form.page - 1, neighbour);
        form.Command1Enabled = neighbour[kPetNamePlace] != kError;
    });
}

void Command1_Click(Game& game, const DeadPetBook& book, DendouFormState& form)
{
    if (form.page > std::numeric_limits<qint32>::min())
        form.page -= 1;
    HYOUJI_D(game, book, form);
}

void Command2_Click(Game& game, const DeadPetBook& book, DendouFormState& form)
{
    if (form.page < std::numeric_limits<qint32>::max())
        form.page += 1;
    HYOUJI_D(game, book, form);
}

} // namespace dendouform
} // namespace rivod
