#pragma once

#include <QListWidget>

namespace rivod {

// A list whose entries the owner chooses by clicking or with the keyboard, as the list boxes of
// the folder and file lists expect: each choice is reported once through entryChosen, also a
// click on the entry already chosen. Entries set by the program report nothing.
class ChoiceList : public QListWidget
{
    Q_OBJECT
public:
    explicit ChoiceList(QWidget* parent = nullptr);

signals:
    void entryChosen(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // While the program fills the list or moves its current entry.
    bool m_quiet = false;

private:
    bool m_pressing = false;
    bool m_chosenByPress = false;
};

} // namespace rivod
