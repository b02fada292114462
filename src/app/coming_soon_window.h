#pragma once

#include <QDialog>

namespace rivod {

// Stands in for a window of the game that is not built yet (serving, status, battle), so the
// owner's click gets an answer and the window's name still appears where it is expected.
class ComingSoonWindow : public QDialog
{
    Q_OBJECT
public:
    ComingSoonWindow(const QString& designedName, const QString& caption, QWidget* parent = nullptr);
};

} // namespace rivod
