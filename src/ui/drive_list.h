#pragma once

#include <QComboBox>
#include <QStringList>

namespace rivod {

// The drive list of a file-choosing group, for Linux: the places a user has instead of drive
// letters — the root, the home folder and the mounted volumes (removable media, other disks).
// Each entry's text is the place's path.
class DriveList : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // Reads the places again.
    void refresh();
    // The chosen place's path.
    QString drive() const;
    // Shows the place that holds folder (the longest place that contains it), without a signal.
    void showPlaceOf(const QString& folder);

    // The places of this system: "/", the home folder, then the mounted volumes a user keeps
    // files on, without the system's own mounts.
    static QStringList linuxPlaces();

signals:
    // The owner chose a place (also when choosing the one already chosen).
    void driveChosen(const QString& path);
};

} // namespace rivod
