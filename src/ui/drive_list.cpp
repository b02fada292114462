/*
 * Fills a combo box with places to browse: the root, the home folder, then mounted volumes that
 * are not system mounts, sorted by path. It keeps the chosen place across refreshes, and a folder
 * can select the place that holds it. Only a user's activation emits driveChosen.
 */
#include "ui/drive_list.h"

#include <QDir>
#include <QStorageInfo>

namespace rivod {

namespace {

// Mounts that hold the system's own workings, never a user's files.
bool isSystemMount(const QString& root, const QByteArray& type)
{
    static const QStringList systemRoots = {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
                                            QStringLiteral("/run"),  QStringLiteral("/boot"), QStringLiteral("/snap"),
                                            QStringLiteral("/var"),  QStringLiteral("/tmp"),  QStringLiteral("/etc"),
                                            QStringLiteral("/usr")};
    static const QList<QByteArray> systemTypes = {"proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2",
                                                  "securityfs", "debugfs", "tracefs", "pstore", "bpf", "mqueue",
                                                  "hugetlbfs", "configfs", "fusectl", "autofs", "binfmt_misc",
                                                  "squashfs", "nsfs", "efivarfs", "overlay", "tmpfs"};
    // The type is tested first, so a tmpfs or overlay mount is dropped even under /run/media.
    if (systemTypes.contains(type))
        return true;
    // Removable media are mounted under /run/media or /media; the rest of /run is the system's.
    if (root.startsWith(QLatin1String("/run/media/")))
        return false;
    for (const QString& system : systemRoots) {
        // The added slash keeps "/var" from matching "/variable".
        if (root == system || root.startsWith(system + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool contains(const QString& place, const QString& folder)
{
    // The root contains every folder; "/home/a" contains "/home/a/b" but not "/home/ab".
    return place == QLatin1String("/") || folder == place || folder.startsWith(place + QLatin1Char('/'));
}

} // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    refresh();
    // activated fires only for the user's choice, including choosing the same entry again.
    connect(this, &QComboBox::activated, this, [this](int index) { emit driveChosen(itemText(index)); });
}

QStringList DriveList::linuxPlaces()
{
    QStringList places{QStringLiteral("/")};
    const QString home = QDir::cleanPath(QDir::homePath());
    // A home folder equal to "/" is not listed twice.
    if (!places.contains(home))
        places << home;
    QStringList volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = QDir::cleanPath(volume.rootPath());
        // Volumes already listed, invalid or not ready are skipped.
        if (!volume.isValid() || !volume.isReady() || places.contains(root) || volumes.contains(root) ||
            isSystemMount(root, volume.fileSystemType()))
            continue;
        volumes << root;
    }
    // Only the volumes are sorted; the root and home stay first.
    volumes.sort();
    return places + volumes;
}

void DriveList::refresh()
{
    const QString chosen = drive();
    // Blocks all signals while the list is rebuilt.
    const QSignalBlocker quiet(this);
    clear();
    addItems(linuxPlaces());
    const int again = findText(chosen);
    // The earlier choice is restored if it is still present; otherwise the root is chosen.
    setCurrentIndex(again >= 0 ? again : 0);
}

QString DriveList::drive() const
{
    return currentText();
}

void DriveList::showPlaceOf(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        // The longest place that contains the folder wins: for "/home/u/x", "/home/u" beats "/".
        if (contains(itemText(i), clean) && (best < 0 || itemText(i).size() > itemText(best).size()))
            best = i;
    }
    // A folder outside every place leaves the current choice unchanged, and no signal is emitted.
    if (best >= 0) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(best);
    }
}

} // namespace rivod
